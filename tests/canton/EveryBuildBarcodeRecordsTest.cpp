// The barcode records of the builds that print them: a source without master data, pages or
// filled schedules gives the return line, an empty taxpayer line and an empty master-data block
// only; and the packed form starts with "05", the kind letter, the count of the text's bytes in
// seven digits and the build's data version, the rest inflating to those bytes. One row a build.
#include "canton/lu/LuBarcodeRecords.h"
#include "canton/so/SoBarcodeRecords.h"
#include "exchange/Compression.h"
#include "tests/canton/BarcodeRecordText.h"
#include "tests/canton/FileBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using canton_tests::barcodeLines;

struct BarcodeRecordsRow {
  const char* kanton;
  QString (*bareText)();  // the text of a source with its date, canton and period only
  QStringList bareLines;
  QByteArray (*packed)(const QString& text, const QString& natJur);
  char version;
};

QString luBare() {
  canton::lu::LuBarcodeSource bare;
  bare.created = QDate(2015, 3, 15);
  bare.canton = QStringLiteral("LU");
  bare.taxPeriod = 2014;
  // An unread, an empty and an unnumbered schedule: none has rows to write.
  bare.schedules = {{QStringLiteral("GHSGHAVA017"), QString(), QString(), false, QString(), QString()},
                    {QStringLiteral("GHSGHBVA005"), QStringLiteral("0¦¦"), QStringLiteral("1¦3¦"), true, QString(), QString()},
                    {QStringLiteral("GHSGHCVA001"), QStringLiteral("x¦¦"), QStringLiteral("1¦3¦"), true, QString(), QString()}};
  return canton::lu::LuBarcodeText(bare);
}

QString soBare() {
  canton::so::SoBarcodeSource bare;
  bare.created = QDate(2015, 3, 15);
  bare.canton = QStringLiteral("SO");
  bare.taxPeriod = 2014;
  return canton::so::SoBarcodeText(bare);
}

const BarcodeRecordsRow kRows[] = {
    {"LU", luBare,
     {QStringLiteral("<VB>2;1;20150315;5;LU;1;2014;USR;A;;;<VE>"), QStringLiteral("<HB>;;;;;;;;;;;<HE>"),
      QStringLiteral("<SB>Stammdaten;<SD>"), QStringLiteral("<SE>")},
     canton::lu::LuBarcodePacked, '2'},
    {"SO", soBare,
     {QStringLiteral("<VB>1;1;20150315;5;SO;1;2014;USR;A;;;<VE>"), QStringLiteral("<HB>;;;;;;;;;<HE>"),
      QStringLiteral("<SB>Stammdaten;<SD>"), QStringLiteral("<SE>")},
     canton::so::SoBarcodePacked, '1'},
};

std::string rowName(const testing::TestParamInfo<BarcodeRecordsRow>& info) { return info.param.kanton; }

class BarcodeRecords : public testing::TestWithParam<BarcodeRecordsRow> {};

TEST_P(BarcodeRecords, ABareSourceWritesEmptyFieldsAndNoBlocks) {
  EXPECT_EQ(barcodeLines(GetParam().bareText()), GetParam().bareLines)
      << "missing master data give empty fields; no form block, no schedule block, no <AE>";
}

TEST_P(BarcodeRecords, ThePrefixCountsTheBytesAndTheRestInflatesToThem) {
  const BarcodeRecordsRow& row = GetParam();
  EXPECT_EQ(row.packed(QString(12345, QLatin1Char('a')), QStringLiteral("J")).left(11), QByteArray("05J0012345") + row.version);
  // A text with characters beyond ASCII: one Windows-1252 byte each.
  const QString text = QStringLiteral("<WB>Zürich ÿ €;<WE>\r\n").repeated(500);
  const QByteArray bytes = exchange::ansiBytes(text);
  ASSERT_EQ(bytes.size(), text.size());
  const QByteArray packed = row.packed(text, QStringLiteral("N"));
  EXPECT_EQ(packed.left(11), QStringLiteral("05N%1").arg(bytes.size(), 7, 10, QLatin1Char('0')).toLatin1() + row.version);
  EXPECT_EQ(canton_tests::inflateZlib(packed.mid(11)), bytes) << "Windows-1252 bytes of the text, byte for byte";
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, BarcodeRecords, testing::ValuesIn(kRows), rowName);

}  // namespace
