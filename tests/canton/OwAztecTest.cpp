// The Obwalden barcode content on arrays and texts of the test: the value records and their
// formatting, the form blocks, the head and personal records, the final text with its prefix
// and the chunks of the symbols; the bytes of the compressed part as the symbols carry them.
#include "canton/ow/OwAztec.h"

#include "core/Projekt.h"
#include "core/ValueStore.h"
#include "exchange/AztecContent.h"
#include "exchange/Compression.h"
#include "tests/canton/RecordItems.h"
#include "tests/support/CoreFixture.h"

#include <gtest/gtest.h>

namespace {

using canton::ow::AztecRecords;

using namespace canton_testing::page_rows;

// The content functions take the arrays as an argument, so the tests fill this local copy and need
// no open sheet. It is emptied before each test, since one leftover value would add a record to
// the expected text.
class OwAztec : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    core::gProjekt().setYear(2015);
    arrays.clear();
  }
  core::ValueArrays arrays = core::ValueStore().pages;
};

// Builds the expected record: a number, the three-digit field, a second number, the type letter
// and the value, each closed by a semicolon, then the end mark and a line break. The value is
// filled in last, so a percent sign in it cannot be taken for a placeholder.
QString record(int first, const char* field, int second, char type, const char* value) {
  return QStringLiteral("<WB>%1;%2;%3;%4;%5;<WE>\r\n").arg(first).arg(QLatin1String(field)).arg(second).arg(QLatin1Char(type)).arg(
      QString::fromUtf8(value));
}

TEST_F(OwAztec, ValuesAreWrittenByTheirType) {
  struct Case {
    char type;
    const char* value;
    bool exact;
    const char* written;  // nullptr: no record
  };
  const Case cases[] = {
      {'N', "1234.5", false, "1235"},     {'N', "-0.5", false, "-1"},        {'N', "1234.4", false, "1234"},
      {'N', "1234", false, "1234"},       {'N', "12.345", true, "12.345"},   {'N', "  ", false, nullptr},
      {'N', "", false, nullptr},          {'D', "03.04.2015", false, "20150403"}, {'D', "3.4.2015", false, "20150403"},
      {'D', "13.4.2015", false, "20150413"}, {'D', "kein Datum", false, "kein Datum"}, {'B', "ü", false, "1"},
      {'A', "Sarnen; Alpnach\r\nKerns", false, "Sarnen  Alpnach  Kerns"}, {'A', "Seeweg 4", false, "Seeweg 4"},
  };
  for (const Case& c : cases) {
    AztecRecords records;
    // The field number is passed as 38 but written as 038, padded to three digits.
    records.value(1, 38, 1, c.type, QString::fromUtf8(c.value), c.exact);
    EXPECT_EQ(records.text(), c.written ? record(1, "038", 1, c.type, c.written) : QString()) << c.type << " " << c.value;
  }
}

// The sign is turned and the amount rounded, so -12.6 becomes 13. The check for zero applies to
// the rounded amount: 0.4 rounds to 0 and writes no record, just like an empty field.
TEST_F(OwAztec, NegatedAmountsAreWholeAndZeroWritesNothing) {
  const std::pair<const char*, const char*> cases[] = {{"300", "-300"}, {"-12.6", "13"}, {"0", nullptr}, {"", nullptr}, {"0.4", nullptr}};
  for (const auto& [amount, written] : cases) {
    AztecRecords records;
    records.negated(2, 801, 2, QLatin1String(amount));
    EXPECT_EQ(records.text(), written ? record(2, "801", 2, 'N', written) : QString()) << amount;
  }
}

// The segment accounts without values leave no block; the two returns always carry their
// records 995 and 996.
TEST_F(OwAztec, AFormWithoutValuesLeavesNoTrace) {
  // Empty content must give an empty string, without the opening and closing marks of a form
  // block.
  EXPECT_EQ(canton::ow::AztecFormularSchreiben(QStringLiteral("089"), QStringLiteral("Spartenrechnung"),
                                               canton::ow::AztecInhalt089(arrays)),
            QString());
  const QString years = record(1, "995", 1, 'N', "2") + record(1, "996", 1, 'N', "360");
  EXPECT_EQ(canton::ow::AztecInhalt005(arrays), years);
  EXPECT_EQ(canton::ow::AztecInhalt007(arrays), years);
  const QString records = record(1, "010", 1, 'A', "X");
  // With at least one record the block is framed by a head line with the form's number and title
  // and by an end mark, and the records stand between them unchanged.
  EXPECT_EQ(canton::ow::AztecFormularSchreiben(QStringLiteral("089"), QStringLiteral("Spartenrechnung"), records),
            QStringLiteral("<FB>089;1;1;Spartenrechnung;<FD>\r\n") + records + QStringLiteral("<FE>\r\n"));
}

