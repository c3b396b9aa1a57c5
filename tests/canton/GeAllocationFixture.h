#pragma once

#include "GeCalcFixture.h"

#include "canton/ge/GeAllocationInputs.h"

#include <array>
#include <functional>
#include <initializer_list>

namespace canton_testing {

// An allocation sheet of a return without factor schedule rows or continuation sheets, its
// flags as the reader of the form leaves them.
class GeAllocationFixture : public GeCalcFixture {
 protected:
  void SetUp() override {
    GeCalcFixture::SetUp();
    fresh();
  }
  // The sheet and main return as each case starts from them: empty, then filled by `preset`.
  void fresh() {
    pages = core::ValueStore().pages;
    gh = core::ValueStore().mainForm;
    preset();
  }
  virtual void preset() = 0;
  // The sheet's allocation on the sheet and main return.
  virtual canton::ge::AllocationResult run() = 0;

  // A case of the sheet: its inputs and the main return's over the fresh ones, the amounts and
  // texts the allocation then leaves, and whether it counts the sheet as filled in.
  struct SheetCase {
    const char* name;
    FieldValues sheet;
    FieldValues mainForm;
    FieldValues amounts;
    FieldValues texts;
    bool filledIn;
  };
  void expectCases(std::initializer_list<SheetCase> cases) {
    for (const SheetCase& c : cases) {
      SCOPED_TRACE(c.name);
      fresh();
      set(pages, c.sheet);
      set(gh, c.mainForm);
      EXPECT_EQ(run().filledIn, c.filledIn);
      expectAmounts(pages, c.amounts);
      expectTexts(pages, c.texts);
    }
  }

  canton::ge::GeAllocationInputs allocationInputs() const {
    canton::ge::GeAllocationInputs in;
    in.calc = inputs();
    in.kanton = QStringLiteral("GE");
    in.sheet = sheet;
    in.continuationSheets = continuationSheets;
    in.scheduleRows = scheduleRows;
    return in;
  }

  int sheet = 0;
  bool continuationSheets = false;
  std::function<void(std::array<QString, 6>&, std::array<QString, 6>&, const QString&, int)> scheduleRows =
      [](std::array<QString, 6>&, std::array<QString, 6>&, const QString&, int) {};
};

}  // namespace canton_testing
