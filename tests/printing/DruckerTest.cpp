/*
 * Drives one printing::Drucker against the recording printer of the fixture and checks what it
 * leaves in three places: its own fields, the shared forms::printRun() state and the printer's
 * settings. A test first writes registry values, run flags or the recorder's page geometry, then
 * calls a Drucker method and reads the results back. The geometry tests set dpi and a4 before
 * sethDC, and call CalcRand only after it. The last test follows a whole document through EndDoc
 * and on into the next one.
 */
#include "tests/printing/PrintingFixture.h"

#include "core/ReadFromRegistry.h"
#include "forms/DecimalValue.h"
#include "forms/PrintRun.h"
#include "printing/Drucker.h"
#include "printing/Printers.h"

#include <gtest/gtest.h>

namespace printing_tests {
namespace {

class DruckerTest : public PrintingFixture {
 protected:
  void setForm(const char* name, const char* value) {
    core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyForms, QLatin1String(name), QLatin1String(value));
  }
  void setCanton(const char* name, const char* value) {
    core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyKanton, QLatin1String(name), QLatin1String(value));
  }
  // ReadIniInfos receives 3 and 0 as the offsets to fall back on. With nothing stored under the
  // page's names, these are the values that end up in VerschX and VerschY.
  void readIni(printing::Drucker& d, bool defaultColored = false) {
    QString page = QStringLiteral("GHA");
    float x = 3.0f;
    float y = 0.0f;
    d.ReadIniInfos(page, x, y, defaultColored);
  }
  printing::Drucker drucker;
};

TEST_F(DruckerTest, OrientationOutsideOneAndTwoBecomesPortrait) {
  // 0, 3 and -1 fold to 1. The 1 comes after the 2 on purpose: it has to replace a 2 that is
  // already set, so a setter that ignored it would be caught.
  for (std::int16_t given : {0, 3, -1, 2, 1}) {
    drucker.setOrientation(given);
    const std::int16_t expected = given == 2 ? 2 : 1;
    EXPECT_EQ(drucker.Orientation(), expected) << given;
    EXPECT_EQ(forms::printRun().gOrientation, expected) << given;
    EXPECT_EQ(recorder().Orientation(), expected) << given;
  }
}

TEST_F(DruckerTest, LaterPagesOfADuplexSheetKeepThePrintersOrientationAndColour) {
  forms::printRun().gA3SheetMode = true;
  forms::printRun().gColorMode = 2;
  // From position 1 on, setOrientation(2) still reaches gOrientation while the printer stays at 1,
  // and setColored(false) changes neither the printer nor the run.
  for (std::int16_t pos : {1, 2, 3}) {
    forms::printRun().gA3SheetPos = pos;
    drucker.setOrientation(2);
    drucker.setColored(false);
    EXPECT_EQ(forms::printRun().gOrientation, 2);
    EXPECT_EQ(recorder().Orientation(), 1) << pos;
    EXPECT_EQ(recorder().ColorMode(), 2) << pos;
    EXPECT_EQ(forms::printRun().gColorMode, 2) << pos;
  }
  // Position 0 is the first page of the sheet, where the printer may still be changed: the same
  // call now takes both colour modes from 2 to 1.
  forms::printRun().gA3SheetPos = 0;
  drucker.setColored(false);
  EXPECT_EQ(recorder().ColorMode(), 1);
  EXPECT_EQ(forms::printRun().gColorMode, 1);
}

TEST_F(DruckerTest, ReadIniInfosWithoutStoredValues) {
  readIni(drucker, true);
  EXPECT_FLOAT_EQ(drucker.VerschX, 3);
  EXPECT_FLOAT_EQ(drucker.VerschY, 0);
  // No second offsets are stored, so they repeat the first pair, 3 and 0.
  EXPECT_FLOAT_EQ(drucker.VerschX2, 3);
  EXPECT_FLOAT_EQ(drucker.VerschY2(), 0);
  EXPECT_FALSE(drucker.Colored());  // missing stays false whatever the default
  EXPECT_EQ(drucker.FontName(), QStringLiteral("Arial"));
  EXPECT_EQ(drucker.FontSize(), 10);
  EXPECT_FALSE(drucker.FontBold());
  EXPECT_FALSE(drucker.FontItalic());
}

