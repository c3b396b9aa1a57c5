#include "core/Drucker.h"
#include "core/Error.h"
#include "core/Globals.h"
#include "core/CantonLayer.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"
#include "forms/Barcodes.h"
#include "forms/PageGlobals.h"
#include "forms/PrintRun.h"
#include "platform/Printer.h"
#include "platform/RecordingPrinter.h"
#include "printing/DRInit.h"
#include "printing/DRInitDialog.h"
#include "printing/PrintFormPage.h"
#include "printing/Printers.h"
#include "tests/printing/ModalScript.h"
#include "tests/printing/PrintRunFixture.h"
#include "tests/support/DruckerStub.h"

#include <gtest/gtest.h>

namespace printing_tests {
namespace {

class PrintFormPageTest : public PrintRunFixture {
 protected:
  void SetUp() override {
    PrintRunFixture::SetUp();
    addPage(QStringLiteral("GHS GHA"), QStringLiteral("ABCD"));
    addPage(QStringLiteral("GHS GHB"), QStringLiteral("ABCD"));
    addPage(QStringLiteral("TRL TRA"), QStringLiteral("AB--"), 297, 210);
    addPage(QStringLiteral("TRL TRB"), QStringLiteral("AB--"), 297, 210);
    printing::SetBin0(15);
    printing::SetBin1(4);
    printing::SetBin2(2);
  }
  forms::PrintRun& run() { return forms::printRun(); }
  const DrawCall& lastDraw() { return window->draws.back(); }
};

TEST_F(PrintFormPageTest, TwoPagesOfAnA3RunShareOneSide) {
  a3 = true;
  noEndDoc = true;
  ASSERT_TRUE(printPage(QStringLiteral("GHS GHA")));
  EXPECT_EQ(lastDraw().paper, platform::PaperA3);
  EXPECT_EQ(lastDraw().bin, 2);
  EXPECT_EQ(lastDraw().orientation, 2);  // an upright page on the A3 sheet lies across it
  EXPECT_TRUE(lastPagePortrait);
  recorder().setPaperBin(7);
  noEndDoc = false;
  ASSERT_TRUE(printPage(QStringLiteral("GHS GHB")));
  EXPECT_EQ(lastDraw().paper, platform::PaperA3);
  EXPECT_EQ(lastDraw().bin, 7);
  EXPECT_EQ(lastDraw().orientation, 2);
  // The right half: turned clockwise, but not rotated after an upright left half.
  EXPECT_TRUE(lastDraw().clockWise);
  EXPECT_FALSE(lastDraw().rotate);
  ASSERT_EQ(recorder().documents.size(), 1u);
  EXPECT_EQ(recorder().documents[0].pages.size(), 1u);
  EXPECT_EQ(window->unloads, 2);
}

TEST_F(PrintFormPageTest, OnlyTheFirstPageOfADuplexSheetSetsPaperAndDuplex) {
  const struct {
    bool a3;
    const char* key;
    std::int16_t duplex;
    std::int16_t duplexPaper;
  } cases[] = {{true, "GHS GHA", 3, 1}, {false, "GHS GHA", 2, 2}, {false, "TRL TRA", 3, 2}};
  for (const auto& c : cases) {
    platform::setCurrentPrinter(std::make_unique<platform::RecordingPrinter>(QStringLiteral("STD")));
    forms::resetPrintRun();
    run().gA3SheetMode = true;
    a3 = c.a3;
    noEndDoc = c.a3;
    ASSERT_TRUE(printPage(QLatin1String(c.key)));
    EXPECT_EQ(recorder().Duplex(), c.duplex) << c.key << c.a3;
    EXPECT_EQ(run().gDuplexPaper, c.duplexPaper) << c.key << c.a3;
    EXPECT_EQ(recorder().PaperSize(), c.a3 ? platform::PaperA3 : platform::PaperA4);
    // A later page of the sheet leaves paper, orientation and colour alone.
    recorder().setPaperSize(platform::PaperLetter);
    recorder().setDuplex(1);
    const std::int16_t orientation = recorder().Orientation();
    recorder().setColorMode(1);
    run().gA3SheetPos = 1;
    noEndDoc = false;
    ASSERT_TRUE(printPage(QStringLiteral("TRL TRB")));
    EXPECT_EQ(recorder().PaperSize(), platform::PaperLetter);
    EXPECT_EQ(recorder().Duplex(), 1);
    EXPECT_EQ(recorder().Orientation(), orientation);
    EXPECT_EQ(recorder().ColorMode(), 1);
  }
}

TEST_F(PrintFormPageTest, TurningRulesOfTheDuplexSheet) {
  // An upright page after a landscape page on the same sheet: its texts turn instead.
  run().gA3SheetMode = true;
  run().gA3SheetPos = 1;
  lastPagePortrait = false;
  ASSERT_TRUE(printPage(QStringLiteral("GHS GHA")));
  EXPECT_EQ(run().gRotationCase, 6);
  EXPECT_EQ(run().gEscapement, 900);
  EXPECT_TRUE(run().gRotationSet);

  // The right half of an A3 side, upright page, portrait printer.
  forms::resetPrintRun();
  recorder().setOrientation(1);
  recorder().setPaperSize(platform::PaperA3);
  a3 = true;
  noEndDoc = false;
  for (const bool portraitBefore : {false, true}) {
    lastPagePortrait = portraitBefore;
    ASSERT_TRUE(printPage(QStringLiteral("GHS GHB")));
    EXPECT_EQ(lastDraw().rotate, !portraitBefore);
    EXPECT_TRUE(lastDraw().clockWise);
    EXPECT_EQ(run().gRotationCase, 8);
    EXPECT_EQ(run().gEscapement, 900);
  }
}

TEST_F(PrintFormPageTest, InnerSidesTurnBy180Degrees) {
  const struct {
    bool a3;
    std::int16_t pos;
    std::int16_t orientation;
    bool turned;
    const char* variant;
  } cases[] = {{true, 2, 2, true, "K"}, {true, 2, 1, true, "G"}, {true, 1, 2, false, ""},
               {false, 1, 2, true, "K"}, {false, 1, 1, false, ""}, {false, 0, 2, false, ""}};
  for (const auto& c : cases) {
    forms::resetPrintRun();
    run().gTurn180 = true;
    run().gA3SheetMode = true;
    run().gA3SheetPos = c.pos;
    recorder().setOrientation(c.orientation);
    a3 = c.a3;
    noEndDoc = c.a3;
    ASSERT_TRUE(printPage(QStringLiteral("TRL TRA")));
    EXPECT_EQ(run().gPageTurned180, c.turned) << c.a3 << c.pos << c.orientation;
    EXPECT_EQ(lastDraw().pictureVariant, QLatin1String(c.variant)) << c.a3 << c.pos << c.orientation;
    EXPECT_TRUE(run().gPictureVariant.isEmpty());  // cleared when the page is done
  }
}

TEST_F(PrintFormPageTest, TheBackOfATwoPageFormTurnsByCanton) {
  addPage(QStringLiteral("ABS ABA"), QStringLiteral("AB--"), 297, 210);
  addPage(QStringLiteral("HCS HCA"), QStringLiteral("AB--"), 297, 210);
  const struct {
    const char* kanton;
    const char* key;
    bool turn180;
    std::int16_t orientationBefore;  // gOrientation
    std::int16_t rotationCase;
    std::int32_t escapement;
  } cases[] = {
      {"TI", "TRL TRA", false, 1, 1, 900},  {"ZG", "TRL TRA", true, 1, 2, -900}, {"NE", "ABS ABA", true, 1, 2, -900},
      {"NE", "TRL TRA", false, 1, 0, 0},    {"VD", "TRL TRA", false, 1, 1, 900}, {"VS", "TRL TRA", false, 2, 0, 0},
      {"SO", "TRL TRA", false, 1, 1, 900},  {"SG", "TRL TRA", false, 1, 1, 900}, {"BS", "TRL TRA", false, 1, 1, 900},
      {"FR", "TRL TRA", false, 2, 2, -900}, {"FR", "HCS HCA", false, 2, 1, 900}, {"GE", "TRL TRA", false, 1, 0, 0},
  };
  for (const auto& c : cases) {
    forms::resetPrintRun();
    core::gProjekt().setKanton(QLatin1String(c.kanton));
    run().gA3SheetMode = true;
    run().gA3SheetPos = 1;
    run().gTurn180 = c.turn180;
    run().gOrientation = c.orientationBefore;
    ASSERT_TRUE(printPage(QLatin1String(c.key)));
    EXPECT_EQ(run().gRotationCase, c.rotationCase) << c.kanton << ' ' << c.key;
    EXPECT_EQ(run().gEscapement, c.escapement) << c.kanton << ' ' << c.key;
    EXPECT_EQ(run().gRotationSet, c.rotationCase != 0) << c.kanton << ' ' << c.key;
  }
  // Basel: a landscape page on A3 at the third position of a duplex sheet is turned over.
  forms::resetPrintRun();
  core::gProjekt().setKanton(QStringLiteral("BS"));
  run().gA3SheetMode = true;
  run().gA3SheetPos = 2;
  recorder().setPaperSize(platform::PaperA3);
  ASSERT_TRUE(printPage(QStringLiteral("TRL TRA")));
  EXPECT_EQ(run().gRotationCase, 4);
  EXPECT_EQ(run().gEscapement, 1800);
}

TEST_F(PrintFormPageTest, PaperAndWhereThePageGoes) {
  // Print method 2: data only on Legal, drawings on A4.
  core::gProjekt().DR_Methode = 2;
  ASSERT_TRUE(printPage(QStringLiteral("GHS GHA"), false));
  EXPECT_EQ(lastDraw().paper, platform::PaperLegal);
  EXPECT_EQ(lastDraw().whereToPrint, 1);
  EXPECT_EQ(lastDraw().bin, 4);
  ASSERT_TRUE(printPage(QStringLiteral("GHS GHA"), true));
  EXPECT_EQ(lastDraw().paper, platform::PaperA4);
  EXPECT_EQ(lastDraw().bin, 15);
  // A page without a printed original form is drawn with its form from the data-only path.
  canton->withoutOriginal = {QStringLiteral("GHA")};
  ASSERT_TRUE(printPage(QStringLiteral("GHS GHA"), false));
  EXPECT_EQ(lastDraw().whereToPrint, 2);
  EXPECT_EQ(lastDraw().bin, 15);
  // Zurich's form D2 page B onto original forms: portrait, landscape on A3.
  core::gProjekt().DR_Methode = 1;
  core::gProjekt().setKanton(QStringLiteral("ZH"));
  addPage(QStringLiteral("D2S D2B"), QStringLiteral("ABCD"), 297, 210);
  ASSERT_TRUE(printPage(QStringLiteral("D2S D2B"), false));
  EXPECT_EQ(core::gTaxForm().key, QStringLiteral("D2S D2B"));
  EXPECT_EQ(recorder().Orientation(), 1);
  a3 = true;
  noEndDoc = true;
  ASSERT_TRUE(printPage(QStringLiteral("D2S D2B"), false));
  EXPECT_EQ(recorder().Orientation(), 2);
}

TEST_F(PrintFormPageTest, TheBarcodePageEndsItsOwnDocument) {
  addPage(QStringLiteral("BCA BCA"), QStringLiteral("A---"));
  core::gProjekt().PDF417 = true;
  ASSERT_TRUE(printPage(QStringLiteral("BCA BCA")));
  ASSERT_EQ(recorder().documents.size(), 1u);
  EXPECT_TRUE(recorder().documents[0].ended);
  // In duplex it stays in the sheet's document.
  run().gA3SheetMode = true;
  ASSERT_TRUE(printPage(QStringLiteral("BCA BCA")));
  EXPECT_FALSE(recorder().documents.back().ended);
}

TEST_F(PrintFormPageTest, FailuresEndOrSkipThePage) {
  // The printer refuses A3: an A3 run stops the page at once, internal mode goes on.
  recorder().papers = {platform::PaperA4};
  a3 = true;
  noEndDoc = true;
  EXPECT_FALSE(printPage(QStringLiteral("GHS GHA")));
  EXPECT_TRUE(window->draws.empty());
  EXPECT_EQ(core::gDrucker(), nullptr);
  core::runState().gInternalMode = true;
  dialogs().msgBoxAnswers = {1};
  EXPECT_TRUE(printPage(QStringLiteral("GHS GHA")));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.startsWith(QStringLiteral("380 ")));
  core::runState().gInternalMode = false;

