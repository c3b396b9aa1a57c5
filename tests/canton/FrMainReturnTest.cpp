// The Fribourg companies' main return on its arrays with inputs of the test: the address and
// contact, the carried-forward losses as a running total at or below zero, the Fribourg share
// from the allocation sheets' records, the participation reduction and depreciation totals,
// the capital, page D and the ten-item record.
#include "canton/fr/FrMainReturn.h"

#include "core/Numbers.h"
#include "core/ValueStore.h"
#include "tests/canton/SheetInputsFixture.h"

#include <gtest/gtest.h>

namespace {

using canton::fr::KalkHauptformularOn;

using namespace canton_testing::page_rows;

using canton_testing::handOverRecord;

class FrMainReturn : public canton_testing::SheetInputsFixture<testing_support::CoreFixture> {
 protected:
  void SetUp() override {
    SheetInputsFixture::SetUp();
    addressLine = QStringLiteral("Ligne %1");
    // Every flag on, as a new main return reads.
    switchOn({{kA, 1}, {kC, 28}, {kD, 1}});
  }
  canton::fr::FrMainReturnResult run() { return KalkHauptformularOn(main(), in); }
  QString& c(int i) { return main().VN(kC, i); }
};

// Each row's second column follows its first while linked; the carried-forward losses of rows
// 10 to 16 form a running total that never rises above zero.
TEST_F(FrMainReturn, TheCarriedForwardLossesStayAtOrBelowZeroAtEveryRow) {
  struct Case {
    const char* name;
    QStringList rows;  // rows 10, 11 … first column
    const char* total;
  };
  const Case cases[] = {
      {"loss, profit, loss", {"-10000", "4000", "-3000"}, "-9000"},
      {"profit first", {"4000", "-10000"}, "-10000"},
      {"profits only", {"4000", "500"}, ""},
      {"nothing", {}, ""},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.name);
    for (int row = 10; row <= 16; ++row) c(2 * row).clear();
    for (int i = 0; i < cs.rows.size(); ++i) c(2 * (10 + i)) = cs.rows.at(i);
    c(0) = QStringLiteral("50000");
    run();
    EXPECT_EQ(c(34), QLatin1String(cs.total));
    EXPECT_EQ(c(35), QLatin1String(cs.total)) << "the second column took the first";
    EXPECT_EQ(c(36), core::FnAdd({QStringLiteral("50000"), QLatin1String(cs.total)}));
  }
}

// The share of the allocation sheets is their plain sum; without a rate-determining profit the
// percentage is empty and the record hands over the profit itself.
TEST_F(FrMainReturn, TheFribourgShareAndTheRecord) {
  records = {{"IJA0", handOverRecord({"40.5", "30000"})}, {"I020", handOverRecord({"9.5", "10000.4"})}, {"ABA1", handOverRecord({"12.5"})},
             {"AA00", handOverRecord({"100", "200", "300", "400"})}, {"AA30", handOverRecord({"1", "2", "3", "4"})}};
  c(0) = QStringLiteral("80000");
  c(2) = QStringLiteral("20000");
  c(49) = QStringLiteral("100000");
  c(50) = QStringLiteral("100000");
  c(52) = QStringLiteral("50000");
  main().VN(kD, 90) = QStringLiteral("1000");
  main().VN(kD, 91) = QStringLiteral("300");
  main().VN(kD, 94) = QStringLiteral("500");
  const auto result = run();
  EXPECT_EQ(c(36), QStringLiteral("100000"));
  EXPECT_EQ(c(39), QStringLiteral("40000.4"));
  EXPECT_EQ(c(38), QStringLiteral("40.000"));
  EXPECT_EQ(c(40), QStringLiteral("12.5"));
  EXPECT_EQ(c(42), QStringLiteral("80000"));
  EXPECT_EQ((QStringList{c(63), c(64), c(65), c(66)}), (QStringList{"101", "202", "303", "404"}));
  EXPECT_EQ(c(73), QStringLiteral("50"));
  EXPECT_EQ(c(72), QStringLiteral("230606"));
  EXPECT_EQ(c(75), QStringLiteral("115303"));
  EXPECT_EQ(main().VN(kD, 93), QStringLiteral("700"));
  EXPECT_EQ(main().VN(kD, 97), QStringLiteral("500"));
  EXPECT_EQ(result.record, handOverRecord({"", "", "12.5", "12.5", "40000.4", "100000", "100000", "115303", "700", "500"}));

  // No profit: no percentage, and the profit itself goes over; an empty allocation percentage
  // hands over the capital while the older tax base stays on the page.
  for (const int i : {0, 2, 42}) c(i).clear();
  main().VD(kC, 21) = QStringLiteral("0");
  records.remove(QStringLiteral("IJA0"));
  records.remove(QStringLiteral("I020"));
  main().VD(kC, 24) = QStringLiteral("0");
  const auto second = run();
  EXPECT_EQ(c(36), QString());
  EXPECT_EQ(c(38), QString());
  EXPECT_EQ(c(73), QString());
  EXPECT_EQ(c(75), QStringLiteral("115303"));
  EXPECT_EQ(second.record.split(kSep).value(4), QString());
  EXPECT_EQ(second.record.split(kSep).value(7), c(72));
}

