// The barcode check of the main window's Test button and of the print-mode menu's current page
// on the demo's returns, and the internal-mode barcode file. FISKARO_SCREENSHOTS names
// the folder for the picture of the check's report.
#include "clients/Kunde.h"
#include "clients/KundeInit.h"
#include "core/CantonLayer.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "exchange/BarcodeChecks.h"
#include "exchange/InstallExchange.h"
#include "forms/PageGlobals.h"
#include "printing/BerichtForm.h"
#include "shell/CommandTargets.h"
#include "shell/Menu_Mdi.h"
#include "shell/PageLifecycle.h"
#include "tests/canton/DemoFolderFixture.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class GeCheckBarcode : public canton_tests::DemoFolderFixture {
 protected:
  void SetUp() override {
    DemoFolderFixture::SetUp();
    exchange::installExchange();
  }
  void TearDown() override {
    printing::UnloadBerichtForm();
    if (shell::pageWindow()) shell::CloseMainForm(false);
    shell::setBarcodeTargets(nullptr);
    forms::resetPageGlobals();
    DemoFolderFixture::TearDown();
  }
  static void open(const char* key) {
    shell::RunFormMenus(QLatin1String(key));
    QApplication::processEvents();
    ASSERT_NE(shell::pageWindow(), nullptr) << key;
  }
  static void expectSamePageOpen(const char* key = "GHS GHA", const char* returnId = "1") {
    ASSERT_NE(shell::pageWindow(), nullptr);
    EXPECT_EQ(core::gTaxForm().key, QLatin1String(key));
    EXPECT_EQ(clients::returnContext().gOpenReturnId, QLatin1String(returnId));
  }
};

TEST_F(GeCheckBarcode, WithoutAnOpenPageNothingIsChecked) {
  shell::CloseMainForm(false);
  EXPECT_FALSE(exchange::CheckBarcode(false));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// The Test button prints the observations as a report, one per line, and leaves the same
// return and page open. The demo foundation's return holds two on its cover page.
TEST_F(GeCheckBarcode, TheTestButtonPrintsTheObservationsAndReopensThePage) {
  ASSERT_TRUE(clients::KundeInit(3, true));
  open("VES VEA");
  QStringList lines;
  shell_tests::WhenShown<printing::BerichtForm> look([&](printing::BerichtForm& window) {
    lines = window.VSPrinter1().pageTexts(0);
    const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
    if (!folder.isEmpty()) {
      QDir().mkpath(folder);
      window.grab().save(folder + QStringLiteral("/check-barcode-report.png"));
    }
    window.reject();
  });
  auto* test = shell::loadedMenuMdi()->findChild<QPushButton*>(QStringLiteral("Test"));
  ASSERT_NE(test, nullptr);
  test->click();
  EXPECT_EQ(look.shown(), 1);
  EXPECT_TRUE(lines.contains(QStringLiteral("La raison sociale n'est pas indiquée."))) << lines.join("|").toStdString();
  expectSamePageOpen("VES VEA", "3");
  EXPECT_TRUE(dialogs().msgBoxes.empty());

  // Quietly it stops the print without a word beyond the report.
  shell_tests::WhenShown<printing::BerichtForm> again([](printing::BerichtForm& window) { window.reject(); });
  EXPECT_TRUE(exchange::CheckBarcode(true));
  EXPECT_EQ(again.shown(), 1);
  expectSamePageOpen("VES VEA", "3");
}

// The demo company's return holds no observation: nothing is found.
TEST_F(GeCheckBarcode, AReturnWithoutObservationsSaysSoUnlessQuiet) {
  open("GHS GHA");
  EXPECT_FALSE(exchange::CheckBarcode(true));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  expectSamePageOpen();
  dialogs().msgBoxAnswers = {1};
  EXPECT_FALSE(exchange::CheckBarcode(false));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text,
            core::GetSprachText("msgCheckBarcode1") + "\r" + core::GetSprachText("msgCheckBarcode2"));
  EXPECT_FALSE(core::GetSprachText("msgCheckBarcode1").isEmpty());
  expectSamePageOpen();
}

// A content writer that leaves a return's data of several symbols.
class DataLayer : public canton::ge::GeCantonLayer {
 public:
  QString WriteBarcodeXml(bool) override {
    ++calls;
    forms::pageGlobals().gBarcodeData = QByteArray(1700, 'x') + QByteArray("\x00\xff", 2);
    return QStringLiteral("first-chunk.fisk");
  }
  int calls = 0;
};

TEST_F(GeCheckBarcode, TheBarcodeFileHoldsTheWholeDataInInternalModeOnly) {
  auto layer = std::make_unique<DataLayer>();
  DataLayer& writer = *layer;
  core::setCantonLayer(std::move(layer));
  open("GHS GHA");
  const QString folder = core::gProjekt().DbPfad + QStringLiteral("Barcode/");
  exchange::SaveBarcodeFile();
  EXPECT_EQ(writer.calls, 0);
  EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("*.bct")}, QDir::Files).isEmpty());

  core::runState().gInternalMode = true;
  exchange::SaveBarcodeFile();
  EXPECT_EQ(writer.calls, 1);
  const QStringList files = QDir(folder).entryList({QStringLiteral("*.bct")}, QDir::Files);
  ASSERT_EQ(files.size(), 1) << folder.toStdString();
  EXPECT_TRUE(files[0].startsWith("GE_")) << files[0].toStdString();
  EXPECT_FALSE(files[0].contains(' ') || files[0].contains(':') || files[0].chopped(4).contains('.'));
  QFile file(folder + files[0]);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), forms::pageGlobals().gBarcodeData);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  ASSERT_NE(shell::pageWindow(), nullptr);

  // A folder that cannot be made is named in the message; nothing is written.
  ASSERT_TRUE(QDir(folder).removeRecursively());
  QFile blocker(folder.chopped(1));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  dialogs().msgBoxAnswers = {1};
  exchange::SaveBarcodeFile();
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QDir::toNativeSeparators(folder) + "GE_"))
      << dialogs().msgBoxes[0].text.toStdString();
  EXPECT_EQ(blocker.size(), 0);
  core::runState().gInternalMode = false;
}

}  // namespace
