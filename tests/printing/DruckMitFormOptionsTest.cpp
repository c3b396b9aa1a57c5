// The form-drawing print dialog's options: read per user with print and PDF mode apart, the
// canton rules of the copy watermark, place and date, and what closing writes and clears.
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "forms/PageGlobals.h"
#include "forms/PrintRun.h"
#include "platform/Clock.h"
#include "platform/PdfPrinter.h"
#include "platform/Printer.h"
#include "printing/PrintDialogModel.h"
#include "printing/PrintList.h"
#include "tests/printing/DruckMitFormFixture.h"

namespace printing_tests {
namespace {

using printing::DruckMitFormModel;

// Drives the dialog's model without a window: a test stores options as text, opens the model in
// print or PDF mode and compares its options with the globals that opening and the setters write.
// Closing takes two steps, queryUnload, which may refuse, and unload, which writes the options and
// resets the run. The run settings and the project are shared globals, so a model opened later in
// the same test meets what an earlier one left there as well as what it stored.
class DruckMitFormOptionsTest : public DruckMitFormFixture {
 protected:
  // The mode has to be set before open, which picks the option names by it, such as BothPages or
  // BothPagesPDF. Unload clears the flag again, so it is set anew for each model.
  void openIn(DruckMitFormModel& model, bool pdf) {
    forms::printRun().gPdfRun = pdf;
    model.open();
  }
};

TEST_F(DruckMitFormOptionsTest, StoredTextsChooseTheirOptions) {
  struct Case {
    const char* sort;  // nullptr: nothing stored
    const char* sides;
    bool printedSideUp;
    std::int16_t chosenSides;
  };
  // Sort is read inverted: 0 gives printed side up, -1 does not. A missing entry counts as -1,
  // while text that is no number counts as 0, so "abc" gives true and nothing stored gives false.
  // Sides outside the known choices fall back to 0, as "7" does; " 2" and "-1.0" still read as
  // numbers.
  const Case cases[] = {
      {"0", "1", true, 1},        {nullptr, nullptr, false, 0}, {"-1", "2", false, 2},
      {"abc", "7", true, 0},      {"x1", "x1", true, 0},          {"-1.0", " 2", false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sort ? c.sort : "none");
    if (c.sort) setOption(QStringLiteral("Sort"), QLatin1String(c.sort));
    if (c.sides) setOption(QStringLiteral("BothPages"), QLatin1String(c.sides));
    DruckMitFormModel model;
    openIn(model, false);
    EXPECT_EQ(model.options().printedSideUp, c.printedSideUp);
    EXPECT_EQ(model.options().sides, c.chosenSides);
    // Without this the second case, which stores nothing, would read the "0" and "1" of the first.
    for (const char* name : {"Sort", "BothPages"})
      core::DeleteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyRoot, QLatin1String(name));
  }
}

TEST_F(DruckMitFormOptionsTest, PrintAndPdfModeKeepTheirOwnValuesAndShareTheOthers) {
  setOption(QStringLiteral("BothPages"), QStringLiteral("1"));
  setOption(QStringLiteral("BothPagesPDF"), QStringLiteral("2"));
  setOption(QStringLiteral("Druckerwechsel"), QStringLiteral("-1"));
  setOption(QStringLiteral("PDFPrint"), QStringLiteral("-1"));
  setOption(QStringLiteral("chkLeer"), QStringLiteral("1"));
  setOption(QStringLiteral("WasserzeichenKOPIE"), QStringLiteral("-1"));
  for (bool pdf : {false, true}) {
    SCOPED_TRACE(pdf);
    DruckMitFormModel model;
    openIn(model, pdf);
    EXPECT_EQ(model.options().sides, pdf ? 2 : 1);
    EXPECT_TRUE(model.options().printerChange);
    EXPECT_TRUE(model.options().pdfPrint);
    EXPECT_TRUE(model.options().leaveEmpty);
    EXPECT_TRUE(model.options().watermark);
    EXPECT_TRUE(core::gProjekt().WatermarkCOPY);
    // No paper is stored here, so the A3 sheet mode comes from the PDF run alone.
    EXPECT_EQ(forms::printRun().gA3SheetMode, pdf);
    model.setColour(true);
    ASSERT_TRUE(model.queryUnload());
    model.unload();
  }
  // Each pass ticked the colour under its own mode's name, so both entries exist after the two
  // closings.
  EXPECT_EQ(option(QStringLiteral("Color")), QStringLiteral("-1"));
  EXPECT_EQ(option(QStringLiteral("ColorPDF")), QStringLiteral("-1"));
  EXPECT_EQ(option(QStringLiteral("BothPagesPDF")), QStringLiteral("2"));
  // The test stores neither SortPDF nor A4: closing also writes the options that were only
  // defaulted at opening.
  EXPECT_EQ(option(QStringLiteral("SortPDF")), QStringLiteral("-1"));
  EXPECT_EQ(option(QStringLiteral("A4")), QStringLiteral("0"));
}

TEST_F(DruckMitFormOptionsTest, PaperAndSidesEnableTheTurnOfInnerSides) {
  struct Case {
    const char* paper;
    const char* sides;
    bool turnEnabled;
    bool trayEnabled;
  };
  // Paper 1 is A3 and sides 2 is the duplex unit. Only the two together enable the turn by 180
  // degrees; A3 with sides 1 enables the tray instead, and the A4 cases enable neither.
  const Case cases[] = {{"0", "2", false, false}, {"1", "2", true, false}, {"1", "1", false, true}, {"0", "0", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.paper) + c.sides);
    setOption(QStringLiteral("A4"), QLatin1String(c.paper));
    setOption(QStringLiteral("BothPages"), QLatin1String(c.sides));
    DruckMitFormModel model;
    openIn(model, false);
    EXPECT_EQ(model.options().turn180Enabled, c.turnEnabled);
    EXPECT_EQ(model.options().trayEnabled, c.trayEnabled);
    EXPECT_EQ(forms::printRun().gA3Paper, QLatin1String(c.paper) == QLatin1String("1"));
    EXPECT_EQ(model.options().printerChangeEnabled, QLatin1String(c.paper) == QLatin1String("1"));
  }
}

