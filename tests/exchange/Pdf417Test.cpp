// The PDF417 symbols of the barcode sheet, read back by a real barcode reader, and their fit on
// the sheet of every canton.
#include "exchange/BarcodeChunks.h"
#include "exchange/BarcodeSheet.h"
#include "exchange/Pdf417Symbol.h"
#include "tests/exchange/ExchangeFixture.h"

#include "core/Projekt.h"
#include "tests/support/DruckerStub.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// The same seed gives the same bytes on each run, so a failure can be repeated. The values run
// from 0 to 255, zero bytes included, which makes the symbols carry true binary data rather than
// text.
QByteArray randomBytes(int size, quint32 seed) {
  QRandomGenerator generator(seed);
  QByteArray bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(generator.bounded(256));
  return bytes;
}

class Pdf417 : public exchange_testing::ExchangeFixture {};

TEST_F(Pdf417, EachGenevaSymbolDecodesToItsChunkAtLevel6) {
  // Two full chunks and 123 bytes more, so that the third symbol holds a short remainder. Chunks
  // are numbered from 1.
  const QByteArray data = randomBytes(2 * exchange::kChunkBytes + 123, 7);
  for (int n = 1; n <= 3; ++n) {
    const QByteArray chunk = exchange::chunk(data, n);
    exchange::Pdf417Symbol symbol;
    // Zint's warnings rank below ZINT_ERROR, so a symbol encoded with a warning still counts. The
    // two zeros and the empty id make it a plain symbol, which the reader must not take for part
    // of a sequence.
    ASSERT_LT(symbol.encode(chunk, {6, 20, 0, 0, {}}), ZINT_ERROR) << symbol.error().toStdString();
    EXPECT_EQ(symbol.columns(), 20);
    const auto results = exchange_testing::readSymbols(exchange_testing::pictureOf(symbol), ZXing::BarcodeFormat::PDF417);
    // Has to stop the test, because front() on an empty result is undefined.
    ASSERT_EQ(results.size(), 1u) << "chunk " << n;
    EXPECT_EQ(exchange_testing::bytesOf(results.front()), chunk) << "chunk " << n;
    EXPECT_EQ(results.front().ecLevel(), "6");
    EXPECT_FALSE(results.front().isPartOfSequence());
  }
}

TEST_F(Pdf417, AMacroSeriesDecodesToNumberedSegmentsOfOneFile) {
  // The line break at the end belongs to the data: 2102 bytes go in, and the joined segments must
  // give back all of them.
  const QByteArray data = randomBytes(2100, 11) + QByteArrayLiteral("\r\n");
  const std::vector<QByteArray> parts = exchange::segments(data);
  // The loop below indexes three parts, so any other number must end the test here.
  ASSERT_EQ(parts.size(), 3u);
  const QByteArray id = exchange::macroFileId(data);
  QByteArray joined;
  for (int k = 0; k < 3; ++k) {
    exchange::Pdf417Symbol symbol;
    // The encoder counts segments from 1, while the reader reports sequenceIndex from 0. The id is
    // the same for all three, which is what ties the symbols to one file.
    ASSERT_LT(symbol.encode(parts[static_cast<std::size_t>(k)], {5, 0, k + 1, 3, id}), ZINT_ERROR) << symbol.error().toStdString();
    const auto results = exchange_testing::readSymbols(exchange_testing::pictureOf(symbol), ZXing::BarcodeFormat::PDF417);
    ASSERT_EQ(results.size(), 1u) << "segment " << k;
    const ZXing::Result& result = results.front();
    EXPECT_EQ(result.sequenceIndex(), k);
    EXPECT_EQ(result.sequenceSize(), 3);
    EXPECT_EQ(result.sequenceId(), id.toStdString());
    EXPECT_EQ(result.ecLevel(), "5");
    joined += exchange_testing::bytesOf(result);
  }
  EXPECT_EQ(joined, data);
}

