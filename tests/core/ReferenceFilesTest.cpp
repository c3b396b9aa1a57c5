/*
 * Checks the list of reference files for a build year, the table each file is imported into, and
 * the times that decide whether a file is due for import. List names may carry a canton code, the
 * two digits of the year before, or both; ReferenceTargetTable removes them, so that many files
 * share one table. For the times, a recorded text is parsed, the file's own time is cut to whole
 * seconds, and the two are compared with a margin.
 */
#include "core/ReferenceFiles.h"

#include "core/ReferenceUpdateTimes.h"
#include "tests/support/CoreFixture.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

namespace {

using core::KantonCodeXml;
using core::ReferenceFileList;
using core::ReferenceTargetTable;

TEST(ReferenceFilesTest, TheListHoldsTheFilesInImportOrder) {
  const QStringList names = ReferenceFileList(2015);
  ASSERT_EQ(names.size(), 138);
  // A set of the same size proves that no name occurs twice.
  EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 138);
  // The positions mark where the groups begin and end: 27 FristBehoerde files at 8 to 34, then
  // three files per canton from 56 to 136, since 27 x 3 = 81. SH stands before SG, as in the
  // canton numbers 16 and 17.
  const std::pair<int, const char*> positions[] = {
      {1, "Jahr"},
      {7, "Kanton"},
      {8, "FristBehoerde_AG"},
      {23, "FristBehoerde_SH"},
      {24, "FristBehoerde_SG"},
      {34, "FristBehoerde_FL"},
      {35, "Bezirk"},
      {40, "Fuss_Kt"},
      {53, "WAEHRUNG"},
      {54, "WAEHRUNGNEU"},
      {55, "WAEHRUNG_Def14"},
      {56, "VGemeinde_AG"},
      {57, "WGemeinde_AG"},
      {58, "Fuss_VGmd_AG14"},
      {59, "VGemeinde_AI"},
      {134, "VGemeinde_FL"},
      {136, "Fuss_VGmd_FL14"},
      {137, "Fuss_SGmd_14"},
      {138, "Fuss_KGmd_14"},
  };
  // The table counts from 1, the list from 0.
  for (const auto& [position, name] : positions) EXPECT_EQ(names.at(position - 1), QLatin1String(name)) << position;
  // The year before the build's year.
  EXPECT_EQ(ReferenceFileList(2016).at(54), QStringLiteral("WAEHRUNG_Def15"));
  EXPECT_EQ(ReferenceFileList(2016).at(137), QStringLiteral("Fuss_KGmd_15"));
}

TEST(ReferenceFilesTest, CantonCodesByNumber) {
  const std::pair<std::int16_t, const char*> cases[] = {{1, "AG"},  {8, "GE"},  {15, "OW"}, {16, "SH"}, {17, "SG"},
                                                        {26, "ZH"}, {27, "FL"}, {28, ""},   {0, ""},    {-1, ""}};
  // Numbers outside 1 to 27 give an empty code and no error.
  for (const auto& [number, code] : cases) EXPECT_EQ(KantonCodeXml(number), QLatin1String(code)) << number;
}

TEST(ReferenceFilesTest, TargetTablesFollowTheRulesInOrder) {
  const std::pair<const char*, const char*> cases[] = {
      {"Fuss_VGmd_GE14", "Fuss_VGmd"},
      {"VGemeinde_ZH", "VGemeinde"},
      {"FristBehoerde_AG", "FristBehoerde"},
      {"WAEHRUNG_Def14", "WAEHRUNG_Def"},
      {"Fuss_SGmd_14", "Fuss_SGmd"},
      {"Fuss_KGmd_14", "Fuss_KGmd"},
      {"Kanton", "Kanton"},
      {"WAEHRUNGNEU", "WAEHRUNGNEU"},
      // Canton codes compare exactly: "Kt" and "DB" are none, nor is a lower-case code.
      {"Tarif_Kt", "Tarif_Kt"},
      {"Fuss_Kt", "Fuss_Kt"},
      {"Tarif_DB", "Tarif_DB"},
      {"VGemeinde_zh", "VGemeinde_zh"},
      // Only the year before counts as yy.
      {"Fuss_VGmd_GE13", "Fuss_VGmd_GE13"},
  };
  for (const auto& [name, table] : cases)
    EXPECT_EQ(ReferenceTargetTable(QLatin1String(name), 2015), QLatin1String(table)) << name;
  // The suffix follows the build year: 15 is removed for 2016, as 14 is for 2015.
  EXPECT_EQ(ReferenceTargetTable(QStringLiteral("Fuss_VGmd_GE15"), 2016), QStringLiteral("Fuss_VGmd"));

  QSet<QString> tables;
  for (const QString& name : ReferenceFileList(2015)) tables.insert(ReferenceTargetTable(name, 2015));
  // In list order: the first 7 names, one table for FristBehoerde, the 20 names from 35 to 54, one
  // for WAEHRUNG_Def, three for the canton files and two for the last pair. That makes 34 tables
  // for 138 files.
  EXPECT_EQ(tables.size(), 7 + 1 + 20 + 1 + 3 + 2);
  for (const char* table : {"FristBehoerde", "VGemeinde", "WGemeinde", "Fuss_VGmd", "WAEHRUNG_Def", "Fuss_SGmd"})
    EXPECT_TRUE(tables.contains(QLatin1String(table))) << table;
}

