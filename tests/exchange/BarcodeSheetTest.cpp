// The symbols of the barcode sheet placed on a recording printer, with the continuation sheets
// in their order.
#include "exchange/BarcodeSheet.h"
#include "tests/exchange/ExchangeFixture.h"

#include "core/CantonLayer.h"
#include "core/Error.h"
#include "core/TaxForms.h"
#include "exchange/BarcodeChunks.h"
#include "platform/RecordingPrinter.h"
#include "platform/TempDir.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// The steps of the sheet as text, the next sheet also a new page of the printer.
class RecordingSheetPages final : public exchange::SheetPages {
 public:
  explicit RecordingSheetPages(QStringList& log) : log_(log) {}
  void Footline() override { log_ << QStringLiteral("foot"); }
  void Headline() override { log_ << QStringLiteral("head"); }
  void nextSheet() override {
    // Counts up before logging, so the first continuation sheet of a run appears as "sheet 1" when
    // the number starts at zero.
    log_ << QStringLiteral("sheet %1").arg(++forms::printRun().gSheetNo);
    // Without a new page the symbols of all sheets would land in one list of corners.
    platform::currentPrinter().NewPage();
  }
  void advanceProgress() override {
    // Logged only while a progress display is open, which keeps the exact step lists of the single
    // prints free of it.
    if (platform::dialogs().progressShown()) log_ << QStringLiteral("progress");
  }
  void load(const QString& formKey, const QString& pages) override { log_ << QStringLiteral("load ") + formKey + ' ' + pages; }
  void open(const QString& pageKey) override {
    log_ << QStringLiteral("open ") + pageKey;
    // The key holds the form twice: in "B1A B1A" characters 4 and 5 are the name "B1" and
    // character 6 is the page "A". The current form thus follows the page that was opened.
    core::gTaxForm().Name = pageKey.mid(4, 2);
    core::gTaxForm().page = pageKey.mid(6, 1);
  }
  void setPicture(int slot, const QString& file) override {
    // An absent picture file changes the logged text, so an expected "picture" step also proves
    // that the file exists.
    log_ << QStringLiteral("picture %1 ").arg(slot) + QFileInfo(file).fileName() + (QFile::exists(file) ? "" : " (missing)");
  }
  void draw() override { log_ << QStringLiteral("draw"); }
  // Fixed sizes keep the expected corners independent of a real printer.
  double printableWidth() override { return 200; }
  double printableHeight() override { return 287; }
  void endRun() override { log_ << QStringLiteral("end"); }

 private:
  QStringList& log_;
};

// Gives exactly count chunks of pseudo-random bytes. The seed is the count, so a run can be
// repeated with the same data, and a count of zero gives an empty array.
QByteArray records(int count) {
  QRandomGenerator generator(static_cast<quint32>(count));
  QByteArray bytes(count * exchange::kChunkBytes, '\0');
  for (char& c : bytes) c = static_cast<char>(generator.bounded(256));
  return bytes;
}

class BarcodeSheet : public exchange_testing::ExchangeFixture {
 protected:
  void SetUp() override {
    ExchangeFixture::SetUp();
    auto printer = std::make_unique<platform::RecordingPrinter>();
    // Taken before the move, since the platform owns the printer from then on and the tests still
    // need its records.
    printer_ = printer.get();
    platform::setCurrentPrinter(std::move(printer));
    exchange::setSheetPages(std::make_unique<RecordingSheetPages>(log_));
    // Form B1, page A is the page being printed; the continuation sheets named "B1A" in the step
    // lists follow from it.
    core::gTaxForm().Name = QStringLiteral("B1");
    core::gTaxForm().page = QStringLiteral("A");
    printer_->painter();  // the sheet's page is begun by the page drawing
  }
  void TearDown() override {
    // Only plain files are listed, so a test that puts a directory under such a name has to remove
    // it itself.
    for (const QString& name : QDir(platform::tempDir()).entryList({QStringLiteral("barcode*.fisk")}, QDir::Files))
      QFile::remove(platform::tempDir() + QLatin1Char('/') + name);
    ExchangeFixture::TearDown();
  }

  // Data and count are set separately, which lets a test make them disagree.
  void geneva(int symbols) {
    forms::pageGlobals().gBarcodeData = records(symbols);
    forms::pageGlobals().gBarcodeSymbolCount = static_cast<std::int16_t>(symbols);
  }

