// The Solothurn build's forms of shared windows on the demo folder, started as `scripts/run SO`
// starts it: the barcode check that finds nothing and says nothing, the toolbar without the
// test button (beside Geneva's, which shows it), and "Aktuelle Seite" without a barcode check
// or a barcode-sheet count (beside Lucerne's, which checks the data sheet).
#include "core/Texts.h"
#include "exchange/BarcodeChecks.h"
#include "forms/PageGlobals.h"
#include "forms/PrintRun.h"
#include "printing/BerichtForm.h"
#include "shell/CommandTargets.h"
#include "shell/Menu_Mdi.h"
#include "shell/PageLifecycle.h"
#include "shell/RunOtherMenus.h"
#include "tests/canton/PrintModeFixture.h"

#include <QFileInfo>
#include <QPushButton>

#include <gtest/gtest.h>


namespace {

struct Build {
  const char* name;
  bool testButton;
  // Messages of the unquiet barcode check on the demo company's main form.
  std::size_t checkMessages;
};

const Build kBuilds[] = {
    {"SO", false, 0},
    {"GE", true, 1},
};

class BuildVariants : public canton_tests::PrintModeFixture, public testing::WithParamInterface<Build> {
 protected:
  BuildVariants() : PrintModeFixture(GetParam().name) {}
};

TEST_P(BuildVariants, TheTestButtonShowsOnlyInTheBuildsThatKeepIt) {
  shell::Menu_Mdi* main = shell::loadedMenuMdi();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->testShown(), GetParam().testButton) << "after the main window's load";
  showPage("GHS GHA");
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
  showPage("GHS GHA");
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
class CurrentPage : public canton_tests::PrintModeFixture {
 protected:
  explicit CurrentPage(const char* kanton) : PrintModeFixture(kanton) {}
  void SetUp() override {
    PrintModeFixture::SetUp();
    forms::setBarcodeRoutines(std::make_unique<SymbolCount>());
    auto targets = std::make_unique<CountedCheck>();
    barcode_ = targets.get();
    shell::setBarcodeTargets(std::move(targets));
  }
  // Prints the open page into the named PDF; whether the file was written.
  bool printInto(const QString& name) { return QFileInfo::exists(printCurrentPage(name, {1, 1})); }

  CountedCheck* barcode_ = nullptr;
};

class SoCurrentPage : public CurrentPage {
 protected:
  SoCurrentPage() : CurrentPage("SO") {}
};

// The data sheet: Solothurn prints it although the check would stop it, Lucerne lets the check
// stop it; neither counts its barcode sheets.
struct DataSheetCase {
  const char* kanton;
  int checks;
  bool printed;
};

class DataSheetCurrentPage : public CurrentPage, public testing::WithParamInterface<DataSheetCase> {
 protected:
  DataSheetCurrentPage() : CurrentPage(GetParam().kanton) {}
};

TEST_P(DataSheetCurrentPage, TheDataSheetIsCheckedOnlyWhereTheBuildChecksAndNeverCounted) {
  showPage("BCA BCA");
  forms::printRun().gBarcodeSheetTotal = 1;
  EXPECT_EQ(printInto(QStringLiteral("bca.pdf")), GetParam().printed);
  EXPECT_EQ(barcode_->checks, GetParam().checks);
  EXPECT_EQ(forms::printRun().gBarcodeSheetTotal, 1);
}

const DataSheetCase kDataSheetCases[] = {
    {"SO", 0, true},
    {"LU", 1, false},
};

INSTANTIATE_TEST_SUITE_P(SoAndLu, DataSheetCurrentPage, testing::ValuesIn(kDataSheetCases),
                         [](const testing::TestParamInfo<DataSheetCase>& info) { return std::string(info.param.kanton); });

TEST_F(SoCurrentPage, TheContinuationPageEndsOnTheDataSheet) {
  showPage("B1A B1A");
  EXPECT_TRUE(printInto(QStringLiteral("b1a.pdf")));
  EXPECT_EQ(core::gTaxForm().key, QStringLiteral("BCA BCA"));
  ASSERT_NE(shell::pageWindow(), nullptr);
}

// The demo company's form 103 lacks its entries: their list is shown and the page not printed.
TEST_F(SoCurrentPage, AnIncompleteWithholdingFormShowsWhatItLacks) {
  showPage("VSA VSA");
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
