// How the Zurich build prints its schedules: the continuation sheets of the DA-2 list and the
// top layout of a printed schedule.
#include "tests/canton/ZurichFixture.h"

#include "printing/ReportDocument.h"
#include "printing/SchedulePrint.h"
#include "schedules/ScheduleGridBuilder.h"

#include <gtest/gtest.h>

namespace {

TEST(ZhDa2Sheets, OneContinuationSheetFromTwentyFourEntriesAndOneMoreForEachFurtherTwentySix) {
  const std::pair<int, int> cases[] = {{0, 0}, {23, 0}, {24, 1}, {25, 1}, {49, 1}, {50, 2}, {51, 2}, {75, 2}, {76, 3}};
  for (const auto& [entries, sheets] : cases) EXPECT_EQ(canton::zh::da2ContinuationSheets(entries), sheets) << entries;
}

class ZhSchedulePrinting : public canton_testing::ZurichFixture {};

TEST_F(ZhSchedulePrinting, APrintedScheduleStartsLowerWithItsHeaderAThousandTwipsFromTheEdge) {
  EXPECT_EQ(core::cantonLayer().DA2ZeilenAnzahl(false), 0) << "no sheets asked for";
  schedules::Aufstellung a;
  a.key = QStringLiteral("GHSGHBVN045");
  a.Typ = QStringLiteral("¦¦¦¦");
  a.Breite = QStringLiteral("20¦10¦");
  a.Caption = QStringLiteral("1¦Bezeichnung¦Betrag¦");
  a.Kalk = QStringLiteral("¦T¦");
  a.Datentyp = QStringLiteral("8¦6¦");
  a.MaxLength = QStringLiteral("60¦n¦");
  a.Data = QStringLiteral("0¦2¦¦N1¦N2¦");
  a.Inhalt = QStringLiteral("1¦¦Beteiligung\t1200¦");
  schedules::ScheduleGrids grids;
  schedules::BuildOptions options;
  options.inhaltGeladen = true;
  schedules::BuildScheduleGrid(a, grids, options);
  printing::ReportDocument doc;
  doc.setup.marginTop = 2150;
  doc.StartDoc();
  printing::PrintScheduleBody(doc, a, grids);
  doc.EndDoc();
  ASSERT_FALSE(doc.pages().empty());
  EXPECT_EQ(doc.pages().front().setup.marginTop, 2300);
  EXPECT_EQ(doc.pages().front().setup.headerFooterDistance, 1000);
}

}  // namespace