  // The symbols painted, page by page: their top-left corners.
  std::vector<std::vector<QPointF>> symbolCorners() const {
    std::vector<std::vector<QPointF>> pages;
    for (const platform::RecordedDocument& document : printer_->documents)
      for (const platform::RecordedPage& page : document.pages) {
        // Added before the draws are looked at, so a page without symbols still appears, as an
        // empty list, and the size of the result is the number of pages.
        auto& corners = pages.emplace_back();
        // Only painted paths count as symbols. Corners are rounded to a tenth, because they are
        // compared for equality and computed positions rarely match a literal such as 20.7
        // exactly.
        for (const platform::RecordedDraw& draw : page.draws)
          if (draw.kind == platform::RecordedDraw::Path)
            corners.push_back(QPointF(std::round(draw.rect.left() * 10) / 10, std::round(draw.rect.top() * 10) / 10));
      }
    return pages;
  }

  // Not owned; it points at the current printer installed in SetUp.
  platform::RecordingPrinter* printer_ = nullptr;
  QStringList log_;
};

TEST_F(BarcodeSheet, GenevaPutsTwoSymbolsOnASheetAndStartsTheNextWithItsForm) {
  geneva(3);
  // Geneva needs no source file: the symbols come from gBarcodeData and gBarcodeSymbolCount, so
  // the name may be empty.
  exchange::EncodeStart(QString());
  // The old page gets its foot line before the sheet changes, and the new form is loaded, opened
  // and given its picture before it is drawn. The head line follows the drawing.
  const QStringList steps{"foot", "sheet 1", "load B1A B1 A---", "open B1A B1A", "picture 2 GAPM14Z2.png", "draw", "head", "end"};
  EXPECT_EQ(log_, steps);
  const auto corners = symbolCorners();
  ASSERT_EQ(corners.size(), 2u);
  // The first sheet has places at 43 and 110; the third symbol starts again at 43 on the next
  // sheet.
  EXPECT_EQ(corners[0], (std::vector<QPointF>{{20.7, 43}, {20.7, 110}}));
  EXPECT_EQ(corners[1], (std::vector<QPointF>{{20.7, 43}}));
  EXPECT_EQ(forms::pageGlobals().gBarcodePage, 0);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(BarcodeSheet, ABatchPrintsProgressMovesOnWithEachContinuationSheet) {
  // Five symbols at two to a sheet need three sheets, two of them continuations, hence two
  // progress steps.
  geneva(5);
  // The display must be open before the run, or the recorder would log no progress.
  dialogs().progressStart(platform::ProgressStart{});
  exchange::EncodeStart(QString());
  EXPECT_EQ(log_.count(QStringLiteral("progress")), 2);
  EXPECT_EQ(log_.indexOf(QStringLiteral("progress")), log_.indexOf(QStringLiteral("sheet 1")) + 1);
  // The number in the picture name is that of the whole sheet: Z2 for the first continuation, Z3
  // for the second.
  EXPECT_TRUE(log_.contains(QStringLiteral("picture 2 GAPM14Z3.png")));
  EXPECT_EQ(forms::printRun().gSheetNo, 2);
}

TEST_F(BarcodeSheet, AnAssociationContinuesOnItsOwnSheet) {
  core::gProjekt().Kapital = false;
  core::gProjekt().Verein = true;
  // Three symbols are the fewest that force a continuation sheet.
  geneva(3);
  exchange::EncodeStart(QString());
  EXPECT_TRUE(log_.contains(QStringLiteral("load V1A V1 A---")));
  EXPECT_TRUE(log_.contains(QStringLiteral("open V1A V1A")));
  EXPECT_TRUE(log_.contains(QStringLiteral("picture 2 GAAF14Z2.png")));
}

TEST_F(BarcodeSheet, NoSymbolsPrintNothing) {
  geneva(0);
  exchange::EncodeStart(QString());
  // Even a run with nothing to print is ended, so endRun can be counted on.
  EXPECT_EQ(log_, QStringList{"end"});
  for (const auto& page : symbolCorners()) EXPECT_TRUE(page.empty());
  EXPECT_EQ(forms::pageGlobals().gBarcodePage, 0);
}

TEST_F(BarcodeSheet, ASymbolTheEncoderRefusesEndsTheGenevaRun) {
  geneva(1);
  forms::pageGlobals().gBarcodeSymbolCount = 3;  // more than the data holds: chunk 2 is empty
  // The answer is queued before the run, because the message box is asked for inside EncodeStart.
  dialogs().msgBoxAnswers.push_back(1);
  exchange::EncodeStart(QString());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes.front().text.startsWith(QLatin1String("Fehler in Verabeitung, Code: ")))
      << dialogs().msgBoxes.front().text.toStdString();
  const auto corners = symbolCorners();
  ASSERT_EQ(corners.size(), 1u);
  EXPECT_EQ(corners[0].size(), 1u) << "the first symbol stays, no further one is tried";
  EXPECT_EQ(forms::pageGlobals().gBarcodePage, 0);
}

