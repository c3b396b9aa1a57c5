// The login dialog: its messages, the first password of an account, the old masked form, the
// five attempts of each account, the forced change and the change command.
#include "shell/Anmeldung.h"

#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "shell/KennwortHash.h"
#include "shell/Password2.h"
#include "shell/PasswordBox.h"
#include "tests/shell/ModalScript.h"
#include "tests/shell/StartupFixture.h"
#include "tests/shell/UserDbFixture.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>

namespace shell_tests {
namespace {

using shell::Anmeldung;
using shell::Password2;

// Expected texts are looked up by the same German key, so a comparison holds in whatever language
// the lookup returns.
QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// The number is what remains after the failure just made: the first wrong password of five is
// expected to report 4, the fourth to report 1.
QString wrong(int left) {
  return text("Sie haben nicht das richtige Password eingegeben!") + QLatin1Char(' ') +
         text("Anzahl der verbleibenden Versuche:") + QLatin1Char(' ') + QString::number(left);
}

// Types a name and a password and presses OK.
std::function<void(Anmeldung&)> typeAndOk(const QString& name, const QString& password) {
  // Name and password are captured by value because the step runs later, inside the modal dialog,
  // when the arguments of this call are already gone.
  return [name, password](Anmeldung& d) {
    d.txtBenutzer().setText(name);
    d.txtPasswort().setText(password);
    d.btnOK().click();
  };
}

std::function<void(Password2&)> enter(const QString& password) {
  return [password](Password2& d) {
    d.txtPasswort().setText(password);
    d.btnOK().click();
  };
}

class LoginTest : public UserDbFixture {
 protected:
  // The login of the start-up while the script acts; the result, or the exit code.
  struct Outcome {
    // Stays empty when CheckLogin ends the program instead of returning, because the assignment in
    // login() is then never reached. A test of a locked account therefore looks at the exit code,
    // not at this value.
    std::optional<bool> result;
    std::optional<int> exit;
  };
  static Outcome login() {
    Outcome outcome;
    outcome.exit = endsWith([&] { outcome.result = shell::CheckLogin(QString(), true); });
    return outcome;
  }

