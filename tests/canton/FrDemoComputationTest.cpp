// The Fribourg demo's tax computations as a user asks for them on a fresh demo folder: the
// computation command on the company's return opens the company window with the figures its
// saved main return handed over and the sample multiplier of Sarinemont, in German and in
// French; on the association's return it opens the associations' window with the figures of the
// saved associations' return. Pictures of the windows behind the screenshots switch.
#include "canton/common/frmBerechnung.h"
#include "canton/common/frmBerechnungVerein.h"
#include "canton/fr/FrFirmenBerechnung.h"
#include "clients/KundeInit.h"
#include "shell/CommandTargets.h"
#include "shell/PageLifecycle.h"
#include "shell/RunOtherMenus.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tools/demodata/DemoFribourgReturn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class FrDemoComputation : public canton_tests::DemoBuildFixture {
 protected:
  FrDemoComputation() : DemoBuildFixture("FR") {}

  // The build started in the language chosen at an earlier start, the return open on its main
  // return, the tax computation as the build installs it.
  void openIn(int language, std::int32_t returnId, const char* page) {
    setUser(shell_tests::cantonKey(QStringLiteral("FR")), QStringLiteral("Sprache"), QString::number(language));
    ASSERT_EQ(startBuild(), std::nullopt);
    installTaxComputation();
    ASSERT_TRUE(clients::KundeInit(returnId, true));
    shell::RunFormMenus(QLatin1String(page));
    QApplication::processEvents();
    ASSERT_NE(shell::pageWindow(), nullptr);
  }

  static void picture(QWidget& w, const QString& name) {
    const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    w.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
  }

  // What the command's window shows; the window closed.
  template <class Window>
  QStringList command(const std::function<QStringList(Window&)>& read) {
    QStringList shown;
    int windows = 0;
    shell_tests::WhenShown<QDialog> look([&](QDialog& d) {
      if (auto* w = dynamic_cast<Window*>(&d)) {
        ++windows;
        QApplication::processEvents();
        shown = read(*w);
      }
      d.reject();
    });
    shell::RunOtherMenus(QStringLiteral("BERECHNUNG"));
    QApplication::processEvents();
    EXPECT_EQ(windows, 1);
    return shown;
  }

  // The company window of the demo company's return in the language: its captions and its
  // figures.
  std::pair<QStringList, QStringList> companyWindow(int language, const char* name) {
    openIn(language, demodata::kSarinemontReturn, "GHS GHA");
    QStringList labels;
    const QStringList shown = command<canton::frmBerechnung>([&](canton::frmBerechnung& w) {
      labels = {w.windowTitle(), w.Label1[9]->text(), w.Label1[10]->text(), w.SSCheck1->text()};
      picture(w, QLatin1String(name));
      QStringList texts = {w.Cmbo->currentText(), w.txt[0]->text()};
      for (const std::size_t i : {0, 1, 6, 2}) texts << w.VN[i]->text();
      for (const std::size_t i : {0, 1, 2, 4, 5, 6, 3}) texts << w.VR[i]->text();
      texts << w.VR11->text();
      for (const std::size_t i : {8, 9, 10}) texts << w.VR[i]->text();
      return texts;
    });
    EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
    return {labels, shown};
  }
};

// The demo's main return: the Fribourg share of the profit 187'067, the federal and the
// rate-determining profit 240'000 with a participation reduction of 6.125 %, the capital 594'670
// and other gross receipts whose minimum tax of 90.00 stays below the ordinary tax; Sarinemont's
// sample multiplier 80 %, no church multiplier.
const QStringList kDemoCompany = {"Sarinemont", "360", "187'067", "240'000", "240'000", "594'670", "14'926.78", "19'150.50",
                                  "950.40", "15'877.18", "15'877.20", "12'701.75", "28'578.95", "90.00", "28'578.95",
                                  "19'150.50", "47'729.45"};

TEST_F(FrDemoComputation, TheCompanyWindowShowsTheDemoRecordInGerman) {
  const auto [labels, shown] = companyWindow(1, "fr-demo-company-window-de");
  EXPECT_EQ(labels, (QStringList{"Steuerberechnung", "Staatssteuer (100.0%)", "Gemeindesteuer, Sarinemont (80.0%)", "Holdinggesellschaft"}));
  EXPECT_EQ(shown, kDemoCompany);
}

TEST_F(FrDemoComputation, TheCompanyWindowShowsTheDemoRecordInFrench) {
  const auto [labels, shown] = companyWindow(2, "fr-demo-company-window-fr");
  EXPECT_EQ(labels, (QStringList{"Calcul de l'impôt", "Impôt cantonal (100.0%)", "Impôt communal, Sarinemont (80.0%)", "Société holding"}));
  EXPECT_EQ(shown, kDemoCompany);
}

// The demo association's return: a taxable profit of 5'520 (just above the limit, at 4.2 %), no
// taxable capital; the canton's sample multiplier 100 % and Broyeval's 75 %.
TEST_F(FrDemoComputation, TheAssociationWindowShowsTheDemoRecord) {
  ASSERT_NO_FATAL_FAILURE(openIn(1, demodata::kFrAssociationReturn, "VEA VEA"));
  const QStringList shown = command<canton::frmBerechnungVerein>([](canton::frmBerechnungVerein& w) {
    picture(w, QStringLiteral("fr-demo-association-window"));
    QStringList texts = {w.windowTitle(), w.Cmbo->currentText(), w.txt[0]->text()};
    for (const std::size_t i : {0, 1, 2, 5}) texts << w.VN[i]->text();
    for (const std::size_t i : {0, 1, 2, 4, 5, 6, 8, 10}) texts << w.VR[i]->text();
    return texts;
  });
  EXPECT_EQ(shown, (QStringList{"Steuerberechnung für Vereine und Stiftungen", "Broyeval", "360", "5'520", "5'500", "", "5'520",
                                "231.85", "233.75", "0.00", "231.85", "231.85", "173.90", "405.75", "639.50"}));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

}  // namespace
