// The Geneva calculation dispatcher: the form routine of each two-letter form code, tested
// in the table's order; every other code, the federal and intercantonal forms and "TT"
// included, goes to the federal calculation unchanged.
#include "canton/ge/GeCantonLayer.h"

#include "core/FederalForms.h"

namespace canton::ge {
namespace {

using Routine = void (GeCantonLayer::*)();

struct RoutineLine {
  const char* codes;  // one or two codes, blank-separated
  Routine routine;
};

const RoutineLine kRoutines[] = {
    {"GH", &GeCantonLayer::KalkHauptformular},
    {"WJ", &GeCantonLayer::KalkWJ},
    {"SJ", &GeCantonLayer::KalkSJ},
    {"HJ", &GeCantonLayer::KalkHJ},
    {"EA VA", &GeCantonLayer::KalkEA},
    {"EB VB", &GeCantonLayer::KalkEB},
    {"VE", &GeCantonLayer::KalkVE},
    {"QE", &GeCantonLayer::KalkQE},
    {"BL", &GeCantonLayer::KalkBL},
    {"VP", &GeCantonLayer::KalkVP},
    {"CA", &GeCantonLayer::KalkCA},
    {"TR", &GeCantonLayer::KalkTR},
    {"AA", &GeCantonLayer::KalkAA},
    {"HH VH", &GeCantonLayer::KalkHH},
    {"B2", &GeCantonLayer::KalkB2},
    {"B3", &GeCantonLayer::KalkB3},
    {"SM", &GeCantonLayer::KalkSM},
    {"EV ED", &GeCantonLayer::KalkED},
    {"IB IV", &GeCantonLayer::KalkIB},
    {"IR VV", &GeCantonLayer::KalkIR},
    {"IF VI", &GeCantonLayer::KalkIF},
    {"BC BV", &GeCantonLayer::KalkBC},
    {"B1 V1", &GeCantonLayer::KalkB1},
};

// Exact comparison of the whole code: "gh" and "GHX" are no Geneva codes.
bool lineHolds(const RoutineLine& line, const QString& code) {
  const QLatin1String codes(line.codes);
  for (qsizetype at = 0; at + 2 <= codes.size(); at += 3)
    if (code == codes.mid(at, 2)) return true;
  return false;
}

}  // namespace

void GeCantonLayer::KalkForm(const QString& formCode) {
  for (const RoutineLine& line : kRoutines) {
    if (!lineHolds(line, formCode)) continue;
    (this->*line.routine)();
    return;
  }
  core::federalForms().CalcFederalForm(formCode);
}

}  // namespace canton::ge