// The business year's days, 360 when none are kept.
TEST_F(OwAztec, TheYearRecordsCarryTheBusinessYearsDays) {
  arrays.VA(kA, 1) = QStringLiteral("Muster AG");
  EXPECT_EQ(canton::ow::AztecInhalt005(arrays),
            record(1, "010", 1, 'A', "Muster AG") + record(1, "995", 1, 'N', "2") + record(1, "996", 1, 'N', "360"));
  // The kept days replace the default of 360 in record 996. The same hidden field serves the
  // association's return, which is checked here.
  arrays.VD(kB, 152) = QStringLiteral("180");
  EXPECT_TRUE(canton::ow::AztecInhalt007(arrays).contains(record(1, "996", 1, 'N', "180")));
}

// A field of each kind of the lists lands in its record: columns, lines and index1 = column.
TEST_F(OwAztec, TheMainReturnsFieldsLandInTheirRecords) {
  struct Case {
    char kind;  // 'A' text, 'N' numeric, 'R' computed
    int page;
    int index;
    const char* value;
    QString written;
  };
  const Case cases[] = {
      {'A', kA, 32, "ü", record(1, "024", 1, 'B', "1")},
      {'A', kA, 40, "x", record(1, "875", 3, 'B', "1")},
      {'A', kA, 14, "1.2.2014", record(1, "052", 1, 'D', "20140201")},
      {'N', kB, 21, "300", record(1, "370", 1, 'N', "-300")},
      {'N', kB, 25, "12.5", record(1, "390", 1, 'N', "12.5")},
      {'N', kC, 11, "0.75", record(1, "610", 2, 'N', "0.75")},
      {'N', kC, 9, "5", record(1, "617", 2, 'N', "5")},
      {'N', kC, 41, "7", record(1, "721", 3, 'N', "7")},
      {'N', kC, 23, "8", record(2, "721", 3, 'N', "8")},
      {'R', kC, 3, "9", record(1, "729", 2, 'N', "9")},
      {'N', kD, 12, "-4000", record(1, "803", 2, 'N', "4000")},
      {'R', kD, 2, "-1000", record(1, "819", 1, 'N', "1000")},
      {'A', kD, 15, "ü", record(1, "862", 2, 'B', "1")},
  };
  for (const Case& c : cases) {
    // Each case starts from empty arrays, so a record found in the text can come only from the
    // value set for that case.
    arrays.clear();
    (c.kind == 'A' ? arrays.VA : c.kind == 'N' ? arrays.VN : arrays.VR)(c.page, c.index) = QLatin1String(c.value);
    const QString text = canton::ow::AztecInhalt005(arrays);
    // A search is enough here, because records 995 and 996 are part of the text too.
    EXPECT_TRUE(text.contains(c.written)) << c.kind << c.page << "." << c.index << ": " << text.toStdString();
  }
}

