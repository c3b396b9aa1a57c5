// The Schaffhausen previous-year takeover through the carry-over window's real services: last
// year's pages and schedules of a small old return in memory, the new return's pages,
// schedules and stamp written into a fresh SH/SH15J.MDB.
#include "tests/canton/RecordingTakeoverServices.h"
#include "tests/canton/RecordItems.h"
#include "tests/canton/SchaffhausenFixture.h"
#include "tests/canton/TakeoverFixture.h"

#include "core/ValueStore.h"
#include "platform/Clock.h"
#include "transfer/CarryOverContext.h"
#include "transfer/frmDatenUebernahme.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using canton_testing::allEmpty;

using namespace canton_testing::page_rows;

constexpr std::int32_t kOld = 51;
constexpr std::int32_t kNew = 71;

// Each test writes last year's pages or lists under kOld, ticks rows of the window's list, runs
// takeOver() and then reads what was stored under kNew.
class ShTakeoverTest
    : public canton_testing::TakeoverFixture<canton_testing::SchaffhausenFixture, canton_testing::TakeoverReturns{kOld, kNew, 104}> {};

TEST_F(ShTakeoverTest, TheMainReturnKeepsItsTextsAndMovesTheLossTableOnOneYear) {
  oldPage(QStringLiteral("GHS"), kA, [](core::ValueArrays& v) {
    v.VA(kA, 36) = QStringLiteral("Munot Metall AG");
    v.VA(kA, 32) = QStringLiteral("Schaffhausen, 12.03.2014");
    v.VN(kA, 0) = QStringLiteral("777");
  });
  oldPage(QStringLiteral("GHS"), kB, [](core::ValueArrays& v) {
    v.VA(kB, 2) = QStringLiteral("Revisionsstelle");
    // These two computed results are not copied to the new page B. They become the newest year of
    // the two rows of the loss table on page D.
    v.VR(kB, 2) = QStringLiteral("-5000");
    v.VR(kB, 8) = QStringLiteral("-4000");
    v.VN(kB, 0) = QStringLiteral("not carried");
  });
  oldPage(QStringLiteral("GHS"), kD, [](core::ValueArrays& v) {
    // Page D holds two rows of seven years, N000 to N006 and N008 to N014. Every column gets a
    // different value, so a shift by the wrong number of places or a mix-up of the rows would
    // show. N007 lies between the rows and has to stay empty.
    for (int i = 0; i <= 6; ++i) v.VN(kD, i) = QString::number(100 * (i + 1));
    for (int i = 8; i <= 14; ++i) v.VN(kD, i) = QString::number(10 * (i - 7));
    for (int i = 0; i <= 6; ++i) v.VD(kD, i) = QString::number(i);
    v.VA(kD, 12) = QStringLiteral("kept");
    v.VA(kD, 13) = QStringLiteral("left");
  });
  tick({"GHS"});
  EXPECT_TRUE(takeOver());

  const auto a = newPage("GHS", kA);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->VA(kA, 36), QStringLiteral("Munot Metall AG"));
  EXPECT_EQ(a->VA(kA, 32), QString()) << "the place and date of signature stay behind";
  EXPECT_EQ(a->VN(kA, 0), QString());
  const auto b = newPage("GHS", kB);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->VA(kB, 2), QStringLiteral("Revisionsstelle"));
  EXPECT_EQ(b->VN(kB, 0), QString());
  EXPECT_EQ(b->VR(kB, 2), QString()) << "computed values start empty";
  const auto d = newPage("GHS", kD);
  ASSERT_TRUE(d);
  QStringList first, second, flags;
  for (int i = 0; i <= 7; ++i) first << d->VN(kD, i);
  for (int i = 8; i <= 14; ++i) second << d->VN(kD, i);
  for (int i = 0; i <= 6; ++i) flags << d->VD(kD, i);
  // The oldest year, 100, drops out, the other six move one place to the left, and -5000 from page
  // B fills the place that became free.
  EXPECT_EQ(first, (QStringList{"200", "300", "400", "500", "600", "700", "-5000", ""}));
  EXPECT_EQ(second, (QStringList{"20", "30", "40", "50", "60", "70", "-4000"}));
  // The last flag is "0" because the newest values, -5000 and -4000, differ.
  EXPECT_EQ(flags, (QStringList{"1", "2", "3", "4", "5", "6", "0"})) << "the flags move with their years";
  EXPECT_EQ(d->VA(kD, 12), QStringLiteral("kept"));
  EXPECT_EQ(d->VA(kD, 13), QString());
  EXPECT_TRUE(newPage("GHS", 2)) << "every page of the mask, an empty one included";
}

