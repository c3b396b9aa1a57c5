// The rights of the logged-in user and the upgrade of the user database.
#include "shell/AddFieldBenutzer.h"
#include "shell/Benutzerrechte.h"

#include "core/Projekt.h"
#include "platform/Clock.h"
#include "platform/Transaction.h"
#include "tests/platform/DatabaseFixture.h"
#include "tests/shell/UserDbFixture.h"

#include <QFile>
#include <QRegularExpression>

namespace shell_tests {
namespace {

using testing_support::must;

// Checks the rights functions, which take the user from core::gProjekt().Benutzer and the accounts
// from the user database. The deadline right also depends on BGruppen, so a test sets the name
// first, then stores the group list, and only then asks.
class RightsTest : public UserDbFixture {
 protected:
  // Sets the name alone. BGruppen keeps the groups of the previous user until a test assigns
  // GetBenutzerGruppen() again.
  static void as(const char* name) { core::gProjekt().Benutzer = QString::fromUtf8(name); }
  QVariant loginDatum(int id) const {
    return value(QStringLiteral("SELECT LoginDatum FROM U_BENUTZER WHERE Id = ?"), {id});
  }
};

TEST_F(RightsTest, TheGroupListStampsTheLoginAndTheEndClearsIt) {
  as("USER3");
  const QString sep(QChar(0x00FF));
  // The separator stands before, between and after the ids, so a search for an id with its
  // separators finds 5 but not 15.
  EXPECT_EQ(shell::GetBenutzerGruppen(), sep + QStringLiteral("3") + sep + QStringLiteral("5") + sep);
  // Reading the group list is also what records the login; no other call has been made here.
  EXPECT_EQ(loginDatum(konto::user3).toString(),
            platform::clock::now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
  shell::ClearLoginDatum();
  EXPECT_TRUE(loginDatum(konto::user3).isNull());
  as("niemand");
  // An unknown user gets a wholly empty list, without even a separator.
  EXPECT_EQ(shell::GetBenutzerGruppen(), QString());
}

TEST_F(RightsTest, TheDeadlineRightFollowsTheGroupOfThatName) {
  // The order of the cases matters, because a renamed group stays renamed for the cases after it.
  // With group 7 called "Fristen" the answer for user3 is false; once it is called
  // "Deadline-Extension" it is true again.
  const struct {
    const char* name;
    const char* renameGroup7;  // nullptr: as it is
    bool expected;
  } cases[] = {
      {"user3", nullptr, true},
      {"administrator", nullptr, false},
      {"user3", "Fristen", false},
      {"user3", "Deadline-Extension", true},
  };
  for (const auto& c : cases) {
    if (c.renameGroup7) {
      auto db = users();
      must(
          db.execute(QStringLiteral("UPDATE U_GRUPPE SET Name = ? WHERE Id = 7"), {QString::fromUtf8(c.renameGroup7)}));
    }
    as(c.name);
    core::gProjekt().BGruppen = shell::GetBenutzerGruppen();
    EXPECT_EQ(shell::IsNoFristenUser(), c.expected) << c.name << " " << (c.renameGroup7 ? c.renameGroup7 : "");
  }
  as("user3");
  // The list already ends in a separator, so adding "7" and one more turns the groups 3 and 5 into
  // 3, 5 and 7. As a member of the group, user3 is no longer a user without the deadline right.
  core::gProjekt().BGruppen += QStringLiteral("7") + QChar(0x00FF);
  EXPECT_FALSE(shell::IsNoFristenUser());
}

TEST_F(RightsTest, TheDeadlineRightFindsTheUserDatabaseWhateverTheSeparatorAndTheCase) {
  // The file now differs from the usual name in its case, which a case-sensitive file system
  // treats as another file.
  ASSERT_TRUE(QFile::rename(userDbPath(), dir() + QStringLiteral("bkto.FISK")));
  QString folder = dir();
  // Removes the closing slash so that the path can end in a backslash instead.
  folder.chop(1);
  core::gProjekt().DbPfad = folder + QLatin1Char('\\');
  as("user3");
  core::gProjekt().BGruppen = shell::GetBenutzerGruppen();
  // A database that was not found would leave the list empty, so this is checked before the right
  // itself.
  EXPECT_FALSE(core::gProjekt().BGruppen.isEmpty());
  EXPECT_TRUE(shell::IsNoFristenUser());
}

TEST_F(RightsTest, AdministratorAndPasswordChangeByAccount) {
  {
    auto db = users();
    // The flag on this account is what takes the password change away from PRÜFER; user3, who is
    // no administrator either, may still change it.
    must(db.execute(QStringLiteral("UPDATE U_BENUTZER SET Check2 = -1 WHERE Id = ?"), {konto::Pruefer}));
  }
  const struct {
    const char* name;
    bool admin;
    bool mayChange;
  } cases[] = {
      {"Administrator", true, true}, {"user3", false, true}, {"PRÜFER", false, false}, {"niemand", false, false}};
  for (const auto& c : cases) {
    as(c.name);
    EXPECT_EQ(shell::IsAdminUser(), c.admin) << c.name;
    EXPECT_EQ(shell::MayChangePassword(), c.mayChange) << c.name;
  }
}

TEST_F(RightsTest, TheLockIsOneRow) {
  EXPECT_FALSE(shell::GetGesperrt());
  shell::SetGesperrt(true);
  // The lock is kept twice, in the database and in the project state, and SetGesperrt() updates
  // both.
  EXPECT_TRUE(core::gProjekt().Gesperrt);
  EXPECT_TRUE(shell::GetGesperrt());
  shell::SetGesperrt(false);
  EXPECT_FALSE(shell::GetGesperrt());
  // Setting and clearing the lock leaves a single row: clearing changes its value and does not
  // delete it.
  EXPECT_EQ(count(QStringLiteral("Gesperrt")), 1);
}

// Replaces the fixture's database by one in the old layout, so that each test begins before the
// upgrade.
class UpgradeTest : public UserDbFixture {
 protected:
  void SetUp() override {
    UserDbFixture::SetUp();
    QFile::remove(userDbPath());
    makeOldUserDb(userDbPath());
  }
};

TEST_F(UpgradeTest, AddsTheNewTablesAndColumnsOnceAndWidensThePassword) {
  shell::AddFieldBenutzer();
  auto db = users();
  EXPECT_TRUE(must(db.findColumn(QStringLiteral("U_BENUTZER"), QStringLiteral("LoginDatum"))).has_value());
  EXPECT_EQ(must(db.findColumn(QStringLiteral("U_BENUTZER"), QStringLiteral("Kennwort")))->size, 255);
  // The existing password has to survive the widening of its column.
  EXPECT_EQ(value(QStringLiteral("SELECT Kennwort FROM U_BENUTZER WHERE Id = 1")), QVariant(QStringLiteral("abc")));
  EXPECT_EQ(count(QStringLiteral("Gesperrt")), 0);
  ASSERT_EQ(count(QStringLiteral("GUI")), 1);
  const QString gui = value(QStringLiteral("SELECT GUI FROM GUI")).toString();
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(gui).hasMatch()) << gui.toStdString();
  const auto layout = must(db.tableDef(QStringLiteral("U_BENUTZER")));

  // The upgrade runs again on a finished database and must leave the layout and the generated
  // identifier as they are.
  shell::AddFieldBenutzer();
  EXPECT_EQ(must(db.tableDef(QStringLiteral("U_BENUTZER"))), layout);
  EXPECT_EQ(value(QStringLiteral("SELECT GUI FROM GUI")).toString(), gui);
  EXPECT_EQ(count(QStringLiteral("GUI")), 1);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(UpgradeTest, ABusyFileEndsTheUpgradeQuietly) {
  auto other = users();
  // Has to stay alive until the end of the test: the open transaction is what keeps the file busy
  // for the upgrade.
  auto writing = must(platform::Transaction::begin(other));
  shell::AddFieldBenutzer();
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  // Asked through the connection that holds the transaction, since the file is still busy for
  // others.
  EXPECT_FALSE(must(other.findColumn(QStringLiteral("U_BENUTZER"), QStringLiteral("LoginDatum"))).has_value());
}

}  // namespace
}  // namespace shell_tests
