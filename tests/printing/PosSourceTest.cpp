#include "printing/PosSource.h"

#include <gtest/gtest.h>

namespace {

TEST(PosSource, CompilesRecordsAndDumpsThemBack) {
  const QByteArray source =
      "; comment\n"
      "VA000 46 38.5 57 4.5 0 0 1\n"
      "\n"
      "VA001 20 30 0 0 16 1 0 ##8\n"
      "VN000 171.56 259.5 26.44 4.5 12.2 0 1\n";
  const printing::ParsedPosSource parsed = printing::parsePosSource(source);
  ASSERT_FALSE(parsed.error);
  ASSERT_EQ(parsed.records.size(), 3u);
  EXPECT_EQ(parsed.records[1].Comb, QStringLiteral("##8"));
  EXPECT_EQ(parsed.records[1].PrintIt, 0);
  EXPECT_EQ(parsed.records[1].Align, 1);
  EXPECT_FLOAT_EQ(parsed.records[2].X, 171.56f);
  const QByteArray bytes = printing::writePosRecords(parsed.records);
  EXPECT_EQ(bytes.size(), 3 * 222);
  const QByteArray dumped = printing::writePosSource(printing::readPosRecords(bytes));
  EXPECT_EQ(dumped, QByteArray("VA000 46 38.5 57 4.5 0 0 1\nVA001 20 30 0 0 16 1 0 ##8\nVN000 171.559998 259.5 26.4400005 4.5 12.2 0 1\n"));
  const printing::ParsedPosSource again = printing::parsePosSource(dumped);
  ASSERT_FALSE(again.error);
  EXPECT_EQ(printing::writePosRecords(again.records), bytes);
}

TEST(PosSource, ErrorsNameTheLine) {
  const struct {
    const char* source;
    int line;
    const char* start;
  } cases[] = {
      {"VA000 1 2 0 0 0 0 1\nVA001 1 2 0 0 0 0\n", 2, "expected 8 or 9 fields"},
      {"\nVA000 x 2 0 0 0 0 1\n", 2, "not a number: x"},
      {"VA000 1 nan 0 0 0 0 1\n", 1, "not a number: nan"},
      {"VA0001 1 2 0 0 0 0 1\n", 1, "field reference longer"},
      {"VA000 1 2 0 0 10.200 0 1\n", 1, "number layout longer"},
      {"VA000 1 2 0 0 0 a 1\n", 1, "alignment is no whole number"},
      {"VA000 1 2 0 0 0 0 70000\n", 1, "print flag is no 16-bit number"},
  };
  for (const auto& c : cases) {
    const printing::ParsedPosSource parsed = printing::parsePosSource(c.source);
    ASSERT_TRUE(parsed.error) << c.source;
    EXPECT_EQ(parsed.error->line, c.line) << c.source;
    EXPECT_TRUE(parsed.error->message.startsWith(QString::fromUtf8(c.start))) << parsed.error->message.toStdString();
  }
}

}  // namespace
