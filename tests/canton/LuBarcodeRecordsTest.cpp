// The Lucerne barcode records on a fixture source: the whole text of a return with pages and
// schedules, the cut and blanked values, the packed prefix and its zlib stream.
#include "canton/lu/LuBarcodeRecords.h"

#include "exchange/Compression.h"
#include "tests/canton/BarcodeRecordText.h"
#include "tests/canton/FileBytes.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using canton::lu::LuBarcodeSchedule;
using canton::lu::LuBarcodeSource;
using canton_tests::barcodeLines;

// Builds a source in which most values carry one special case of the text format, so that a single
// expected text covers them. A changed value here has to be followed in the exact lines of the
// first test.
LuBarcodeSource fixture() {
  LuBarcodeSource s;
  s.created = QDate(2015, 3, 15);
  s.canton = QStringLiteral("LU");
  s.taxPeriod = 2014;
  s.returnGui = QStringLiteral("{R-6}");
  s.clientGui = QStringLiteral("{C-6}");
  s.printPlace = QStringLiteral("Luzern");
  s.printDate = QStringLiteral("15.03.2015");
  // The values differ in type on purpose: texts, a date, a currency amount, a bool and an empty
  // variant. VornameSt and Land are empty, and GUI, colAChanged and RollstuhlEG have values but
  // still may not appear in the master-data block.
  s.master = {{QStringLiteral("Modified"), QStringLiteral("2015-03-01 10:00")},
              {QStringLiteral("PID"), QStringLiteral(" 123/456 789 ")},
              {QStringLiteral("AHVNrSt"), QStringLiteral("756.1234")},
              {QStringLiteral("NameSt"), QStringLiteral("Reusstal; Präzision AG Unterbach-Seeweiler")},
              {QStringLiteral("VornameSt"), QString()},
              {QStringLiteral("GeburtsDSt"), QDate(1970, 2, 1)},
              {QStringLiteral("Strasse"), QStringLiteral("Seestrasse 1;\r\nHof")},
              {QStringLiteral("PLZ"), core::Currency::fromInt(6000)},
              {QStringLiteral("Ort"), QStringLiteral("Luzern")},
              {QStringLiteral("GUI"), QStringLiteral("{X}")},
              {QStringLiteral("colAChanged"), true},
              {QStringLiteral("RollstuhlEG"), QStringLiteral("1")},
              {QStringLiteral("Land"), core::Variant()},
              {QStringLiteral("Bemerkung"), QStringLiteral("a;b\r\nc")}};
  // The two GHS rows follow each other and share one <FB> block with two <WB> lines; D3L opens a
  // block of its own.
  s.pages = {{QStringLiteral("GHS"), QStringLiteral("ABCD"), QStringLiteral("A0¦1;2¦")},
             {QStringLiteral("GHS"), QStringLiteral("ABCD"), QStringLiteral("B0¦")},
             {QStringLiteral("D3L"), QStringLiteral("AB--"), QStringLiteral("D0¦")}};
  // The second schedule has a row count of 0 and is left out entirely. The tabs in the others show
  // the change to the character of code 255.
  s.schedules = {{QStringLiteral("GHSGHAVA017"), QStringLiteral("2¦¦Zeile 1\tx¦Zeile 2\ty¦"), QStringLiteral("1¦4¦¦A017¦"),
                  true, QStringLiteral("-1"), QStringLiteral("E 01.03.2015")},
                 {QStringLiteral("GHSGHBVA005"), QStringLiteral("0¦¦"), QStringLiteral("1¦3¦¦"), false, QString(), QString()},
                 {QStringLiteral("KLSKLCVN080"), QStringLiteral("1¦¦A\tB¦"), QStringLiteral("3¦6¦"), false, QStringLiteral("0"),
                  QString()}};
  return s;
}

