// The Schaffhausen schedule links: where the lists of forms 13, 14a and 19.1 put their lines
// on the pages, and the lists and questions of the capital-gain sheets K01 to K38.
#include "tests/canton/SchaffhausenFixture.h"
#include "tests/canton/ScheduleLinks.h"

#include "core/FederalForms.h"
#include "schedules/AssistentLesen.h"
#include "schedules/ScheduleState.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using canton_testing::kLayoutItem;
using canton_testing::layoutRow;

const char* const kKeys[] = {"K00KBAVA012", "K00KBAVN035", "SJVSJAVA000", "SJVSJBVA000", "WJVWJAVN088"};

class ShScheduleLinks : public canton_testing::ScheduleLinksFixture<canton_testing::SchaffhausenFixture> {
 protected:
  static QString layout(const char* key) { return canton_testing::scheduleLayout(key); }
};

TEST_F(ShScheduleLinks, TheLayoutsOfTheFiveLists) {
  const QString acquisitions = layout("K00KBAVA012");
  EXPECT_TRUE(acquisitions.startsWith(QStringLiteral("4¦12¦¦A006¦A007¦N000¦N001¦N002¦N003¦¦¦¦¦¦¦A008¦")))
      << acquisitions.toStdString();
  EXPECT_EQ(layoutRow(acquisitions, 4), QString("A012¦A013¦N012¦N013¦N014¦N015¦¦¦¦¦¦").split(kLayoutItem));
  const QString sales = layout("K00KBAVN035");
  EXPECT_EQ(layoutRow(sales, 1), QString("¦¦¦¦¦¦N016¦N017¦N018¦N019¦N020¦N021").split(kLayoutItem));
  EXPECT_EQ(layoutRow(sales, 4), QString("¦¦¦¦¦¦N034¦N035¦N036¦N037¦N038¦N039").split(kLayoutItem));

  // A debt entry fills two form lines: targets 1-6 on the first, 7-12 on the second.
  const QString debts = layout("SJVSJAVA000");
  EXPECT_TRUE(debts.startsWith(QStringLiteral("20¦6¦2¦")));
  EXPECT_EQ(layoutRow(debts, 1), QString("A000¦C¦A001¦C¦C¦C").split(kLayoutItem));
  EXPECT_EQ(layoutRow(debts, 2), QString("A003¦A005¦A004¦N000¦A002¦N001").split(kLayoutItem));
  EXPECT_EQ(layoutRow(debts, 20), QString("A057¦A059¦A058¦N018¦A056¦N019").split(kLayoutItem));
  EXPECT_EQ(debts.split(kLayoutItem).size(), 3 + 20 * 6 + 1);
  EXPECT_EQ(layout("SJVSJBVA000"), debts);

  // 23 securities on page WJA, the fourth amount in the seventh column behind an empty sixth.
  const QString securities = layout("WJVWJAVN088");
  EXPECT_TRUE(securities.startsWith(QStringLiteral("23¦7¦¦A000¦A001¦N000¦N001¦N002¦¦N003¦A002¦"))) << securities.toStdString();
  EXPECT_EQ(layoutRow(securities, 23), QString("A044¦A045¦N088¦N089¦N090¦¦N091").split(kLayoutItem));
  EXPECT_EQ(securities.split(kLayoutItem).size(), 3 + 23 * 7 + 1);
  EXPECT_TRUE(securities.endsWith(kLayoutItem));
}

TEST_F(ShScheduleLinks, KeysMatchByTheirFirstElevenCharactersElseTheFederalAnswer) {
  EXPECT_EQ(layout("WJVWJAVN088X"), layout("WJVWJAVN088"));
  for (const char* key : {"K05KBAVA012", "K01KBAVN035", "WJVWJAVN08", "", "D3LD3AVN054"})
    EXPECT_EQ(layout(key), core::federalForms().FederalScheduleData(QLatin1String(key))) << key;
  EXPECT_TRUE(layout("K05KBAVA012").isEmpty());
  EXPECT_FALSE(layout("D3LD3AVN054").isEmpty()) << "the federal lists keep their layouts";
}

// Every target names a field within the counts of the list's own page, and the layout closes
// its last target.
TEST_F(ShScheduleLinks, EveryTargetLiesOnItsPage) {
  for (const char* key : kKeys) {
    EXPECT_TRUE(layout(key).endsWith(kLayoutItem)) << key;
    ASSERT_NO_FATAL_FAILURE(canton_testing::expectCellsOnTheirPages(key, {.markers = "C", .uncounted = "", .pages = ""}));
  }
}

// After the load every capital-gain sheet has its two lists, tied to its own page, with the
// layout of sheet K00's, and its three questions; there is no sheet beyond the menu's.
TEST_F(ShScheduleLinks, EveryCapitalGainSheetGetsTheListsAndQuestionsOfSheetK00) {
  buildCatalogue(canton_testing::kShCompany);
  schedules::AssistentLesen();
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
  ASSERT_NO_FATAL_FAILURE(canton_testing::expectDefinitionsOfTheLayouts(kKeys));
  canton_testing::expectCapitalGainSheetsLikeK00(0, 38);
  const schedules::ScheduleState& state = schedules::scheduleState();
  EXPECT_FALSE(state.gAufstellungen.Item(QStringLiteral("K39KBAVA012"))) << "no sheet beyond the menu's 39";
}

}  // namespace
