/*
 * Checks that OpenExclusive answers whether the client database can be had exclusively, and that
 * gKundeDB is open and shared again whatever the answer. The fixture opens the database shared;
 * each test then adds a rival, a failing opener or nothing, makes the call and looks at the
 * messages and at gKundeDB.
 */
#include "core/OpenExclusive.h"

#include "core/DBOeffnen.h"
#include "core/DbState.h"
#include "platform/PresenceLock.h"
#include "tests/core/DatabaseOpeningFixture.h"
#include "tests/support/OtherProgram.h"

#include <gtest/gtest.h>

namespace {

using core::gKundeDB;
using core::OpenExclusive;
using testing_support::DatabaseOpeningFixture;
using testing_support::must;
using testing_support::OtherProgram;

class OpenExclusiveTest : public DatabaseOpeningFixture {
 protected:
  void SetUp() override {
    DatabaseOpeningFixture::SetUp();
    path_ = makeDatabase(QStringLiteral("fiskaroJur.MDB"));
    // OpenExclusive takes no arguments, so the test hands it the database through this global.
    gKundeDB() = must(core::DBOeffnen(path_, false, false));
  }

  // gKundeDB is open, shared.
  void expectSharedClientDatabase() {
    // Guards the dereferences below; as an ASSERT in a helper it leaves only the helper, not the
    // calling test.
    ASSERT_TRUE(gKundeDB().has_value());
    EXPECT_EQ(gKundeDB()->path(), path_);
    EXPECT_FALSE(gKundeDB()->options().exclusive);
    // Reading a value shows that the connection works, beyond having the right options.
    EXPECT_EQ(wert(*gKundeDB()), QStringLiteral("eins"));
  }

  QString path_;
};

TEST_F(OpenExclusiveTest, AloneTheClientDatabaseIsHadExclusivelyAndStaysOpenShared) {
  EXPECT_TRUE(OpenExclusive());

  EXPECT_TRUE(dialogs().msgBoxes.empty());
  expectSharedClientDatabase();
  // A second opening would be refused if the exclusive hold were still in place.
  must(platform::Database::open(path_));
}

TEST_F(OpenExclusiveTest, HeldElsewhereItReportsAndReopensTheClientDatabaseShared) {
  for (const bool otherProgram : {true, false}) {
    SCOPED_TRACE(otherProgram ? "another program" : "another opening in this program");
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {1};
    // Both rivals live inside the loop body, so the first is released before the second round,
    // which must meet only the opening in this program.
    std::optional<OtherProgram> other;
    std::optional<platform::Database> elsewhere;
    if (otherProgram) {
      other.emplace(platform::PresenceLock::lockFilePath(path_), false);
      // Without a lock really held, the call could succeed and the test would show nothing about
      // rivals.
      ASSERT_TRUE(other->holds());
    } else {
      elsewhere = must(platform::Database::open(path_));
    }

    EXPECT_FALSE(OpenExclusive());

    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    // Otherwise a missing text would match an empty message.
    ASSERT_FALSE(text(QStringLiteral("msgDatenkonvertierung")).isEmpty());
    EXPECT_EQ(dialogs().msgBoxes[0].text, text(QStringLiteral("msgDatenkonvertierung")));
    EXPECT_EQ(dialogs().msgBoxes[0].style, 0);
    EXPECT_EQ(dialogs().msgBoxes[0].title, QString());
    expectSharedClientDatabase();
  }
}

TEST_F(OpenExclusiveTest, AnyOtherErrorGivesFalseQuietly) {
  // Refuses exclusive openings only; shared ones reach the real database, so that the reopening
  // can succeed. A Locked error raised this way gives false without the message used for a rival.
  core::dbState().opener = [](const QString& file,
                              platform::OpenOptions options) -> platform::DbResult<platform::Database> {
    if (options.exclusive) return platform::dbError(platform::DbErrorKind::Locked, QStringLiteral("gesperrt"));
    return platform::Database::open(file, options);
  };

  EXPECT_FALSE(OpenExclusive());

  EXPECT_TRUE(dialogs().msgBoxes.empty());
  expectSharedClientDatabase();
}

}  // namespace