// The newest year's flag: "0" when the two rows' newest values differ as text.
TEST_F(ShTakeoverTest, TheNewestYearIsFlaggedWhenItsTwoValuesDifferAsText) {
  // The two values are compared as text and not as amounts, so 1000 against 1000.00 sets the flag
  // while two empty values do not.
  const struct {
    const char* canton;
    const char* federal;
    const char* flag;
  } cases[] = {{"", "", ""}, {"1000", "1000", ""}, {"1000", "1000.00", "0"}, {"1000", "", "0"}, {"-5", "-6", "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.canton) + "/" + c.federal);
    oldPage(QStringLiteral("GHS"), kB, [&](core::ValueArrays& v) {
      v.VR(kB, 2) = QLatin1String(c.canton);
      v.VR(kB, 8) = QLatin1String(c.federal);
    });
    // The old flag of the last year has to move on to index 5. If index 6 were merely left alone,
    // "old" would show up there in the cases that expect an empty flag.
    oldPage(QStringLiteral("GHS"), kD, [](core::ValueArrays& v) { v.VD(kD, 6) = QStringLiteral("old"); });
    // The list of rows is emptied so that each pass carries its own GHS row alone.
    services_->forms.clear();
    tick({"GHS"});
    EXPECT_TRUE(takeOver());
    EXPECT_EQ(newPage("GHS", kD)->VD(kD, 6), QLatin1String(c.flag));
  }
}

TEST_F(ShTakeoverTest, TheAssociationsDatesMoveOnAYearAndItsLossTableByOne) {
  // A date moves on by one year, while a text that is no date ends up empty instead of being
  // copied. The second date, in VA 1, is valid in every case and shows that a bad first one does
  // not hold it back.
  const struct {
    const char* old;
    const char* moved;
  } dates[] = {{"31.12.2014", "31.12.2015"}, {"kein Datum", ""}, {"", ""}};
  for (const auto& date : dates) {
    SCOPED_TRACE(date.old);
    oldPage(QStringLiteral("VJS"), kB, [&](core::ValueArrays& v) {
      v.VA(kB, 0) = QLatin1String(date.old);
      v.VA(kB, 1) = QStringLiteral("01.01.2014");
      v.VA(kB, 3) = QStringLiteral("Stiftungsrat");
      v.VN(kB, 8) = QStringLiteral("1200");
      v.VN(kB, 9) = QStringLiteral("1200.00");
    });
    oldPage(QStringLiteral("VJS"), kD, [](core::ValueArrays& v) {
      // Here the two values of a year stand side by side, so one year is two fields: the old N002
      // lands in N000 and the old N013 in N011.
      for (int i = 0; i <= 13; ++i) v.VN(kD, i) = QString::number(i);
    });
    services_->forms.clear();
    tick({"VJS"});
    EXPECT_TRUE(takeOver());
    const auto b = newPage("VJS", kB);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->VA(kB, 0), QLatin1String(date.moved));
    EXPECT_EQ(b->VA(kB, 1), QStringLiteral("01.01.2015"));
    EXPECT_EQ(b->VA(kB, 3), QStringLiteral("Stiftungsrat"));
    const auto d = newPage("VJS", kD);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->VN(kD, 0), QStringLiteral("2"));
    EXPECT_EQ(d->VN(kD, 11), QStringLiteral("13"));
    EXPECT_EQ(d->VN(kD, 12), QStringLiteral("1200"));
    EXPECT_EQ(d->VN(kD, 13), QStringLiteral("1200.00"));
    // The flag follows the same text comparison as in the main return: 1200 and 1200.00 differ.
    // Index 6 is the seventh year, the one held in N012 and N013.
    EXPECT_EQ(d->VD(kD, 6), QStringLiteral("0"));
  }
}