TEST_F(Pdf417, AFullGenevaChunkFitsTheSheetAndItsPitch) {
  exchange::Pdf417Symbol symbol;
  ASSERT_LT(symbol.encode(randomBytes(exchange::kChunkBytes, 3), {6, 20, 0, 0, {}}), ZINT_ERROR);
  // The symbol starts 20.7 mm from the left and must end within the 200 mm of printable width.
  EXPECT_LE(20.7 + symbol.widthMm(137.7), 200.0);
  EXPECT_LT(symbol.heightMm(131.6), 67.0);
  // A PDF417 row has 17 modules for each data column, start pattern and row indicator, and 18 for
  // the stop pattern. With 20 data columns that is 17 * 24 + 1 = 409 modules, or 103.886 mm at 100
  // percent.
  EXPECT_NEAR(symbol.widthMm(100), (17 * 24 + 1) * exchange::kModuleMm, 1e-6) << "a module is 0.254 mm";
  EXPECT_NEAR(symbol.heightMm(100), symbol.rows() * 3 * exchange::kModuleMm, 1e-6) << "a row is 3 modules high";
}

// For every row of the layout table, the room of its places on an A4 sheet with 5 mm margins
// (200 x 287 mm printable): the column's width, and the height to the next symbol less the
// clear band between stacked symbols, or to the end.
TEST_F(Pdf417, AFullMacroSegmentFitsItsPlaceInEveryCanton) {
  // Width and height are the room in millimetres. The two percentages are the scale at which the
  // symbol is measured against that room.
  struct Row {
    const char* canton;
    bool natural;
    bool subAnnual;
    double width;
    double height;
    double widthPercent;
    double heightPercent;
  };
  // Rows that do not subtract the gap, such as SH with 132 and VS with 142, give the height down
  // to the end of the sheet instead of to a next symbol.
  constexpr double kGap = exchange::kStackedSymbolGapMm;
  const Row rows[] = {
      {"BE", false, false, 149.3, 70 - kGap, 137.7, 131.6}, {"BS", false, false, 149.3, 55 - kGap, 137.7, 131.6},
      {"GR", false, false, 90, 60 - kGap, 105, 145},        {"SG", false, false, 90, 60 - kGap, 105, 145},
      {"SH", false, false, 90, 132, 105, 145},       {"GR", true, false, 97, 50 - kGap, 100, 100},
      {"SH", true, false, 149.3, 60 - kGap, 137.7, 131.6},  {"LU", false, false, 149.3, 60 - kGap, 137.7, 131.6},
      {"ZH", false, false, 180, 40 - kGap, 149, 131.6},     {"ZH", false, true, 149.3, 60 - kGap, 137.7, 131.6},
      {"FL", false, false, 149.3, 52, 137.7, 131.6}, {"SO", false, false, 156.4, 60 - kGap, 137.7, 131.6},
      {"GE", false, false, 179.3, 67 - kGap, 137.7, 131.6}, {"GE", true, false, 179.3, 82 - kGap, 137.7, 131.6},
      {"VD", false, false, 159, 76 - kGap, 114, 41},        {"AG", false, false, 86, 50 - kGap, 100, 100},
      {"TG", false, false, 86, 50 - kGap, 100, 100},        {"VS", false, false, 90, 142, 105, 145},
      {"ZG", false, false, 88, 50 - kGap, 100, 100},        {"NE", false, false, 149.3, 57 - kGap, 140.7, 125.6},
      {"SZ", false, false, 190, 67 - kGap, 165.7, 158.6},
  };
  testing_support::installDruckerStub();
  // One segment of full size serves all rows, since a shorter one would need less room and prove
  // less.
  const QByteArray segment = randomBytes(exchange::kChunkBytes, 5);
  const QByteArray id = exchange::macroFileId(segment);
  for (const Row& row : rows) {
    core::Projekt& p = core::gProjekt();
    p.setKanton(QString::fromLatin1(row.canton));
    // The sub-annual ZH row also needs "N", although its natural flag is false. All three project
    // fields are set in each round, so nothing is carried over from the row before.
    p.NatJur = row.natural || row.subAnnual ? QStringLiteral("N") : QStringLiteral("J");
    p.Unterj = row.subAnnual;
    // The call gets neither the canton nor the size of the place, so the project must be set up
    // first.
    const int columns = exchange::macroColumns(segment, id);
    ASSERT_GT(columns, 0) << row.canton;
    exchange::Pdf417Symbol symbol;
    // Encoded as segment 1 of 2, so that the macro details take up their share of the symbol as
    // they do in a real series.
    ASSERT_LT(symbol.encode(segment, {5, columns, 1, 2, id}), ZINT_ERROR) << row.canton;
    EXPECT_LE(symbol.widthMm(row.widthPercent), row.width) << row.canton << " " << columns << " columns";
    EXPECT_LE(symbol.heightMm(row.heightPercent), row.height) << row.canton << " " << columns << " columns";
  }
}

}  // namespace
