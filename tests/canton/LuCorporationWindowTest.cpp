// The Lucerne corporations' window on a small client database: its rows and list captions,
// reading the corporations' form's record, the computation with maximum and minimum, the
// missing canton multiplier, the computation command and the print-outs.
#include "canton/common/BerechnungsFensterDrucken.h"
#include "canton/common/KorporationsFenster.h"
#include "canton/common/SteuerberechnungFenster.h"
#include "canton/lu/LuKorporationBerechnung.h"
#include "core/SkinnedButton.h"
#include "tests/canton/LuComputationFixture.h"
#include "tests/canton/WindowPreview.h"
#include "tests/shell/StartupFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPrintPreviewWidget>

#include <gtest/gtest.h>

namespace {

// Sets the corporations' window up for the process and takes it away again after the test. The
// tests that build a window directly pass it the computation below; the command and the print run
// use the installed one.
class LuCorporationWindow : public canton_testing::LuComputationWindow {
 protected:
  // The base set-up comes first, because it opens the client database and the company that the
  // window reads.
  void SetUp() override {
    LuComputationWindow::SetUp();
    canton::setKorporationsFenster(std::make_unique<canton::lu::LuKorporationsFenster>());
    kg("100000ÿ100000ÿ5000000ÿ");
  }
  void TearDown() override {
    // The installed window is global, so it is removed before the base fixture is taken down and
    // does not reach a later test.
    canton::setKorporationsFenster(nullptr);
    LuComputationWindow::TearDown();
  }
  // Replaces the corporations' hand-over record. A window reads it while loading, so the call has
  // to come before Form_Load or the print run.
  static void kg(const char* record) {
    core::setCachedUebergabe(QStringLiteral("KGS"), QStringLiteral("A"), QString::fromUtf8(record));
  }
  // The windows get only a pointer to this object. As a member it outlives the windows, which are
  // local to the test bodies.
  const canton::lu::LuKorporationBerechnung berechnung_{};
};

TEST_F(LuCorporationWindow, LoadsTheRecordAndComputesWithoutTheCompanyInputs) {
  {
    // The inner block destroys the window before the saves and messages are counted, so anything
    // done on closing is included.
    canton::frmBerechnung w(nullptr, &berechnung_);
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), "Steuerberechnung für Korporationen");
    QStringList heads;
    for (int c = 0; c < 4; ++c) heads << w.CmboModel->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(heads, (QStringList{"", "Staat", "Gemeinde", "Kirche"}));
    EXPECT_EQ(w.Cmbo->currentText(), "Unterbach-Seeweiler");
    const canton::lu::LuZusatz x = canton::lu::luZusatz(w);
    // The window is never shown here, so isVisible would be false for all widgets. isVisibleTo
    // tells whether a widget would appear together with the window.
    for (QWidget* hidden : std::initializer_list<QWidget*>{w.SSCheck1, w.SSCheck2, w.VN[3], w.VN[4], w.VN[5], w.VN[6], x.VN8, x.VN9})
      EXPECT_FALSE(hidden->isVisibleTo(&w));
    for (QWidget* shown : std::initializer_list<QWidget*>{w.VR[3], x.VR11, x.VR12}) EXPECT_TRUE(shown->isVisibleTo(&w));
    EXPECT_EQ(w.VN[0]->text(), "100'000");
    EXPECT_EQ(w.VN[1]->text(), "100'000");
    EXPECT_EQ(w.VN[2]->text(), "5'000'000");
    // The list holds indexes 0 to 10 followed by index 11. The burden of 9'000.00 is below the
    // maximum of 12'000.00 and above the minimum of 5'000.00; with the federal 4'250.00 the total
    // is 13'250.00.
    EXPECT_EQ(results(w), (QStringList{"1'500.00", "4'250.00", "2'500.00", "9'000.00", "2'500.00", "4'000.00", "4'375.00",
                                       "625.00", "9'000.00", "4'250.00", "13'250.00", "12'000.00"}));
    EXPECT_EQ(x.VR12->text(), "5'000.00");
    EXPECT_EQ(w.Label1[17]->text(), "Staatssteuer");
    EXPECT_EQ(w.Label1[18]->text(), "Höchstbelastung von 12% des Reingewinns (§100 StG)");
    EXPECT_EQ(w.Label1[19]->text(), "Mindeststeuer von 1 Prom. des Eigenkapitals");

