// The input-mode chooser: its look, and the choice it leaves in LastModus however it closes.
#include "shell/frmAuswahlModus.h"

#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/Twips.h"
#include "tests/support/CoreFixture.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

#include <functional>

namespace {

using shell::frmAuswahlModus;

class frmAuswahlModusTest : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first because it resets the program state; run last, it would undo the
    // project and the field prepared here.
    CoreFixture::SetUp();
    // geneva() points both folders at the test's private one; only Pfad is then turned to the
    // source tree's data, so DbPfad stays private.
    geneva(dir()).Pfad = QStringLiteral(FISKARO_SOURCE_DIR "/data/");
    core::gFelder().Add(QStringLiteral("LastModus"), QString());
  }

  // Shows the chooser as the dispatcher does and acts on it once it is up.
  static QString choose(const std::function<void(frmAuswahlModus&)>& act) {
    // Queued before the call below, since AuswahlModus() blocks while the chooser is modal; the
    // zero timer fires inside that inner event loop, when the dialog is already up.
    QTimer::singleShot(0, [act] {
      auto* shown = qobject_cast<frmAuswahlModus*>(QApplication::activeModalWidget());
      if (!shown) {
        ADD_FAILURE() << "the chooser is not shown modally";
        // Another modal window left open would keep the blocking call from returning.
        if (QApplication::activeModalWidget()) QApplication::activeModalWidget()->close();
        return;
      }
      act(*shown);
    });
    shell::AuswahlModus();
    const core::Variant& value = core::gFelder().Item(QStringLiteral("LastModus")).Wert;
    // The marker equals no expected mode, so a value of another type fails the comparison instead
    // of dereferencing a null pointer.
    return value.as<QString>() ? *value.as<QString>() : QStringLiteral("<not a text>");
  }
};

TEST_F(frmAuswahlModusTest, ShowsTheTwoOptionsWithTheFirstChosen) {
  frmAuswahlModus dialog;
  // A twip is 1/1440 inch, so at 96 dpi the expected size is 362 by 185 pixels.
  const core::Twips twips(dialog);
  EXPECT_EQ(dialog.size(), QSize(twips.toPixelsX(5430), twips.toPixelsY(2775)));
  EXPECT_EQ(dialog.lblAuswahl().text(),
            QStringLiteral("Bitte bestimmen Sie die Eingabeart, diese können Sie später jederzeit wechseln."));
  EXPECT_TRUE(dialog.lblAuswahl().font().bold());
  EXPECT_EQ(dialog.optAssistent().text(), QStringLiteral("Assistentgeführte Eingabe"));
  EXPECT_EQ(dialog.optFormular().text(), QStringLiteral("Direkteingabe ins Formular"));
  EXPECT_TRUE(dialog.optAssistent().isChecked());
  EXPECT_EQ(dialog.btnWeiter().text(), QStringLiteral("&Weiter"));
  EXPECT_EQ(dialog.LastModus(), QStringLiteral("Assistent"));
  dialog.optFormular().setChecked(true);
  EXPECT_FALSE(dialog.optAssistent().isChecked());
  EXPECT_EQ(dialog.LastModus(), QStringLiteral("Formular"));
}

TEST_F(frmAuswahlModusTest, LeavesTheOptionShownHoweverItCloses) {
  const struct {
    const char* name;
    bool formular;
    bool weiter;  // else the close box
    const char* lastModus;
  } cases[] = {
      {"close box", false, false, "Assistent"},
      {"Weiter", false, true, "Assistent"},
      {"second option, Weiter", true, true, "Formular"},
      {"second option, close box", true, false, "Formular"},
  };
  for (const auto& c : cases) {
    // Cleared each round because the first two cases both expect Assistent: a chooser that wrote
    // nothing in the second would otherwise pass on the first one's value.
    core::gFelder().Item(QStringLiteral("LastModus")).Wert = QString();
    const QString result = choose([&c](frmAuswahlModus& dialog) {
      if (c.formular) dialog.optFormular().click();
      if (c.weiter)
        dialog.btnWeiter().click();
      else
        dialog.close();
    });
    EXPECT_EQ(result, QString::fromLatin1(c.lastModus)) << c.name;
  }
}

}  // namespace
