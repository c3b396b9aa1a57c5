// How the Zurich build prints its schedules: the continuation sheets of the DA-2 list and the
// top layout of a printed schedule.
#include "tests/canton/ProgramYearFixture.h"

#include "core/Projekt.h"
#include "printing/ReportDocument.h"
#include "printing/SchedulePrint.h"
#include "schedules/ScheduleGridBuilder.h"
#include "schedules/ScheduleSheets.h"
#include "schedules/ScheduleState.h"

#include <gtest/gtest.h>

namespace {

// Below 24 entries no sheet is needed; from there the count is 1 + (entries − 24) / 26 in whole
// numbers. So 49 entries give 1 + 25 / 26 = 1 sheet, and 50 give 1 + 26 / 26 = 2.
TEST(ZhDa2Sheets, OneContinuationSheetFromTwentyFourEntriesAndOneMoreForEachFurtherTwentySix) {
  const std::pair<int, int> cases[] = {{0, 0}, {23, 0}, {24, 1}, {25, 1}, {49, 1}, {50, 2}, {51, 2}, {75, 2}, {76, 3}};
  for (const auto& [entries, sheets] : cases) EXPECT_EQ(canton::zh::da2ContinuationSheets(entries), sheets) << entries;
}

class ZhSchedulePrinting : public canton_testing::ZurichFixture {};

// The schedule is built by hand with two columns and one entry, just enough for the printing to
// open a page whose setup can be read.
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
  // The content starts with the number of entries and an empty item; each entry follows with its
  // cells parted by tabs.
  a.Inhalt = QStringLiteral("1¦¦Beteiligung\t1200¦");
  schedules::ScheduleGrids grids;
  schedules::BuildOptions options;
  options.inhaltGeladen = true;
  schedules::BuildScheduleGrid(a, grids, options);
  printing::ReportDocument doc;
  // The margin set before the document starts is the one the layer moves: 2150 becomes 2300 on the
  // printed page, 150 twips lower.
  doc.setup.marginTop = 2150;
  doc.StartDoc();
  printing::PrintScheduleBody(doc, a, grids);
  doc.EndDoc();
  ASSERT_FALSE(doc.pages().empty());
  EXPECT_EQ(doc.pages().front().setup.marginTop, 2300);
  EXPECT_EQ(doc.pages().front().setup.headerFooterDistance, 1000);
}

TEST_F(ZhSchedulePrinting, TheLossCarryForwardFillsTwoFieldsOfPageB) {
  // One row of five columns: after the two counts and the empty third item come three columns
  // without a field, then N045 and N044. The key with a further character gets the same layout, as
  // only its beginning counts.
  EXPECT_EQ(core::cantonLayer().AufstellungFeldZiel(QStringLiteral("GHSGHBVN045")), QStringLiteral("1¦5¦¦¦¦¦N045¦N044¦"));
  EXPECT_EQ(core::cantonLayer().AufstellungFeldZiel(QStringLiteral("GHSGHBVN045x")), QStringLiteral("1¦5¦¦¦¦¦N045¦N044¦"));
}

// A schedule goes on supplementary sheets when its entries exceed what its form holds (one
// less for a form-table schedule), unless it is a real-estate list; the tax-credit lists hold
// 34 lines. Data or a type that is no number counts 0.
TEST_F(ZhSchedulePrinting, TheOverflowListTakesTheLayersCapacityAndTypeNumber) {
  core::gProjekt().DruckKV = 0;
  // Exactly 34 entries still fit a tax-credit list and 35 do not. A third type item of 1 lowers
  // the limit to 33, so that 34 are listed. The "L" list stays out with 9 entries although its
  // form holds 1. With "x" as row count the form holds 0, so a single entry is already too many.
  const struct {
    const char* key;
    const char* data;
    const char* typ;
    int entries;
    bool listed;
  } cases[] = {
      {"DA2D2BVN170", "25¦11¦¦", "W¦¦¦", 34, false}, {"DA2D2BVN170", "25¦11¦¦", "W¦¦¦", 35, true},
      {"DA2D2BVN170", "25¦11¦¦", "W¦¦1¦", 34, true}, {"D3AD3BVN072", "25¦7¦¦", "¦¦¦", 35, true},
      {"D3AD3BVN072", "25¦7¦¦", "¦¦1¦", 33, false},  {"GHSGHBVN045", "1¦5¦¦", "L¦¦¦", 9, false},
      {"GHSGHBVN045", "x¦5¦¦", "¦¦¦", 1, true},      {"GHSGHBVN045", "x¦5¦¦", "¦¦x¦", 0, false},
  };
  for (const auto& c : cases) {
    // The schedules are global state; one left from the case before could add its own row to the
    // count below.
    schedules::resetScheduleState();
    schedules::Aufstellung& a = schedules::scheduleState().gAufstellungen.Add(QLatin1String(c.key));
    a.key = QLatin1String(c.key);
    a.Data = QString::fromUtf8(c.data);
    a.Typ = QString::fromUtf8(c.typ);
    a.Titel = QStringLiteral("Liste");
    a.Zustand = QStringLiteral("E 01.03.2015");
    // Only the count is given, without any entry behind it: the overflow is decided by this first
    // item.
    a.Inhalt = QString::number(c.entries) + QStringLiteral("¦¦");
    schedules::ScheduleStateRows rows;
    schedules::ListOverflowSchedules(rows, schedules::PrintDialog::DruckaufForm);
    EXPECT_EQ(rows.size(), c.listed ? 1u : 0u) << c.key << " " << c.typ << " " << c.entries;
  }
  // Later tests in the same program must not find the last case's list.
  schedules::resetScheduleState();
}

}  // namespace
