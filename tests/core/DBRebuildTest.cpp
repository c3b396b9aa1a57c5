/*
 * Checks the repair of the client and form-data databases, which the rest of the program reaches
 * through gKundeDB and gProjDB. Every test starts with both open, calls DBRebuild and then looks
 * at those two globals, the backups and the messages. DBRebuild returns nothing, so failure shows
 * only in the message, and in silent mode not even there. The client database is open again
 * afterwards unless opening it fails, so code that runs after a rebuild must check it before use.
 */
#include "core/DBRebuild.h"

#include "core/DBOeffnen.h"
#include "core/DbState.h"
#include "platform/PresenceLock.h"
#include "tests/core/DatabaseOpeningFixture.h"
#include "tests/support/OtherProgram.h"

#include <gtest/gtest.h>

namespace {

using core::DBRebuild;
using core::gKundeDB;
using core::gProjDB;
using testing_support::DatabaseOpeningFixture;
using testing_support::must;
using testing_support::OtherProgram;

class DBRebuildTest : public DatabaseOpeningFixture {
 protected:
  // The files have to exist before they are opened, as DBOeffnen ends the program for a missing
  // one. The paths come from the project settings that the base fixture must have prepared.
  void SetUp() override {
    DatabaseOpeningFixture::SetUp();
    const core::Projekt& p = core::gProjekt();
    makeDatabase(QStringLiteral("fiskaroJur.MDB"));
    makeDatabase(QStringLiteral("GE/GE15J.MDB"));
    gKundeDB() = must(core::DBOeffnen(p.kunde_DB, false, false));
    gProjDB() = must(core::DBOeffnen(p.Proj_DB, false, false));
  }

  QStringList clientBackups() const {
    return matching(dir() + QStringLiteral("BackUp"), QStringLiteral("fiskaroJur_[0-9A-F]{32}\\.MDB"));
  }
  QStringList formDataBackups() const {
    return matching(dir() + QStringLiteral("BackUp/GE"), QStringLiteral("GE15J_[0-9A-F]{32}\\.MDB"));
  }
};

TEST_F(DBRebuildTest, RepairsBothDatabasesAndReopensTheClientDatabase) {
  // The second pass starts from what the first one left, with gProjDB empty, so DBRebuild also has
  // to work when the form-data database is not open.
  for (const bool silent : {false, true}) {
    SCOPED_TRACE(silent);
    dialogs().msgBoxes.clear();
    dialogs().busyChanges.clear();
    if (!silent) dialogs().msgBoxAnswers = {1};

    DBRebuild(silent);

    if (silent) {
      EXPECT_TRUE(dialogs().msgBoxes.empty());
    } else {
      ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
      ASSERT_FALSE(text(QStringLiteral("Datenbank wurde erfolgreich repariert.")).isEmpty());
      EXPECT_EQ(dialogs().msgBoxes[0].text, text(QStringLiteral("Datenbank wurde erfolgreich repariert.")));
      EXPECT_EQ(dialogs().msgBoxes[0].style, 0);
      EXPECT_EQ(dialogs().msgBoxes[0].title, QString());
    }
    // The busy state is switched on once and off once, with or without a message.
    EXPECT_EQ(dialogs().busyChanges, std::vector<bool>({true, false}));
    ASSERT_TRUE(gKundeDB().has_value());
    EXPECT_EQ(gKundeDB()->path(), core::gProjekt().kunde_DB);
    EXPECT_FALSE(gKundeDB()->options().exclusive);
    EXPECT_EQ(wert(*gKundeDB()), QStringLiteral("eins"));
    // The form-data database is left closed; only the client database is reopened.
    EXPECT_FALSE(gProjDB().has_value());
  }
  // One backup for each pass: the second does not overwrite the first, because the names differ.
  EXPECT_EQ(clientBackups().size(), 2u);
  EXPECT_EQ(formDataBackups().size(), 2u);
}

TEST_F(DBRebuildTest, AFailureIsReportedInTheUsersLanguage) {
  struct Case {
    std::int16_t sprachwahl;
    const char* expected;
  };
  const Case cases[] = {
      {1, "Beim Reparieren der Datenbank ist ein Fehler aufgetreten!\r\nError-Nr.:0 ()"},
      {2, "Erreur lors de la réparation de la base de données.\r\nErreur N°:0 ()"},
      {3, "Errore durante la riparazione della banca dati\r\nError-No:0 ()"},
  };
  // The form-data database is in use elsewhere: its repair gives up without a message.
  OtherProgram other(platform::PresenceLock::lockFilePath(core::gProjekt().Proj_DB), false);
  // Without the lock the repair would succeed and no error text would appear.
  ASSERT_TRUE(other.holds());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprachwahl);
    core::gProjekt().Sprachwahl = c.sprachwahl;
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {1};

    DBRebuild(false);

    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    // The number is 0 and the brackets are empty because the repair only gave up and left no error
    // to report.
    EXPECT_EQ(dialogs().msgBoxes[0].text, QString::fromUtf8(c.expected));
    EXPECT_EQ(dialogs().msgBoxes[0].title, QString());
    // A failed form-data repair does not keep the client database from being reopened.
    EXPECT_TRUE(gKundeDB().has_value());
  }
  EXPECT_TRUE(formDataBackups().isEmpty());

  dialogs().msgBoxes.clear();
  DBRebuild(true);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(DBRebuildTest, AnErrorOfItsOwnStopsTheWorkAndIsReportedWithItsNumber) {
  // Every opening of the client database now fails, the one after a repair included, so the error
  // reaches DBRebuild itself and the message carries a number and a description.
  damagedOnOpening(core::gProjekt().kunde_DB, -1);
  const QString description =
      platform::dbError(platform::DbErrorKind::Damaged, QStringLiteral("Die Datei ist beschädigt.")).description();
  dialogs().msgBoxAnswers = {1};

  DBRebuild(false);

  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, QStringLiteral("Beim Reparieren der Datenbank ist ein Fehler aufgetreten!\r\n"
                                                       "Error-Nr.:3343 (") +
                                            description + QLatin1Char(')'));
  EXPECT_FALSE(gKundeDB().has_value());
  // No backup of the form-data database shows that the work stopped before its repair.
  EXPECT_TRUE(formDataBackups().isEmpty());
}

}  // namespace
