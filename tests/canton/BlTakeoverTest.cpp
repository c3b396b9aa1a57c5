// The Basel-Landschaft previous-year takeover through the carry-over window's real services:
// last year's pages and schedules of a small old return in memory, the new return's pages,
// schedules and stamp written into a fresh BL/BL15J.MDB.
#include "tests/canton/BaselLandFixture.h"
#include "tests/canton/RecordItems.h"
#include "tests/canton/TakeoverFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

// Seeds last year's pages and schedules, ticks rows of the carry-over window, runs the takeover
// and compares what the new return then holds. oldPage() and oldSchedule() must come before
// takeOver(), because newPage(), newSchedule() and stamps() read what it has written. Data passes
// from a group's old page to the new one under a mapping that moves some field numbers and drops
// some fields. services_ is the shared switchboard: it holds the forms, can make one group fail,
// and lists the groups handed to the federal side.
class BlTakeover : public canton_testing::TakeoverFixture<canton_testing::BaselLandFixture, canton_testing::TakeoverReturns{51, 71, 104}> {
 protected:
  void listColumns() override {
    // Six matches the row this schedule gets below, "a" to "f" parted by five tabs.
    columns(QStringLiteral("E20E2AVA015"), 6);
    columns(QStringLiteral("V20V2AVA015"), 6);
  }
};

// The table on page D moves two places: the new 17 gets the old 19, and the new 28 the old 30. The
// two freed places at the end are filled from page B, 29 from VR 5 and 30 from VR 4, while flags 3
// and 4 stay where they were.
TEST_F(BlTakeover, TheMainReturnsLossTableMovesOnWhileItsFlagsKeepTheirPlaces) {
  struct Case {
    const char* name;
    const char* r005;
    const char* r004;
    const char* d007;
  };
  for (const Case& c : {Case{"different results", "1000", "900", "0"}, Case{"equal results", "1000", "1000", ""},
                        Case{"both empty", "", "", ""}}) {
    SCOPED_TRACE(c.name);
    // The three cases share one fixture, so the forms of the case before must go first.
    services_->forms.clear();
    oldPage(QStringLiteral("GHS"), kB, [&c](core::ValueArrays& a) {
      a.VR(kB, 5) = QLatin1String(c.r005);
      a.VR(kB, 4) = QLatin1String(c.r004);
      a.VA(kB, 3) = QStringLiteral("Handel");
    });
    oldPage(QStringLiteral("GHS"), kD, [](core::ValueArrays& a) {
      // A different value per place, 1700 to 3000, lets a wrong shift show up as a wrong number.
      for (int i = 17; i <= 30; ++i) a.VN(kD, i) = QString::number(i * 100);
      a.VD(kD, 3) = QStringLiteral("1");
      a.VD(kD, 4) = QStringLiteral("0");
      a.VA(kD, 15) = QStringLiteral("Datum");
      a.VA(kD, 16) = QStringLiteral("Birsmatt");
    });
    tick({"GHS"});
    ASSERT_TRUE(takeOver());
    const std::optional<core::ValueArrays> d = newPage(QStringLiteral("GHS"), kD);
    ASSERT_TRUE(d);
    // Place 17 expects 1900 and place 28 expects 3000; the old 1700 and 1800 fall out of the
    // table.
    for (int i = 17; i <= 28; ++i) EXPECT_EQ(d->VN(kD, i), QString::number((i + 2) * 100)) << i;
    EXPECT_EQ(d->VN(kD, 29), QLatin1String(c.r005));
    EXPECT_EQ(d->VN(kD, 30), QLatin1String(c.r004));
    EXPECT_EQ(d->VD(kD, 3), "1");
    EXPECT_EQ(d->VD(kD, 4), "0");
    // Flag 7 becomes "0" when the two results differ, as with 1000 and 900. Equal results leave it
    // empty, and two empty ones count as equal.
    EXPECT_EQ(d->VD(kD, 7), QLatin1String(c.d007));
    EXPECT_EQ(d->VA(kD, 15), QString()) << "the date of signature is not carried";
    EXPECT_EQ(d->VA(kD, 16), "Birsmatt");
    EXPECT_EQ(newPage(QStringLiteral("GHS"), kB)->VA(kB, 3), "Handel");
  }
  // Stamps pile up over the loop, one for each of the three takeovers; clearing the forms does not
  // remove them.
  EXPECT_EQ(stamps().size(), 3);
}

