#pragma once

#include "GeCalcFixture.h"

#include "canton/ge/GeAllocationInputs.h"

#include <array>
#include <functional>

namespace canton_testing {

// An allocation sheet of a return without factor schedule rows or continuation sheets, its
// flags as the reader of the form leaves them.
class GeAllocationFixture : public GeCalcFixture {
 protected:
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
