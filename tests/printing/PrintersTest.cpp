/*
 * Checks how a printer and its paper bin are chosen, stored and read back, and which options a
 * CUPS job is given. The PrintersTest cases run on a recording printer "STD" with the queues "STD"
 * and "ORIG"; they change the registry, the queues or the run's flags, then ask the printing
 * functions or the current printer for the outcome. Writing registry values directly lets a case
 * tell a cached answer from a stored one. The CUPS case needs no fixture, as it works only on the
 * values it passes in.
 */
#include "tests/printing/PrintingFixture.h"

#include "core/ReadFromRegistry.h"
#include "forms/PrintRun.h"
#include "platform/CupsPrinter.h"
#include "platform/PdfPrinter.h"
#include "printing/InstallPrinting.h"
#include "printing/Printers.h"
#include "printing/PrintSheetList.h"
#include "shell/CommandTargets.h"
#include "shell/SheetListPrint.h"

#include <gtest/gtest.h>

namespace printing_tests {
namespace {

class PrintersTest : public PrintingFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first: it resets the printer state and installs the collection with
    // its queues.
    PrintingFixture::SetUp();
    printing::EnumeratePrinters();
  }
  // A value that was never written reads as "missing", so a test can prove that nothing was
  // stored.
  QString stored(const char* name) {
    return core::QueryRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyRoot, QLatin1String(name), QStringLiteral("missing"));
  }
  void store(const char* name, const QString& value) {
    core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyRoot, QLatin1String(name), value);
  }
};

TEST_F(PrintersTest, TheDefaultBinIsTheAutomaticFeedElseTheFirstElseTheCurrentBin) {
  using Bins = std::vector<platform::PaperBin>;
  // The expected value is the bin's number, not its place in the list. In the first case 7 wins
  // from second place by its name, the second shows that an English name in capitals matches too,
  // and the third has no automatic feed, so the first bin's 1 is taken.
  const std::pair<Bins, std::int16_t> cases[] = {
      {{{1, QStringLiteral("Oberer Schacht")}, {7, QStringLiteral("Automatische Auswahl")}}, 7},
      {{{2, QStringLiteral("Unterer Schacht")}, {4, QStringLiteral("AUTOMATIC feed")}}, 4},
      {{{1, QStringLiteral("Oberer Schacht")}, {2, QStringLiteral("Unterer Schacht")}}, 1},
  };
  for (const auto& [bins, expected] : cases) {
    collection->bins[QStringLiteral("ORIG")] = bins;
    EXPECT_EQ(printing::DefaultPaperBin(QStringLiteral("ORIG")), expected);
  }
  // No bins: the printer's current bin.
  recorder().setPaperBin(15);
  EXPECT_EQ(printing::DefaultPaperBin(QStringLiteral("STD")), 15);
}

TEST_F(PrintersTest, AStoredBinIsReadOnceAndWrittenBackButZeroIsReadAgain) {
  collection->bins[QStringLiteral("STD")] = {{3, QStringLiteral("Mitte")}};
  // The current printer was not opened through the collection, so it does not get the collection's
  // bins and needs its own.
  recorder().paperBins = {{3, QStringLiteral("Mitte")}};
  EXPECT_EQ(printing::GetPaperBin0(), 3);
  EXPECT_EQ(stored("Bin0"), QStringLiteral("3"));
  store("Bin0", QStringLiteral("9"));
  EXPECT_EQ(printing::GetPaperBin0(), 3);  // cached

  // A stored 0 is not kept as the answer: the 2 written next is seen at once, unlike the 9 above.
  store("Bin1", QStringLiteral("0"));
  EXPECT_EQ(printing::GetPaperBin1(), 0);
  store("Bin1", QStringLiteral("2"));
  EXPECT_EQ(printing::GetPaperBin1(), 2);
}

TEST_F(PrintersTest, ThePdfPrinterIsNeverTheStoredStandardPrinterAndExistsOnlyWhenCurrent) {
  printing::SaveStandardPrinter(platform::kPdfPrinterName);
  EXPECT_EQ(stored("DefaultPrinter"), QStringLiteral("missing"));
  printing::SaveStandardPrinter(QStringLiteral("ORIG"));
  EXPECT_EQ(stored("DefaultPrinter"), QStringLiteral("ORIG"));
  EXPECT_EQ(printing::StandardPrinterName(), QStringLiteral("ORIG"));

  // The collection lists the PDF printer among its names, yet that alone does not make it exist.
  EXPECT_FALSE(printing::PrinterExists(platform::kPdfPrinterName));
  EXPECT_TRUE(printing::PrinterExists(QStringLiteral("ORIG")));
  EXPECT_FALSE(printing::PrinterExists(QStringLiteral("GONE")));
  platform::setCurrentPrinter(platform::openPdfPrinter());
  EXPECT_TRUE(printing::PrinterExists(platform::kPdfPrinterName));
}

TEST_F(PrintersTest, AStoredPrinterThatIsGoneFallsBackToTheCurrentOne) {
  store("DefaultPrinter", QStringLiteral("GONE"));
  store("OrginalPrinter", QStringLiteral("GONE"));
  EXPECT_EQ(printing::StandardPrinterName(), QStringLiteral("STD"));
  EXPECT_EQ(printing::OriginalFormsPrinterName(), QStringLiteral("STD"));
  // In a PDF run the PDF printer is the standard one, whatever name is stored.
  forms::printRun().gPdfRun = true;
  EXPECT_EQ(printing::StandardPrinterName(), platform::kPdfPrinterName);
}

