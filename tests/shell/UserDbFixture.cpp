/*
 * Builds the databases that the shell tests work on: a user database with accounts in different
 * login states, and client returns with and without passwords. SetUp creates both in the test
 * folder and leaves the client connection in the global gKundeDB, while the user database is
 * reached only through its path. The query helpers open a new connection for each call and so read
 * what is stored in the file. Passwords of returns are scrambled on the way in and must go through
 * the same function on the way out. A separate builder writes the older table layout as plain SQL.
 */
#include "tests/shell/UserDbFixture.h"

#include "core/DbState.h"
#include "core/ReadFromRegistry.h"
#include "core/SchemaClientDb.h"
#include "core/SchemaUserDb.h"
#include "core/Scrambler.h"
#include "shell/KennwortHash.h"
#include "shell/ShellState.h"
#include "tests/platform/DatabaseFixture.h"

#include <QFile>

namespace shell_tests {

using testing_support::must;

namespace {

// Each hash of the fixture goes through here, so all of them share the one low work factor.
QString hash(const QString& password) { return shell::MakeKennwortHashWith(password, kFixtureIterations); }

}  // namespace

void makeFixtureUserDb(const QString& path) {
  auto db = must(core::schema::createUserDb(path));
  const auto run = [&db](const QString& sql, const QVariantList& params = {}) { must(db.execute(sql, params)); };
  // The ids are written explicitly and have gaps, because the accounts, the memberships and the
  // returns refer to the groups by these numbers.
  for (const auto& [id, name, beschreibung] :
       {std::tuple{1, "Administratoren", "Verwaltung"}, std::tuple{3, "Buchhaltung", "Team 3"},
        std::tuple{5, "Revision", "Team 5"}, std::tuple{7, "deadline-extension", "Fristen"}})
    run(QStringLiteral("INSERT INTO U_GRUPPE (Id, Name, Beschreibung) VALUES (?, ?, ?)"),
        {id, QString::fromUtf8(name), QString::fromUtf8(beschreibung)});
  // The flags hold -1 for true: check1 asks for a new password, check3 marks a deactivated account
  // and check4 a locked one. Check2 is not listed since the INSERT sets it to 0 for every account.
  struct Row {
    int id;
    const char* name;
    QString kennwort;
    int check1, check3, check4;
    QVariant gruppe;
  };
  const Row rows[] = {
      {konto::Administrator, "Administrator", hash(kAdminPasswort), 0, 0, 0, 1},
      {konto::user3, "user3", hash(kUser3Passwort), 0, 0, 0, 3},
      {konto::Pruefer, "Prüfer", hash(QStringLiteral("pruef5")), 0, 0, 0, 5},
      {konto::nopass, "nopass", QString(), 0, 0, 0, 3},
      {konto::masked, "masked", shell::MaskKennwort(kMaskedPasswort), 0, 0, 0, 3},
      {konto::inactive, "inactive", hash(QStringLiteral("inactive1")), 0, -1, 0, 3},
      {konto::locked, "locked", hash(QStringLiteral("locked1")), 0, 0, -1, 3},
      {konto::mustchange, "mustchange", hash(kMustchangePasswort), -1, 0, 0, 3},
  };
  // The full name is the account name with " Muster" added, such as "user3 Muster". An empty
  // password goes in as an empty QVariant and not as an empty string, which is the case of
  // "nopass".
  for (const Row& r : rows)
    run(QStringLiteral("INSERT INTO U_BENUTZER (Id, Name, VollName, Beschreibung, Kennwort, Check1, Check2, Check3, "
                       "Check4, Gruppe) VALUES (?, ?, ?, '', ?, ?, 0, ?, ?, ?)"),
        {r.id, QString::fromUtf8(r.name), QString::fromUtf8(r.name) + QStringLiteral(" Muster"),
         r.kennwort.isEmpty() ? QVariant() : QVariant(r.kennwort), r.check1, r.check3, r.check4, r.gruppe});
  // The literal 2 is konto::user3 and must follow that constant if it changes.
  run(QStringLiteral("INSERT INTO U_ZUGRIFF (Benutzer, Gruppe) VALUES (2, 3), (2, 5)"));
}

void addFixtureReturns(platform::Database& clients) {
  // The scrambling is laid over whatever form the password has, so the masked and the hashed
  // return are scrambled as well. No password stays an empty QVariant.
  const auto stored = [](const QString& password) {
    return password.isEmpty() ? QVariant() : QVariant(core::fnEnDeCr(password));
  };
  // The last two rows hold the same password in two forms, so one input must open both.
  const std::tuple<int, QVariant, QString> returns[] = {
      {erklaerung::group3, 3, QString()},
      {erklaerung::group7, 7, QString()},
      {erklaerung::none, QVariant(), QString()},
      {erklaerung::masked, 3, shell::MaskKennwort(kReturnPasswort)},
      {erklaerung::hashed, 3, hash(kReturnPasswort)},
  };
  for (const auto& [id, gruppe, password] : returns)
    must(clients.execute(QStringLiteral("INSERT INTO A_SteuerPflV (SteuerPfVlID, BGRuppe, Password) VALUES (?, ?, ?)"),
                         {id, gruppe, stored(password)}));
}

void UserDbFixture::SetUp() {
  CoreFixture::SetUp();
  shell::resetShell();
  geneva(dir());
  ASSERT_TRUE(
      QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml")));
  core::BuildRegKeys();
  core::gProjekt().User = true;
  makeFixtureUserDb(userDbPath());
  auto clients = must(core::schema::createClientDb(dir() + QStringLiteral("fiskaroJur.MDB"), 2015));
  // The returns go in before the connection is moved to the global below; after the move the local
  // variable must not be used.
  addFixtureReturns(clients);
  core::gProjekt().kunde_DB = dir() + QStringLiteral("fiskaroJur.MDB");
  core::gKundeDB() = std::move(clients);
}

// Undoes SetUp in reverse: the shell is reset while the state of the base fixture still exists.
void UserDbFixture::TearDown() {
  shell::resetShell();
  CoreFixture::TearDown();
}

platform::Database UserDbFixture::users() const { return must(platform::Database::open(userDbPath())); }

// Gives the first column of the first row. No row gives an empty QVariant, which count() would
// turn into 0.
QVariant UserDbFixture::value(const QString& sql, const QVariantList& params) const {
  auto db = users();
  const auto rows = must(db.select(sql, params));
  return rows.rows.empty() ? QVariant() : rows.rows.front().front();
}

// The table name is joined into the statement because a placeholder can stand only for a value.
qint64 UserDbFixture::count(const QString& table) const {
  return value(QStringLiteral("SELECT COUNT(*) FROM ") + table).toLongLong();
}

// Each call adds a row, with -1 for true as in the account flags.
void UserDbFixture::lockProgram() const {
  auto db = users();
  must(db.execute(QStringLiteral("INSERT INTO Gesperrt (Gesperrt) VALUES (-1)")));
}

// Reads through the global client connection, unlike the helpers for the user database. The return
// must exist, because the first row is taken without a check. Only the scrambling is removed: for
// the masked and hashed returns the result is still the mask or the hash.
QString UserDbFixture::returnPassword(int id) const {
  const auto rows =
      must(core::gKundeDB()->select(QStringLiteral("SELECT Password FROM A_SteuerPflV WHERE SteuerPfVlID = ?"), {id}));
  return core::fnEnDeCr(rows.rows.front().front());
}

// createUserDb would give the present layout, so the old tables are spelled out. The one account
// has its password written as it stands, without hash(), and its four flags are left unset.
void UserDbFixture::makeOldUserDb(const QString& path) {
  auto db = must(platform::Database::create(path));
  for (const char* sql : {
           "CREATE TABLE U_BENUTZER (Id INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT(50) COLLATE NOCASE, "
           "VollName TEXT(50) COLLATE NOCASE, Beschreibung TEXT(50) COLLATE NOCASE, Kennwort TEXT(20) COLLATE NOCASE, "
           "Check1 BOOLEAN, Check2 BOOLEAN, Check3 BOOLEAN, Check4 BOOLEAN, Gruppe INTEGER)",
           "CREATE TABLE U_GRUPPE (Id INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT(50) COLLATE NOCASE, "
           "Beschreibung TEXT(50) COLLATE NOCASE)",
           "CREATE TABLE U_ZUGRIFF (Benutzer INTEGER, Gruppe INTEGER)",
           "INSERT INTO U_GRUPPE (Id, Name) VALUES (1, 'Administratoren')",
           "INSERT INTO U_BENUTZER (Id, Name, Kennwort, Gruppe) VALUES (1, 'Administrator', 'abc', 1)",
       })
    must(db.execute(QString::fromUtf8(sql)));
}

}  // namespace shell_tests