// Sheets are read only with a state; every sheet is stored, and last year's closing values
// open this year's rows.
TEST_F(ShTakeoverTest, DepreciationSheetsOpenWithLastYearsClosingValues) {
  // The rows lie four fields apart, and a row's closing value three fields after its opening one.
  // VR 3 therefore opens row 0 in VN 0, and VR 31 opens row 7 in VN 28.
  oldPage(QStringLiteral("AA1"), kA, [](core::ValueArrays& v) {
    v.VA(kA, 8) = QStringLiteral("Maschinen");
    v.VA(kA, 7) = QStringLiteral("not carried");
    v.VR(kA, 3) = QStringLiteral("12000");
    v.VR(kA, 31) = QStringLiteral("3000");
    v.VN(kA, 1) = QStringLiteral("999");
  });
  // The last argument stores the page without a state, so its text must not turn up in the new
  // AA2.
  oldPage(QStringLiteral("AA2"), kA, [](core::ValueArrays& v) { v.VA(kA, 8) = QStringLiteral("ohne Zustand"); }, false);
  // The one row AA0 stands for the whole group; AA1 to AA3 are carried with it.
  tick({"AA0"});
  EXPECT_TRUE(takeOver());
  const auto aa1 = newPage("AA1", kA);
  ASSERT_TRUE(aa1);
  EXPECT_EQ(aa1->VA(kA, 8), QStringLiteral("Maschinen"));
  EXPECT_EQ(aa1->VA(kA, 7), QString());
  EXPECT_EQ(aa1->VN(kA, 0), QStringLiteral("12000"));
  EXPECT_EQ(aa1->VN(kA, 28), QStringLiteral("3000")) << "the eighth row, the last the page holds";
  EXPECT_EQ(aa1->VN(kA, 1), QString());
  EXPECT_EQ(aa1->VR(kA, 3), QString());
  for (const char* sheet : {"AA0", "AA2", "AA3"}) {
    const auto page = newPage(sheet, kA);
    ASSERT_TRUE(page) << sheet;
    EXPECT_TRUE(allEmpty(*page)) << sheet << ": never edited last year, stored empty";
  }
}