// In the paired fields the odd index belongs to column 1 and the even one to column 2: VN(kB, 1)
// and VN(kB, 0) both write field 105, with 1 and 2 as second number. VN(kB, 40) and VN(kD, 13)
// turn the sign, so 5 is written as -5.
TEST_F(OwAztec, TheAssociationsColumnsTakeTheirIndices) {
  struct Case {
    char kind;
    int page;
    int index;
    QString written;
  };
  const Case cases[] = {
      {'N', kB, 1, record(1, "105", 1, 'N', "5")},  {'N', kB, 0, record(1, "105", 2, 'N', "5")},
      {'N', kB, 37, record(1, "252", 2, 'N', "5")}, {'N', kB, 36, record(2, "252", 2, 'N', "5")},
      {'N', kB, 40, record(1, "370", 2, 'N', "-5")}, {'N', kC, 0, record(1, "402", 1, 'N', "5")},
      {'N', kC, 3, record(2, "402", 2, 'N', "5")},  {'R', kC, 6, record(1, "744", 2, 'N', "5")},
      {'N', kD, 13, record(1, "807", 1, 'N', "-5")}, {'N', kD, 18, record(1, "841", 1, 'N', "5")},
      {'N', kD, 19, record(1, "841", 2, 'N', "5")},
  };
  for (const Case& c : cases) {
    arrays.clear();
    (c.kind == 'N' ? arrays.VN : arrays.VR)(c.page, c.index) = QStringLiteral("5");
    const QString text = canton::ow::AztecInhalt007(arrays);
    const QString years = record(1, "995", 1, 'N', "2") + record(1, "996", 1, 'N', "360");
    // The whole text is compared, which also proves that one filled cell writes exactly one record
    // and that the year records stand before it.
    EXPECT_EQ(text, years + c.written) << c.kind << c.page << "." << c.index << ": " << text.toStdString();
  }
}

TEST_F(OwAztec, TheSegmentAccountsWriteTheirOuterColumnsOnly) {
  // This value must leave no trace: the expected text below has no record 162. Its neighbour at
  // index 11 lands in 161 + 2 = 163.
  arrays.VN(kA, 10) = QStringLiteral("1");  // 161 + b only for b = 0 and 2: the middle column has none
  arrays.VN(kA, 11) = QStringLiteral("2");
  // The computed value keeps its three decimals instead of being rounded to a whole number.
  arrays.VR(kA, 34) = QStringLiteral("33.333");
  arrays.VN(kA, 49) = QStringLiteral("4");  // 244 + 1, line 2
  // Column by column: the middle column's records come before the last column's.
  EXPECT_EQ(canton::ow::AztecInhalt089(arrays), record(1, "191", 1, 'N', "33.333") + record(1, "245", 2, 'N', "4") +
                                                    record(1, "163", 1, 'N', "2"));
}

// Name, first name and place are cut to 30 characters, while the 40 characters of the street and
// the 34 of the postcode stay whole. The semicolon in the first name becomes a space before the
// cut: "Vor name" has 8 characters, so 22 of the 30 V remain. The birth date is trimmed and
// written as 20150403.
TEST_F(OwAztec, TheHeadAndPersonalRecordsCutNameFirstNameAndPlace) {
  canton::ow::AztecHead head;
  head.version = QStringLiteral("1");
  head.created = QDate(2015, 3, 2);
  head.canton = QStringLiteral("OW");
  head.taxPeriod = 2014;
  head.programVersion = QStringLiteral("21.0.1");
  head.pid = QStringLiteral("941");
  head.name = QString(35, QLatin1Char('N'));
  head.firstName = QStringLiteral("Vor;name") + QString(30, QLatin1Char('V'));
  head.birthDate = QStringLiteral(" 3.4.2015 ");
  head.street = QString(40, QLatin1Char('S'));
  head.postCode = QStringLiteral("6060-12345678901234567890123456789");
  head.place = QString(31, QLatin1Char('O'));
  EXPECT_EQ(canton::ow::AztecKopf(head),
            QStringLiteral("00<VB>1;1;20150302;5;OW;1;2014;;;Fiskaro 21.0.1;J;<VE>\r\n<HB>941;;") + QString(30, QLatin1Char('N')) +
                QStringLiteral(";Vor name") + QString(22, QLatin1Char('V')) + QStringLiteral(";20150403;") + head.street +
                QLatin1Char(';') + head.postCode + QLatin1Char(';') + QString(30, QLatin1Char('O')) + QStringLiteral(";<HE>\r\n"));
}

