/*
 * Raises a line for each tested amount or difference that is negative, and for two items that
 * exceed 5 and 10.
 */
#include "canton/ge/GeCantonLayer.h"

#include "canton/ge/GeChecks.h"
#include "canton/ge/GeHandOverRecord.h"

#include "core/Blanks.h"

namespace canton::ge {

using namespace handover;
using namespace checks;

// Signs and bounds of the capital and reserves form.
void GeCantonLayer::CheckFormSM() {
  loadMessages("SM");
  const core::Currency zero;
  // The second amount may use up the first but not exceed it: 100 and 100 pass, 100 and 120 give
  // -20.
  const auto negativeDiff = [&](int a, int b) { return amt(vn(kA, a)) - amt(vn(kA, b)) < zero; };
  const auto negative = [&](int a) { return amt(vn(kA, a)) < zero; };
  setLine(negativeDiff(0, 6), 0);
  setLine(negative(18), 1);
  setLine(negativeDiff(1, 7), 2);
  setLine(amt(va(kA, 3)) > core::Currency::fromInt(5), 3);
  setLine(negativeDiff(2, 8), 4);
  setLine(amt(va(kA, 4)) > core::Currency::fromInt(10), 5);
  setLine(negativeDiff(3, 9), 6);
  setLine(negative(19), 7);
  setLine(negativeDiff(4, 10), 8);
  setLine(negative(20), 9);
  setLine(negativeDiff(5, 11), 10);
  setLine(negative(21), 11);
}

}  // namespace canton::ge