TEST_F(PrintersTest, SelectPrinterMatchesTrimmedWithoutCaseAndAsksAtMostOnce) {
  collection->queues = {QStringLiteral("STD"), QStringLiteral("ORIG")};
  EXPECT_TRUE(printing::SelectPrinter(QStringLiteral(" orig ")));
  EXPECT_EQ(platform::currentPrinter().DeviceName(), QStringLiteral("ORIG"));
  EXPECT_TRUE(printing::SelectPrinter(QStringLiteral(" std ")));
  EXPECT_EQ(platform::currentPrinter().DeviceName(), QStringLiteral("STD"));
  // A name found nowhere, even after the settings dialog: the current printer stays.
  EXPECT_TRUE(printing::SelectPrinter(QStringLiteral("GONE")));
  EXPECT_EQ(platform::currentPrinter().DeviceName(), QStringLiteral("STD"));
}

TEST_F(PrintersTest, CopiesAndColour) {
  EXPECT_EQ(printing::GetCopies(), 1);
  printing::SetCopies(4);
  EXPECT_EQ(printing::GetCopies(), 4);
  printing::SetPrinterColor(false);
  EXPECT_EQ(recorder().ColorMode(), 1);
  forms::printRun().gA3SheetMode = true;
  forms::printRun().gA3SheetPos = 1;
  printing::SetPrinterColor(true);
  // At position 1 of an A3 sheet the printer stays at mode 1, although colour was asked for and
  // GetPrinterColor reports it as chosen.
  EXPECT_EQ(recorder().ColorMode(), 1);
  EXPECT_TRUE(printing::GetPrinterColor());
}

TEST_F(PrintersTest, ThePrintingInstallsTheSheetListPrint) {
  EXPECT_EQ(dynamic_cast<printing::SheetListPrinting*>(&shell::sheetListPrinter()), nullptr);
  printing::installPrinting();
  EXPECT_NE(dynamic_cast<printing::SheetListPrinting*>(&shell::sheetListPrinter()), nullptr);
  // The fixture's tear-down does not undo the installation, so the test has to.
  shell::setSheetListPrinter(nullptr);
  // The printer settings it installs are real dialogs: later tests get the stand-ins again.
  shell::setPrintTargets(nullptr);
}

TEST_F(PrintersTest, AtStartTheSystemDefaultElseTheFirstQueueElseThePdfPrinterIsCurrent) {
  // Queues, system default, expected printer. "ORIG" wins although it is second in the list; an
  // unknown or empty default gives the first queue, "STD".
  const std::tuple<std::vector<QString>, const char*, const char*> cases[] = {
      {{QStringLiteral("STD"), QStringLiteral("ORIG")}, "ORIG", "ORIG"},
      {{QStringLiteral("STD"), QStringLiteral("ORIG")}, "GONE", "STD"},
      {{QStringLiteral("STD")}, "", "STD"},
      {{}, "GONE", "Fiskaro PDF 4.0"},
  };
  for (const auto& [queues, systemDefault, current] : cases) {
    collection->queues = queues;
    printing::SelectStartupPrinter(QLatin1String(systemDefault));
    EXPECT_EQ(platform::currentPrinter().DeviceName(), QLatin1String(current)) << systemDefault;
  }
}

TEST(CupsOptions, AJobCarriesPaperSidesSlotColourAndCopies) {
  const std::vector<platform::CupsSlot> feeds =
      platform::cupsSlots({{"auto", QStringLiteral("Automatisch")}, {"tray-1", QStringLiteral("Fach 1 mit einem sehr langen Namen")}});
  // Stops here on a wrong count, since the lines below index both slots.
  ASSERT_EQ(feeds.size(), 2u);
  EXPECT_EQ(feeds[0].bin.number, 7);
  EXPECT_EQ(feeds[1].bin.number, 256);
  // The name is cut to its first 24 characters.
  EXPECT_EQ(feeds[1].bin.name, QStringLiteral("Fach 1 mit einem sehr la"));

  platform::JobSettings job;
  job.paperSize = platform::PaperA4;
  job.orientation = 1;
  job.duplex = 2;
  job.paperBin = 256;
  job.colorMode = 1;
  job.copies = 3;
  const platform::CupsJobOptions built = platform::cupsJobOptions(job, feeds);
  using Options = std::vector<std::pair<std::string, std::string>>;
  // The order of the options is compared too. Bin 256 is turned back into the slot's keyword
  // "tray-1", and colour mode 1 becomes "monochrome".
  EXPECT_EQ(built.options, (Options{{"media", "iso_a4_210x297mm"},
                                    {"sides", "two-sided-long-edge"},
                                    {"media-source", "tray-1"},
                                    {"print-color-mode", "monochrome"},
                                    {"copies", "3"}}));
  EXPECT_FALSE(built.binMissing);

  // No slot has the number 2: the job is still built with its other options, but it names no media
  // source and reports the bin as missing.
  job.paperBin = 2;
  job.paperSize = platform::PaperA3;
  job.duplex = 1;
  const platform::CupsJobOptions missing = platform::cupsJobOptions(job, feeds);
  EXPECT_TRUE(missing.binMissing);
  EXPECT_EQ(missing.options[0].second, "iso_a3_297x420mm");
  EXPECT_EQ(missing.options[1].second, "one-sided");
  for (const auto& option : missing.options) EXPECT_NE(option.first, "media-source");
}

}  // namespace
}  // namespace printing_tests