TEST_F(DruckerTest, ReadIniInfosTakesTheFirstOffsetsAsSecondAndKeepsThePrintersColour) {
  setForm("GHA_X", "4.5");
  // The stored text holds quotes and a leading blank. Both have to go before the number is read,
  // otherwise the result would not be 2.5.
  setForm("GHA_Y", "\" 2.5\"");
  setCanton("Colored", "1");
  setCanton("Font_Size", "11.5");
  setCanton("Font_Bold", "-1");
  // The printer starts at colour mode 1 while the registry asks for colour. Reading the settings
  // changes Colored() and the font values of the object only; the recorder keeps mode 1 and Arial
  // 10.
  recorder().setColorMode(1);
  readIni(drucker);
  EXPECT_FLOAT_EQ(drucker.VerschX, 4.5f);
  EXPECT_FLOAT_EQ(drucker.VerschX2, 4.5f);
  EXPECT_FLOAT_EQ(drucker.VerschY, 2.5f);
  EXPECT_FLOAT_EQ(drucker.VerschY2(), 2.5f);
  EXPECT_TRUE(drucker.Colored());
  EXPECT_EQ(recorder().ColorMode(), 1);
  EXPECT_EQ(drucker.FontSize(), 12);  // halves to even
  EXPECT_TRUE(drucker.FontBold());
  EXPECT_EQ(recorder().FontName(), QStringLiteral("Arial"));
  EXPECT_DOUBLE_EQ(recorder().FontSize(), 10);
}

TEST_F(DruckerTest, NumbersAreReadAsDecimalLiterals) {
  // Reading skips leading blanks and stops at the first character that cannot continue a plain
  // decimal: "4,5" ends at the comma and gives 4, "1e3" has no exponent and gives 1, and text
  // without a leading number gives 0.
  const std::pair<const char*, double> cases[] = {
      {" 2.5", 2.5}, {"4,5", 4}, {"", 0}, {"abc", 0}, {"-1.25mm", -1.25}, {"  .5", 0.5}, {"7.", 7}, {"1e3", 1},
      {"40000004000000007007", 40000004000000007007.0}, {"-1234567890.1234567890123", -1234567890.1234567890123}};
  for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(forms::DecimalValue(QLatin1String(text)), value) << text;
}

TEST_F(DruckerTest, CalcRandPlacesTheFormInThePrintableArea) {
  recorder().dpi = 254;  // ten pixels a millimetre
  recorder().a4 = {210, 296, 5, 4, 5, 5};
  drucker.sethDC(recorder().hDC());
  drucker.VerschX = 3;
  drucker.VerschY = 0;
  float shiftX = 1;
  float shiftY = 0;
  drucker.CalcRand(shiftX, shiftY);
  // With the a4 values above, 210 - 5 - 5 leaves 200 and 296 - 4 - 5 leaves 287. The left edge
  // agrees with 3 + 1 - 5 = -1, offset plus shift less the margin, and the upper edge with 0 + 0 -
  // 4 = -4.
  EXPECT_FLOAT_EQ(drucker.PrintableWidth(), 200);
  EXPECT_FLOAT_EQ(drucker.PrintableHeight(), 287);
  EXPECT_FLOAT_EQ(drucker.RandLinks, -1);
  EXPECT_FLOAT_EQ(drucker.RandOben, -4);
  EXPECT_FLOAT_EQ(drucker.DR_HighLeft(), 206);
  EXPECT_FLOAT_EQ(drucker.DR_HighBottom(), 295);
}