TEST_F(BlTakeover, ATickedRowCarriesItsAssociationFormToo) {
  // Old N008 lands in N000 and old N009 in N002, N005 keeps its number, and the 3000 in N004 is
  // left behind.
  oldPage(QStringLiteral("E10"), kA, [](core::ValueArrays& a) {
    a.VA(kA, 5) = QStringLiteral("Maschinen");
    a.VN(kA, 5) = QStringLiteral("20");
    a.VN(kA, 8) = QStringLiteral("7000");
    a.VN(kA, 9) = QStringLiteral("8000");
    a.VN(kA, 4) = QStringLiteral("3000");
  });
  oldPage(QStringLiteral("V11"), kA, [](core::ValueArrays& a) { a.VN(kA, 18) = QStringLiteral("500"); });
  oldPage(QStringLiteral("E12"), kA, [](core::ValueArrays& a) { a.VN(kA, 8) = QStringLiteral("9"); }, false);
  oldPage(QStringLiteral("E20"), kA, [](core::ValueArrays& a) {
    a.VN(kA, 66) = QStringLiteral("1000");
    a.VN(kA, 81) = QStringLiteral("999");
    a.VA(kA, 16) = QStringLiteral("Bemerkung");
  });
  oldSchedule(QStringLiteral("E20E2AVA015"), {QStringLiteral("a\tb\tc\td\te\tf")});
  // "XYZ" is ticked along to show that a group unknown here is passed on and does not stop the
  // others.
  tick({"E10", "E20", "XYZ"});
  ASSERT_TRUE(takeOver());
  const auto e10 = newPage(QStringLiteral("E10"), kA);
  ASSERT_TRUE(e10);
  // The whole list is compared, so a 3000 carried into some other field would fail here too.
  EXPECT_EQ(filled(*e10, kA), (QStringList{"A005=Maschinen", "N000=7000", "N002=8000", "N005=20"}));
  // V11 was not ticked itself; it comes with the E10 row, and its old N018 moves to N010.
  EXPECT_EQ(newPage(QStringLiteral("V11"), kA)->VN(kA, 10), "500");
  EXPECT_EQ(filled(*newPage(QStringLiteral("E12"), kA), kA), QStringList{}) << "a sheet without a state is stored empty";
  const auto e20 = newPage(QStringLiteral("E20"), kA);
  ASSERT_TRUE(e20);
  EXPECT_EQ(filled(*e20, kA), (QStringList{"A016=Bemerkung", "N060=1000", "N072=999"}));
  // Cells one and four survive. The others are blanked but their tabs stay, so the row still has
  // six cells.
  EXPECT_EQ(newSchedule(QStringLiteral("E20E2AVA015")), QStringList{QStringLiteral("a\t\t\t\td\t")});
  EXPECT_TRUE(newPage(QStringLiteral("V20"), kA).has_value());
  EXPECT_EQ(services_->federal, QStringList{"XYZ"});
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// One ticked row runs two routines, E10 and then V10. The failure of the first makes takeOver()
// return false and shows one message, yet the second still stores its page.
TEST_F(BlTakeover, AFailingFirstRoutineStillRunsTheSecondOfItsRow) {
  oldPage(QStringLiteral("V10"), kA, [](core::ValueArrays& a) { a.VN(kA, 8) = QStringLiteral("42"); });
  services_->failingGroup = QStringLiteral("E10");
  tick({"E10"});
  EXPECT_FALSE(takeOver());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, "Disk full 3022\nE1");
  // The association sheet moves N008 to N000, as E10 does.
  EXPECT_EQ(newPage(QStringLiteral("V10"), kA)->VN(kA, 0), "42");
}

}  // namespace