TEST_F(DruckMitFormOptionsTest, GraubuendenPrintsTheOriginalOnA4Only) {
  // The canton is set before opening because open already applies its rules to the stored paper.
  core::gProjekt().setKanton(QStringLiteral("GR"));
  setOption(QStringLiteral("A4"), QStringLiteral("1"));
  DruckMitFormModel model;
  openIn(model, false);
  // The stored A3 is overridden and the choice locked, since without the watermark this is the
  // original.
  EXPECT_EQ(model.options().paper, 0);
  EXPECT_FALSE(model.options().paperEnabled);
  EXPECT_FALSE(model.options().colourEnabled);
  EXPECT_TRUE(model.options().languageVisible);
  EXPECT_EQ(model.options().secondLanguageCaption, QStringLiteral("Italienische  Formulare"));
  // The copy may use A3 again, and the stored choice 1 returns: forcing A4 must not lose it. The
  // run's paper flag follows at once, without a new opening.
  model.setWatermark(true);
  EXPECT_TRUE(model.options().paperEnabled);
  EXPECT_EQ(model.options().paper, 1);
  EXPECT_TRUE(forms::printRun().gA3Paper);
  model.setWatermark(false);
  EXPECT_EQ(model.options().paper, 0);
  EXPECT_FALSE(model.options().paperEnabled);
}

TEST_F(DruckMitFormOptionsTest, BaselKeepsTheCopysColourWhenTheWatermarkGoes) {
  core::gProjekt().setKanton(QStringLiteral("BS"));
  setOption(QStringLiteral("WasserzeichenKOPIE"), QStringLiteral("-1"));
  DruckMitFormModel model;
  openIn(model, false);
  // With the watermark the colour comes from the settings, ticked when none is stored.
  EXPECT_TRUE(model.options().colour);
  EXPECT_TRUE(model.options().colourEnabled);
  model.setColour(true);
  model.setWatermark(false);
  // Nothing has been closed yet, so the copy's colour is already stored when the option is
  // unticked and locked for the original.
  EXPECT_EQ(option(QStringLiteral("Color")), QStringLiteral("-1"));
  EXPECT_FALSE(model.options().colour);
  EXPECT_FALSE(model.options().colourEnabled);
  EXPECT_FALSE(core::gProjekt().WatermarkCOPY);
}

