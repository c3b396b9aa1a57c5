// The association return and the data sheet: allowances, the loss table's two columns, the
// guarded fields, and the key figures cut to hundreds and thousands.
#include "tests/canton/ShSheetFixture.h"

#include "core/Error.h"

#include <gtest/gtest.h>

namespace {

using canton::kA;
using canton::kD;

class ShAssociationReturn : public ShSheetFixture {
 protected:
  void SetUp() override {
    ShSheetFixture::SetUp();
    open("VJS", "VJ");
    kapital = false;
    verein = true;
  }
  QString run() { return canton::sh::KalkFormVJOn(sheet, inputs(), worker); }

  // Read at each run, so a test can swap the case worker between two runs; the tests that leave it
  // alone pass an empty function.
  std::function<std::optional<canton::sh::ShCaseWorker>()> worker;
};

// The deductions are 20000 from profit and 100000 from capital, with no floor at zero: 15000 gives
// -5000 and 80000 gives -20000. Shares come off as well, so 50000 - 10000 - 20000 = 20000.
TEST_F(ShAssociationReturn, TheAllowancesAreDeductedEvenBelowZero) {
  const struct {
    const char* profit;
    const char* capital;
    const char* shareProfit;
    const char* shareCapital;
    const char* taxedProfit;
    const char* taxedCapital;
  } cases[] = {
      {"15000", "80000", "", "", "-5000", "-20000"},
      {"50000", "250000", "", "", "30000", "150000"},
      {"50000", "250000", "10000", "30000", "20000", "120000"},
  };
  for (const auto& c : cases) {
    // Keeps the share records of one case from counting in the next.
    records.clear();
    if (*c.shareProfit) {
      record("S01 A", {c.shareProfit, "", "20000"});
      // The capital share is spread over two records: 20000 stands in S01 A and the rest here, so
      // 30000 puts 10000 in S02 A.
      record("S02 A", {"", "", QString::number(QString(c.shareCapital).toInt() - 20000)});
    }
    set({{"BVN000", c.profit}, {"CVN000", c.capital}, {"BVD016", "1"}, {"CVD022", "1"}});
    run();
    expect({{"BVN012", c.profit}, {"BVR003", c.taxedProfit}, {"CVR004", c.capital}, {"CVR007", c.taxedCapital}},
           c.profit);
  }
}

TEST_F(ShAssociationReturn, TheGuardedFieldsKeepWhatWasTypedWhileTheirFlagIsOff) {
  // A loss of 8000 open in the first column and 3000 in the second.
  set({{"DVN000", "-8000"}, {"DVN001", "-3000"}, {"BVN000", "20000"}, {"BVN020", "700"}, {"BVN018", "400"}});
  set({{"BVD020", "1"}, {"BVD021", "1"}, {"BVD018", "1"}, {"BVD019", "1"}});
  // BVN012 takes off the first column's loss only: 20000 - 8000 + 700 + 400 = 13100. The 3000 is
  // shown in BVN011 but not deducted.
  run();
  expect({{"BVN010", "8000"}, {"BVN011", "3000"}, {"BVN021", "700"}, {"BVN019", "400"}, {"BVN012", "13100"}});

  set({{"BVN010", "100"}, {"BVD020", "0"}, {"BVN021", "5"}, {"BVD018", "0"}, {"BVD019", "1"}});
  // With BVD020 off the typed 100 replaces the 8000 in the sum: 20000 - 100 + 700 + 400 = 21000.
  // The typed 5 in BVN021 does not count, since the sum takes the 700 of BVN020.
  run();
  expect({{"BVN010", "100"}, {"BVN011", "3000"}, {"BVN021", "5"}, {"BVN019", "400"}, {"BVN012", "21000"}});
}

TEST_F(ShAssociationReturn, TheLossTableWalksTheEvenAndTheOddColumnApart) {
  // Even column: -5000, then a profit of 2000 offsets 2000; odd column: -1000, +4000, -700.
  set({{"DVN000", "-5000"}, {"DVN002", "2000"}, {"DVN001", "-1000"}, {"DVN003", "4000"}, {"DVN005", "-700"}});
  set({{"DVD007", "1"}, {"DVD008", "1"}});
  // A profit offsets only losses entered before it. In the odd column 4000 meets an open loss of
  // 1000 and offsets just that, so the later -700 stays open although the losses total -1700.
  run();
  expect({{"DVR000", "-5000"}, {"DVN014", "2000"}, {"DVR002", "-3000"}});
  expect({{"DVR001", "-1700"}, {"DVN015", "1000"}, {"DVR003", "-700"}});

  // Without the flags the typed offsets stay and count.
  set({{"DVD007", "0"}, {"DVN014", "5000"}});
  // The typed 5000 cancels the loss of -5000, and a remainder of zero is written as an empty
  // field.
  run();
  expect({{"DVN014", "5000"}, {"DVR002", ""}});
}

TEST_F(ShAssociationReturn, PageAComesFromTheMasterDataAndTheCaseWorker) {
  master["VerName"] = "Treuhand Randen";
  master["VerPLZ"] = "8200";
  master["VerOrt"] = "Schaffhausen";
  worker = [] { return canton::sh::ShCaseWorker{"Keller", "Anna", "052 000 00 00", "a@example.ch"}; };
  set({{"AVA042", "ü"}, {"AVD001", "1"}, {"AVD002", "1"}, {"DVA017", "Stein am Rhein"}});
  EXPECT_EQ(run(), "Stein am Rhein");
  expect({{"AVA026", "CHE-222.333.444"}, {"AVA001", "Munotblick Feinmechanik AG"}, {"AVA011", "01.01.2014"}});
  expect({{"AVA017", "Treuhand Randen"}, {"AVA019", "8200 Schaffhausen"}, {"AVA013", "Keller"}, {"AVA029", "Anna"}});
  expect({{"GHAVD050", "1"}, {"BVA000", "31.12.2014"}});

  // Without a case worker the typed name in AVA013 is left standing.
  worker = [] { return std::nullopt; };
  set({{"AVA042", ""}, {"AVA013", "typed"}});
  run();
  expect({{"AVA013", "typed"}, {"GHAVD050", "0"}});
}

TEST_F(ShAssociationReturn, AnAmountBeyondRangeNamesItsFieldAndChangesNothing) {
  set({{"BVN000", "99999999999999999999"}, {"CVN000", "5"}});
  // CVR004 otherwise repeats CVN000, so its staying empty shows that the valid 5 was not carried
  // over either.
  EXPECT_THROW(run(), core::Error);
  expect({{"CVR004", ""}, {"BVR003", ""}});
}

class ShDataSheet : public ShSheetFixture {
 protected:
  void SetUp() override {
    ShSheetFixture::SetUp();
    open("BCA", "BC");
  }
  void run() { canton::sh::KalkFormBCOn(sheet, inputs()); }
};

// The cut goes down, not towards zero: -150 becomes -200 and -1 becomes -1000. A result of zero,
// as from 999 in thousands, and text that is no number both leave the field empty.
TEST_F(ShDataSheet, ACompanysKeyFiguresAreCutToHundredsAndThousands) {
  const struct {
    const char* profit;
    const char* capital;
    const char* hundreds;
    const char* thousands;
  } cases[] = {
      {"12345", "999", "12300", ""},
      {"-150", "-1", "-200", "-1000"},
      {"99.99", "1999.9999", "", "1000"},
      {"abc", "2000", "", "2000"},
  };
  for (const auto& c : cases) {
    set({{"GHBVN052", c.profit}, {"GHCVR008", c.capital}});
    run();
    expect({{"AVN001", c.hundreds}, {"AVN002", c.thousands}}, c.profit);
  }
  set({{"GHBVN050", "12.5"}, {"GHAVA001", "Munotblick"}, {"GHAVA037", "Treuhand"}});
  run();
  expect({{"AVN004", "12.5"}, {"AVA002", "Munotblick"}, {"AVA007", "Treuhand"}, {"AVA013", "2014"}});
  expect({{"AVA014", "01.01.2014 - 31.12.2014"}, {"AVA017", "Schaffhausen"}, {"AVA011", "1"}});
}

// The profit comes from the second-listed key figure's source in VJS A, -5000, and not from the
// 12345 in GHBVN052. AVN003 to AVN005 are emptied, even AVN004, which a company fills from
// GHBVN050.
TEST_F(ShDataSheet, AnAssociationReadsOnlyItsOwnReturnsRecord) {
  verein = true;
  kapital = false;
  record("VJS A", {"-5000", "1299", "149999"});
  set({{"GHBVN052", "12345"}, {"GHBVN050", "12.5"}, {"AVN003", "1"}, {"AVN004", "2"}, {"AVN005", "3"}});
  run();
  expect({{"AVN000", "1200"}, {"AVN001", "-5000"}, {"AVN002", "149000"}});
  expect({{"AVN003", ""}, {"AVN004", ""}, {"AVN005", ""}, {"AVA002", "Munotblick Feinmechanik AG"}});

  record("VJS A", {"abc", "12"});
  // Three ways to an empty field: "abc" is no number, 12 cut to hundreds is zero, and the record
  // has no third value.
  run();
  expect({{"AVN000", ""}, {"AVN001", ""}, {"AVN002", ""}});
}

}  // namespace