// A failure is shown once in the run: when the symbols are counted, the sheet prints those
// encoded before it and says nothing more; the page knows that its symbols are not all there.
TEST_F(BarcodeSheet, AFailureFoundWhenCountingIsNotShownAgainWhenTheSheetPrints) {
  geneva(3);
  int calls = 0;
  exchange::setSymbolEncoder([&calls](exchange::Pdf417Symbol& symbol, const QByteArray& data, const exchange::Pdf417Settings& settings) {
    // Only the third call fails, and it falls into the counting. If the sheet encoded everything
    // anew, calls 4 to 6 would succeed and print three symbols on two sheets; the two corners
    // expected below show that the result of the count is kept.
    return ++calls == 3 ? ZINT_ERROR_TOO_LONG : symbol.encode(data, settings);
  });
  forms::pageGlobals().gBarcodeFile = exchange::fnCreatePDF(0);
  dialogs().msgBoxAnswers = {1};
  EXPECT_EQ(exchange::AnzahlBarcodes(), 2);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, QStringLiteral("Fehler in Verabeitung, Code: %1").arg(ZINT_ERROR_TOO_LONG));
  EXPECT_TRUE(forms::printRun().barcodeFailed);
  // Returns false although nothing fails in this call, because the run already carries the failure
  // from the count.
  EXPECT_FALSE(exchange::EncodeStart(forms::pageGlobals().gBarcodeFile));
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
  const auto corners = symbolCorners();
  ASSERT_EQ(corners.size(), 1u);
  EXPECT_EQ(corners[0].size(), 2u);
}

// An error raised while the sheet prints (the encoder, a continuation sheet) is shown with
// "EncodeStart" as its procedure, and the run is over.
TEST_F(BarcodeSheet, AnErrorRaisedWhileTheSheetPrintsNamesEncodeStart) {
  geneva(3);
  int calls = 0;
  exchange::setSymbolEncoder([&calls](exchange::Pdf417Symbol& symbol, const QByteArray& data, const exchange::Pdf417Settings& settings) {
    // The first symbol is encoded normally; the throw comes with the second, in the middle of the
    // sheet.
    if (++calls == 2) throw core::Error(7, QStringLiteral("Nicht genügend Speicher"));
    return symbol.encode(data, settings);
  });
  dialogs().msgBoxAnswers = {1};
  EXPECT_FALSE(exchange::EncodeStart(QString()));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  // The text is put together from the error number, its message and the procedure that caught it.
  EXPECT_EQ(dialogs().msgBoxes[0].text, QStringLiteral("7 Nicht genügend Speicher in Prozedur: EncodeStart"));
  EXPECT_TRUE(forms::printRun().barcodeFailed);
  // endRun is reached on the error path as well.
  EXPECT_EQ(log_.back(), QStringLiteral("end"));
  EXPECT_EQ(forms::pageGlobals().gBarcodePage, 0);
}