TEST(LuBarcodeRecords, TheTextOfAReturnIsExact) {
  const QString y = QString(QChar(0xFF));
  // The same value can look different in the two blocks. The birth date is 19700201 in <HB> and
  // 01.02.1970 in the master data, and the identifier loses its slash and blanks only in <HB>.
  // Carriage return and line feed become one blank each, so "1;\r\nHof" has three blanks in <HB>,
  // where the semicolon turns blank too, and two after the kept semicolon in the master data.
  EXPECT_EQ(barcodeLines(canton::lu::LuBarcodeText(fixture())),
            QStringList({
                QStringLiteral("<VB>2;1;20150315;5;LU;1;2014;USR;A;{R-6};2015-03-01 10:00;<VE>"),
                QStringLiteral("<HB>123456789;756.1234;Reusstal  Präzision AG Unterba;;19700201;Seestrasse 1   Hof;6000;"
                               "Luzern;Luzern;15.03.2015;{C-6};<HE>"),
                QStringLiteral("<FB>GHS;ABCD;<FD>"),
                QStringLiteral("<WB>A0¦1;2¦;<WE>"),
                QStringLiteral("<WB>B0¦;<WE>"),
                QStringLiteral("<FE>"),
                QStringLiteral("<FB>D3L;AB--;<FD>"),
                QStringLiteral("<WB>D0¦;<WE>"),
                QStringLiteral("<FE>"),
                QStringLiteral("<AB>GHSGHAVA017;1;4;2;<AD>"),
                QStringLiteral("<WB>2¦¦Zeile 1") + y + QStringLiteral("x¦Zeile 2") + y + QStringLiteral("y¦;True;-1;E 01.03.2015;<WE>"),
                QStringLiteral("<AE>"),
                QStringLiteral("<AB>KLSKLCVN080;0;6;1;<AD>"),
                QStringLiteral("<WB>1¦¦A") + y + QStringLiteral("B¦;False;0;;<WE>"),
                QStringLiteral("<AE>"),
                QStringLiteral("<SB>Stammdaten;<SD>"),
                QStringLiteral("<WB>Modified;2015-03-01 10:00;<WE>"),
                QStringLiteral("<WB>PID; 123/456 789 ;<WE>"),
                QStringLiteral("<WB>AHVNrSt;756.1234;<WE>"),
                QStringLiteral("<WB>NameSt;Reusstal; Präzision AG Unterbach-Seeweiler;<WE>"),
                QStringLiteral("<WB>GeburtsDSt;01.02.1970;<WE>"),
                QStringLiteral("<WB>Strasse;Seestrasse 1;  Hof;<WE>"),
                QStringLiteral("<WB>PLZ;6000;<WE>"),
                QStringLiteral("<WB>Ort;Luzern;<WE>"),
                QStringLiteral("<WB>Bemerkung;a;b  c;<WE>"),
                QStringLiteral("<SE>"),
            }))
      << "name cut to 30 with its \";\" a blank; a \";\" in the master-data block unchanged, a line break a blank; "
         "excluded keys, empty values and the empty schedule absent; each schedule block ends with <AE>";
}

// The header holds the key, the flag, the second data number and the row count. The flag is 1 when
// the first data number is smaller than the row count: 2 against 3 gives 1, 3 against 3 gives 0,
// and 20 against 12 gives 0 as well, so it is no test for inequality. A missing or unreadable
// number counts as 0. The row count is the number leading the content, "12abc" giving 12, not a
// count of the rows that follow.
TEST(LuBarcodeRecords, TheScheduleFlagComparesTheFirstDataNumberWithTheRows) {
  const struct {
    const char* inhalt;
    const char* data;
    const char* header;
  } cases[] = {{"3¦¦a¦b¦c¦", "2¦5¦", "<AB>K;1;5;3;<AD>"},
               {"3¦¦a¦b¦c¦", "3¦5¦", "<AB>K;0;5;3;<AD>"},
               {"1¦¦a¦", "", "<AB>K;1;0;1;<AD>"},
               {"12abc¦¦a¦", "20¦x¦", "<AB>K;0;0;12;<AD>"}};
  for (const auto& c : cases) {
    LuBarcodeSource s;
    s.schedules = {{QStringLiteral("K"), QString::fromUtf8(c.inhalt), QString::fromUtf8(c.data), false, QString(), QString()}};
    // Without pages the schedule header is the third line, directly after <VB> and <HB>.
    EXPECT_EQ(barcodeLines(canton::lu::LuBarcodeText(s)).at(2), QString::fromUtf8(c.header)) << c.inhalt << " " << c.data;
  }
}

TEST(LuBarcodeRecords, ThePrefixCountsTheBytesAndTheRestInflatesToThem) {
  LuBarcodeSource s = fixture();
  // One long page of 12000 equal characters packs very small, so the byte count in the prefix
  // can't be mistaken for the packed size.
  s.pages = {{QStringLiteral("GHS"), QStringLiteral("ABCD"), QString(12000, QLatin1Char('x'))}};
  const QString text = canton::lu::LuBarcodeText(s);
  const QByteArray packed = canton::lu::LuBarcodePacked(text, QStringLiteral("J"));
  const QByteArray bytes = exchange::ansiBytes(text);
  // The prefix is eleven characters long: "05", the letter passed in, the count in seven digits
  // with leading zeros, and "2". A text of 12345 bytes would start with 05J00123452. The count is
  // that of the bytes before packing.
  EXPECT_EQ(packed.left(11), QStringLiteral("05J%1").arg(bytes.size(), 7, 10, QLatin1Char('0')).toLatin1() + '2');
  // The zlib stream starts right after the prefix, at offset 11.
  EXPECT_EQ(canton_tests::inflateZlib(packed.mid(11)), bytes) << "Windows-1252 bytes of the text, byte for byte";
  EXPECT_TRUE(bytes.contains('\xFF')) << "the tab mark is one byte of code 255";
}

// Blanks go inside the text as well as at its ends, and an identifier made only of slashes and
// blanks comes out empty.
TEST(LuBarcodeRecords, ThePersonIdentifierDropsSlashesAndBlanks) {
  EXPECT_EQ(canton::lu::LuPersonId(QStringLiteral(" 12/34 5 ")), QStringLiteral("12345"));
  EXPECT_EQ(canton::lu::LuPersonId(QStringLiteral(" / // ")), QString());
}

}  // namespace
