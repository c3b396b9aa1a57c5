// Pages of the federal forms on the demo company's return in the page window: what they show
// once the Geneva layer has read and computed them. FISKARO_SCREENSHOTS names the folder for
// the pictures.
#include "canton/ge/GeCantonLayer.h"
#include "clients/KundeInit.h"
#include "core/DbState.h"
#include "core/FormRecordsets.h"
#include "core/ValueStore.h"
#include "forms/Formular.h"
#include "platform/Database.h"
#include "tests/federal/FederalFixture.h"
#include "tests/platform/DatabaseFixture.h"
#include "tools/demodata/DemoClientDb.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>

#include <gtest/gtest.h>

namespace {

using federal_testing::kProgramDir;
using testing_support::must;

constexpr std::int32_t kCompany = 1;

class FederalDemoPages : public federal_testing::FederalFixture {
 protected:
  // The order counts: the demo folder must exist before its database is opened, and the Geneva
  // layer must be installed before the form menu is built through cantonLayer() and the client is
  // loaded. A fatal failure here skips the test body, but TearDown still runs.
  void SetUp() override {
    FederalFixture::SetUp();
    const QString folder = dir() + QStringLiteral("demo-data");
    const auto failure = demodata::makeDemoDataFolder(folder, true);
    ASSERT_FALSE(failure) << failure->toStdString();
    core::Projekt& p = core::gProjekt();
    p.DbPfad = folder + QLatin1Char('/');
    p.Sprachwahl = 2;
    p.setMMFPfad(kProgramDir + QStringLiteral("GE/BMP15_jur/"));
    core::gKundeDB().emplace(must(platform::Database::open(folder + QStringLiteral("/fiskaroJur.MDB"))));
    // The layer installed so far is kept and put back in TearDown, because the canton layer is
    // global and shared with other tests.
    previous_ = core::setCantonLayer(std::make_unique<canton::ge::GeCantonLayer>());
    p.hwnd = &main_;
    p.MenuInitialize();
    build(QStringLiteral("GE"));
    p.Kapital = true;
    core::cantonLayer().MakeMenuFormulare();
    ASSERT_TRUE(clients::KundeInit(kCompany, true));
  }
  // The global window pointer is cleared before main_ is destroyed with the fixture. Recordsets
  // and the form database are released while the client database is still open, and the base class
  // cleans up last.
  void TearDown() override {
    core::gProjekt().hwnd = nullptr;
    core::resetFormRecordsets();
    core::setFormDataDatabase({});
    core::setCantonLayer(std::move(previous_));
    core::gKundeDB().reset();
    FederalFixture::TearDown();
  }
  // Opens the page as the page window does and computes it as the shell does after loading.
  static std::unique_ptr<forms::Formular> show(const char* key) {
    open(QLatin1String(key)).Magnification = core::Currency::fromInt(100);
    auto window = std::make_unique<forms::Formular>();
    window->resize(1000, 1300);
    window->show();
    // Lets Qt handle the pending show and resize events before the page is loaded; the second call
    // below does the same for the drawing.
    QApplication::processEvents();
    // A fatal assertion needs a function returning void, so the failure is only recorded and the
    // window is returned regardless.
    if (!window->Load()) ADD_FAILURE() << key << " does not open";
    window->Ctrl_Refresh(true);
    window->Draw_Form();
    QApplication::processEvents();
    return window;
  }
  // Does nothing unless the environment variable is set, so an ordinary run writes no files. A
  // missing folder is created with its parents.
  static void savePicture(forms::Formular& window, const char* name) {
    const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    window.grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
  }

  std::unique_ptr<core::CantonLayer> previous_;
  QMainWindow main_;
};

// A(0,76) and A(0,77) are cells that FillClaimantBlock also fills: the commune and, for Geneva,
// the register number instead of the social security number. A(0,81) holds the company name.
TEST_F(FederalDemoPages, RefundClaimDA3ShowsTheClaimant) {
  auto window = show("D3L D3A");
  const core::ValueArray& texts = core::valueStore().pages.VA;
  EXPECT_EQ(texts(0, 72), QStringLiteral("voir feuilles complémentaires"));
  EXPECT_EQ(texts(0, 76), QStringLiteral("Valmont-sur-Rhône"));
  EXPECT_EQ(texts(0, 77), QStringLiteral("660.000.101"));
  EXPECT_EQ(texts(0, 81), QStringLiteral("Atelier Lumen SA"));
  savePicture(*window, "federal-demo-D3A");
  window->Unload();
}

// Page 0 carries the years in two digits, 14, 12 and 13, while the first cell of page 1 has 2012
// in full.
TEST_F(FederalDemoPages, CommunalBusinessTaxShowsItsYears) {
  auto window = show("TTL TTA");
  const core::ValueArray& texts = core::valueStore().pages.VA;
  EXPECT_EQ(texts(0, 0), QStringLiteral("Valmont-sur-Rhône"));
  EXPECT_EQ(texts(0, 1), QStringLiteral("14"));
  EXPECT_EQ(texts(0, 2), QStringLiteral("660.000.101"));
  EXPECT_EQ(texts(0, 4), QStringLiteral("12"));
  EXPECT_EQ(texts(0, 5), QStringLiteral("13"));
  EXPECT_EQ(texts(1, 0), QStringLiteral("2012"));
  savePicture(*window, "federal-demo-TTA");
  window->Unload();
}

// The inputs are written after the page has been loaded, so the form is calculated again by hand.
// 1200.40 + 800 = 2000.40 is expected as the whole amount 2000. The payment details on page 1 come
// from the demo data, not from the cells set here. The empty box list shows that the run reported
// no error.
TEST_F(FederalDemoPages, RefundClaimDA2TotalsAndPaymentDetails) {
  auto window = show("DA2 D2A");
  core::VN()(0, 0) = QStringLiteral("1200.40");
  core::VN()(0, 5) = QStringLiteral("800");
  core::VD()(1, 0) = QStringLiteral("1");
  bool noRedraw = false;
  core::cantonLayer().KantonKalk(false, true, noRedraw, QString());
  EXPECT_EQ(core::VR()(0, 0), QStringLiteral("2000"));
  EXPECT_EQ(core::VA()(1, 9), QStringLiteral("12-34567-8"));
  EXPECT_EQ(core::VA()(1, 11), QStringLiteral("0839-1042.01"));
  EXPECT_EQ(core::VA()(1, 12), QStringLiteral("Banque Cantonale de Démoval"));
  EXPECT_EQ(core::VA()(1, 13), QStringLiteral("1299"));
  EXPECT_TRUE(dialogs().systemBoxes.empty());
  window->Unload();
}

}  // namespace