// The content writer's error when the symbols are counted is shown with "AnzahlBarcodes".
TEST_F(BarcodeSheet, TheContentWritersErrorIsShownWhenTheSymbolsAreCounted) {
  // gBarcodeFile is not set in this test, so counting has to call the layer's writer first and
  // meets its error.
  struct FailingWriter final : core::CantonLayer {
    QString WriteBarcodeXml(bool) override { throw core::Error(75, QStringLiteral("Pfad-/Dateizugriffsfehler")); }
  };
  core::setCantonLayer(std::make_unique<FailingWriter>());
  dialogs().msgBoxAnswers = {1};
  EXPECT_EQ(exchange::AnzahlBarcodes(), 0);
  // Takes the local layer out again so that it does not stay installed after the test.
  core::setCantonLayer(nullptr);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, QStringLiteral("75 Pfad-/Dateizugriffsfehler in Prozedur: AnzahlBarcodes"));
  EXPECT_TRUE(forms::printRun().barcodeFailed);
}

TEST_F(BarcodeSheet, TheOffsetMovesTheFirstSymbolDown) {
  geneva(2);
  forms::pageGlobals().gSymbolOffset = 1;
  exchange::EncodeStart(QString());
  const auto corners = symbolCorners();
  ASSERT_EQ(corners.size(), 2u);
  // An offset of one leaves the place at 43 free. The first symbol takes the second place, which
  // fills the sheet, and the second symbol moves to a new one.
  EXPECT_EQ(corners[0], (std::vector<QPointF>{{20.7, 110}}));
  EXPECT_EQ(corners[1], (std::vector<QPointF>{{20.7, 43}}));
}

TEST_F(BarcodeSheet, ValaisPlacesAMacroSeriesSideBySide) {
  core::gProjekt().setKanton(QStringLiteral("VS"));
  forms::pageGlobals().gBarcodeData = records(2);  // 1600 bytes and CR LF: three segments
  const QString file = exchange::fnCreatePDF(0);
  forms::pageGlobals().gBarcodeFile = file;
  // The segments hold 800, 800 and 2 bytes: the line end alone is enough to need a third symbol.
  EXPECT_EQ(exchange::AnzahlBarcodes(), 3);
  exchange::EncodeStart(file);
  // Unlike Geneva, the page is opened before its form is loaded, and no picture is set.
  const QStringList steps{"foot", "sheet 1", "open B1A B1A", "load B1A B1 A---", "draw", "head", "end"};
  EXPECT_EQ(log_, steps);
  const auto corners = symbolCorners();
  ASSERT_EQ(corners.size(), 2u);
  // Both symbols share the height 145 and differ only in their left edge.
  EXPECT_EQ(corners[0], (std::vector<QPointF>{{10, 145}, {110, 145}}));
  EXPECT_EQ(corners[1], (std::vector<QPointF>{{10, 145}}));
}

