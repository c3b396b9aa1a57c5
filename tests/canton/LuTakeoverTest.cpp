// The Lucerne previous-year takeover through the carry-over window's real services: last
// year's pages and schedules of a small old return in memory, the new return's pages,
// schedules and stamp written into a fresh LU/LU15J.MDB.
#include "tests/canton/LuzernFixture.h"
#include "tests/canton/RecordItems.h"
#include "tests/canton/RecordingTakeoverServices.h"
#include "tests/canton/TakeoverFixture.h"

#include "canton/lu/LuTakeover.h"
#include "core/Globals.h"
#include "core/ValueStore.h"
#include "platform/Clock.h"
#include "transfer/CarryOverContext.h"
#include "transfer/frmDatenUebernahme.h"

#include <QDateTime>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

namespace {

using canton_testing::allEmpty;

using namespace canton_testing::page_rows;

constexpr std::int32_t kOld = 41;
constexpr std::int32_t kNew = 61;

class LuTakeoverTest
    : public canton_testing::TakeoverFixture<canton_testing::LuzernFixture, canton_testing::TakeoverReturns{kOld, kNew, 93}> {
 protected:
  // The lists whose masks empty a column.
  void listColumns() override {
    columns(QStringLiteral("GHSGHBVA005"), 3);
    columns(QStringLiteral("D3LD3BVN125"), 7);
  }
};

TEST_F(LuTakeoverTest, TheMainReturnKeepsItsTextsAndMovesTheLossTableOnOneYear) {
  oldPage(QStringLiteral("GHS"), kA, [](core::ValueArrays& v) {
    v.VA(kA, 15) = QStringLiteral("Reusstal Metall AG");
    v.VA(kA, 14) = QStringLiteral("not carried");
    v.VN(kA, 3) = QStringLiteral("777");
  });
  oldPage(QStringLiteral("GHS"), kD, [](core::ValueArrays& v) {
    for (int i = 2; i <= 7; ++i) v.VN(kD, i) = QString::number(100 * (i - 1));
    v.VA(kD, 5) = QStringLiteral("Buchhaltung extern");
    v.VA(kD, 6) = QStringLiteral("Unterbach");
    v.VA(kD, 27) = QStringLiteral("12.03.2014");
    v.VA(kD, 29) = QStringLiteral("Verwaltungsrat");
  });
  oldSchedule("GHSGHAVA017", {QStringLiteral("Zeile 1"), QStringLiteral("Zeile 2")});
  oldSchedule("GHSGHBVA005", {QStringLiteral("Hypothek\t250000\t")});
  tick({"GHS"});
  EXPECT_TRUE(takeOver());

  const auto a = newPage(QStringLiteral("GHS"), kA);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->VA(kA, 15), QStringLiteral("Reusstal Metall AG"));
  EXPECT_EQ(a->VA(kA, 14), QString());
  EXPECT_EQ(a->VN(kA, 3), QString());
  const auto d = newPage(QStringLiteral("GHS"), kD);
  ASSERT_TRUE(d);
  QStringList losses;
  for (int i = 0; i <= 7; ++i) losses << d->VN(kD, i);
  EXPECT_EQ(losses, (QStringList{"", "100", "200", "300", "400", "500", "600", ""}));
  EXPECT_EQ(d->VA(kD, 5), QStringLiteral("Buchhaltung extern"));
  EXPECT_EQ(d->VA(kD, 6), QString()) << "the place of signature stays behind";
  EXPECT_EQ(d->VA(kD, 27), QString()) << "the date of signature stays behind";
  EXPECT_EQ(d->VA(kD, 29), QStringLiteral("Verwaltungsrat"));
  for (int page : {kB, kC}) EXPECT_TRUE(newPage(QStringLiteral("GHS"), page)) << "every page of the mask, empty included";

  EXPECT_EQ(newSchedule("GHSGHAVA017"), (QStringList{"Zeile 1", "Zeile 2"}));
  EXPECT_EQ(newSchedule("GHSGHBVA005"), QStringList{"Hypothek\t\t"}) << "the amount of the second column emptied";
}

