// The Zurich previous-year takeover through the carry-over window's real services: last
// year's pages and schedules of a small old return in memory, the new return's pages,
// schedules and stamp written into a fresh ZH/ZH15J.MDB.
#include "tests/canton/ProgramYearFixture.h"
#include "tests/canton/RecordItems.h"
#include "tests/canton/TakeoverFixture.h"

#include "core/Globals.h"
#include "core/ValueStore.h"
#include "platform/Clock.h"
#include "transfer/CarryOverContext.h"
#include "transfer/frmDatenUebernahme.h"

#include <QDateTime>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

// Both numbers go into the fixture as template arguments, so they have to be constant expressions.
// They differ, which keeps last year's pages apart from the pages the takeover writes.
constexpr std::int32_t kOld = 27;
constexpr std::int32_t kNew = 71;

class ZhTakeoverTest
    : public canton_testing::TakeoverFixture<canton_testing::ZurichFixture, canton_testing::TakeoverReturns{kOld, kNew, 104}> {
 protected:
  void SetUp() override {
    // The base set-up comes first, so that the 9 set after it is what the tests run with, whatever
    // the fixture itself puts there.
    TakeoverFixture::SetUp();
    core::runState().gMaxBeiblatt = 9;
  }
  void listColumns() override {
    // The column counts match the rows stored further down: the line of Aktie A has 11 cells
    // between its tabs, the line of Fonds 7.
    columns(QStringLiteral("DA2D2BVN170"), 11);
    columns(QStringLiteral("D3AD3BVN072"), 7);
  }
};

