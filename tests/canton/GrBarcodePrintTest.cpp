// The Graubünden barcode: the XML the check builds for the demo return, the data sheet printed
// from the print-mode menu without symbols when the compression fails, the steps of the menu
// entry and the test button's report.
#include "tests/canton/PrintModeFixture.h"
#include "tests/canton/PdfBarcodes.h"

#include "canton/gr/GrBarcodeXml.h"
#include "core/Globals.h"
#include "exchange/BarcodeChecks.h"
#include "exchange/Compression.h"
#include "forms/PageGlobals.h"
#include "forms/PrintRun.h"
#include "core/Texts.h"
#include "printing/BerichtForm.h"
#include "shell/PageLifecycle.h"
#include "shell/RunOtherMenus.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

using canton_tests::readPdf417Series;

// A barcode check that counts its runs and asks to stop when told.
class ScriptedBarcode final : public shell::BarcodeTargets {
 public:
  bool stop = false;
  int checks = 0;
  bool CheckBarcode(bool) override {
    ++checks;
    return stop;
  }
};

// Symbol counts as the test sets them, and no symbols drawn.
class CountedSymbols final : public forms::BarcodeRoutines {
 public:
  explicit CountedSymbols(int& symbols) : symbols_(symbols) {}
  std::int16_t AnzahlBarcodes() override { return static_cast<std::int16_t>(symbols_); }
  bool EncodeStart(const QString&) override { return true; }

 private:
  int& symbols_;
};

class GrBarcodePrint : public canton_tests::PrintModeFixture {
 protected:
  GrBarcodePrint() : PrintModeFixture("GR") {}
};

