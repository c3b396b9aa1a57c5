// The Liechtenstein calculation dispatcher: the form routine of each two-letter form code,
// compared exactly; the build's forms without a routine compute nothing, any other code goes
// to the federal calculation.
#include "canton/fl/FlCantonLayer.h"

#include "canton/fl/FlFormDF.h"
#include "canton/fl/FlFormHB.h"
#include "canton/fl/FlMainReturn.h"
#include "core/FederalForms.h"

#include <QStringList>

namespace canton::fl {
namespace {

using Routine = void (FlCantonLayer::*)();

struct RoutineLine {
  const char* code;
  Routine routine;
};

const RoutineLine kRoutines[] = {
    {"GH", &FlCantonLayer::KalkHauptformular}, {"DF", &FlCantonLayer::KalkFormDF},
    {"HB", &FlCantonLayer::KalkFormHB},        {"HD", &FlCantonLayer::KalkFormHD},
    {"HH", &FlCantonLayer::KalkFormHH},        {"HI", &FlCantonLayer::KalkFormHI},
};

// The build's other forms.
const QStringList kOhneBerechnung = {"HA", "HC", "HE", "HF", "HG", "HU", "AE", "OP",
                                     "GP", "BG", "AS", "AL", "MM", "WR", "CS", "BC"};

}  // namespace

void FlCantonLayer::KalkForm(const QString& formCode) {
  for (const RoutineLine& line : kRoutines) {
    if (formCode != QLatin1String(line.code)) continue;
    (this->*line.routine)();
    return;
  }
  if (kOhneBerechnung.contains(formCode)) KalkOhneBerechnung();
  else core::federalForms().CalcFederalForm(formCode);
}

void FlCantonLayer::KalkHauptformular() { fl::KalkHauptformular(refusedIban_); }

void FlCantonLayer::KalkFormDF() { fl::KalkFormDF(); }
void FlCantonLayer::KalkFormHB() { fl::KalkFormHB(); }
void FlCantonLayer::KalkOhneBerechnung() {}

}  // namespace canton::fl