// The page that cannot be read is named, and the return is then not stamped as carried.
TEST_F(LuTakeoverTest, AnOldPageThatCannotBeReadIsTakenAsEmptyAndNamed) {
  old_.formulare[kD][QStringLiteral("ghs")] = core::fnEnDeCr(QStringLiteral("kein Wert\xFE\xFE\xFF"));
  oldPage(QStringLiteral("GHS"), kA, [](core::ValueArrays& v) { v.VA(kA, 15) = QStringLiteral("lesbar"); });
  tick({"GHS"});
  EXPECT_FALSE(takeOver());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text,
            QStringLiteral("Die Seite GHS D des Vorjahres ist beschädigt und wurde leer gelesen 3049\nGHS"));
  EXPECT_TRUE(stamps().isEmpty());
  EXPECT_EQ(newPage(QStringLiteral("GHS"), kA)->VA(kA, 15), QStringLiteral("lesbar"));
  const auto d = newPage(QStringLiteral("GHS"), kD);
  ASSERT_TRUE(d);
  EXPECT_TRUE(allEmpty(*d));
}

// Sheets with data are read only with a state; every sheet is stored, and the closing values
// of last year open this year's rows.
TEST_F(LuTakeoverTest, DepreciationSheetsOpenWithLastYearsClosingValues) {
  oldPage(QStringLiteral("A03"), kA, [](core::ValueArrays& v) {
    v.VA(kA, 4) = QStringLiteral("Maschinen");
    v.VR(kA, 5) = QStringLiteral("12000");
    v.VR(kA, 14) = QStringLiteral("3000");
    v.VN(kA, 47) = QStringLiteral("25");
    v.VN(kA, 9) = QStringLiteral("999");
  });
  oldPage(QStringLiteral("A04"), kA, [](core::ValueArrays& v) { v.VA(kA, 4) = QStringLiteral("ohne Zustand"); }, false);
  tick({"A00"});
  EXPECT_TRUE(takeOver());
  const auto a03 = newPage(QStringLiteral("A03"), kA);
  ASSERT_TRUE(a03);
  EXPECT_EQ(a03->VN(kA, 9), QStringLiteral("12000"));
  EXPECT_EQ(a03->VN(kA, 36), QStringLiteral("3000"));
  EXPECT_EQ(a03->VN(kA, 47), QStringLiteral("25"));
  EXPECT_EQ(a03->VA(kA, 4), QStringLiteral("Maschinen"));
  EXPECT_EQ(a03->VR(kA, 5), QString()) << "computed values start empty";
  for (const char* sheet : {"A00", "A04", "A05", "A06", "A07", "A08", "A09"}) {
    const auto page = newPage(QLatin1String(sheet), kA);
    ASSERT_TRUE(page) << sheet;
    EXPECT_TRUE(allEmpty(*page)) << sheet << ": without a state last year, stored empty";
  }
}

TEST_F(LuTakeoverTest, DA3StoresItsPagesEmptyAndCarriesItsListFromLastYearsKey) {
  oldPage(QStringLiteral("D3L"), kB, [](core::ValueArrays& v) { v.VA(kB, 50) = QStringLiteral("not carried"); });
  oldSchedule("D3LD3BVA050", {QStringLiteral("Dividende\tDE\t1000\t150\t30.06.2014\t50\tBank")});
  oldSchedule("D3LD3BVN125", {QStringLiteral("under the new key\t\t\t\t\t\t")});
  tick({"D3L"});
  EXPECT_TRUE(takeOver());
  for (int page : {kA, kB}) {
    const auto stored = newPage(QStringLiteral("D3L"), page);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(allEmpty(*stored));
  }
  // The amounts (gross yield, foreign tax, not refundable) start empty; texts and due date stay.
  EXPECT_EQ(newSchedule("D3LD3BVN125"), QStringList{"Dividende\tDE\t\t\t30.06.2014\t\tBank"});

  // Another tax year reads the list under its own key.
  core::gProjekt().setYear(2016);
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(newSchedule("D3LD3BVN125"), QStringList{"under the new key\t\t\t\t\t\t"});
}