  // A cancelled calibration: not drawn and false.
  recorder().papers = {platform::PaperA4, platform::PaperA3};
  a3 = false;
  noEndDoc = false;
  ModalScript script;
  script.then<printing::DRInitDialog>([](printing::DRInitDialog& dialog) { dialog.cmdDruck_Click(1); });
  window->draws.clear();
  EXPECT_FALSE(printPage(QStringLiteral("GHS GHA"), true, 0));
  EXPECT_TRUE(script.done());
  ASSERT_EQ(window->draws.size(), 1u);
  EXPECT_FALSE(window->draws[0].drawn);

  // A key without a page: nothing drawn, false.
  EXPECT_FALSE(printPage(QStringLiteral("XXX XXA")));
  EXPECT_EQ(window->draws.size(), 1u);
}

TEST_F(PrintFormPageTest, APdfRunCountsOpensPartFilesAndStepsTheProgress) {
  const std::int32_t& partFiles = run().gPdfPartNumber;
  run().gPdfRun = true;
  ASSERT_TRUE(printPage(QStringLiteral("GHS GHA")));
  noProgress = true;
  ASSERT_TRUE(printPage(QStringLiteral("GHS GHB")));
  noProgress = false;
  run().gNoPrintProgress = true;
  ASSERT_TRUE(printPage(QStringLiteral("GHS GHA")));
  EXPECT_EQ(partFiles, 3);
  EXPECT_EQ(run().gPagesPrinted, 3);
  EXPECT_EQ(dialogs().progressSteps.size(), 1);
  run().gPdfRun = false;
  ASSERT_TRUE(printPage(QStringLiteral("GHS GHA")));
  EXPECT_EQ(partFiles, 3);
  EXPECT_EQ(run().gPagesPrinted, 4);
}

// A printer object that records what the calibration step asks of it.
class RecordingDrucker final : public testing_support::DruckerStub {
 public:
  void Initialize() override { calls << QStringLiteral("Initialize"); }
  void ReadIniInfos(QString& page, float&, float&, bool&) override {
    calls << QStringLiteral("ReadIniInfos ") + page;
    VerschX = 1;
    VerschX2 = 7;
    VerschY2_ = 8;
  }
  void CalcRand(float& x, float& y) override { calls << QStringLiteral("CalcRand %1 %2 %3").arg(x).arg(y).arg(VerschX); }
  void Headline() override {
    calls << QStringLiteral("Headline");
    WhereToPrint = 99;  // the head line does not change where the page goes
  }
  QStringList calls;
};

class DrInitShowTest : public PrintRunFixture {
 protected:
  RecordingDrucker& install(std::int32_t where) {
    auto drucker = std::make_unique<RecordingDrucker>();
    RecordingDrucker& installed = *drucker;
    drucker->WhereToPrint = where;
    drucker->OhneAdrVAs = QStringLiteral("001 ");
    drucker->OhneAdrVNs = QStringLiteral("002 ");
    drucker->OhneAdrVRs = QStringLiteral("003 ");
    core::setDrucker(std::move(drucker));
    return installed;
  }
  void SetUp() override {
    PrintRunFixture::SetUp();
    core::gTaxForm() = addPage(QStringLiteral("WHV WHA"), QStringLiteral("A---"));
    core::gProjekt().ShowDRInit = 1;
    core::gProjekt().VXAll = 2;
    core::gProjekt().VYAll = 3;
  }
};

TEST_F(DrInitShowTest, WithoutTheDialogTheHeadLineFollowsPaperAndHeadFlag) {
  const struct {
    std::int16_t paper;
    bool headFlag;
    bool head;
  } cases[] = {{platform::PaperA3, true, true}, {platform::PaperA3, false, false}, {platform::PaperA4, false, true}, {platform::PaperA4, true, false}};
  for (const auto& c : cases) {
    recorder().setPaperSize(c.paper);
    RecordingDrucker& drucker = install(2);
    bool flag = c.headFlag;
    ASSERT_TRUE(printing::DrInitShow(flag));
    EXPECT_EQ(drucker.calls.contains(QStringLiteral("Headline")), c.head) << c.paper << c.headFlag;
    EXPECT_EQ(drucker.WhereToPrint, 2);
    EXPECT_EQ(drucker.calls.back(), QStringLiteral("CalcRand 2 3 1"));
    EXPECT_EQ(drucker.OhneAdrVAs, QString());
  }
  RecordingDrucker& dataOnly = install(1);
  core::gProjekt().VerschGrp = 1;
  core::gProjekt().UnterDR = -1;
  bool flag = false;
  ASSERT_TRUE(printing::DrInitShow(flag));
  EXPECT_EQ(dataOnly.calls, (QStringList{QStringLiteral("ReadIniInfos WHA"), QStringLiteral("Initialize"), QStringLiteral("CalcRand 2 3 7")}));
  EXPECT_EQ(dataOnly.OhneAdrVNs, QStringLiteral("002 "));
}

TEST_F(DrInitShowTest, AnyOtherValueAsksOnceForADataOnlyPage) {
  ModalScript script;
  const int& dialogs = script.answered;
  auto print = [](printing::DRInitDialog& dialog) { dialog.cmdDruck_Click(0); };
  script.then<printing::DRInitDialog>(print);
  core::gProjekt().ShowDRInit = 2;
  install(1);
  bool flag = false;
  ASSERT_TRUE(printing::DrInitShow(flag));
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(core::gProjekt().ShowDRInit, 1);
  EXPECT_TRUE(printing::DrInitShow(flag));
  EXPECT_EQ(dialogs, 1);
  // The original-forms dialog's "Sofort" asks nothing.
  core::gProjekt().ShowDRInit = 2;
  printing::gPrintImmediately() = true;
  install(1);
  ASSERT_TRUE(printing::DrInitShow(flag));
  EXPECT_EQ(dialogs, 1);
  printing::gPrintImmediately() = false;
  // A drawing does not ask; a cancelled dialog stops the page.
  core::gProjekt().ShowDRInit = 2;
  install(2);
  ASSERT_TRUE(printing::DrInitShow(flag));
  EXPECT_EQ(dialogs, 1);
  core::gProjekt().ShowDRInit = 0;
  script.then<printing::DRInitDialog>([](printing::DRInitDialog& dialog) { dialog.cmdDruck_Click(1); });
  install(2);
  EXPECT_FALSE(printing::DrInitShow(flag));
  EXPECT_TRUE(script.done());
}

TEST_F(DrInitShowTest, TheCalibrationDialogPrintsWithThePrintButtonOfItsTab) {
  ModalScript script;
  auto print = [](printing::DRInitDialog& dialog) { dialog.cmdDruck_Click(0); };
  script.then<printing::DRInitDialog>(print);
  script.then<printing::DRInitDialog>(print);
  // A drawing: tab 1, the head line, printed as a drawing.
  core::gProjekt().ShowDRInit = 0;
  RecordingDrucker& drawing = install(2);
  bool flag = false;
  ASSERT_TRUE(printing::DrInitShow(flag));
  EXPECT_TRUE(drawing.calls.contains(QStringLiteral("Headline")));
  // Data onto an original form: tab 2 with the stored shifts of the group.
  core::gProjekt().VerschGrp = 1;
  RecordingDrucker& data = install(1);
  ASSERT_TRUE(printing::DrInitShow(flag));
  EXPECT_EQ(data.WhereToPrint, 1);
  EXPECT_TRUE(data.calls.contains(QStringLiteral("Initialize")));
  EXPECT_EQ(data.calls.back(), QStringLiteral("CalcRand 2 3 7"));
  EXPECT_EQ(core::gProjekt().UnterDR, 0);
}

TEST(IsHeadlineWanted, GenevaPrintsItUnlessTheCopyMarkIsOn) {
  const struct {
    const char* kanton;
    bool noHeader;
    bool copy;
    bool wanted;
  } cases[] = {{"GE", true, false, true}, {"GE", true, true, false}, {"ZH", true, false, false}, {"ZH", false, false, true}, {"ZH", false, true, true}};
  for (const auto& c : cases) {
    core::gProjekt().setKanton(QLatin1String(c.kanton));
    core::gProjekt().NoHeader = c.noHeader;
    core::gProjekt().WatermarkCOPY = c.copy;
    EXPECT_EQ(printing::IsHeadlineWanted(), c.wanted) << c.kanton << c.noHeader << c.copy;
  }
  core::resetProjekt();
}

TEST_F(PrintFormPageTest, TheBarcodePageTakesItsContentOnceAndReadsThePageAgain) {
  core::gTaxForm() = addPage(QStringLiteral("BCA BCA"), QStringLiteral("A---"));
  struct RecordingEncoder : forms::BarcodeRoutines {
    QStringList* encoded = nullptr;
    bool EncodeStart(const QString& fileName) override {
      *encoded << fileName;
      return true;
    }
  };
  QStringList encoded;
  auto encoder = std::make_unique<RecordingEncoder>();
  encoder->encoded = &encoded;
  auto previous = forms::setBarcodeRoutines(std::move(encoder));
  forms::pageGlobals().gSymbolOffset = 3;
  printing::BarcodePDF417();
  printing::BarcodePDF417();
  forms::setBarcodeRoutines(std::move(previous));
  EXPECT_EQ(canton->barcodeXmlCalls, 1);
  EXPECT_EQ(encoded, (QStringList{QStringLiteral("<barcode/>"), QStringLiteral("<barcode/>")}));
  EXPECT_EQ(forms::pageGlobals().gBarcodeFile, QStringLiteral("<barcode/>"));
  EXPECT_EQ(forms::pageGlobals().gSymbolOffset, 0);
  EXPECT_EQ(canton->reads, (QStringList{QStringLiteral("BCA BC|A---"), QStringLiteral("BCA BC|A---")}));
}

// A content writer that failed in this run is not run again and the page is read back after
// any failure, so that closing it stores the page's own values.
TEST_F(PrintFormPageTest, AFailedBarcodeIsNotBuiltAgainAndThePageIsReadBack) {
  core::gTaxForm() = addPage(QStringLiteral("BCA BCA"), QStringLiteral("A---"));
  struct RaisingEncoder : forms::BarcodeRoutines {
    bool EncodeStart(const QString&) override { throw core::Error(91, QStringLiteral("Objektvariable nicht festgelegt")); }
  };
  auto previous = forms::setBarcodeRoutines(std::make_unique<RaisingEncoder>());
  dialogs().msgBoxAnswers = {1};
  printing::BarcodePDF417();
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, QStringLiteral("91 Objektvariable nicht festgelegt in Prozedur: BarcodePDF417"));
  EXPECT_TRUE(forms::printRun().barcodeFailed);
  forms::pageGlobals().gBarcodeFile.clear();
  printing::BarcodePDF417();
  forms::setBarcodeRoutines(std::move(previous));
  EXPECT_EQ(canton->barcodeXmlCalls, 1);
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(canton->reads, (QStringList{QStringLiteral("BCA BC|A---"), QStringLiteral("BCA BC|A---")}));
  // The page itself is drawn, but not printed as it should be: no stamp.
  core::gProjekt().PDF417 = true;
  EXPECT_FALSE(printPage(QStringLiteral("BCA BCA")));
  forms::printRun().barcodeFailed = false;
  EXPECT_TRUE(printPage(QStringLiteral("BCA BCA")));
}