// The rows of the window's list: an unticked one skipped, even the main return; a ticked group
// without old pages stored empty; the securities store no page; VL0 carries nothing.
TEST_F(ShTakeoverTest, TheWalkCarriesTheTickedRowsOnly) {
  oldPage(QStringLiteral("GHS"), kA, [](core::ValueArrays& v) { v.VA(kA, 36) = QStringLiteral("unticked"); });
  // The row is put in by hand because tick() adds ticked rows. Its old page has content, so a
  // missing new page can only come from the empty tick.
  services_->forms.push_back({false, QString(), QStringLiteral("GHS")});
  tick({"MVA", "S00", "WJV", "VL0", "BLA"});
  EXPECT_TRUE(takeOver());
  EXPECT_FALSE(newPage("GHS", kA)) << "an unticked row";
  EXPECT_TRUE(allEmpty(*newPage("MVA", kA)));
  for (const char* sheet : {"S00", "S01", "S02", "S03", "S04", "S05"}) EXPECT_TRUE(newPage(sheet, kA)) << sheet;
  EXPECT_FALSE(newPage("WJV", kA)) << "the securities store no page";
  EXPECT_TRUE(newPage("BLA", kB)) << "page B stored empty";
  // VL0 is passed on to the federal routine, and it is the only one of the ticked rows that is.
  EXPECT_EQ(services_->federal, QStringList{"VL0"});
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(ShTakeoverTest, TheListsKeepTheirLinesWithoutLastYearsAmounts) {
  // The cells of a line are parted by tabs. In a debt line the fourth is the amount and the sixth
  // the interest; in a securities line the third, fourth, fifth and seventh are amounts. Emptied
  // cells keep their tabs, so the remaining cells stay in their columns.
  const QStringList debts = {QStringLiteral("Randen Bank\t\tHerblingen\t\t\t"),
                             QStringLiteral("Hypothek\t1.5\t30.06.2016\t250000\tgesichert\t3750")};
  oldSchedule("SJVSJAVA000", debts);
  oldSchedule("WJVWJAVN088", {QStringLiteral("Aktien Munot AG\t123456\t25000\t100\t500\tRanden Bank\t80")});
  tick({"SJV", "WJV"});
  services_->checkbox[2] = false;
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(newSchedule("SJVSJAVA000"), (QStringList{"Randen Bank\t\tHerblingen\t\t\t", "Hypothek\t1.5\t30.06.2016\t\tgesichert\t"}));
  EXPECT_EQ(newSchedule("WJVWJAVN088"), QStringList{"Aktien Munot AG\t123456\t\t\t\tRanden Bank\t"});
  EXPECT_TRUE(newSchedule("SJVSJBVA000").isEmpty()) << "an old list without cells leaves the new one as it was";
  for (int page : {kA, kB}) EXPECT_TRUE(allEmpty(*newPage("SJV", page)));

  services_->checkbox[2] = true;
  EXPECT_TRUE(takeOver());
  // The interest of 3750 is dropped even with the box ticked. The second run also replaces the
  // list of the first: if it added its lines behind them, index 1 would still show the line
  // without the amount.
  EXPECT_EQ(newSchedule("SJVSJAVA000").value(1), QStringLiteral("Hypothek\t1.5\t30.06.2016\t250000\tgesichert\t"))
      << "\"Schuldbetrag übernehmen\" keeps the debt amount";
}

TEST_F(ShTakeoverTest, TheDateIsStampedByTheRuleOfTheFirstRow) {
  // Only the first row decides. With a date in it, the new stamp is added as a further row; if it
  // is empty or no date, it is overwritten and the rows after it stay. With no row at all, one is
  // created.
  const struct {
    QStringList before;
    QStringList after;
  } cases[] = {{{}, {"02.03.2015"}},
               {{"05.04.2014"}, {"05.04.2014", "02.03.2015"}},
               {{""}, {"02.03.2015"}},
               {{"kein Datum", "06.06.2014"}, {"02.03.2015", "06.06.2014"}}};
  tick({"MVA"});
  for (const auto& c : cases) {
    setStamps(c.before);
    EXPECT_TRUE(takeOver());
    EXPECT_EQ(stampRows(), c.after) << c.before.join(QLatin1Char(',')).toStdString();
  }
  transfer::carryOverFlags().blnSuccessful = false;
  setStamps({});
  // The takeover itself still succeeds here; the flag holds back the stamp alone.
  EXPECT_TRUE(takeOver());
  EXPECT_TRUE(stampRows().isEmpty()) << "no success reported: no stamp";
}

TEST_F(ShTakeoverTest, AFailingRoutineShowsItsCodeAndTheWalkGoesOn) {
  oldPage(QStringLiteral("AA0"), kA, [](core::ValueArrays& v) { v.VA(kA, 8) = QStringLiteral("Fahrzeuge"); });
  oldPage(QStringLiteral("BLA"), kA, [](core::ValueArrays& v) { v.VA(kA, 0) = QStringLiteral("Bund"); });
  tick({"AA0", "BLA"});
  // The failure strikes in the middle of the group, so the test can tell the sheets before it,
  // which stay stored, from those after it.
  services_->failingGroup = QStringLiteral("AA2");
  setStamps({});
  EXPECT_FALSE(takeOver());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  // The message names the form by its two-letter code and not by the sheet AA2 that failed.
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("Disk full 3022\nAA"));
  EXPECT_EQ(dialogs().msgBoxes.front().title, QString());
  EXPECT_TRUE(newPage("AA1", kA));
  EXPECT_FALSE(newPage("AA3", kA)) << "the sheets after the failing one are left";
  EXPECT_EQ(newPage("BLA", kA)->VA(kA, 0), QStringLiteral("Bund")) << "the next row is carried";
  EXPECT_TRUE(stampRows().isEmpty()) << "a return with a failed form is not stamped as carried";

  // A save that fails after it wrote a page takes that page back.
  services_->forms.clear();
  tick({"GHS"});
  services_->failingGroup.clear();
  oldPage(QStringLiteral("GHS"), kA, [](core::ValueArrays& v) { v.VA(kA, 36) = QStringLiteral("first year"); });
  // This successful run puts a page in place first. Without it, a page taken back could not be
  // told from one that was never written.
  EXPECT_TRUE(takeOver());
  oldPage(QStringLiteral("GHS"), kA, [](core::ValueArrays& v) { v.VA(kA, 36) = QStringLiteral("second try"); });
  services_->failingGroup = QStringLiteral("GHS");
  services_->failAfterWriting = true;
  dialogs().msgBoxes.clear();
  EXPECT_FALSE(takeOver());
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(newPage("GHS", kA)->VA(kA, 36), QStringLiteral("first year")) << "the failed save left the page as it was";

  // A failure of the walk itself ends it without the date.
  services_->failingList = true;
  // The failure set for GHS is still active. A single message, naming the walk's own routine,
  // therefore shows that the walk ended before it reached any form.
  dialogs().msgBoxes.clear();
  setStamps({});
  EXPECT_FALSE(takeOver());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("No current record 3021\nUebernahmeFormulare"));
  EXPECT_TRUE(stampRows().isEmpty());
}

}  // namespace