// The rows of the window's list: unticked skipped, the layer's own groups carried, ABA nothing,
// the rest to the federal takeover.
TEST_F(LuTakeoverTest, TheWalkCarriesTheTickedRowsOnly) {
  oldPage(QStringLiteral("KLS"), kC, [](core::ValueArrays& v) {
    v.VN(kC, 82) = QStringLiteral("40");
    v.VN(kC, 87) = QStringLiteral("not carried");
  });
  oldPage(QStringLiteral("VJS"), kA, [](core::ValueArrays& v) { v.VA(kA, 15) = QStringLiteral("Verein"); });
  oldPage(QStringLiteral("VSA"), kA, [](core::ValueArrays& v) { v.VA(kA, 0) = QStringLiteral("federal"); });
  oldPage(QStringLiteral("ABA"), kA, [](core::ValueArrays& v) { v.VA(kA, 0) = QStringLiteral("Beteiligung"); });
  tick({"KLS", "VSA", "ABA"});
  services_->forms.push_back({false, QString(), QStringLiteral("VJS")});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(newPage(QStringLiteral("KLS"), kC)->VN(kC, 82), QStringLiteral("40"));
  EXPECT_EQ(newPage(QStringLiteral("KLS"), kC)->VN(kC, 87), QString());
  EXPECT_FALSE(newPage(QStringLiteral("VJS"), kA)) << "an unticked row";
  EXPECT_EQ(services_->federal, QStringList{"VSA"}) << "ABA is not handed on";
  EXPECT_TRUE(newPage(QStringLiteral("VSA"), kA)) << "the federal takeover";
  EXPECT_FALSE(newPage(QStringLiteral("ABA"), kA));
  EXPECT_FALSE(newPage(QStringLiteral("ABA"), kB));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(LuTakeoverTest, AFailingFormIsNamedAndTheNextRowGoesOn) {
  oldPage(QStringLiteral("BLA"), kB, [](core::ValueArrays& v) {
    v.VA(kB, 48) = QStringLiteral("Revisionsstelle");
    v.VA(kB, 49) = QStringLiteral("Unterbach");
    v.VD(kB, 12) = QStringLiteral("1");
  });
  tick({"KLS", "BLA"});
  services_->failingGroup = QStringLiteral("KLS");
  EXPECT_FALSE(takeOver());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("Disk full 3022\nKL"));
  EXPECT_EQ(dialogs().msgBoxes.front().title, QString());
  const auto b = newPage(QStringLiteral("BLA"), kB);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->VA(kB, 48), QStringLiteral("Revisionsstelle"));
  EXPECT_EQ(b->VA(kB, 49), QString());
  EXPECT_EQ(b->VD(kB, 12), QStringLiteral("1"));
  EXPECT_TRUE(stamps().isEmpty()) << "a return with a failed form is not stamped as carried";

  // A sheet series stops at the failing sheet.
  services_->forms.clear();
  dialogs().msgBoxes.clear();
  tick({"S00"});
  services_->failingGroup = QStringLiteral("S02");
  EXPECT_FALSE(takeOver());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes.front().text.endsWith(QStringLiteral("\nAS")));
  EXPECT_TRUE(newPage(QStringLiteral("S01"), kA));
  EXPECT_FALSE(newPage(QStringLiteral("S03"), kA));
}

TEST_F(LuTakeoverTest, AFailureOfDA3EndsTheTakeoverWithoutAStamp) {
  tick({"D3L", "BLA"});
  services_->failingGroup = QStringLiteral("D3L");
  EXPECT_FALSE(takeOver());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("Disk full 3022\nUebernahmeFormulare"));
  EXPECT_FALSE(newPage(QStringLiteral("BLA"), kA)) << "the rows after it are skipped";
  EXPECT_TRUE(stamps().isEmpty());
}

TEST_F(LuTakeoverTest, EachTakeoverAddsItsDateWhenTheFirstRowHoldsOne) {
  tick({"DA2"});
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(stamps(), QStringList{"02.03.2015"});
  platform::clock::fix(QDateTime(QDate(2015, 3, 9), QTime(9, 30)));
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(stamps(), (QStringList{"02.03.2015", "09.03.2015"}));
  transfer::carryOverFlags().blnSuccessful = false;
  EXPECT_TRUE(takeOver());
  EXPECT_EQ(stamps().size(), 2) << "no success reported: no stamp";
}

}  // namespace