// Data the check found incomplete still print; the message says what they lack, after the
// symbols are placed.
TEST_F(PrintFormPageTest, IncompleteBarcodeDataPrintAndSayWhatTheyLack) {
  core::gTaxForm() = addPage(QStringLiteral("BCA BCA"), QStringLiteral("A---"));
  struct CountingEncoder : forms::BarcodeRoutines {
    int* encoded = nullptr;
    std::size_t* boxesBefore = nullptr;
    testing_support::ScriptedDialogs* shown = nullptr;
    bool EncodeStart(const QString&) override {
      ++*encoded;
      *boxesBefore = shown->msgBoxes.size();
      return true;
    }
  };
  int encoded = 0;
  std::size_t boxesBefore = 99;
  auto encoder = std::make_unique<CountingEncoder>();
  encoder->encoded = &encoded;
  encoder->boxesBefore = &boxesBefore;
  encoder->shown = &dialogs();
  auto previous = forms::setBarcodeRoutines(std::move(encoder));
  forms::pageGlobals().gBarcodeMeldung = QStringLiteral("Fehlende Eingabe");
  dialogs().msgBoxAnswers = {1};
  printing::BarcodePDF417();
  forms::setBarcodeRoutines(std::move(previous));
  EXPECT_EQ(encoded, 1);
  EXPECT_EQ(boxesBefore, 0u);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, QStringLiteral("Fehlende Eingabe"));
  EXPECT_FALSE(forms::printRun().barcodeFailed);
}

