// The supplement for domicile and mixed companies: part columns, shares, the percentage on the
// first part, the loss table, and the result handed to the main return.
#include "tests/canton/ZhTaxSheetsFixture.h"

#include <gtest/gtest.h>

namespace {

class ZhDomicileSupplement : public ZhTaxSheetsFixture {
 protected:
  // The sheet is opened before its fields are linked, and both happen before a test sets figures,
  // so that typed values and unlinked fields are not overwritten.
  void SetUp() override {
    ZhTaxSheetsFixture::SetUp();
    open("EAA", "EA");
    linkAll();
  }
  void calculate() { run(canton::zh::domicileSupplement); }

  // A company whose result of 10'670 lies 7'110 in column A, 30 in column B and 3'530 in C.
  void mixedCompany() {
    set({{"BVN017", "10000"}, {"BVN018", "2000"}, {"BVN058", "5000"}, {"BVN059", "1000"}, {"BVN019", "100"},
         {"BVN033", "50"},    {"BVN042", "30"},   {"BVN020", "10"},   {"BVN025", "1000"}, {"BVN035", "20"},
         {"BVN048", "500"},   {"BVN015", "1000"}, {"BVN056", "200"},  {"BVN060", "10"}});
  }
};

TEST_F(ZhDomicileSupplement, TheResultIsSplitIntoItsPartsAndHandedOn) {
  mixedCompany();
  set({{"BVN069", "100"}, {"BVN070", "50"}, {"BVN073", "200"}, {"BVN096", "7"}, {"BVN097", "30"}, {"BVN098", "20"},
       {"BVA004", "Vorjahr"}, {"BVA005", "  "}, {"AVA039", " "}});
  // The year captions treat blanks as empty: "  " becomes 2011 while "Vorjahr" stays. In AVA039 a
  // single blank counts as content and is kept, whereas an empty field receives the year, as the
  // first edge case below shows.
  calculate();
  expect({{"AVA000", "Glattwerk Präzision AG"}, {"AVA002", "8152 Glattbrugg"}, {"AVA039", " "},
          {"BVA001", "Glattbrugg"}, {"BVN000", "15000"}, {"BVN001", "3000"}, {"BVR000", "12000"},
          {"BVR019", "4000"}, {"BVN002", "180"}, {"BVR002", "12190"}, {"BVR003", "8110"}, {"BVR004", "50"},
          {"BVR005", "4030"}, {"BVN008", "1520"}, {"BVR006", "10670"}, {"BVR007", "7110"}, {"BVR008", "30"},
          {"BVR009", "3530"}, {"BVN061", "66.6354"}, {"BVN062", "33.0834"}, {"BVN032", "666"}, {"BVN055", "330"},
          {"BVN016", "200"}, {"BVN063", "9470"}, {"BVN064", "6444"}, {"BVN065", "30"}, {"BVN066", "3000"},
          {"BVR017", "644"}, {"BVR018", "10"}, {"BVN057", "3644"}, {"BVA003", "2013"}, {"BVA004", "Vorjahr"},
          {"BVA005", "2011"}, {"BVA009", "2007"}, {"BVN068", "150"}, {"BVN072", "200"}, {"BVR012", "350"},
          {"BVR013", "300"}, {"BVR014", "50"}, {"BVR016", "207"}, {"BVN096", "50"}, {"BVN067", "50"},
          {"BVR020", "3594"}});

  // The loss table's last total shows the new sum of its parts from the next calculation on.
  calculate();
  // The first run adds 200 and the 7 still stored to 207, and only then stores 30 + 20 = 50. The
  // second run adds 200 and 50. The result does not depend on this total and stays at 3594.
  expect({{"BVR016", "250"}, {"BVR020", "3594"}});
}

// Without a total result there is nothing to divide by, so stored shares and their amounts are
// emptied, but the percentage is still shown. With typed shares, 40 % of 100 takes 40 from 1000
// and leaves 960. A loss in column C alone is a share of 100 %, and the 500 lowers -3000 to -3500.
TEST_F(ZhDomicileSupplement, EdgesOfTheSharesThePercentageAndTheResult) {
  const struct {
    const char* name;
    canton_testing::SheetArraysFixture::FieldValues given;
    canton_testing::SheetArraysFixture::FieldValues expected;
  } cases[] = {
      {"no total result",
       {{"BVN015", "1000"}, {"BVN061", "50"}, {"BVN062", "50"}, {"BVN032", "9"}, {"BVN060", "10"}},
       {{"BVN061", ""}, {"BVN062", ""}, {"BVN032", ""}, {"BVN055", ""}, {"BVR017", ""}, {"BVR018", "10"},
        {"BVR020", ""}, {"AVA039", "2014"}}},
      {"column A of 0",
       {{"BVN058", "5000"}, {"BVN060", "12.5"}},
       {{"BVN064", ""}, {"BVR017", ""}, {"BVR018", "12.5"}, {"BVN061", ""}, {"BVN062", "100"}, {"BVR020", "5000"}}},
      {"shares typed",
       {{"BVD001", "0"}, {"BVN017", "1000"}, {"BVN015", "100"}, {"BVN061", "40"}},
       {{"BVN061", "40"}, {"BVN032", "40"}, {"BVN064", "960"}}},
      {"a loss",
       {{"BVN059", "3000"}, {"BVN097", "500"}},
       {{"BVN062", "100"}, {"BVN057", "-3000"}, {"BVN067", "500"}, {"BVR020", "-3500"}}},
  };
  for (const auto& c : cases) {
    // Every case starts from blank arrays. Linking comes before the given figures, because a case
    // may switch a link off with a "0", as the typed shares do through BVD001.
    sheet = core::ValueStore().pages;
    linkAll();
    set(c.given);
    calculate();
    expect(c.expected, c.name);
  }
}

}  // namespace