    // Typed inputs recompute: the maximum caps and the minimum lifts again.
    w.VN[0]->setText(QStringLiteral("10000"));
    w.VN[2]->setText(QStringLiteral("20'000'000"));
    // Setting the texts from code is not the same as a user's editing, so the computation is
    // called directly.
    w.Kalk();
    EXPECT_EQ(w.VR[8]->text(), "20'000.00");
    EXPECT_EQ(x.VR11->text(), "1'200.00");
    w.Command1[1]->click();
  }
  // It stores nothing.
  EXPECT_EQ(saves_->count, 0);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(LuCorporationWindow, WithoutACantonMultiplierOneMessageAndNoResults) {
  // The row has to go before Form_Load, which already computes once.
  testing_support::must(core::gKundeDB()->execute(QStringLiteral("DELETE FROM Fuss_Kt")));
  // Two answers are ready although one message is expected, so a second one would show up in the
  // count below.
  dialogs().msgBoxAnswers = {1, 1};
  canton::frmBerechnung w(nullptr, &berechnung_);
  w.Form_Load();
  // This is the second computation after the one during loading, and it must not bring the message
  // again.
  w.Kalk();
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("Steuerfuss des Kantons"))) << dialogs().msgBoxes[0].text.toStdString();
  // The twelve texts are those of results(), which leaves out index 12; that one is checked on its
  // own.
  EXPECT_EQ(results(w), QStringList(12, QString()));
  EXPECT_EQ(canton::lu::luZusatz(w).VR12->text(), QString());
}

TEST_F(LuCorporationWindow, TheComputationCommandShowsItForACorporation) {
  QString title;
  // The command does not return until its dialog is closed, so the callback that notes the title
  // and closes it has to be in place before the call.
  shell_tests::WhenShown<QDialog> close([&](QDialog& d) {
    title = d.windowTitle();
    d.reject();
  });
  EXPECT_TRUE(canton::SteuerberechnungFensterZeigen(4));
  EXPECT_EQ(title, "Steuerberechnung für Korporationen");
  // Without an installed window the command must report failure and say so in a message.
  canton::setKorporationsFenster(nullptr);
  dialogs().msgBoxAnswers = {1};
  EXPECT_FALSE(canton::SteuerberechnungFensterZeigen(4));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u) << "without the window the command says there is no computation";
}

TEST_F(LuCorporationWindow, ThePrintOutsWithAndWithoutTheLimitRows) {
  canton::frmBerechnung w(nullptr, &berechnung_);
  w.Form_Load();
  QString bbox;
  bool wentOut = false;
  // The flag is set inside the callback, because printed() returns the lines of the PDF and not
  // the result of Drucken.
  QStringList lines = printed([&] { wentOut = w.Drucken(true); }, &bbox);
  EXPECT_TRUE(wentOut);
  inOrder(lines, {"Steuerberechnung für Korporationen 2014 Kanton LU", "Treuhand Seeblick AG", "Steuerpflicht: 360 Tage",
                  "Staatssteuer Direkte Bundessteuer", "Steuerbarer Reingewinn 100'000 100'000",
                  "Gewinnsteuer 1.5% 1'500.00 4.25% 4'250.00", "Steuerbares Kapital 5'000'000", "Kapitalsteuer 0.5‰ 2'500.00",
                  "Einfache Staatssteuer 2'500.00", "Staatssteuer (160.0%) 4'000.00", "Kirchensteuer (25.0%) 625.00",
                  "Steuerbelastung (Kanton/Bund) 9'000.00 4'250.00", "Steuerbelastung Bund 4'250.00",
                  "Steuerbelastung total 13'250.00", "Provisorische Rechnung unter Vorbehalt"});
  EXPECT_EQ(find(lines, QStringLiteral("Kapitalgesellschaften")), -1);
  // The rows of the maximum and the minimum are left out here, since neither changed the burden:
  // it is 9'000.00 before and after them.
  EXPECT_EQ(find(lines, QStringLiteral("Höchstbelastung")), -1);
  EXPECT_EQ(canton_testing::expectWithinThePage(bbox), 1);

  // The print run's row: nothing to tax, so the total differs from the empty burden.
  kg("0ÿ0ÿ0ÿ");
  // Has to run before the print call, which goes through the shared printing entry and not through
  // a window of this test.
  canton::installBerechnungDrucken();
  lines = printed([] { printing::BerechnungDrucken(printing::BerechnungsFenster::frmBerechnungKorp, true); });
  inOrder(lines, {"Einfache Staatssteuer 0.00", "Staatssteuer 0.00", "Höchstbelastung von 12% des",
                  "Mindeststeuer von 1 Prom. des", "Steuerbelastung (Kanton/Bund)", "Steuerbelastung total 0.00"});
}

TEST_F(LuCorporationWindow, ThePreviewShowsOnePage) {
  // The record is chosen so that the minimum decides: 1 per mille of 20000000 is 20'000.00.
  kg("10000ÿ10000ÿ20000000ÿ");
  canton::frmBerechnung w(nullptr, &berechnung_);
  w.Form_Load();
  // Pictures are written only when the environment variable names a folder. Events are processed
  // before the grab so that the window is laid out and painted, and it is hidden again before the
  // preview opens.
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
    QDir().mkpath(folder);
    w.show();
    QApplication::processEvents();
    w.grab().save(folder + QStringLiteral("/lu-corporation-window.png"));
    w.hide();
  }
  EXPECT_EQ(canton_testing::previewPages(w, "lu-corporation-print-preview.png"), 1);
  EXPECT_EQ(w.VR[8]->text(), QStringLiteral("20'000.00"));
}

}  // namespace