namespace {

// The association's return shifts its table as the main return does, but from place 0: the new 0
// gets the old 2, which is 3, and the new 11 gets the old 13, which is 14. Places 12 and 13 take
// the two results of page B.
TEST_F(BlTakeover, TheAssociationsReturnIsCopiedUnchangedAndAnUnknownGroupCarriesNothing) {
  oldPage(QStringLiteral("VJA"), kB, [](core::ValueArrays& a) {
    a.VA(kB, 0) = QStringLiteral("01.01.2014");
    a.VA(kB, 3) = QStringLiteral("Vereinszweck");
    a.VR(kB, 7) = QStringLiteral("500");
    a.VR(kB, 6) = QStringLiteral("500");
  });
  oldPage(QStringLiteral("VJA"), kD, [](core::ValueArrays& a) {
    for (int i = 0; i <= 13; ++i) a.VN(kD, i) = QString::number(i + 1);
    a.VD(kD, 2) = QStringLiteral("1");
  });
  tick({"VJA", "QQQ"});
  ASSERT_TRUE(takeOver());
  const auto b = newPage(QStringLiteral("VJA"), kB);
  ASSERT_TRUE(b);
  EXPECT_EQ(filled(*b, kB), (QStringList{"A000=01.01.2014", "A003=Vereinszweck"})) << "no date moves on";
  const auto d = newPage(QStringLiteral("VJA"), kD);
  ASSERT_TRUE(d);
  for (int i = 0; i <= 11; ++i) EXPECT_EQ(d->VN(kD, i), QString::number(i + 3)) << i;
  EXPECT_EQ(d->VN(kD, 12), "500");
  EXPECT_EQ(d->VN(kD, 13), "500");
  EXPECT_EQ(d->VD(kD, 2), "1");
  EXPECT_EQ(d->VD(kD, 7), QString()) << "equal results";
  EXPECT_EQ(services_->federal, QStringList{"QQQ"});
  // A group without a routine here leaves no page behind, not even an empty one.
  EXPECT_FALSE(newPage(QStringLiteral("QQQ"), kA).has_value());
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// Texts of the list are kept and amounts dropped: "Abgrenzung Mietzins" arrives with its tab but
// without the 4200. On the page A021 is carried and A023 is not.
TEST_F(BlTakeover, TheAccruedLiabilitiesKeepTheirListsWithoutAmounts) {
  oldPage(QStringLiteral("E40"), kA, [](core::ValueArrays& a) {
    a.VA(kA, 21) = QStringLiteral("Revision");
    a.VA(kA, 23) = QStringLiteral("nicht übernommen");
  });
  oldSchedule(QStringLiteral("E40E4AVA004"), {QStringLiteral("Abgrenzung Mietzins\t4200")});
  // A row of one tab has two cells, both empty, which is not enough to write a list.
  oldSchedule(QStringLiteral("E40E4AVA015"), {QStringLiteral("\t")});
  tick({"E40"});
  ASSERT_TRUE(takeOver());
  EXPECT_EQ(filled(*newPage(QStringLiteral("E40"), kA), kA), QStringList{"A021=Revision"});
  EXPECT_EQ(newSchedule(QStringLiteral("E40E4AVA004")), QStringList{QStringLiteral("Abgrenzung Mietzins\t")});
  EXPECT_EQ(newSchedule(QStringLiteral("E40E4AVA015")), QStringList{}) << "an old list without cell text leaves the new one";
  EXPECT_TRUE(newPage(QStringLiteral("V40"), kA).has_value()) << "EB 04.1 comes with the row, stored empty";
}

}  // namespace
