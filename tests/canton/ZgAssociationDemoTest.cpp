// The Zug demo's association as a user meets it on a fresh demo folder: its return shows both
// profit columns and the capital as its save computed them and stored the record of page A,
// and the tax computation command opens the associations' window on that record with the
// association's municipality. Pictures of the page and the window behind the screenshots
// switch.
#include "canton/common/frmBerechnungVerein.h"
#include "core/HandOver.h"
#include "core/ValueStore.h"
#include "shell/CommandTargets.h"
#include "shell/PageLifecycle.h"
#include "shell/RunOtherMenus.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tools/demodata/DemoZugAssociation.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class ZgAssociationDemo : public canton_tests::DemoBuildFixture {
 protected:
  ZgAssociationDemo() : DemoBuildFixture("ZG") {}
  void SetUp() override {
    DemoBuildFixture::SetUp();
    ASSERT_EQ(startBuild(), std::nullopt);
    ASSERT_TRUE(clients::KundeInit(demodata::kZgAssociationReturn, true));
  }
  static void picture(QWidget& widget, const char* name) {
    const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    QApplication::processEvents();
    widget.grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
  }
  static QStringList values(const core::ValueArray& array, int page, std::initializer_list<int> indexes) {
    QStringList shown;
    for (int i : indexes) shown << array(page, i);
    return shown;
  }
};

// Income of 55'250 in the canton's column; the federal column follows it but for its own
// third row of 3'000. Both less the sub-block's surplus of 20'500 − 14'000 and the loss of
// −12'000 + 4'000 carried forward, the canton's also less its deduction of 1'850; the capital
// of 164'200 less 80'000 and 20'000.
TEST_F(ZgAssociationDemo, TheReturnShowsItsColumnsAndItsSaveStoredTheRecord) {
  EXPECT_TRUE(core::gProjekt().Verein);
  forms::Formular& b = openPage("VJS VJB");
  const core::ValueArrays& vj = core::valueStore().pages;
  EXPECT_EQ(values(vj.VN, 1, {0, 2, 4}), (QStringList{"38400", "12650", "3000"}));
  EXPECT_EQ(values(vj.VR, 1, {0, 1}), (QStringList{"54050", "55250"}));
  EXPECT_EQ(values(vj.VN, 1, {28, 29, 38, 39, 40, 41}), (QStringList{"20500", "20500", "6500", "6500", "6500", "6500"}));
  EXPECT_EQ(values(vj.VR, 1, {4, 5}), (QStringList{"47550", "48750"}));
  EXPECT_EQ(values(vj.VN, 1, {42, 43}), (QStringList{"8000", "8000"}));
  EXPECT_EQ(values(vj.VR, 1, {6, 7, 8, 9}), (QStringList{"39550", "40750", "39550", "38900"}));
  EXPECT_EQ(field("R009").Text, "38'900.00");
  picture(b, "ZG-VJB-Verein");
  EXPECT_EQ(values(vj.VR, 2, {1, 3, 4, 5}), (QStringList{"164200", "64200", "-8000", "-8000"}));
  // The case officer of the sample table gets his phone number on page A.
  EXPECT_EQ(vj.VA(0, 11), "041 555 71 09");

  // Canton's profit, federal profit, canton's capital and the case officer.
  const QStringList record = core::Ueb_Read(0, QStringLiteral("VJS")).split(QChar(0xFF));
  ASSERT_GE(record.size(), 4);
  EXPECT_EQ(record.mid(0, 4), (QStringList{"38900", "39550", "64200", "Hegglin Regula"}));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

// Seehalden: canton 82 %, municipality 58 %, churches 2 % + 9.5 %. Profit 4 % of 38'900 =
// 1'556.00, capital 0.5 per mille of 64'200 = 32.10 for the whole year: a simple tax of
// 1'588.10, times 0.82 = 1'302.242, 0.58 = 921.098 and 0.115 = 182.6315, each to 0.05. The
// federal 4.25 % of 39'500, the federal profit in whole hundreds.
TEST_F(ZgAssociationDemo, TheAssociationWindowComputesFromTheRecord) {
  canton::installToolTargets();
  shell::RunFormMenus(QStringLiteral("VJS VJA"));
  QApplication::processEvents();
  QStringList shown;
  shell_tests::WhenShown<QDialog> look([&](QDialog& d) {
    if (auto* w = dynamic_cast<canton::frmBerechnungVerein*>(&d)) {
      QApplication::processEvents();
      shown << w->windowTitle() << w->Cmbo->currentText() << w->txt[0]->text();
      for (const std::size_t i : {0, 1, 2}) shown << w->VN[i]->text();
      for (const std::size_t i : {0, 2, 4, 5, 6, 7, 8, 1, 9, 10}) shown << w->VR[i]->text();
      for (const std::size_t i : {9, 10, 11}) shown << w->Label1[i]->text();
      picture(*w, "ZG-Steuerberechnung-Verein");
    }
    d.reject();
  });
  shell::RunOtherMenus(QStringLiteral("BERECHNUNG"));
  QApplication::processEvents();
  EXPECT_EQ(look.shown(), 1);
  EXPECT_EQ(shown, (QStringList{"Steuerberechnung für Vereine und Stiftungen", "Seehalden", "360", "38'900", "39'500", "64'200", "1'556.00", "32.10",
                                "1'588.10", "1'302.25", "921.10", "182.65", "2'406.00", "1'678.75", "1'678.75", "4'084.75",
                                "Staatssteuer (82.0%)", "Gemeindesteuer, Seehalden (58.0%)", "Kirchensteuer (11.5%)"}));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
}

}  // namespace
