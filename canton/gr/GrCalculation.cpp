// The Graubünden calculation dispatcher: the form routine of each two-letter form code, tested
// in the table's order and compared exactly; the partnership sheets MA go to the federal
// calculation with ten sheets, every other code to the federal calculation unchanged.
#include "canton/gr/GrCantonLayer.h"

#include "core/FederalForms.h"

namespace canton::gr {
namespace {

using Routine = void (GrCantonLayer::*)();

struct RoutineLine {
  const char* codes;  // one to three codes, blank-separated
  Routine routine;
};

const RoutineLine kRoutines[] = {
    {"GH", &GrCantonLayer::KalkHauptformular},
    {"VE", &GrCantonLayer::KalkVE},
    {"G3 GJ", &GrCantonLayer::KalkG3},
    {"KJ", &GrCantonLayer::KalkKJ},
    {"K5", &GrCantonLayer::KalkK5},
    {"BC BK BV", &GrCantonLayer::KalkBC},
    {"B1", &GrCantonLayer::KalkB1},
    {"HB", &GrCantonLayer::KalkHB},
    {"GO", &GrCantonLayer::KalkGO},
    {"WJ", &GrCantonLayer::KalkWJ},
    {"WM", &GrCantonLayer::KalkWM},
    {"D2", &GrCantonLayer::KalkD2},
    {"D3", &GrCantonLayer::KalkD3},
    {"SJ", &GrCantonLayer::KalkSJ},
    {"HJ", &GrCantonLayer::KalkHJ},
    {"HV", &GrCantonLayer::KalkHV},
    {"AB", &GrCantonLayer::KalkAB},
    {"KB", &GrCantonLayer::KalkKB},
    {"AA AR", &GrCantonLayer::KalkAA},
    {"BS", &GrCantonLayer::KalkBS},
    {"SS", &GrCantonLayer::KalkSS},
    {"GZ", &GrCantonLayer::KalkGZ},
};

// The highest sheet of the partnership series MA0 to MA9.
constexpr std::int16_t kHighestMASheet = 9;

bool lineHolds(const RoutineLine& line, const QString& code) {
  const QLatin1String codes(line.codes);
  for (qsizetype at = 0; at + 2 <= codes.size(); at += 3)
    if (code == codes.mid(at, 2)) return true;
  return false;
}

}  // namespace

void GrCantonLayer::KalkForm(const QString& formCode) {
  for (const RoutineLine& line : kRoutines) {
    if (!lineHolds(line, formCode)) continue;
    (this->*line.routine)();
    return;
  }
  if (formCode == QLatin1String("MA")) core::federalForms().CalcFederalFormMA(kHighestMASheet);
  else core::federalForms().CalcFederalForm(formCode);
}

}  // namespace canton::gr
