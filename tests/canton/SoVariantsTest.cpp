// The Solothurn build's forms of shared windows on the demo folder, started as `scripts/run SO`
// starts it: the barcode check that finds nothing and says nothing, the toolbar without the
// test button (beside Geneva's, which shows it), and "Aktuelle Seite" without a barcode check
// or a barcode-sheet count (beside Lucerne's, which checks the data sheet).
#include "core/Drucker.h"
#include "core/Texts.h"
#include "exchange/BarcodeChecks.h"
#include "exchange/InstallExchange.h"
#include "forms/Barcodes.h"
#include "forms/PageGlobals.h"
#include "forms/PagePrinting.h"
#include "forms/PrintRun.h"
#include "platform/PdfPrinter.h"
#include "printing/BerichtForm.h"
#include "printing/DRInit.h"
#include "printing/DRInitDialog.h"
#include "printing/PagePrintServices.h"
#include "printing/PrintModeClicks.h"
#include "shell/CommandTargets.h"
#include "shell/Menu_Mdi.h"
#include "shell/PageLifecycle.h"
#include "shell/RunOtherMenus.h"
#include "tests/canton/DemoBuildFixture.h"
#include "tests/printing/ModalScript.h"
#include "tools/demodata/DemoLucerneReturn.h"
#include "tools/demodata/DemoSolothurnReturn.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>


namespace {

struct Build {
  const char* name;
  std::int32_t returnId;
  bool testButton;
  // Messages of the unquiet barcode check on the demo company's main form.
  std::size_t checkMessages;
};

const Build kBuilds[] = {
    {"SO", demodata::kAarefeldReturn, false, 0},
    {"GE", 1, true, 1},
};

class BuildVariants : public canton_tests::DemoBuildFixture, public testing::WithParamInterface<Build> {
 protected:
  BuildVariants() : DemoBuildFixture(GetParam().name) {}
  void SetUp() override {
    DemoBuildFixture::SetUp();
    // The barcode routines and the test button, as the build's start wires them.
    exchange::installExchange();
    ASSERT_EQ(startBuild(), std::nullopt);
    ASSERT_TRUE(clients::KundeInit(GetParam().returnId, true));
  }
  void TearDown() override {
    printing::UnloadBerichtForm();
    if (shell::pageWindow()) shell::CloseMainForm(false);
    DemoBuildFixture::TearDown();
  }
  static void openPage(const char* key) {
    shell::RunFormMenus(QLatin1String(key));
    QApplication::processEvents();
    ASSERT_NE(shell::pageWindow(), nullptr) << key;
  }
};

TEST_P(BuildVariants, TheTestButtonShowsOnlyInTheBuildsThatKeepIt) {
  shell::Menu_Mdi* main = shell::loadedMenuMdi();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->testShown(), GetParam().testButton) << "after the main window's load";
  openPage("GHS GHA");
  EXPECT_EQ(main->testShown(), GetParam().testButton) << "after the page's toolbar";
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
    QDir().mkpath(folder);
    main->resize(1280, 900);
    QApplication::processEvents();
    main->grab().save(folder + QStringLiteral("/toolbar-with-page-") + QLatin1String(GetParam().name) + QStringLiteral(".png"));
  }
}

// The check without its quiet flag: Geneva says that it found nothing; Solothurn does nothing
// at all, leaves the page open and lets printing go on.
TEST_P(BuildVariants, TheBarcodeCheckSpeaksOnlyWhereTheBuildHasOne) {
  openPage("GHS GHA");
  const forms::Formular* page = shell::pageWindow();
  int reports = 0;
  shell_tests::WhenShown<printing::BerichtForm> look([&](printing::BerichtForm& window) {
    ++reports;
    window.reject();
  });
  dialogs().msgBoxAnswers = {1, 1};
  auto* test = shell::loadedMenuMdi()->findChild<QPushButton*>(QStringLiteral("Test"));
  ASSERT_NE(test, nullptr);
  test->click();
  EXPECT_FALSE(exchange::CheckBarcode(true));
  EXPECT_EQ(dialogs().msgBoxes.size(), GetParam().checkMessages);
  EXPECT_EQ(reports, 0);
  EXPECT_EQ(core::gTaxForm().key, QStringLiteral("GHS GHA"));
  if (GetParam().checkMessages == 0) {
    EXPECT_EQ(shell::pageWindow(), page) << "the page was never closed";
  }
}

INSTANTIATE_TEST_SUITE_P(SoAndGe, BuildVariants, testing::ValuesIn(kBuilds),
                         [](const testing::TestParamInfo<Build>& info) { return std::string(info.param.name); });

// A barcode check that counts its runs.
class CountedCheck final : public shell::BarcodeTargets {
 public:
  int checks = 0;
  bool CheckBarcode(bool) override {
    ++checks;
    return true;
  }
};

class SymbolCount final : public forms::BarcodeRoutines {
 public:
  std::int16_t AnzahlBarcodes() override { return 9; }
  bool EncodeStart(const QString&) override { return true; }
};