// A page that cannot be read back keeps whatever the content writer left in its arrays:
// closing it must not store them as the page.
TEST_F(PrintFormPageTest, ABarcodePageThatCannotBeReadBackIsNotStored) {
  core::gTaxForm() = addPage(QStringLiteral("BCA BCA"), QStringLiteral("A---"));
  core::gTaxForm().curName = QStringLiteral("BC");
  core::valueStore().gPageChanged = true;
  struct UnreadableLayer final : core::CantonLayer {
    QString WriteBarcodeXml(bool) override { return QStringLiteral("<barcode/>"); }
    void KantonLesen(const QString&, const QString&) override { throw core::Error(3021, QStringLiteral("Kein aktueller Datensatz")); }
  };
  auto previous = core::setCantonLayer(std::make_unique<UnreadableLayer>());
  dialogs().msgBoxAnswers = {1};
  printing::BarcodePDF417();
  core::setCantonLayer(std::move(previous));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, QStringLiteral("3021 Kein aktueller Datensatz in Prozedur: BarcodePDF417"));
  EXPECT_FALSE(core::valueStore().gPageChanged);
  EXPECT_TRUE(core::gTaxForm().curName.isEmpty()) << "the stored hand-over is not compared with these arrays";
  EXPECT_TRUE(forms::printRun().barcodeFailed);
}

}  // namespace
}  // namespace printing_tests