  QStringList messages() const {
    QStringList shown;
    // The cast is there because dialogs() is not const; the boxes are just read. Their order is
    // kept, so comparing with a whole list checks the number, the texts and the sequence of the
    // messages at once.
    for (const auto& box : const_cast<LoginTest*>(this)->dialogs().msgBoxes) shown << box.text;
    return shown;
  }
  // Queues one answer per message box that a test expects. It has to run before login(), which
  // shows the boxes while it is still executing.
  void answerOk(int times) {
    for (int i = 0; i < times; ++i) dialogs().msgBoxAnswers.push_back(1);
  }
  QString kennwort(int id) const {
    // Reads the stored row rather than the project state, so the tests see what was really
    // written. A NULL comes back as an empty string.
    return value(QStringLiteral("SELECT Kennwort FROM U_BENUTZER WHERE Id = ?"), {id}).toString();
  }
  bool check(int number, int id) const {
    // A column name cannot be bound as a parameter, so the number is put into the text, 4 giving
    // Check4, while the id is bound. In these tests flag 1 stands for a password change still due
    // and flag 4 for a locked account.
    return value(QStringLiteral("SELECT Check%1 FROM U_BENUTZER WHERE Id = ?").arg(number), {id}).toInt() != 0;
  }
};

TEST_F(LoginTest, RefusesWithTheAccountMessages) {
  const struct {
    const char* name;
    QString message;
  } cases[] = {
      {"unbekannt", text("Es gibt keinen Benutzer mit dem Namen") + QStringLiteral(" unbekannt")},
      {"inactive", text("Das Benutzerkonto wurde deaktiviert.")},
      {"locked", text("Das Benutzerkonto wurde gesperrt.")},
      {"  ", text("Sie müssen einen Benutzernamen eingeben")},
  };
  for (const auto& c : cases) {
    // The recorded boxes outlive one round of the loop; without clearing, the second case would
    // also see the message of the first.
    dialogs().msgBoxes.clear();
    answerOk(1);
    ModalScript script;
    script.then<Anmeldung>([&](Anmeldung& d) {
      typeAndOk(QString::fromUtf8(c.name), QStringLiteral("egal12"))(d);
      // A refusal leaves the dialog open for another try, so the step has to cancel it or login()
      // would not return.
      EXPECT_TRUE(d.isVisible()) << c.name;
      d.btnAbbrechen().click();
    });
    const Outcome outcome = login();
    EXPECT_EQ(outcome.result, false) << c.name;
    EXPECT_EQ(messages(), QStringList{c.message}) << c.name;
  }
}

TEST_F(LoginTest, AnAccountWithoutPasswordSetsOneOfAtLeastSixCharacters) {
  answerOk(1);
  ModalScript script;
  script
      .then<Anmeldung>([](Anmeldung& d) {
        d.txtBenutzer().setText(QStringLiteral("nopass"));
        // Leaving the name field is enough to open the window for a first password. The handler is
        // called directly, so the test does not depend on real keyboard focus.
        d.txtBenutzer_LostFocus();
      })
      .then<Password2>([](Password2& d) {
        EXPECT_EQ(d.windowTitle(), text("Neues Passwort"));
        // Five characters, one below the minimum of six: the message appears and the login dialog
        // is back. Pressing OK there asks again, and six characters lead on to the confirmation.
        enter(QStringLiteral("12345"))(d);
      })
      .then<Anmeldung>([](Anmeldung& d) {
        EXPECT_TRUE(d.isVisible());
        d.btnOK().click();
      })
      .then<Password2>(enter(QStringLiteral("123456")))
      .then<Password2>([](Password2& d) {
        EXPECT_EQ(d.windowTitle(), text("Passwort bestätigen"));
        enter(QStringLiteral("123456"))(d);
      });
  EXPECT_EQ(login().result, true);
  EXPECT_EQ(messages(), QStringList{text("Es sind nur Kennwörter mit mindestens 6 Zeichen zugelassen")});
  EXPECT_TRUE(shell::IsKennwortHash(kennwort(konto::nopass)));
  EXPECT_TRUE(shell::VerifyKennwort(QStringLiteral("123456"), kennwort(konto::nopass)).match);
  EXPECT_FALSE(check(1, konto::nopass));
  // The running session must hold the same hash as the row, not the typed text.
  EXPECT_EQ(core::gProjekt().Kennwort, kennwort(konto::nopass));
}

TEST_F(LoginTest, TheOldMaskedFormIsReplacedAtTheFirstLogin) {
  // The first round meets the old masked form and replaces it with a hash; the second meets that
  // hash and must still accept the same password. A single round would not show that the replaced
  // value can be used to log in.
  for (int round = 0; round < 2; ++round) {
    ModalScript script;
    script.then<Anmeldung>(typeAndOk(QStringLiteral("masked"), kMaskedPasswort));
    EXPECT_EQ(login().result, true) << round;
    EXPECT_TRUE(shell::IsKennwortHash(kennwort(konto::masked))) << round;
  }
  EXPECT_TRUE(shell::VerifyKennwort(kMaskedPasswort, kennwort(konto::masked)).match);
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(LoginTest, FiveWrongPasswordsLockTheAccountAndEndWithoutMessage) {
  // Four answers for five failures: the fifth one shows no message but locks the account and ends
  // the program with code 0.
  answerOk(4);
  ModalScript script;
  for (int attempt = 1; attempt <= 5; ++attempt)
    script.then<Anmeldung>(typeAndOk(QStringLiteral("user3"), QStringLiteral("falsch%1").arg(attempt)));
  const Outcome outcome = login();
  EXPECT_EQ(outcome.exit, 0);
  EXPECT_EQ(messages(), (QStringList{wrong(4), wrong(3), wrong(2), wrong(1)}));
  EXPECT_TRUE(check(4, konto::user3));
}

TEST_F(LoginTest, EachAccountHasItsOwnFiveAttempts) {
  // Four failures of user3 and one of Administrator make five messages.
  answerOk(5);
  ModalScript script;
  for (int attempt = 1; attempt <= 4; ++attempt)
    script.then<Anmeldung>(typeAndOk(QStringLiteral("user3"), QStringLiteral("falsch")));
  script.then<Anmeldung>([](Anmeldung& d) {
    typeAndOk(QStringLiteral("Administrator"), QStringLiteral("falsch"))(d);
    d.btnAbbrechen().click();
  });
  EXPECT_EQ(login().result, false);
  // Administrator starts with its own count, so its first failure leaves 4. With one common
  // counter this would have been the fifth failure, which locks and ends the program.
  EXPECT_EQ(messages().last(), wrong(4));
  EXPECT_FALSE(check(4, konto::Administrator));
  EXPECT_FALSE(check(4, konto::user3));
}

TEST_F(LoginTest, AForcedChangeRefusesTheCurrentPassword) {
  answerOk(1);
  ModalScript script;
  // The login itself succeeds, but the new password and its confirmation repeat the current one.
  // The change is refused, so the flag and the old password must both be unchanged afterwards.
  script.then<Anmeldung>(typeAndOk(QStringLiteral("mustchange"), kMustchangePasswort))
      .then<Password2>(enter(kMustchangePasswort))
      .then<Password2>(enter(kMustchangePasswort))
      .then<Anmeldung>([](Anmeldung& d) {
        EXPECT_TRUE(d.isVisible());
        d.btnAbbrechen().click();
      });
  EXPECT_EQ(login().result, false);
  EXPECT_EQ(messages(), QStringList{text("Sie müssen Ihr Kennwort ändern")});
  EXPECT_TRUE(check(1, konto::mustchange));
  EXPECT_TRUE(shell::VerifyKennwort(kMustchangePasswort, kennwort(konto::mustchange)).match);
}

TEST_F(LoginTest, TheDeliveredAdministratorHasToSetAPasswordAtItsFirstLogin) {
  // QFile::copy does not overwrite an existing file, so the database of the fixture has to be
  // removed first.
  ASSERT_TRUE(QFile::remove(userDbPath()));
  ASSERT_TRUE(QFile::copy(QStringLiteral(FISKARO_PGMS_DIR "/../BKTO.fisk"), userDbPath()));
  {
    // The empty password leads straight to the new one; without it the login goes no further.
    answerOk(2);
    ModalScript script;
    // The name is typed in capitals here and in small letters below, and both reach the account
    // with id 1: case does not matter in the name.
    script.then<Anmeldung>(typeAndOk(QStringLiteral("ADMINISTRATOR"), QString()))
        .then<Password2>([](Password2& d) {
          EXPECT_EQ(d.windowTitle(), text("Neues Passwort"));
          d.btnAbbrechen().click();
        })
        .then<Anmeldung>([](Anmeldung& d) { d.btnOK().click(); })
        .then<Password2>(enter(QStringLiteral("geheim1")))
        .then<Password2>([](Password2& d) { d.btnAbbrechen().click(); })
        .then<Anmeldung>([](Anmeldung& d) {
          EXPECT_TRUE(d.isVisible());
          d.btnAbbrechen().click();
        });
    EXPECT_EQ(login().result, false);
    // The first message follows the cancelled window for the new password, the second the
    // cancelled confirmation of "geheim1".
    EXPECT_EQ(messages(), (QStringList{text("Es sind nur Kennwörter mit mindestens 6 Zeichen zugelassen"),
                                       text("Sie müssen Ihr Kennwort ändern")}));
    // A password that was entered but not confirmed must leave no trace: the row keeps its empty
    // password and its flag, and the next login starts from the same state.
    EXPECT_EQ(kennwort(1), QString());
    EXPECT_TRUE(check(1, 1));
  }
  ModalScript script;
  script.then<Anmeldung>(typeAndOk(QStringLiteral("administrator"), QString()))
      .then<Password2>(enter(QStringLiteral("geheim1")))
      .then<Password2>(enter(QStringLiteral("geheim1")));
  EXPECT_EQ(login().result, true);
  EXPECT_TRUE(shell::VerifyKennwort(QStringLiteral("geheim1"), kennwort(1)).match);
  EXPECT_FALSE(check(1, 1));
  EXPECT_EQ(value(QStringLiteral("SELECT Gruppe FROM U_BENUTZER WHERE Id = 1")).toInt(), 1);
}

TEST_F(LoginTest, EveryCloseStoresTheNameAndATrailingBlankIsIgnored) {
  // A lambda rather than a value, because the registry must be read again after each login.
  const auto stored = [] {
    return core::QueryRegValue(core::Hive::CurrentUser, core::regKeys().gRegKeyRoot, QStringLiteral("Benutzer"), {});
  };
  {
    ModalScript script;
    // The blank is appended to the password, not the name, and the login must still succeed.
    script.then<Anmeldung>(typeAndOk(QStringLiteral("user3"), kUser3Passwort + QLatin1Char(' ')));
    EXPECT_EQ(login().result, true);
    EXPECT_EQ(stored(), QStringLiteral("user3"));
  }
  {
    ModalScript script;
    script.then<Anmeldung>([](Anmeldung& d) {
      d.txtBenutzer().setText(QStringLiteral("Prüfer"));
      d.btnAbbrechen().click();
    });
    EXPECT_EQ(login().result, false);
    EXPECT_EQ(stored(), QStringLiteral("Prüfer"));
    // Cancelling also takes over the name, both in the registry and in the project state, although
    // login() returns false.
    EXPECT_EQ(core::gProjekt().Benutzer, QStringLiteral("Prüfer"));
  }
}

TEST_F(LoginTest, TheChangeCommandAsksForTheCurrentThenTheNewPassword) {
  // The change command has no name entry of its own: it takes the user from here and shows the
  // name in a disabled field.
  core::gProjekt().Benutzer = QStringLiteral("user3");
  ModalScript script;
  script
      .then<Anmeldung>([](Anmeldung& d) {
        EXPECT_FALSE(d.txtBenutzer().isEnabled());
        EXPECT_EQ(d.txtBenutzer().text(), QStringLiteral("user3"));
        EXPECT_EQ(d.lblPasswort().text(), text("Altes Passwort"));
        d.txtPasswort().setText(kUser3Passwort);
        d.btnOK().click();
      })
      .then<Anmeldung>([](Anmeldung& d) {
        EXPECT_FALSE(d.txtBenutzer().isEnabled());
        EXPECT_EQ(d.lblPasswort().text(), text("Neues Passwort"));
        // The current password is entered again under the new label. The value that ends up stored
        // comes from the two Password2 windows that follow.
        d.txtPasswort().setText(kUser3Passwort);
        d.btnOK().click();
      })
      .then<Password2>(enter(QStringLiteral("neues12")))
      .then<Password2>(enter(QStringLiteral("neues12")));
  EXPECT_TRUE(shell::ChangePassword());
  EXPECT_TRUE(shell::VerifyKennwort(QStringLiteral("neues12"), kennwort(konto::user3)).match);
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(LoginTest, WrongPasswordsOfTheChangeCommandCountTowardsTheSameFive) {
  answerOk(4);
  {
    ModalScript script;
    for (int attempt = 1; attempt <= 4; ++attempt)
      script.then<Anmeldung>([attempt](Anmeldung& d) {
        typeAndOk(QStringLiteral("user3"), QStringLiteral("falsch"))(d);
        // Cancelling after the fourth failure makes login() return normally, one short of the
        // limit. The count has to survive this closed dialog.
        if (attempt == 4) d.btnAbbrechen().click();
      });
    EXPECT_EQ(login().result, false);
  }
  ModalScript script;
  // Nobody sets the user here: the cancelled login left user3 in the project state. This failure
  // is the fifth, 4 + 1, so the command ends the program and locks the account.
  script.then<Anmeldung>([](Anmeldung& d) {
    d.txtPasswort().setText(QStringLiteral("falsch"));
    d.btnOK().click();
  });
  EXPECT_EQ(endsWith([] { shell::ChangePassword(); }), 0);
  EXPECT_TRUE(check(4, konto::user3));
}

TEST_F(LoginTest, ShownWithoutCheckPasswordItClosesAtOnce) {
  // No script is active, so exec() would block if the dialog waited for input.
  Anmeldung dialog;
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
}

}  // namespace
}  // namespace shell_tests