TEST_F(ZhTakeoverTest, ClosingBalancesOfTheDepreciationSheetsOpenTheNewYear) {
  // R fields of last year come back as N fields three numbers lower: R003 gives N000, R007 gives
  // N004 and R031 gives N028. The old N000=1 therefore gives way to 1080, and R004=x leaves no
  // N001.
  oldValues("A17", kA, {"R003=1080", "R007=-5", "R031=31", "R004=x", "N000=1", "A008=Maschinen"});
  oldValues("A17", kB, {"A033=Zürich", "A032=x"});
  // The one ticked row AI0 stands for the whole series, so A17 is carried without a tick of its
  // own.
  tick({"AI0"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(carried(QStringLiteral("A17"), kA), (QStringList{"A008=Maschinen", "N000=1080", "N004=-5", "N028=31"}));
  EXPECT_EQ(carried(QStringLiteral("A17"), kB), QStringList{"A033=Zürich"});
  // Every one of the 36 sheets is stored, an absent one empty; the catalogue's later ones not.
  for (const char* sheet : {"AI0", "AI9", "A10", "A35"}) EXPECT_EQ(carried(QLatin1String(sheet), kB), QStringList()) << sheet;
  // carried() tells two cases apart: an empty list is a page stored without values, the single
  // item "not stored" a page that is absent.
  EXPECT_EQ(carried(QStringLiteral("A36"), kA), QStringList{"not stored"});
}

TEST_F(ZhTakeoverTest, SheetSeriesStoreByTheirRules) {
  // Of the NA sheets only this one has values from last year, and those without values stay out;
  // the HJ, SL and BE series do store their empty sheets.
  oldValues("NA2", kA, {"N012=5"});
  // The date is expected one year later, 31.12.2015, while the place is taken over as it stands.
  oldValues("HJ1", kA, {"A003=31.12.2014", "A141=Winterthur"});
  tick({"NAA", "HJ0", "SAA", "BEA"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(carried(QStringLiteral("NA2"), kA), QStringList{"N012=5"});
  for (const char* absent : {"NAA", "NA0", "NA8"}) EXPECT_EQ(carried(QLatin1String(absent), kA), QStringList{"not stored"}) << absent;
  // A real-estate sheet's date and place come from that sheet only.
  EXPECT_EQ(carried(QStringLiteral("HJ1"), kA), (QStringList{"A003=31.12.2015", "A141=Winterthur"}));
  for (const char* empty : {"HJ0", "HJ2", "HJ3"}) EXPECT_EQ(carried(QLatin1String(empty), kA), QStringList()) << empty;
  // The six allocation sheets and the ten participation sheets, though last year had none.
  for (const char* sheet : {"SL0", "SL5", "BEA", "BE1", "BE9"}) EXPECT_EQ(carried(QLatin1String(sheet), kA), QStringList()) << sheet;
  EXPECT_EQ(carried(QStringLiteral("SL5"), kB), QStringList());
}

TEST_F(ZhTakeoverTest, TheTaxCreditListsCarryTheirLinesByTheColumnRules) {
  // The sixth cell of Aktie B is filled with "sold", and that row is expected to be left behind.
  oldSchedule(QStringLiteral("DA2D2BVN170"),
              {QStringLiteral("Aktie A\t100\t500\tUS\t\t\t75\t50\tUSD\t25\tnote"),
               QStringLiteral("Aktie B\t10\t20\tDE\t\tsold\t3\t2\tEUR\t1\t")});
  oldSchedule(QStringLiteral("D3AD3BVN072"), {QStringLiteral("Fonds\tFR\t1000\t3.5\tEUR\t35\tx")});
  oldValues("DA2", kD, {"A000=Bank", "A028=Zürich", "A029=x"});
  oldValues("EAA", kA, {"A003=Holding"});
  oldValues("D3A", kA, {"A000=not carried"});
  tick({"DA2", "D3A"});
  EXPECT_TRUE(takeOver());
  // Cells 7, 8 and 10, in the old row 75, 50 and 25, are emptied but keep their tabs, so USD and
  // the note stay in their columns. The Fonds row loses cells 3, 4 and 6 in the same way.
  EXPECT_EQ(newSchedule(QStringLiteral("DA2D2BVN170")), QStringList{"Aktie A\t100\t500\tUS\t\t\t\t\tUSD\t\tnote"});
  EXPECT_EQ(newSchedule(QStringLiteral("D3AD3BVN072")), QStringList{"Fonds\tFR\t\t\tEUR\t\tx"});
  EXPECT_EQ(carried(QStringLiteral("DA2"), kD), (QStringList{"A000=Bank", "A028=Zürich"}));
  EXPECT_EQ(carried(QStringLiteral("EAA"), kA), QStringList{"A003=Holding"}) << "DA-2 also carries the domicile supplement";
  EXPECT_EQ(carried(QStringLiteral("D3A"), kA), QStringList()) << "stored empty";
  EXPECT_EQ(carried(QStringLiteral("D3A"), kB), QStringList());
}

// Unticked rows are skipped, groups without a rule go to the federal takeover with both
// options off, and the date is stamped when the window reports success.
TEST_F(ZhTakeoverTest, TheWalkHandsUnknownGroupsToTheFederalTakeoverAndStampsTheDate) {
  oldValues("AEA", kA, {"A005=Auszug"});
  // The row is put into the list directly with false as its first member, so it is listed but not
  // ticked.
  services_->forms.push_back({false, QString(), QStringLiteral("AEA")});
  tick({"VSA"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(carried(QStringLiteral("AEA"), kA), QStringList{"not stored"}) << "an unticked row";
  EXPECT_EQ(services_->federal, QStringList{"VSA"});
  EXPECT_FALSE(services_->federalOptions);
  EXPECT_EQ(stamps(), QStringList{"02.03.2015"});

  // The second run returns true as well, so the result alone does not decide about the stamp; the
  // count stays at the one from the first run.
  transfer::carryOverFlags().blnSuccessful = false;
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(stamps().size(), 1) << "no success reported: no stamp";
}

TEST_F(ZhTakeoverTest, AFailingGroupIsNamedWithItsFormCodeAndTheNextRowIsCarried) {
  oldValues("AEA", kA, {"A005=Auszug"});
  // The failing form stands first, so that the stored AEA page proves the walk went on after the
  // error.
  tick({"BEA", "AEA"});
  // The error strikes in the middle of the series: BE1 is already written, BE3 is not reached.
  services_->failingGroup = QStringLiteral("BE2");
  EXPECT_FALSE(takeOver());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("Disk full 3022\nBE"));
  EXPECT_EQ(carried(QStringLiteral("BE1"), kA), QStringList()) << "stored before the error";
  EXPECT_EQ(carried(QStringLiteral("BE3"), kA), QStringList{"not stored"}) << "the remaining sheets are skipped";
  EXPECT_EQ(carried(QStringLiteral("AEA"), kA), QStringList{"A005=Auszug"});
  EXPECT_TRUE(stamps().isEmpty()) << "a return with a failed form is not stamped as carried";
  ASSERT_EQ(services_->failures().size(), 1u);
  EXPECT_EQ(services_->failures().front().label, QStringLiteral("BE"));
}

TEST_F(ZhTakeoverTest, AMissingListDefinitionIsNamedAndTheFormsPagesStayStored) {
  schedules::scheduleState().gAufstellungen.Remove(QStringLiteral("DA2D2BVN170"));
  oldSchedule(QStringLiteral("DA2D2BVN170"), {QStringLiteral("a\tb")});
  oldValues("EAA", kA, {"A003=Holding"});
  tick({"DA2"});
  EXPECT_FALSE(takeOver());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("Die Aufstellung DA2D2BVN170 ist nicht definiert 91\nD2"));
  // Neither page is undone when the form's list fails. DA2 had no values last year and is
  // therefore stored empty.
  EXPECT_EQ(carried(QStringLiteral("DA2"), kA), QStringList());
  EXPECT_EQ(carried(QStringLiteral("EAA"), kA), QStringList{"A003=Holding"});
}

}  // namespace