TEST_F(DruckMitFormOptionsTest, PlaceAndDateFollowTheEmptyBox) {
  core::Projekt& p = core::gProjekt();
  {
    DruckMitFormModel model;
    openIn(model, false);
    EXPECT_EQ(p.DruckDate, QStringLiteral("14.03.2016"));
    EXPECT_EQ(p.DruckOrt, QStringLiteral("Valmont"));
    EXPECT_EQ(model.options().date, QStringLiteral("14.03.2016"));
    model.setLeaveEmpty(true);
    EXPECT_TRUE(p.DruckDate.isEmpty());
    EXPECT_TRUE(p.DruckOrt.isEmpty());
    // The project's texts are empty by now, so the model must have kept the place and date itself
    // to fill them in again.
    model.setLeaveEmpty(false);
    EXPECT_EQ(p.DruckDate, QStringLiteral("14.03.2016"));
    EXPECT_EQ(p.DruckOrt, QStringLiteral("Valmont"));
    model.setTexts(QStringLiteral("01.04.2016"), QStringLiteral("Genève"));
    EXPECT_EQ(p.DruckOrt, QStringLiteral("Genève"));
    model.setFieldEmptyOnly(true);
    EXPECT_TRUE(p.DruckNurLeer);
    // Left ticked on purpose: unload stores it together with the field option, and the second
    // model below reads both.
    model.setLeaveEmpty(true);
    model.unload();
  }
  // Other texts are put in first, so that finding them empty afterwards shows that opening clears
  // them and not that the first model left them so.
  p.DruckDate = QStringLiteral("01.01.2016");
  p.DruckOrt = QStringLiteral("Carouge");
  DruckMitFormModel model;
  openIn(model, false);
  EXPECT_TRUE(model.options().leaveEmpty);
  EXPECT_TRUE(p.DruckDate.isEmpty());
  EXPECT_TRUE(p.DruckOrt.isEmpty());
  EXPECT_TRUE(model.options().fieldEmptyOnly);
}

TEST_F(DruckMitFormOptionsTest, ClosingIsRefusedWhilePrintingAndClearsTheRunAfterwards) {
  // Gives the page grid a row, so that the row count of 0 at the end shows a cleared table.
  putState(QStringLiteral("A1234"), QStringLiteral("GHS"), QStringLiteral("E 02.03.2015"));
  DruckMitFormModel model;
  openIn(model, true);
  forms::PrintRun& run = forms::printRun();
  run.gPrintExtern = true;
  run.gPageCaption = QStringLiteral("GE");
  forms::pageGlobals().gBarcodeFile = QStringLiteral("barcode.fisk");
  model.setPrinting(true);
  // A refused closing still resets the external print flag, the page caption and the barcode file;
  // only the closing itself is held back until printing ends.
  EXPECT_FALSE(model.queryUnload());
  EXPECT_FALSE(run.gPrintExtern);
  EXPECT_TRUE(run.gPageCaption.isEmpty());
  EXPECT_TRUE(forms::pageGlobals().gBarcodeFile.isEmpty());
  model.setPrinting(false);
  ASSERT_TRUE(model.queryUnload());

  // These are set after queryUnload, so the zeros and cleared flags below can only come from
  // unload.
  run.gSheetNo = 3;
  run.gSheetCount = 5;
  run.gTurn180 = run.gPageTurned180 = run.gRotationSet = run.gSimplexRun = true;
  model.unload();
  EXPECT_FALSE(run.gPdfRun);
  EXPECT_EQ(run.gSheetNo, 0);
  EXPECT_EQ(run.gSheetCount, 0);
  EXPECT_FALSE(run.gA3SheetMode || run.gTurn180 || run.gPageTurned180 || run.gRotationSet || run.gSimplexRun);
  EXPECT_FALSE(printing::gHasBarcodePage());
  EXPECT_FALSE(core::gProjekt().WatermarkCOPY);
  EXPECT_EQ(model.table().RowCount, 0);
  EXPECT_EQ(model.barcodeRow(), -1);
  // A PDF run opens on the PDF printer, which is never stored as the standard printer.
  EXPECT_EQ(model.printerAtOpening(), platform::kPdfPrinterName);
  EXPECT_EQ(option(QStringLiteral("DefaultPrinter")), QStringLiteral("<none>"));
}

}  // namespace
}  // namespace printing_tests
