// The demo company's Graubünden tax computation as a user asks for it: the computation
// command on its open main form opens the company window, which shows the computation of
// the stored hand-over record.
#include "canton/common/CantonToolTargets.h"
#include "canton/common/frmBerechnung.h"
#include "canton/gr/GrFirmenBerechnung.h"
#include "canton/gr/GrFirmenSteuer.h"
#include "core/HandOver.h"
#include "shell/CommandTargets.h"
#include "shell/ReturnServices.h"
#include "shell/RunOtherMenus.h"
#include "tests/canton/DemoBuildFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>


namespace {

// Beyond the base set-up, this registers the tool targets and the Graubünden company computation.
// Both are held outside the fixture, so TearDown takes them out again before the base cleans up.
class GrDemoComputation : public canton_tests::DemoBuildFixture {
 protected:
  GrDemoComputation() : DemoBuildFixture("GR") {}
  void SetUp() override {
    DemoBuildFixture::SetUp();
    canton::installToolTargets();
    canton::setFirmenBerechnung(std::make_unique<canton::gr::GrFirmenBerechnung>());
  }
  void TearDown() override {
    canton::setFirmenBerechnung(nullptr);
    shell::setToolTargets(nullptr);
    DemoBuildFixture::TearDown();
  }
};

}  // namespace

TEST_F(GrDemoComputation, TheCommandOpensTheCompanyWindowWithTheStoredRecordsComputation) {
  ASSERT_EQ(startBuild(), std::nullopt);
  ASSERT_TRUE(clients::KundeInit(demodata::kAlpinaReturn, true));
  shell::RunFormMenus(QStringLiteral("GHS GHA"));
  QApplication::processEvents();
  ASSERT_NE(shell::pageWindow(), nullptr);

  // The values are copied out while the window is up, because the handler closes it and the checks
  // run only after the command has returned.
  struct Shown {
    QString title, days;
    std::array<QString, 8> VN;
    std::array<QString, 11> VR;
    bool listHidden = false, holding = false, domicile = false;
  } shown;
  int windows = 0;
  shell_tests::WhenShown<QDialog> look([&](QDialog& d) {
    // A dialog of another type gives null here: it is not counted, but it is still rejected below
    // so that it cannot hold up the test.
    auto* w = dynamic_cast<canton::frmBerechnung*>(&d);
    if (w) {
      ++windows;
      shown.title = w->windowTitle();
      shown.days = w->txt[0]->text();
      for (std::size_t i = 0; i < 8; ++i) shown.VN[i] = w->VN[i]->text();
      for (std::size_t i = 0; i < 11; ++i) shown.VR[i] = w->VR[i]->text();
      shown.listHidden = w->Cmbo->isHidden();
      shown.holding = w->SSCheck1->isChecked();
      shown.domicile = w->SSCheck2->isChecked();
      // Pictures are written only when the variable names a folder. The fields are read before
      // this, so switching the tab for the second picture cannot change what is compared.
      if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        w->grab().save(folder + QStringLiteral("/gr-company-window.png"));
        w->SSActiveTabs1->setCurrentIndex(1);
        QApplication::processEvents();
        w->grab().save(folder + QStringLiteral("/gr-company-window-address.png"));
      }
    }
    d.reject();
  });
  shell::RunOtherMenus(QStringLiteral("BERECHNUNG"));
  QApplication::processEvents();
  EXPECT_EQ(windows, 1);
  EXPECT_EQ(shown.title, QStringLiteral("Steuerberechnung"));
  EXPECT_TRUE(shown.listHidden);

  // The same computation from the record the command left stored.
  const canton::gr::GelesenEingaben read = canton::gr::Kalk_LESEN(core::Ueb_Read(0, QStringLiteral("GHS")));
  // The entries come from the stored record, while the days and the two switches come from the
  // window, so both computations start from the same inputs.
  canton::gr::FirmenEingaben in;
  in.VN = read.VN;
  in.tage = shown.days;
  in.holding = shown.holding;
  in.domizil = shown.domicile;
  in.textStaatssteuer = QStringLiteral("Staatssteuer");
  // Kalk returns a variant; if it holds something other than a result, std::get throws and the
  // test fails.
  const auto expected = std::get<canton::gr::FirmenErgebnis>(canton::gr::Kalk(in));
  // Without this check, two computations that are both empty would match in the loops below.
  EXPECT_FALSE(expected.VN[0].isEmpty()) << "the demo company has a taxable profit";
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(shown.VN[i], expected.VN[i]) << "VN(" << i << ')';
  for (std::size_t i = 0; i < 11; ++i) EXPECT_EQ(shown.VR[i], expected.VR[i]) << "VR(" << i << ')';

  // The page stays open: the return is not released.
  EXPECT_NE(shell::pageWindow(), nullptr);
  EXPECT_TRUE(shell::hasOpenReturn());
}
