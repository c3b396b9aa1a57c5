// The Bern previous-year takeover through the carry-over window's real services: last year's
// pages of a small old return in memory, the new return's pages and stamp written into a fresh
// BE/BE15J.MDB.
#include "tests/canton/BernFixture.h"
#include "tests/canton/RecordItems.h"
#include "tests/canton/TakeoverFixture.h"

#include "platform/Clock.h"
#include "transfer/frmDatenUebernahme.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

// The two return ids differ, so a page read from the wrong return cannot pass for a carried one.
constexpr std::int32_t kOld = 40;
constexpr std::int32_t kNew = 79;

// The helpers the tests call, such as oldPage(), tick(), takeOver(), carried() and stamps(), come
// from the base, which is stacked on BernFixture. Each test therefore runs with the Bern canton
// layer and program year 2015.
class BeTakeoverTest
    : public canton_testing::TakeoverFixture<canton_testing::BernFixture, canton_testing::TakeoverReturns{kOld, kNew, 104}> {};

TEST_F(BeTakeoverTest, TheMainReturnMovesItsFieldsToThisYearsPlaces) {
  // Fields 35 and 64 and flag 100 are filled but missing from the expected list: the place with
  // its date, the old year and this flag must stay behind.
  oldPage(QStringLiteral("GHS"), kA, [](core::ValueArrays& v) {
    v.VA(kA, 0) = QStringLiteral("Gürbenau Metallbau AG");
    v.VA(kA, 35) = QStringLiteral("Gürbenau, 14.04.2014");
    v.VA(kA, 63) = QStringLiteral("last line");
    v.VA(kA, 64) = QStringLiteral("2013");
    v.VD(kA, 100) = QStringLiteral("0");
  });
  // Part of the B page closes up by one place: A004 lands on A003, A009 on A008, A012 on A011 and
  // A017 on A016, while A002, A010 and A018 keep their numbers. Old A003 and A011 hold "left"
  // because their places are taken over by their successors; a copy by equal number would show
  // that word.
  oldPage(QStringLiteral("GHS"), kB, [](core::ValueArrays& v) {
    v.VA(kB, 2) = QStringLiteral("B2");
    v.VA(kB, 3) = QStringLiteral("left");
    v.VA(kB, 4) = QStringLiteral("B4");
    v.VA(kB, 9) = QStringLiteral("B9");
    v.VA(kB, 10) = QStringLiteral("B10");
    v.VA(kB, 11) = QStringLiteral("left");
    v.VA(kB, 12) = QStringLiteral("B12");
    v.VA(kB, 17) = QStringLiteral("B17");
    v.VA(kB, 18) = QStringLiteral("B18");
    // The R amounts arrive as N fields: R0 becomes N041, R2 becomes N048 and R4 becomes N025. The
    // N fields move down by one, as N036 to N035, so old N035 is filled to show that it does not
    // survive in the place N036 now takes.
    v.VR(kB, 0) = QStringLiteral("120000");
    v.VR(kB, 2) = QStringLiteral("-3000");
    v.VR(kB, 4) = QStringLiteral("450");
    v.VN(kB, 36) = QStringLiteral("-100");
    v.VN(kB, 41) = QStringLiteral("-600");
    v.VN(kB, 43) = QStringLiteral("-70");
    v.VN(kB, 48) = QStringLiteral("-20");
    v.VN(kB, 35) = QStringLiteral("dropped");
  });
  oldPage(QStringLiteral("GHS"), kC, [](core::ValueArrays& v) {
    v.VA(kC, 13) = QStringLiteral("C13");
    // N000 keeps its place, but N002, N005 and N006 are gathered into N025 to N027 and N028 goes
    // to N029.
    v.VN(kC, 0) = QStringLiteral("500000");
    v.VN(kC, 2) = QStringLiteral("2");
    v.VN(kC, 5) = QStringLiteral("5");
    v.VN(kC, 6) = QStringLiteral("6");
    v.VN(kC, 28) = QStringLiteral("28");
    v.VN(kC, 1) = QStringLiteral("dropped");
    // These flags are stored as "0" and expected as "1", and D006 is expected as "1" without any
    // old value, so the takeover sets the three itself instead of copying them.
    v.VD(kC, 2) = QStringLiteral("0");
    v.VD(kC, 5) = QStringLiteral("0");
  });
  oldPage(QStringLiteral("GHS"), kD, [](core::ValueArrays& v) {
    v.VA(kD, 5) = QStringLiteral("D5");
    v.VA(kD, 6) = QStringLiteral("dropped");
    v.VA(kD, 15) = QStringLiteral("D15");
    v.VA(kD, 27) = QStringLiteral("Gürbenau");
    v.VA(kD, 26) = QStringLiteral("dropped");
  });
  tick({"GHS"});
  EXPECT_TRUE(takeOver());
  EXPECT_TRUE(dialogs().msgBoxes.empty());

  EXPECT_EQ(carried("GHS", kA), (QStringList{"A000=Gürbenau Metallbau AG", "A063=last line"}));
  EXPECT_EQ(carried("GHS", kB), (QStringList{"A002=B2", "A003=B4", "A008=B9", "A010=B10", "A011=B12", "A016=B17",
                                               "A018=B18", "N025=450", "N035=-100", "N040=-600", "N041=120000",
                                               "N042=-70", "N047=-20", "N048=-3000"}));
  EXPECT_EQ(carried("GHS", kC), (QStringList{"A013=C13", "N000=500000", "N025=2", "N026=5", "N027=6", "N029=28",
                                               "D002=1", "D005=1", "D006=1"}));
  EXPECT_EQ(carried("GHS", kD), (QStringList{"A005=D5", "A015=D15", "A027=Gürbenau"}));
}

