// The login of the start-up with the user database: the proposed name, the program lock.
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "platform/Database.h"
#include "shell/Anmeldung.h"
#include "shell/PasswordBox.h"
#include "tests/platform/DatabaseFixture.h"
#include "tests/shell/ModalScript.h"
#include "tests/shell/StartupFixture.h"
#include "tests/shell/UserDbFixture.h"

#include <QLineEdit>

namespace shell_tests {
namespace {

using testing_support::must;

// Runs the start-up with its real login window against a user database in which the program lock
// is set. startAs() stores the name to propose, queues a script that types the password and
// presses OK, and only then starts, because the window is modal and blocks the start. The two
// tests send a user and the administrator down this same path and compare the outcome, including
// the login date left in the database.
class StartupLoginTest : public StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    makeFixtureUserDb(dataFolder() + QStringLiteral("BKTO.fisk"));
    auto db = must(platform::Database::open(dataFolder() + QStringLiteral("BKTO.fisk")));
    must(db.execute(QStringLiteral("INSERT INTO Gesperrt (Gesperrt) VALUES (-1)")));
  }
  // Starts with the name the switching build handed over; the login takes the password.
  std::optional<int> startAs(const QString& name, const QString& password) {
    setUser(kRootKey, QStringLiteral("Benutzer"), name);
    ModalScript script;
    script.then<shell::Anmeldung>([name, password](shell::Anmeldung& d) {
      EXPECT_EQ(d.txtBenutzer().text(), name);
      d.txtPasswort().setText(password);
      d.btnOK().click();
    });
    return start();
  }
  // Opens the database anew to read what was really stored. The id must exist, because front() on
  // an empty result is undefined.
  QVariant loginDatum(int id) const {
    auto db = must(platform::Database::open(dataFolder() + QStringLiteral("BKTO.fisk")));
    return must(db.select(QStringLiteral("SELECT LoginDatum FROM U_BENUTZER WHERE Id = ?"), {id})).rows.front().front();
  }
};

TEST_F(StartupLoginTest, ALockedProgramTurnsAUserAway) {
  dialogs().msgBoxAnswers.push_back(1);
  EXPECT_EQ(startAs(QStringLiteral("user3"), kUser3Passwort), 0);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, core::GetSprachText(QStringLiteral("msgGesperrt")));
  // The refused login must leave no login date behind.
  EXPECT_TRUE(loginDatum(konto::user3).isNull());
}

TEST_F(StartupLoginTest, TheAdministratorStartsWhileLocked) {
  EXPECT_EQ(startAs(QStringLiteral("Administrator"), kAdminPasswort), std::nullopt);
  runEvents();
  const core::Projekt& p = core::gProjekt();
  EXPECT_TRUE(p.User);
  EXPECT_TRUE(p.Admin);
  EXPECT_TRUE(p.Gesperrt);
  // The group list encloses the number in the separator character 0xFF on both sides, so group 1
  // cannot be mistaken for part of 11.
  EXPECT_EQ(p.BGruppen, QChar(0x00FF) + QStringLiteral("1") + QChar(0x00FF));
  EXPECT_FALSE(loginDatum(konto::Administrator).isNull());
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

}  // namespace
}  // namespace shell_tests
