// The Solothurn barcode records on a fixture source: the exact return and taxpayer lines,
// the form blocks, the master-data block and the packed prefix with its zlib stream.
#include "canton/so/SoBarcodeRecords.h"
#include "exchange/Compression.h"
#include "tests/canton/BarcodeRecordText.h"
#include "tests/canton/FileBytes.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using canton::so::SoBarcodePage;
using canton::so::SoBarcodeSource;
using canton_tests::barcodeLines;

// The shared starting data of the tests below, with no pages. Tests change single parts of it, and
// the date test does so by index, so the order of the master entries is part of the contract:
// GeburtsDSt has to stay at index 5.
SoBarcodeSource fixture() {
  SoBarcodeSource s;
  s.created = QDate(2015, 3, 15);
  s.canton = QStringLiteral("SO");
  s.taxPeriod = 2014;
  s.returnGui = QStringLiteral("{R-1}");
  s.clientGui = QStringLiteral("{C-1}");
  s.master = {{QStringLiteral("Modified"), QStringLiteral("2015-03-01 10:00")},
              {QStringLiteral("RegisterNr"), QStringLiteral("12/345 ")},
              {QStringLiteral("AHVNrSt"), QStringLiteral("756.1234")},
              {QStringLiteral("NameSt"), QStringLiteral("Weissenbühl Holding AG Solothurn Grenchen")},
              {QStringLiteral("VornameSt"), QString()},
              {QStringLiteral("GeburtsDSt"), QDate(1970, 2, 1)},
              {QStringLiteral("Strasse"), QStringLiteral("Muster; Partner AG\r\nHof")},
              {QStringLiteral("PLZ"), core::Currency::fromInt(4500)},
              {QStringLiteral("Ort"), QStringLiteral("Solothurn")}};
  return s;
}

TEST(SoBarcodeRecords, ReturnAndTaxpayerLinesAreExact) {
  const QStringList out = barcodeLines(canton::so::SoBarcodeText(fixture()));
  // The creation date goes out as yyyyMMdd with its separators gone, while Modified is text in the
  // source and is copied as it stands, separators included.
  EXPECT_EQ(out.at(0), QStringLiteral("<VB>1;1;20150315;5;SO;1;2014;USR;A;{R-1};2015-03-01 10:00;<VE>"));
  // The semicolon and the blank after it give two blanks in "Muster  Partner", and CR and LF give
  // two more before "Hof". A semicolon left inside a value would split one field into two. The
  // null VornameSt still takes its place as an empty field between two semicolons, so the date of
  // birth keeps its position.
  EXPECT_EQ(out.at(1), QStringLiteral("<HB>12345;756.1234;Weissenbühl Holding AG Solothu;;19700201;"
                                      "Muster  Partner AG  Hof;4500;Solothurn;{C-1};<HE>"))
      << "register number without \"/\" and trimmed, the name cut to 30, separators in values as blanks";
}

TEST(SoBarcodeRecords, TheDateOfBirthIsADateOrNothing) {
  // A real date and both text notations end in the same eight digits. Text that is no date, an
  // empty string and an empty variant leave the field blank instead of passing the input on.
  const struct {
    core::Variant value;
    const char* expected;
  } cases[] = {{QDate(1970, 2, 1), "19700201"}, {QStringLiteral("01.02.1970"), "19700201"},
               {QStringLiteral("1970-02-01"), "19700201"}, {QStringLiteral("kein Datum"), ""},
               {QString(), ""}, {core::Variant(), ""}};
  for (const auto& c : cases) {
    SoBarcodeSource s = fixture();
    s.master[5].second = c.value;
    // Fields count from zero and the first one carries the <HB> mark: number, AHV number, name,
    // first name, then the date of birth as field 4.
    EXPECT_EQ(barcodeLines(canton::so::SoBarcodeText(s)).at(1).section(QLatin1Char(';'), 4, 4), QLatin1String(c.expected));
  }
}