// The current page printed in the PDF printer with the build started on its demo company,
// its barcode check scripted to stop a print.
class CurrentPage : public canton_tests::DemoBuildFixture {
 protected:
  explicit CurrentPage(const char* kanton) : DemoBuildFixture(kanton) {}
  void start(const Build& build) {
    exchange::installExchange();
    ASSERT_EQ(startBuild(), std::nullopt);
    ASSERT_TRUE(clients::KundeInit(build.returnId, true));
    forms::resetPrintRun();
    forms::setBarcodeRoutines(std::make_unique<SymbolCount>());
    auto targets = std::make_unique<CountedCheck>();
    barcode_ = targets.get();
    shell::setBarcodeTargets(std::move(targets));
    forms::setPrintServices(std::make_unique<printing::PagePrintServices>());
    platform::setCurrentPrinter(platform::openPdfPrinter());
    core::gProjekt().ShowDRInit = 0;
    calibration_.always<printing::DRInitDialog>([](printing::DRInitDialog& dialog) { dialog.cmdDruck_Click(0); });
  }
  void TearDown() override {
    printing::UnloadBerichtForm();
    if (shell::pageWindow()) shell::CloseMainForm(false);
    printing::resetDRInit();
    core::resetDrucker();
    shell::setBarcodeTargets(nullptr);
    forms::setBarcodeRoutines(nullptr);
    forms::setPrintServices(nullptr);
    platform::setCurrentPrinter(nullptr);
    forms::resetPrintRun();
    DemoBuildFixture::TearDown();
  }
  static void openPage(const char* key) {
    shell::RunFormMenus(QLatin1String(key));
    QApplication::processEvents();
    ASSERT_NE(shell::pageWindow(), nullptr) << key;
  }
  // Prints the open page into the named PDF; whether the file was written.
  bool printInto(const QString& name) {
    const QString pdf = out_.path() + QLatin1Char('/') + name;
    dialogs().saveAnswers = {pdf};
    dialogs().msgBoxAnswers = {1, 1};
    printing::AktuelleSeite();
    dialogs().saveAnswers.clear();
    return QFileInfo::exists(pdf);
  }

  CountedCheck* barcode_ = nullptr;
  QTemporaryDir out_;
  printing_tests::ModalScript calibration_;
};

class SoCurrentPage : public CurrentPage {
 protected:
  SoCurrentPage() : CurrentPage("SO") {}
  void SetUp() override {
    CurrentPage::SetUp();
    start(kBuilds[0]);
  }
};

// The data sheet: Solothurn prints it although the check would stop it, Lucerne lets the check
// stop it; neither counts its barcode sheets.
struct DataSheetCase {
  Build build;
  int checks;
  bool printed;
};

class DataSheetCurrentPage : public CurrentPage, public testing::WithParamInterface<DataSheetCase> {
 protected:
  DataSheetCurrentPage() : CurrentPage(GetParam().build.name) {}
  void SetUp() override {
    CurrentPage::SetUp();
    start(GetParam().build);
  }
};

TEST_P(DataSheetCurrentPage, TheDataSheetIsCheckedOnlyWhereTheBuildChecksAndNeverCounted) {
  openPage("BCA BCA");
  forms::printRun().gBarcodeSheetTotal = 1;
  EXPECT_EQ(printInto(QStringLiteral("bca.pdf")), GetParam().printed);
  EXPECT_EQ(barcode_->checks, GetParam().checks);
  EXPECT_EQ(forms::printRun().gBarcodeSheetTotal, 1);
}

const DataSheetCase kDataSheetCases[] = {
    {kBuilds[0], 0, true},
    {{"LU", demodata::kReusstalReturn, false, 0}, 1, false},
};

INSTANTIATE_TEST_SUITE_P(SoAndLu, DataSheetCurrentPage, testing::ValuesIn(kDataSheetCases),
                         [](const testing::TestParamInfo<DataSheetCase>& info) { return std::string(info.param.build.name); });

TEST_F(SoCurrentPage, TheContinuationPageEndsOnTheDataSheet) {
  openPage("B1A B1A");
  EXPECT_TRUE(printInto(QStringLiteral("b1a.pdf")));
  EXPECT_EQ(core::gTaxForm().key, QStringLiteral("BCA BCA"));
  ASSERT_NE(shell::pageWindow(), nullptr);
}

// The demo company's form 103 lacks its entries: their list is shown and the page not printed.
TEST_F(SoCurrentPage, AnIncompleteWithholdingFormShowsWhatItLacks) {
  openPage("VSA VSA");
  QStringList lines;
  shell_tests::WhenShown<printing::BerichtForm> look([&](printing::BerichtForm& window) {
    lines = window.VSPrinter1().pageTexts(0);
    window.reject();
  });
  EXPECT_FALSE(printInto(QStringLiteral("vsa.pdf")));
  EXPECT_EQ(look.shown(), 1);
  EXPECT_FALSE(lines.isEmpty());
  EXPECT_EQ(barcode_->checks, 0);
}

}  // namespace