// The final text starts with ten digits ending in the length of the uncompressed text, here 14,
// followed by a 1. The PID fills the next 50 places, so the compressed part begins at position 11
// + 50 = 61 and runs up to the four characters of the end mark.
TEST_F(OwAztec, TheFinalTextCarriesLengthAndPidAndLosesTheStreamsLastTwoBytes) {
  const QString working = QStringLiteral("00<VB>1;<VE>\r\n");
  const QByteArray compressed = exchange::fnCompress(working, false);
  const QString longPid = QString(60, QLatin1Char('7'));
  const QString final = canton::ow::AztecSchluss(working, longPid, compressed);
  EXPECT_EQ(final.left(11), QStringLiteral("0500000014") + QLatin1Char('1'));
  EXPECT_EQ(final.mid(11, 50), QString(50, QLatin1Char('7')));
  EXPECT_TRUE(final.endsWith(QStringLiteral("<#E>")));
  // The characters are turned back into bytes before comparing, since the stream is binary and the
  // final text holds one character per byte. The expected bytes are the stream without its last
  // two.
  EXPECT_EQ(exchange::ansiBytes(final.mid(61).chopped(4)), compressed.chopped(2));
  // A short PID is trimmed and filled with spaces on the right to 50 places, which keeps the start
  // of the compressed part fixed; a longer one is cut, as above.
  EXPECT_EQ(canton::ow::AztecSchluss(working, QStringLiteral(" 94 "), compressed).mid(11, 50),
            QStringLiteral("94").leftJustified(50, QLatin1Char(' ')));
}

// A chunk holds at most 750 characters. A longer text is divided evenly, not filled up chunk by
// chunk: 1600 needs three chunks, 1600 / 3 gives 533, and the last one takes the remaining 534.
TEST_F(OwAztec, TheFinalTextIsCutIntoEvenChunksTheLastTakingTheRest) {
  const std::pair<int, std::vector<int>> cases[] = {{1, {1}}, {750, {750}}, {751, {375, 376}}, {1600, {533, 533, 534}}};
  for (const auto& [length, pieces] : cases) {
    QString final;
    // The running alphabet makes positions distinguishable: the second chunk of 533 characters
    // starts with another letter than the first, so swapped chunks would show in the joined text.
    for (int i = 0; i < length; ++i) final += QChar(u'a' + i % 26);
    const QStringList chunks = canton::ow::AztecChunks(final);
    // Has to stop the test on a mismatch, because the loop below uses the chunk's position as
    // index into pieces.
    ASSERT_EQ(chunks.size(), static_cast<qsizetype>(pieces.size())) << length;
    QString joined;
    for (qsizetype i = 0; i < chunks.size(); ++i) {
      // Each chunk carries its number, counted from 1, in front. This head is not part of the
      // chunk's length limit and is cut off again before joining.
      const QString head = QStringLiteral("<AZ%1>;").arg(i + 1);
      EXPECT_TRUE(chunks[i].startsWith(head)) << chunks[i].left(8).toStdString();
      EXPECT_EQ(chunks[i].size() - head.size(), pieces[static_cast<std::size_t>(i)]) << length << " chunk " << i + 1;
      joined += chunks[i].mid(head.size());
    }
    EXPECT_EQ(joined, final);
  }
}

// The number of sheets is the number of chunks divided by nine and rounded up; no chunks need no
// sheet. Chunks are fetched by a number counted from 1, and 0 or a number past the last gives an
// empty string.
TEST_F(OwAztec, NineChunksTakeOneSheetAndTenTwo) {
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {9, 1}, {10, 2}, {18, 2}, {19, 3}};
  for (const auto& [chunks, sheets] : cases) EXPECT_EQ(exchange::aztecSheets(chunks), sheets) << chunks;
  QStringList ten;
  for (int i = 1; i <= 10; ++i) ten << QString::number(i);
  exchange::setAztecChunks(ten);
  EXPECT_EQ(exchange::aztecContent().sheets, 2);
  EXPECT_EQ(exchange::aztecChunk(10), QStringLiteral("10"));
  EXPECT_EQ(exchange::aztecChunk(11), QString());
  EXPECT_EQ(exchange::aztecChunk(0), QString());
  // The chunks are kept by the exchange code and not by the fixture, so they are emptied here to
  // leave nothing for a later test.
  exchange::setAztecChunks({});
}

// Every byte of the compressed stream comes back from its character as the symbol's byte.
TEST_F(OwAztec, EveryByteValueRoundTripsThroughTheSymbolsText) {
  QByteArray bytes;
  // Covers the zero byte and the upper half as well. The size check on the text shows that the
  // zero byte does not end it early and that no byte takes two characters.
  for (int b = 0; b < 256; ++b) bytes.append(static_cast<char>(b));
  const QString text = exchange::aztecText(bytes);
  EXPECT_EQ(text.size(), 256);
  EXPECT_EQ(exchange::ansiBytes(text), bytes);
}

}  // namespace