TEST_F(DruckerTest, PageSizeRoundsHalvesToEven) {
  recorder().dpi = 254;
  // At ten pixels a millimetre a half millimetre is five whole pixels, so the half survives until
  // the rounding: 210.5 goes down to 210 but 211.5 up to 212. The third row lies off the halves
  // and rounds to the nearest.
  const std::tuple<double, double, int, int> cases[] = {{210.5, 297.5, 210, 298}, {211.5, 296.5, 212, 296}, {210.4, 297.6, 210, 298}};
  for (const auto& [w, h, width, height] : cases) {
    recorder().a4 = {w, h, 5, 5, 5, 5};
    drucker.sethDC(recorder().hDC());
    EXPECT_EQ(drucker.Width(), width) << w;
    EXPECT_EQ(drucker.Height(), height) << h;
  }
}

TEST_F(DruckerTest, AZeroResolutionFailsToTheCaller) {
  recorder().dpi = 0;
  EXPECT_THROW(drucker.sethDC(recorder().hDC()), platform::PrinterError);
  // The resolution is valid again here, so the second exception can come only from the zero
  // handle.
  recorder().dpi = 600;
  recorder().handle = 0;
  EXPECT_THROW(drucker.sethDC(recorder().hDC()), platform::PrinterError);
}

// One document is drawn, then ended by the printer object.
struct EndCase {
  const char* name;
  // -1 and 0 discard the document, 1 prints data only and 2 prints the full drawing.
  std::int32_t whereToPrint;
  bool pdfRun;
  bool sheetMode;
  std::int16_t paper;
  bool ended;
  bool cancelled;
  std::int16_t bin;  // 0: left alone
};

TEST_F(DruckerTest, EndDocEndsOrCancelsAndPreparesTheNextDocument) {
  // Three different bin numbers let the recorded bin tell which one was picked: 10 for a drawing
  // on A4, 11 for data only, 12 for A3.
  printing::SetBin0(10);
  printing::SetBin1(11);
  printing::SetBin2(12);
  printing::SetCopies(3);
  const EndCase cases[] = {
      {"cancel", -1, false, false, platform::PaperA4, false, true, 0},
      {"nothing", 0, false, false, platform::PaperA4, false, true, 0},
      {"pdf run", 2, true, false, platform::PaperA4, true, false, 0},
      {"data only on a duplex sheet", 1, false, true, platform::PaperA4, true, false, 0},
      {"drawing on A3", 2, false, false, platform::PaperA3, true, false, 12},
      {"drawing", 2, false, false, platform::PaperA4, true, false, 10},
      {"data only", 1, false, false, platform::PaperA4, true, false, 11},
  };
  for (const EndCase& c : cases) {
    // A fresh printer for each case keeps the copies and bin prepared by the case before out of
    // this one's first job.
    platform::setCurrentPrinter(std::make_unique<platform::RecordingPrinter>(QStringLiteral("STD")));
    forms::printRun().gPdfRun = c.pdfRun;
    forms::printRun().gA3SheetMode = c.sheetMode;
    recorder().setPaperSize(c.paper);
    // Opens a document, so that EndDoc has something to end or cancel.
    recorder().Print(QStringLiteral("page"));
    drucker.WhereToPrint = c.whereToPrint;
    drucker.EndDoc();
    ASSERT_EQ(recorder().documents.size(), 1u) << c.name;
    EXPECT_EQ(recorder().documents[0].ended, c.ended) << c.name;
    EXPECT_EQ(recorder().documents[0].cancelled, c.cancelled) << c.name;
    // Copies are prepared after a document that really ended, outside a PDF run. The bin follows a
    // narrower rule: the data-only case on a duplex sheet gets its 3 copies but leaves the bin at
    // 0.
    const bool prepared = c.ended && !c.pdfRun;
    EXPECT_EQ(recorder().Copies(), prepared ? 3 : 1) << c.name;
    EXPECT_EQ(recorder().PaperBin(), c.bin) << c.name;
    // Copies and bin go with the next document only.
    EXPECT_EQ(recorder().documents[0].job.copies, 1) << c.name;
    recorder().Print(QStringLiteral("next"));
    EXPECT_EQ(recorder().documents.back().job.copies, prepared ? 3 : 1) << c.name;
    EXPECT_EQ(recorder().documents.back().job.paperBin, c.bin) << c.name;
  }
}

}  // namespace
}  // namespace printing_tests
