/*
 * Runs a real client database through damage and repair and compares its contents before and
 * after. The fixture builds the database and records its rows; each test then damages the file on
 * disk and lets the opening or the repair command work on it. The results are judged by rereading
 * the file: its integrity, its rows against the recorded ones, and the bytes of the backup copies.
 * Message boxes are answered from a queue filled before the command runs.
 */
#include "core/DBOeffnen.h"
#include "core/DBRebuild.h"
#include "core/SchemaFormData.h"
#include "platform/Database.h"
#include "tests/core/DatabaseOpeningFixture.h"
#include "tests/support/DamagedFiles.h"
#include "tools/demodata/DemoClientDb.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using testing_support::fileBytes;
using testing_support::must;

// The demo's client database and an empty form-data database in a data folder, damaged in
// earnest, repaired at opening and by the repair command.
class DemoDatabaseRepair : public testing_support::DatabaseOpeningFixture {
 protected:
  using Rows = std::map<QString, std::vector<QVariantList>>;

  void SetUp() override {
    DatabaseOpeningFixture::SetUp();
    clientDb_ = core::gProjekt().kunde_DB;
    must(demodata::createDemoClientDb(clientDb_));
    QDir().mkpath(dir() + QStringLiteral("GE"));
    must(core::schema::createFormDataDb(core::gProjekt().Proj_DB));
    // Must be taken before a test damages the file, since both tests measure the repaired rows
    // against it.
    before_ = rows(clientDb_);
  }

  // Every table's rows in rowid order.
  static Rows rows(const QString& path) {
    auto db = must(platform::Database::open(path, {false, true}));
    // Keyed by table name, with an entry even for an empty table, so comparing two results also
    // shows a table that is missing or extra.
    Rows all;
    for (const QString& table : must(db.tableNames()))
      all[table] = must(db.select(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(platform::quoteIdentifier(table))))
                       .rows;
    return all;
  }

  static QString integrity(const QString& path) {
    auto db = must(platform::Database::open(path, {false, true}));
    // SQLite answers a sound file with the single row "ok" and otherwise lists the problems, so
    // the first row decides.
    return must(db.select(QStringLiteral("PRAGMA integrity_check"))).rows.at(0).at(0).toString();
  }

  // The backups of the client database, with their bytes.
  QList<QByteArray> backups() const {
    QList<QByteArray> found;
    for (const QString& name : matching(dir() + QStringLiteral("BackUp"), QStringLiteral("fiskaroJur_[0-9A-F]{32}\\.MDB")))
      found << fileBytes(dir() + QStringLiteral("BackUp/") + name);
    return found;
  }

  QString clientDb_;
  Rows before_;
};

TEST_F(DemoDatabaseRepair, ADamagedHeaderIsRepairedAtOpeningAndByTheRepairCommand) {
  testing_support::damageHeaderString(clientDb_);
  const QByteArray damaged = fileBytes(clientDb_);

  {
    // The block ends the handle's life before the file is reread and damaged again.
    auto db = must(core::DBOeffnen(clientDb_, false, false));
    EXPECT_TRUE(dialogs().msgBoxes.empty());
  }
  EXPECT_EQ(integrity(clientDb_), QStringLiteral("ok"));
  EXPECT_EQ(rows(clientDb_), before_);
  EXPECT_EQ(backups(), QList<QByteArray>{damaged});

  testing_support::damageHeaderString(clientDb_);
  dialogs().msgBoxAnswers = {1};
  core::DBRebuild(false);

  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, text(QStringLiteral("Datenbank wurde erfolgreich repariert.")));
  EXPECT_EQ(integrity(clientDb_), QStringLiteral("ok"));
  EXPECT_EQ(rows(clientDb_), before_);
  // One copy comes from the opening, the second from the command.
  EXPECT_EQ(backups().size(), 2);
}

TEST_F(DemoDatabaseRepair, ADamagedTablePageIsReportedByTheStatementAndRepairedByTheRepairCommand) {
  ASSERT_TRUE(testing_support::damageRootLeaf(clientDb_, QStringLiteral("Kanton")));
  const QByteArray damaged = fileBytes(clientDb_);
  core::gProjekt().Sprachwahl = 2;

  {
    // The opening reads no table page; the statement that does names the repair command.
    auto db = must(core::DBOeffnen(clientDb_, false, false));
    const auto read = db.select(QStringLiteral("SELECT * FROM Kanton"));
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().number, platform::dberr::kDamaged);
    EXPECT_EQ(read.error().description(),
              QStringLiteral("La base de données %1 est endommagée. Veuillez la réparer avec la commande "
                             "\"Réparer la base de données\" (DBREP) du menu Dépannage.")
                  .arg(clientDb_));
  }

  // One answer for each box: the report on the table, then the success message.
  dialogs().msgBoxAnswers = {1, 1};
  core::DBRebuild(false);

  ASSERT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.startsWith(
      QStringLiteral("La base de données %1 a été réparée.").arg(clientDb_)))
      << dialogs().msgBoxes[0].text.toStdString();
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("Table Kanton :")))
      << dialogs().msgBoxes[0].text.toStdString();
  EXPECT_EQ(dialogs().msgBoxes[1].text, text(QStringLiteral("Datenbank wurde erfolgreich repariert.")));
  EXPECT_EQ(integrity(clientDb_), QStringLiteral("ok"));
  Rows expected = before_;
  // The entry stays with no rows: the repaired file must still have the table, though its content
  // is lost, and the other tables must be unchanged.
  expected[QStringLiteral("Kanton")].clear();
  EXPECT_EQ(rows(clientDb_), expected);
  // A single copy with the damaged bytes shows that the opening made none and that the command
  // saved the file as it found it.
  EXPECT_EQ(backups(), QList<QByteArray>{damaged});
}

}  // namespace