TEST(SoBarcodeRecords, OneBlockPerSheetAndTheEndMarkAfterTheBlocks) {
  SoBarcodeSource s = fixture();
  // Two pages in a row with the same form name share one <FB> to <FE> block and give one <WB> line
  // each; the change to GHS closes the first block and opens the next.
  s.pages = {{QStringLiteral("E01"), QStringLiteral("AB--"), QStringLiteral("A0¦1;2¦")},
             {QStringLiteral("E01"), QStringLiteral("AB--"), QStringLiteral("B0¦")},
             {QStringLiteral("GHS"), QStringLiteral("ABCD"), QStringLiteral("G¦")}};
  const QStringList out = barcodeLines(canton::so::SoBarcodeText(s));
  // Skips the <VB> and <HB> lines. The semicolon in "A0¦1;2¦" survives here, although the same
  // character in a master value becomes a blank.
  const QStringList blocks = out.mid(2, 9);
  EXPECT_EQ(blocks, QStringList({QStringLiteral("<FB>E01;AB--;<FD>"), QStringLiteral("<WB>A0¦1;2¦;<WE>"),
                                 QStringLiteral("<WB>B0¦;<WE>"), QStringLiteral("<FE>"), QStringLiteral("<FB>GHS;ABCD;<FD>"),
                                 QStringLiteral("<WB>G¦;<WE>"), QStringLiteral("<FE>"), QStringLiteral("<AE>"),
                                 QStringLiteral("<SB>Stammdaten;<SD>")}))
      << "page strings go as stored";
}

TEST(SoBarcodeRecords, TheMasterDataBlockLeavesOutExcludedKeysAndEmptyValues) {
  SoBarcodeSource s = fixture();
  // Ten entries go in and five lines come out. GUI, colAChanged and VollwaiseEG have values and
  // are still dropped by their key; Ort and Land are dropped because they are empty. Holding
  // stays, since false counts as a value.
  s.master = {{QStringLiteral("NameSt"), QStringLiteral("Aarefeld; AG")},
              {QStringLiteral("GUI"), QStringLiteral("{X}")},
              {QStringLiteral("colAChanged"), true},
              {QStringLiteral("VollwaiseEG"), QStringLiteral("1")},
              {QStringLiteral("Ort"), QString()},
              {QStringLiteral("Land"), core::Variant()},
              {QStringLiteral("Mitarbeit"), true},
              {QStringLiteral("Holding"), false},
              {QStringLiteral("Kapital"), core::Currency::parse(QStringLiteral("100000.50")).value()},
              {QStringLiteral("Gruendung"), QDate(1999, 7, 1)}};
  const QStringList out = barcodeLines(canton::so::SoBarcodeText(s));
  const qsizetype start = out.indexOf(QStringLiteral("<SB>Stammdaten;<SD>"));
  // A missing head would give -1, and mid(start + 1) would then compare the whole text from its
  // first line.
  ASSERT_GE(start, 0);
  // Values are written differently from the records above: a date as 01.07.1999 and not 19990701,
  // an amount without its trailing zero, a boolean as True or False.
  EXPECT_EQ(out.mid(start + 1),
            QStringList({QStringLiteral("<WB>NameSt;Aarefeld  AG;<WE>"), QStringLiteral("<WB>Mitarbeit;True;<WE>"),
                         QStringLiteral("<WB>Holding;False;<WE>"), QStringLiteral("<WB>Kapital;100000.5;<WE>"),
                         QStringLiteral("<WB>Gruendung;01.07.1999;<WE>"), QStringLiteral("<SE>")}));
}

TEST(SoBarcodeRecords, ThePrefixCountsTheCharactersAndTheRestInflatesToTheText) {
  SoBarcodeSource s = fixture();
  s.pages = {{QStringLiteral("E01"), QStringLiteral("A---"), QString(12000, QLatin1Char('x'))}};
  const QString text = canton::so::SoBarcodeText(s);
  const QByteArray packed = canton::so::SoBarcodePacked(text, QStringLiteral("J"));
  // Two digits, the kind letter, seven digits of length and the version make 11 characters. The
  // length is that of the text before compression, padded with zeros on the left.
  EXPECT_EQ(packed.left(11), QStringLiteral("05J%1").arg(text.size(), 7, 10, QLatin1Char('0')).toLatin1() + '1');
  // Latin-1 can stand in for Windows-1252 here because the two agree on the characters in this
  // text, such as ü. They differ between 0x80 and 0x9F, so a euro sign in the fixture would break
  // the comparison.
  EXPECT_EQ(canton_tests::inflateZlib(packed.mid(11)), text.toLatin1()) << "Windows-1252 bytes of the text, byte for byte";
}

}  // namespace