TEST_F(BeTakeoverTest, TheAssociationsReturnMovesItsFieldsToo) {
  // The association's B page follows its own mapping, so the main return's cannot be reused: A003
  // is carried here but left there, and R0 goes to N034 instead of N041.
  oldPage(QStringLiteral("VJS"), kB, [](core::ValueArrays& v) {
    v.VA(kB, 3) = QStringLiteral("B3");
    v.VA(kB, 5) = QStringLiteral("B5");
    v.VA(kB, 12) = QStringLiteral("B12");
    v.VA(kB, 19) = QStringLiteral("B19");
    v.VN(kB, 29) = QStringLiteral("29");
    v.VR(kB, 0) = QStringLiteral("900");
    v.VR(kB, 2) = QStringLiteral("-40");
    v.VN(kB, 41) = QStringLiteral("41");
  });
  oldPage(QStringLiteral("VJS"), kD, [](core::ValueArrays& v) {
    v.VA(kD, 7) = QStringLiteral("dropped");
    v.VA(kD, 8) = QStringLiteral("D8");
    v.VA(kD, 26) = QStringLiteral("dropped");
    v.VA(kD, 48) = QStringLiteral("D48");
  });
  tick({"VJS"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(carried("VJS", kB),
            (QStringList{"A003=B3", "A004=B5", "A012=B12", "A018=B19", "N028=29", "N034=900", "N040=41", "N041=-40"}));
  EXPECT_EQ(carried("VJS", kD), (QStringList{"A008=D8", "A048=D48"}));
  // No old C page was given for this return, so nothing may appear on the new one.
  EXPECT_TRUE(carried("VJS", kC).isEmpty());
}

// Last year had the first two E0 sheets: both are carried with their closing values as this
// year's opening values, the other eight are stored empty.
TEST_F(BeTakeoverTest, TheValuationSheetsLastYearHadAndEmptyOnesForTheRest) {
  for (const char* sheet : {"E00", "E01"})
    oldPage(QLatin1String(sheet), kA, [sheet](core::ValueArrays& v) {
      // Each sheet carries its own name as a text, so a mix-up between E00 and E01 would show in
      // A003.
      v.VA(kA, 3) = QLatin1String(sheet);
      v.VA(kA, 9) = QStringLiteral("place, date");
      v.VA(kA, 21) = QStringLiteral("A21");
      // The closing values change places: N007 becomes N000 and N008 becomes N002. Old N000 is
      // filled with "dropped" because last year's opening value must not remain where the new one
      // goes.
      v.VN(kA, 7) = QStringLiteral("180000");
      v.VN(kA, 8) = QStringLiteral("20000");
      v.VN(kA, 43) = QStringLiteral("43");
      v.VN(kA, 44) = QStringLiteral("44");
      v.VN(kA, 48) = QStringLiteral("48");
      v.VN(kA, 67) = QStringLiteral("67");
      v.VN(kA, 0) = QStringLiteral("dropped");
      v.VD(kA, 100) = QStringLiteral("0");
    });
  // One ticked row stands for the whole series: E01 is carried although only E00 is ticked.
  tick({"E00"});
  EXPECT_TRUE(takeOver());
  for (const char* sheet : {"E00", "E01"})
    EXPECT_EQ(carried(sheet, kA), (QStringList{QStringLiteral("A003=") + QLatin1String(sheet), "A021=A21", "N000=180000",
                                                 "N002=20000", "N036=43", "N038=44", "N060=48", "N070=67"}))
        << sheet;
  for (int n = 2; n <= 9; ++n) {
    const QByteArray sheet = QByteArray("E0") + QByteArray::number(n);
    EXPECT_TRUE(carried(sheet.constData(), kA).isEmpty()) << sheet.constData();
  }
}

// The allocation sheets carry their link state of the rates; the other series carry no hidden
// value and leave their place-and-date field behind.
TEST_F(BeTakeoverTest, EachSeriesCarriesItsTexts) {
  const auto fill = [](core::ValueArrays& v) {
    // Every text from 0 to 54 is filled, so a series that carries one field too many or too few
    // differs from its expected range.
    for (int i = 0; i <= 54; ++i) v.VA(kA, i) = QStringLiteral("t%1").arg(i);
    v.VD(kA, 3) = QStringLiteral("0");
    v.VD(kA, 100) = QStringLiteral("0");
    v.VN(kA, 1) = QStringLiteral("1");
  };
  for (const char* sheet : {"E20", "E30", "E40", "E50"}) oldPage(QLatin1String(sheet), kA, fill);
  tick({"E20", "E30", "E40", "E50"});
  EXPECT_TRUE(takeOver());
  // Builds the expected texts of a range with one field left out: texts(3, 14, 13) gives "A003=t3"
  // to "A012=t12" and then "A014=t14".
  const auto texts = [](int first, int last, int except) {
    QStringList out;
    for (int i = first; i <= last; ++i)
      if (i != except) out << QStringLiteral("A%1=t%2").arg(i, 3, 10, QLatin1Char('0')).arg(i);
    return out;
  };
  // Only D003 follows the texts; the filled D100 and N001 must not appear.
  EXPECT_EQ(carried("E20", kA), texts(3, 14, 13) + QStringList{"D003=0"});
  EXPECT_EQ(carried("E50", kA), texts(3, 14, 13) + QStringList{"D003=0"});
  EXPECT_EQ(carried("E30", kA), texts(2, 22, 18));
  EXPECT_EQ(carried("E40", kA), texts(3, 54, 23));
  for (const char* sheet : {"E24", "E39", "E49", "E54"}) EXPECT_TRUE(carried(sheet, kA).isEmpty()) << sheet;
}

// Unticked rows are skipped, the federal groups go to the shared takeover with both options
// off, the E1 sheets to the sheets' shared form; the date is stamped once, and only when the
// window reports success.
TEST_F(BeTakeoverTest, TheWalkHandsFederalGroupsOnAndStampsTheDateOnSuccess) {
  oldPage(QStringLiteral("E00"), kA, [](core::ValueArrays& v) { v.VA(kA, 3) = QStringLiteral("unticked"); });
  oldPage(QStringLiteral("EE1"), kA, [](core::ValueArrays& v) {
    v.VA(kA, 26) = QStringLiteral("EE1");
    v.VA(kA, 24) = QStringLiteral("place, date");
  });
  // This row is listed with its tick off, and E00 has an old page, so only the missing tick can
  // keep the new page from being written.
  services_->forms.push_back({false, QString(), QStringLiteral("E00")});
  tick({"RVA", "ZIA", "EE0"});
  EXPECT_TRUE(takeOver());
  EXPECT_FALSE(newPage(QStringLiteral("E00"), kA)) << "an unticked row";
  EXPECT_EQ(services_->federal, (QStringList{"RVA", "ZIA"}));
  EXPECT_FALSE(services_->federalOptions);
  EXPECT_EQ(carried("EE1", kA), QStringList{"A026=EE1"});
  EXPECT_TRUE(carried("EE3", kA).isEmpty());
  EXPECT_EQ(stamps(), QStringList{"02.03.2015"});

  // The success flag is separate from the result of takeOver(): the second run still returns true
  // but must not stamp. The clock is moved on a week first, so a new stamp would read 09.03.2015
  // and could not be mistaken for the first.
  transfer::carryOverFlags().blnSuccessful = false;
  platform::clock::fix(QDateTime(QDate(2015, 3, 9), QTime(9, 30)));
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(stamps(), QStringList{"02.03.2015"}) << "no success reported: no stamp";
}

// A failing sheet ends its series with the series' tag and the next ticked row is carried; the
// return is not stamped as carried. The E1 sheets' shared form counts its failure too.
TEST_F(BeTakeoverTest, AFailingSheetEndsItsSeriesAndTheNextRowIsCarried) {
  oldPage(QStringLiteral("E30"), kA, [](core::ValueArrays& v) { v.VA(kA, 2) = QStringLiteral("E30"); });
  oldPage(QStringLiteral("GHS"), kA, [](core::ValueArrays& v) { v.VA(kA, 0) = QStringLiteral("carried"); });
  tick({"E20", "E30", "GHS"});
  // E22 is the third sheet of its series, which leaves stored sheets before the error and skipped
  // ones after it. The message ends with the first two letters of the group, here "E2", and the
  // overall result is false even though the two later rows succeed.
  services_->failingGroup = QStringLiteral("E22");
  EXPECT_FALSE(takeOver());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("Disk full 3022\nE2"));
  // E21 has no old page and is stored empty, so newPage() is asked whether it exists; an empty
  // carried() list would not prove that it was stored.
  EXPECT_TRUE(newPage(QStringLiteral("E21"), kA)) << "stored before the error";
  EXPECT_FALSE(newPage(QStringLiteral("E22"), kA));
  EXPECT_FALSE(newPage(QStringLiteral("E23"), kA)) << "the remaining sheets are skipped";
  EXPECT_EQ(carried("E30", kA), QStringList{"A002=E30"});
  EXPECT_EQ(carried("GHS", kA), QStringList{"A000=carried"});
  EXPECT_TRUE(stamps().isEmpty());

  dialogs().msgBoxes.clear();
  services_->failingGroup = QStringLiteral("GHS");
  // An empty tick adds no row, and those of the first run are still listed: GHS can only fail
  // because its row is there. The list is cleared further down before the E1 run.
  tick({});
  EXPECT_FALSE(takeOver());
  ASSERT_FALSE(dialogs().msgBoxes.empty());
  EXPECT_EQ(dialogs().msgBoxes.back().text, QStringLiteral("Disk full 3022\nGH"));

  dialogs().msgBoxes.clear();
  services_->forms.clear();
  services_->failingGroup = QStringLiteral("EE1");
  // The single row EE0 covers the E1 sheets; the failure at EE1 comes after EE0 is stored and
  // before EE2 is reached.
  tick({"EE0"});
  EXPECT_FALSE(takeOver());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("Disk full 3022\nEE"));
  EXPECT_TRUE(newPage(QStringLiteral("EE0"), kA)) << "stored before the error";
  EXPECT_FALSE(newPage(QStringLiteral("EE2"), kA)) << "the remaining sheets are skipped";
  EXPECT_TRUE(stamps().isEmpty());
}

}  // namespace