// A cut link keeps the user's value and the later formulas use it; N046 is emptied on every
// run; the capital never falls below its first value.
TEST_F(FrMainReturn, CutLinksKeepTheUsersValueAndTheCapitalHasAFloor) {
  c(0) = QStringLiteral("1000");
  c(1) = QStringLiteral("700");
  main().VD(kC, 1) = QStringLiteral("0");
  c(46) = QStringLiteral("999");
  c(44) = QStringLiteral("100");
  c(41) = QStringLiteral("500");
  main().VD(kC, 21) = QStringLiteral("0");
  c(42) = QStringLiteral("250");
  c(49) = QStringLiteral("300");
  c(51) = QStringLiteral("-5000");
  run();
  EXPECT_EQ(c(1), QStringLiteral("700"));
  EXPECT_EQ(c(37), QStringLiteral("700"));
  EXPECT_EQ(c(46), QString());
  EXPECT_EQ(c(43), QStringLiteral("750"));
  EXPECT_EQ(c(48), QStringLiteral("650"));
  EXPECT_EQ(c(62), QStringLiteral("650"));
  EXPECT_EQ(c(71), QStringLiteral("300"));
}

TEST_F(FrMainReturn, TheAddressAndTheContact) {
  master = {{"RegisterNr", "CHE-100.200.300"}, {"VerName", " "}, {"VerVorname", "Anne"}, {"VerTel", "026 111"},
            {"Zustandig", "Marc Dupasquier"}, {"TelPrivat", "026 222"}};
  main().VA(kD, 61) = QStringLiteral("Fribourg");
  auto result = run();
  EXPECT_EQ(main().VA(kA, 0), QStringLiteral("CHE-100.200.300"));
  EXPECT_EQ(main().VA(kA, 1), QStringLiteral("Ligne 0"));
  EXPECT_EQ(main().VA(kA, 5), QStringLiteral("Ligne 4"));
  EXPECT_EQ(main().VA(kA, 18), QStringLiteral("Marc Dupasquier"));
  EXPECT_EQ(main().VA(kA, 19), QStringLiteral("026 222"));
  EXPECT_EQ(result.place, QStringLiteral("Fribourg"));
  master[QStringLiteral("VerName")] = QStringLiteral("Fiduciaire Sarine SA");
  run();
  EXPECT_EQ(main().VA(kA, 18), QStringLiteral("Fiduciaire Sarine SA, Anne"));
  EXPECT_EQ(main().VA(kA, 19), QStringLiteral("026 111"));
  main().VD(kA, 1) = QStringLiteral("0");
  main().VA(kA, 18) = QStringLiteral("typed");
  run();
  EXPECT_EQ(main().VA(kA, 18), QStringLiteral("typed"));
}

// A value too large for an amount is refused before anything changes; a sum beyond the range,
// met after the address and the second columns were written, leaves the form as it was too.
TEST_F(FrMainReturn, AnAmountBeyondTheRangeChangesNothing) {
  c(0) = QStringLiteral("1000");
  c(10) = QStringLiteral("99999999999999999999");
  EXPECT_ANY_THROW(run());
  EXPECT_EQ(c(1), QString());

  c(10).clear();
  c(0) = QStringLiteral("900000000000000");
  c(2) = QStringLiteral("900000000000000");
  master.insert(QStringLiteral("RegisterNr"), QStringLiteral("CH-217.3.048.048-8"));
  const core::ValueArrays before = main();
  EXPECT_ANY_THROW(run());
  for (int page = 0; page < core::kPageRows; ++page) {
    for (int i = 0; i <= main().VA.lastIndex(); ++i) EXPECT_EQ(main().VA(page, i), before.VA(page, i)) << page << " A" << i;
    for (int i = 0; i <= main().VN.lastIndex(); ++i) EXPECT_EQ(main().VN(page, i), before.VN(page, i)) << page << " N" << i;
  }
}

}  // namespace