// The XML the check builds for the return: its main form, its figures and lists, its
// municipality by name, and nothing of the other main forms; it passes the schema check of an
// outside tool.
TEST_F(GrBarcodePrint, TheXmlCarriesTheReturnsFormsAndFigures) {
  bool writeFile = false;
  const QString report = canton::gr::CheckBarcodeData(false, writeFile, -1);
  EXPECT_TRUE(report.isEmpty()) << report.toStdString();
  const QByteArray xml = forms::pageGlobals().gBarcodeData;
  for (const char* part : {"<Hauptformular_1a>", "<Reingewinn>115000</Reingewinn>", "<Liegenschaft ID =\"0\">",
                           "<ssk:canton>GR</ssk:canton>"})
    EXPECT_TRUE(xml.contains(part)) << part;
  EXPECT_FALSE(xml.contains("<Hauptformular_1c>"));
  // The return's municipality by its name, and one element for each of the two debts.
  EXPECT_TRUE(xml.contains("<Gemeinde>Tannberg</Gemeinde>")) << xml.mid(xml.indexOf("<Gemeinde>"), 60).toStdString();
  const qsizetype debtsAt = xml.indexOf("<Schuldenverzeichnis>");
  ASSERT_GE(debtsAt, 0);
  const QByteArray debts = xml.mid(debtsAt, xml.indexOf("</Schuldenverzeichnis>") - debtsAt);
  EXPECT_EQ(debts.count("<Schuld "), 2) << debts.toStdString();
  for (const char* part : {"<Glaeubiger>Graub\xFCndner Kantonalbank</Glaeubiger>", "<Betrag>250000</Betrag>", "<Zins>3750</Zins>",
                           "<Glaeubiger>Holzhandel Pr\xE4ttigau AG</Glaeubiger>", "<Betrag>40000</Betrag>", "<Zins>800</Zins>"})
    EXPECT_TRUE(debts.contains(part)) << part << "\n" << debts.toStdString();
  QFile copy(out_.path() + QStringLiteral("/read.xml"));
  ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
  copy.write(xml);
  copy.close();
  const QString schema = core::gProjekt().Pfad + QStringLiteral("GR/2014DeklarationGRjur.xsd");
  EXPECT_EQ(QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"), schema, copy.fileName()}), 0);
}

// A compression that fails: the data sheet prints without symbols, the compressor's message
// is shown and the run knows that the barcode failed, so the page is not marked printed.
TEST_F(GrBarcodePrint, AFailedCompressionPrintsTheDataSheetWithoutSymbols) {
  exchange::setZlibCompress([](unsigned char*, unsigned long*, const unsigned char*, unsigned long, int) { return -4; });
  showPage("BCA BCA");
  const QString pdf = out_.path() + QStringLiteral("/failed.pdf");
  dialogs().saveAnswers = {pdf};
  dialogs().msgBoxAnswers.assign(4, 1);
  printing::AktuelleSeite();
  exchange::setZlibCompress(nullptr);
  ASSERT_TRUE(QFileInfo::exists(pdf));
  EXPECT_TRUE(forms::pageGlobals().gBarcodeFile.isEmpty());
  EXPECT_TRUE(forms::printRun().barcodeFailed);
  EXPECT_TRUE(readPdf417Series(pdf, out_.path() + QStringLiteral("/failed")).symbols.empty());
  QStringList shown;
  for (const auto& box : dialogs().msgBoxes) shown << box.text;
  EXPECT_TRUE(shown.filter(QStringLiteral("fnCompress: -4")).size() == 1) << shown.join(QLatin1Char('|')).toStdString();
}

TEST_F(GrBarcodePrint, TheMenuEntrySetsTheSheetCountAndLeavesTheWatermark) {
  int symbols = 9;
  forms::setBarcodeRoutines(std::make_unique<CountedSymbols>(symbols));
  auto targets = std::make_unique<ScriptedBarcode>();
  ScriptedBarcode& barcode = *targets;
  shell::setBarcodeTargets(std::move(targets));
  core::gProjekt().WatermarkCOPY = false;
  dialogs().msgBoxAnswers = {1, 1, 1, 1};

  // No page open: nothing.
  printing::AktuelleSeite();
  EXPECT_EQ(forms::printRun().gBarcodeSheetTotal, 0);
  EXPECT_EQ(barcode.checks, 0);

  showPage("BCA BCA");
  const struct {
    int symbols;
    int page;
    int sheets;
  } cases[] = {{9, 0, 3}, {8, 0, 2}, {4, 0, 1}, {9, 2, 1}};
  for (const auto& c : cases) {
    symbols = c.symbols;
    forms::printRun().gBarcodeSheetTotal = 1;
    forms::pageGlobals().gBarcodePage = static_cast<std::int16_t>(c.page);
    dialogs().saveAnswers = {out_.path() + QStringLiteral("/sheet-%1-%2.pdf").arg(c.symbols).arg(c.page)};
    printing::AktuelleSeite();
    EXPECT_EQ(forms::printRun().gBarcodeSheetTotal, c.sheets) << c.symbols << " symbols, sheet " << c.page;
  }
  forms::pageGlobals().gBarcodePage = 0;
  EXPECT_FALSE(core::gProjekt().WatermarkCOPY);
  EXPECT_EQ(barcode.checks, 4) << "the data sheet's form name is BC";

  // A failed check prints nothing.
  barcode.stop = true;
  const qsizetype answers = dialogs().saveAnswers.size();
  dialogs().saveAnswers.push_back(out_.path() + QStringLiteral("/stopped.pdf"));
  printing::AktuelleSeite();
  EXPECT_EQ(dialogs().saveAnswers.size(), static_cast<std::size_t>(answers + 1));
  EXPECT_FALSE(QFileInfo::exists(out_.path() + QStringLiteral("/stopped.pdf")));
  dialogs().saveAnswers.clear();

  // The main form is not checked in this build.
  barcode.checks = 0;
  showPage("GHS GHA");
  dialogs().saveAnswers = {out_.path() + QStringLiteral("/gha.pdf")};
  printing::AktuelleSeite();
  EXPECT_EQ(barcode.checks, 0);
  EXPECT_TRUE(QFileInfo::exists(out_.path() + QStringLiteral("/gha.pdf")));
}

TEST_F(GrBarcodePrint, PrintingTheContinuationPageEndsOnTheDataSheet) {
  int symbols = 1;
  forms::setBarcodeRoutines(std::make_unique<CountedSymbols>(symbols));
  showPage("B1A B1A");
  dialogs().saveAnswers = {out_.path() + QStringLiteral("/b1a.pdf")};
  dialogs().msgBoxAnswers = {1, 1};
  printing::AktuelleSeite();
  EXPECT_EQ(core::gTaxForm().key, QStringLiteral("BCA BCA"));
}

// The test button on the demo association, which lacks its representative's number: the
// report lists what the schema check found, one message per line.
TEST_F(GrBarcodePrint, TheTestButtonListsWhatTheAssociationLacks) {
  ASSERT_TRUE(clients::KundeInit(build().associationReturn, true));
  showPage("VEA VEA");
  QStringList seen;
  shell_tests::WhenShown<printing::BerichtForm> look([&](printing::BerichtForm& window) {
    seen = window.VSPrinter1().pageTexts(0);
    if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
      QDir().mkpath(folder);
      QApplication::processEvents();
      window.grab().save(folder + QStringLiteral("/gr-test-button-report.png"));
    }
    window.reject();
  });
  EXPECT_TRUE(exchange::CheckBarcode(false));
  EXPECT_EQ(look.shown(), 1);
  const QStringList expected{core::GetSprachText(QStringLiteral("Barcodeunvollständig")), QStringLiteral("Stammdaten:"),
                             QStringLiteral("Unternehmens-Identifikationsnummer:"),
                             QStringLiteral("Der Wert 'CHE' entspricht nicht den Vorgaben des Schemas.")};
  EXPECT_EQ(seen.mid(0, 4), expected) << seen.join(QLatin1Char('|')).toStdString();
  ASSERT_NE(shell::pageWindow(), nullptr) << "the page opens again";
  EXPECT_EQ(core::gTaxForm().key, QStringLiteral("VEA VEA"));
}

}  // namespace