TEST_F(BarcodeSheet, ABlankFileNameEndsAMacroRunSilently) {
  core::gProjekt().setKanton(QStringLiteral("VS"));
  // Spaces count as blank, and that is not an error; a name whose file is missing does bring up a
  // message.
  exchange::EncodeStart(QStringLiteral("  "));
  EXPECT_EQ(log_, QStringList{"end"});
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(BarcodeSheet, CantonsWithoutARowUseTheFallbackPlacesOnOneSheet) {
  core::gProjekt().setKanton(QStringLiteral("GL"));
  forms::pageGlobals().gBarcodeData = QByteArray(300, 'g');
  exchange::EncodeStart(exchange::fnCreatePDF(0));
  const auto corners = symbolCorners();
  ASSERT_EQ(corners.size(), 1u);
  ASSERT_EQ(corners[0].size(), 1u);
  EXPECT_EQ(corners[0][0], QPointF(5, 120));
}

TEST_F(BarcodeSheet, GenevaCountsThePlannedSymbolsOnceTheWriterHasRun) {
  geneva(4);
  // The name stands for a writer that has already run. No such file is created here, and the count
  // comes from the planned number.
  forms::pageGlobals().gBarcodeFile = QStringLiteral("barcode.fisk");
  EXPECT_EQ(exchange::AnzahlBarcodes(), 4);
}

// After a macro series the next symbols are placed behind it: the count rounded up to even,
// plus one, for up to ten symbols; a longer series leaves the offset alone.
TEST_F(BarcodeSheet, AMacroSeriesSetsThePlacementOffsetFromItsCount) {
  core::gProjekt().setKanton(QStringLiteral("GL"));
  // Three symbols round up to 4 and give 5, nine round up to 10 and give 11. Eleven is past the
  // limit, so the 7 set before the run remains.
  const struct {
    int symbols;
    int offset;
  } cases[] = {{1, 3}, {2, 3}, {3, 5}, {4, 5}, {9, 11}, {10, 11}, {11, 7}};
  for (const auto& c : cases) {
    forms::PageGlobals& g = forms::pageGlobals();
    // The data and the file's CR LF fill exactly this many 800-byte segments.
    g.gBarcodeData = QByteArray(c.symbols * exchange::kChunkBytes - 2, 'm');
    // Set again in each pass, as the run before has changed it. None of the other rows expects 7,
    // so an untouched offset can be told apart.
    g.gSymbolOffset = 7;
    // Writes the data, so it has to come after it is set. For one symbol, 798 bytes and the line
    // end make 800; one byte more would start a second segment.
    const QString file = exchange::fnCreatePDF(0);
    g.gBarcodeFile = file;
    EXPECT_EQ(exchange::AnzahlBarcodes(), c.symbols);
    EXPECT_TRUE(exchange::EncodeStart(file));
    EXPECT_EQ(g.gSymbolOffset, c.offset) << c.symbols << " symbols";
    EXPECT_EQ(g.gBarcodePage, 0);
  }
}

TEST_F(BarcodeSheet, AMacroSourceThatCannotBeReadOrEncodedIsShown) {
  core::gProjekt().setKanton(QStringLiteral("GR"));
  // One answer for each of the two messages, the missing file and the refused symbol.
  dialogs().msgBoxAnswers = {1, 1};
  EXPECT_FALSE(exchange::EncodeStart(platform::tempDir() + QStringLiteral("/missing.fisk")));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, QStringLiteral("Fehler in Verabeitung, Code: 2"));

  exchange::setSymbolEncoder([](exchange::Pdf417Symbol&, const QByteArray&, const exchange::Pdf417Settings&) {
    return ZINT_ERROR_TOO_LONG;
  });
  forms::pageGlobals().gBarcodeData = QByteArrayLiteral("data");
  EXPECT_FALSE(exchange::EncodeStart(exchange::fnCreatePDF(0)));
  ASSERT_EQ(dialogs().msgBoxes.size(), 2u);
  // A refused symbol in a macro series is reported with its code first and the procedure last, not
  // with the "Fehler in Verabeitung" text that Geneva shows.
  EXPECT_TRUE(dialogs().msgBoxes[1].text.startsWith(QString::number(ZINT_ERROR_TOO_LONG) + QLatin1Char(' ')));
  EXPECT_TRUE(dialogs().msgBoxes[1].text.endsWith(QStringLiteral(" in Prozedur: EncodeStart")));
}

TEST_F(BarcodeSheet, EmptyMacroDataStillMakeASourceFileWithItsLineEnd) {
  core::gProjekt().setKanton(QStringLiteral("GR"));
  forms::pageGlobals().gBarcodeData.clear();
  const QString file = exchange::fnCreatePDF(0);
  QFile source(file);
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  // The line end is added whatever the data, so the file is never empty.
  EXPECT_EQ(source.readAll(), QByteArrayLiteral("\r\n"));
}

TEST_F(BarcodeSheet, AHeldSourceFileSendsTheDataToTheNextNameWhichIsCached) {
  struct Writer final : core::CantonLayer {
    QString WriteBarcodeXml(bool) override { return exchange::fnCreatePDF(0); }
  };
  core::gProjekt().setKanton(QStringLiteral("GR"));
  core::setCantonLayer(std::make_unique<Writer>());
  // A directory of that name cannot be opened as a file, which stands in for a file held by
  // another program.
  ASSERT_TRUE(QDir(platform::tempDir()).mkdir(QStringLiteral("barcode.fisk")));
  forms::pageGlobals().gBarcodeData = QByteArrayLiteral("held");
  // The file name is still empty, so counting runs the writer and keeps the path it returns in
  // gBarcodeFile.
  EXPECT_EQ(exchange::AnzahlBarcodes(), 1);
  EXPECT_EQ(forms::pageGlobals().gBarcodeFile, platform::tempDir() + QStringLiteral("/barcode1.fisk"));
  core::setCantonLayer(nullptr);
  // TearDown removes files only, and a directory left behind would push later tests to the next
  // name.
  QDir(platform::tempDir()).rmdir(QStringLiteral("barcode.fisk"));
}

}  // namespace
