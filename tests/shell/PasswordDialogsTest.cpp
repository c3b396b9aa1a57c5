// The return-password prompt with the master word, and the new and repeat password dialog.
#include "shell/Password.h"
#include "shell/Password2.h"

#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "shell/KennwortHash.h"
#include "shell/PasswordBox.h"
#include "shell/SwitchedReturn.h"
#include "tests/shell/ModalScript.h"
#include "tests/shell/UserDbFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace shell_tests {
namespace {

using shell::Password;
using shell::Password2;

// Runs the two password dialogs in their real modal loops. A ModalScript is set up before each
// blocking call, and its timer then types and clicks inside the loop; when the script goes out of
// scope it fails the test if a step did not run. Message boxes are answered from a queue and
// recorded, so a test queues the answer first and checks the texts afterwards. Stored passwords
// and master words are compared through hashes.
QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

class ReturnPasswordTest : public UserDbFixture {
 protected:
  void SetUp() override {
    UserDbFixture::SetUp();
    core::gProjekt().Admin = true;
  }
  // Stores the word only as a hash, with the fixture's iteration count. The hive is a parameter
  // because the prompt accepts the word from just one of the two.
  static void setMaster(core::Hive hive, const QString& word) {
    core::WriteRegValue(hive, core::regKeys().gRegKeyRoot, QStringLiteral("MasterPasswort"),
                        shell::MakeKennwortHashWith(word, kFixtureIterations));
  }
  // Opens the protected return with the keys typed into the prompt, then OK or Enter.
  bool openWith(int id, const QString& keys, bool enter = false) {
    // Must exist before MayOpenSwitchedReturn, which blocks while the prompt is open. The step
    // also proves that the prompt came up at all.
    ModalScript script;
    script.then<Password>([keys, enter](Password& d) {
      QTest::keyClicks(&d.txtPasswort(), keys);
      if (enter)
        QTest::keyClick(&d.txtPasswort(), Qt::Key_Return);
      else
        d.btnOK().click();
    });
    if (!shell::MayOpenSwitchedReturn(id)) {
      // Drops answers that were not used up, so they cannot answer a message box of the next case.
      dialogs().msgBoxAnswers.clear();
      return false;
    }
    return true;
  }
};

TEST_F(ReturnPasswordTest, AReturnWithoutPasswordOpensWithoutPrompt) {
  // A script without steps: any modal dialog that stays open would be closed and fail the test.
  const ModalScript none;
  EXPECT_TRUE(shell::MayOpenSwitchedReturn(erklaerung::group3));
}

TEST_F(ReturnPasswordTest, TheMaskedFormOpensAndIsStoredAsHash) {
  EXPECT_TRUE(openWith(erklaerung::masked, kReturnPasswort));
  // Opening with the right password replaces the masked form in the database by a hash, which must
  // still match the same password.
  EXPECT_TRUE(shell::IsKennwortHash(returnPassword(erklaerung::masked)));
  EXPECT_TRUE(shell::VerifyKennwort(kReturnPasswort, returnPassword(erklaerung::masked)).match);
}

TEST_F(ReturnPasswordTest, OnlyThePasswordOrTheMachinesMasterWordOpens) {
  const struct {
    const char* name;
    std::optional<core::Hive> master;
    QString keys;
    bool enter;
    bool opens;
  } cases[] = {
      {"password, OK", std::nullopt, kReturnPasswort, false, true},
      {"password, Enter", std::nullopt, kReturnPasswort, true, true},
      {"no master word", std::nullopt, QStringLiteral("geheimwort"), false, false},
      {"master word typed", core::Hive::LocalMachine, QStringLiteral("geheimwort"), false, true},
      {"master word, short", core::Hive::LocalMachine, QStringLiteral("geheimw"), false, false},
      {"master word of the user", core::Hive::CurrentUser, QStringLiteral("geheimwort"), false, false},
  };
  for (const auto& c : cases) {
    // Both hives are emptied in each round, so that a master word of an earlier case cannot open a
    // later one.
    for (const auto hive : {core::Hive::CurrentUser, core::Hive::LocalMachine})
      core::DeleteRegValue(hive, core::regKeys().gRegKeyRoot, QStringLiteral("MasterPasswort"));
    if (c.master) setMaster(*c.master, QStringLiteral("GEHEIMWORT"));
    dialogs().msgBoxes.clear();
    // An answer is queued only where the error message is expected.
    if (!c.opens) dialogs().msgBoxAnswers.push_back(1);
    EXPECT_EQ(openWith(erklaerung::hashed, c.keys, c.enter), c.opens) << c.name;
    const QStringList expected =
        c.opens ? QStringList{} : QStringList{text("Sie haben nicht das richtige Password eingegeben!")};
    QStringList shown;
    for (const auto& box : dialogs().msgBoxes) shown << box.text;
    EXPECT_EQ(shown, expected) << c.name;
  }
}

TEST_F(ReturnPasswordTest, TheBoxTakesEightCharacters) {
  Password prompt;
  // Typed rather than set, so the ninth key is refused as it would be for a user.
  QTest::keyClicks(&prompt.txtPasswort(), QStringLiteral("123456789"));
  EXPECT_EQ(prompt.txtPasswort().text(), QStringLiteral("12345678"));
  Password2 repeat;
  QTest::keyClicks(&repeat.txtPasswort(), QStringLiteral("123456789"));
  EXPECT_EQ(repeat.txtPasswort().text(), QStringLiteral("12345678"));
}

TEST_F(ReturnPasswordTest, ShownWithoutCheckPasswordThePromptClosesAtOnce) {
  Password prompt;
  // No script is needed: the prompt has to end its own loop with Rejected, otherwise exec would
  // never return.
  EXPECT_EQ(prompt.exec(), QDialog::Rejected);
}

class Password2Test : public UserDbFixture {};

TEST_F(Password2Test, CancelUndoesAsTheModeSays) {
  // The field gets the new password first, so that the cancel in mode 0 has something to empty.
  core::gFelder().Add(QStringLiteral("Password"), QStringLiteral("neu123"));
  QLineEdit box;
  {
    box.setText(QStringLiteral("neu123"));
    Password2 dialog;
    // Mode 0 empties both the caller's box and the Password field. Mode 2 below puts restoreText
    // back into the box instead.
    dialog.intBenutzer = 0;
    dialog.callerBox = &box;
    // Declared inside the block, so that its check for steps left over runs before the second
    // dialog starts.
    ModalScript script;
    script.then<Password2>([](Password2& d) { d.btnAbbrechen().click(); });
    EXPECT_FALSE(dialog.Show());
    EXPECT_EQ(box.text(), QString());
    EXPECT_EQ(core::gFelder().Item(QStringLiteral("Password")).Wert, core::Variant(QString()));
  }
  {
    box.setText(QStringLiteral("anders1"));
    Password2 dialog;
    dialog.intBenutzer = 2;
    dialog.callerBox = &box;
    dialog.restoreText = QStringLiteral("vorher");
    ModalScript script;
    script.then<Password2>([](Password2& d) { d.btnAbbrechen().click(); });
    EXPECT_FALSE(dialog.Show());
    EXPECT_EQ(box.text(), QStringLiteral("vorher"));
  }
}

TEST_F(Password2Test, AMismatchStaysUntilTheRepetitionMatches) {
  QLineEdit box;
  box.setText(QStringLiteral("neu123"));
  Password2 dialog;
  dialog.intBenutzer = 2;
  dialog.callerBox = &box;
  // Needed for the message about the mismatch, which opens while the first step is still running.
  dialogs().msgBoxAnswers.push_back(1);
  ModalScript script;
  // Both steps act on the same dialog: the first leaves it open, so the next poll finds it again
  // and runs the second. Had the mismatch closed it, the second step would be left over and fail
  // the test.
  script
      .then<Password2>([](Password2& d) {
        EXPECT_EQ(d.lblPrompt().text(), text("Passwort erneut eingeben"));
        d.txtPasswort().setText(QStringLiteral("neu124"));
        d.btnOK().click();
        EXPECT_TRUE(d.isVisible());
      })
      .then<Password2>([](Password2& d) {
        d.txtPasswort().setText(QStringLiteral("neu123"));
        d.btnOK().click();
      });
  EXPECT_TRUE(dialog.Show());
  // Exactly one message, so the matching repetition raised none.
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, text("Falsches Passwort"));
  EXPECT_EQ(box.text(), QStringLiteral("neu123"));
}

}  // namespace
}  // namespace shell_tests
