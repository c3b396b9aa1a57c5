#pragma once

#include "platform/Database.h"
#include "tests/support/CoreFixture.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace shell_tests {

// The accounts of the fixture's user database.
namespace konto {
inline constexpr int Administrator = 1;
inline constexpr int user3 = 2;
inline constexpr int Pruefer = 3;
inline constexpr int nopass = 4;
inline constexpr int masked = 5;
inline constexpr int inactive = 6;
inline constexpr int locked = 7;
inline constexpr int mustchange = 8;
}  // namespace konto

// Their passwords.
inline const QString kAdminPasswort = QStringLiteral("admin1");
inline const QString kUser3Passwort = QStringLiteral("geheim3");
inline const QString kMaskedPasswort = QStringLiteral("mask55");
inline const QString kMustchangePasswort = QStringLiteral("change1");
inline const QString kReturnPasswort = QStringLiteral("steuer8");
// The work factor of the fixture's hashes: low, so that the tests stay fast.
inline constexpr int kFixtureIterations = 1000;

// The returns of the fixture's client database.
namespace erklaerung {
inline constexpr int group3 = 4711;
inline constexpr int group7 = 4712;
inline constexpr int none = 4713;
inline constexpr int masked = 4714;
inline constexpr int hashed = 4715;
}  // namespace erklaerung

// The fixture's user database at the path (accounts and groups below).
void makeFixtureUserDb(const QString& path);
// The fixture's returns in a client database.
void addFixtureReturns(platform::Database& clients);

// A user database BKTO.fisk, a client database and the language file in the test folder, the Geneva build's
// identity with the test folder as program and data folder, and the shell reset.
//
// Accounts: 1 "Administrator" (group 1), "user3" (main group 3, memberships 3 and 5),
// "Prüfer" (group 5), "nopass" (no password), "masked" (old masked form), "inactive"
// (deactivated), "locked" (locked), "mustchange" (must change). Groups: 1, 3, 5 and 7
// "deadline-extension". Returns: group 3, group 7 and none without password, group 3 with a
// masked and with a hashed password.
class UserDbFixture : public testing_support::CoreFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  QString userDbPath() const { return dir() + QStringLiteral("BKTO.fisk"); }
  // A connection of the test's own to the user database.
  platform::Database users() const;
  // One value of the user database.
  QVariant value(const QString& sql, const QVariantList& params = {}) const;
  qint64 count(const QString& table) const;
  // The lock row set.
  void lockProgram() const;
  // The stored (unscrambled) password of a return.
  QString returnPassword(int id) const;

  // A user database in the layout of earlier releases: no LoginDatum, Gesperrt or GUI, and a
  // narrow Kennwort column.
  static void makeOldUserDb(const QString& path);
};

}  // namespace shell_tests