TEST(ReferenceUpdateTimesTest, RecordedTimesRead) {
  const QDateTime moment(QDate(2015, 1, 31), QTime(10, 22, 33));
  // Colons and dots both separate the time, and missing seconds count as 0. A date without a time,
  // or a day that does not exist such as 30.02., gives no value.
  const std::pair<const char*, std::optional<QDateTime>> cases[] = {
      {"31.01.2015 10:22:33", moment},
      {"31.01.2015 10.22.33", moment},
      {"1.2.2015 8:05:09", QDateTime(QDate(2015, 2, 1), QTime(8, 5, 9))},
      {"31.01.2015 10:22", QDateTime(QDate(2015, 1, 31), QTime(10, 22))},
      {"31.01.2015", std::nullopt},
      {"30.02.2015 10:22:33", std::nullopt},
      {"kaputt", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [datum, expected] : cases)
    EXPECT_EQ(core::ReadDBUpdateDatum(QLatin1String(datum)), expected) << datum;
  // Writing pads with zeros, so a time read as 8:05:09 goes out as 08:05:09.
  EXPECT_EQ(core::FormatDBUpdateDatum(QDateTime(QDate(2015, 2, 1), QTime(8, 5, 9))),
            QStringLiteral("01.02.2015 08:05:09"));
}

TEST(ReferenceUpdateTimesTest, ANewerFileIsNineSecondsLater) {
  // Five seconds before midnight, so that nine seconds later is already the next day, 00:00:04,
  // and a comparison of clock times alone would fail.
  const QDateTime recorded(QDate(2015, 1, 31), QTime(23, 59, 55));
  struct Case {
    int seconds;
    bool force;
    bool newer;
  };
  // Eight seconds are not enough, nine are. With force set, even a file a minute older counts as
  // newer.
  const Case cases[] = {{8, false, false},   {9, false, true},  {3600, false, true}, {0, false, false},
                        {-60, false, false}, {-60, true, true}, {0, true, true}};
  for (const auto& c : cases)
    EXPECT_EQ(core::IsNewerReferenceFile(recorded.addSecs(c.seconds), recorded, c.force), c.newer)
        << c.seconds << " " << c.force;
  // Without a recorded time the file counts as newer, even unforced.
  EXPECT_TRUE(core::IsNewerReferenceFile(recorded, std::nullopt, false));
}

// A suite of its own, since GoogleTest does not allow TEST and TEST_F under one suite name; this
// test needs the fixture's folder for a real file.
class ReferenceFileTimeTest : public testing_support::CoreFixture {};

TEST_F(ReferenceFileTimeTest, FileTimesAreLocalInWholeSeconds) {
  const QString path = writeFile(QStringLiteral("a.xml"), "<dataroot/>");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  // The 870 milliseconds must be cut off, not rounded up to second 34. The time is set while the
  // file is open, as setFileTime requires.
  ASSERT_TRUE(
      file.setFileTime(QDateTime(QDate(2015, 1, 31), QTime(10, 22, 33, 870)), QFileDevice::FileModificationTime));
  file.close();
  const QDateTime time = core::ReferenceFileTime(path);
  EXPECT_EQ(time, QDateTime(QDate(2015, 1, 31), QTime(10, 22, 33)));
  EXPECT_EQ(time.timeSpec(), Qt::LocalTime);
}

}  // namespace
