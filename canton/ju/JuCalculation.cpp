// The Jura calculation dispatcher: the form routine of each Jura form code, the main return's
// for "GH", and the federal calculation for every other code. The
// default dispatcher shows a routine's error and refreshes and redraws the open page.
// Stand-ins: the routines compute nothing yet; the main return's hand-over record, which the
// tax window reads, is the one stored with the return.
#include "canton/ju/JuCantonLayer.h"

#include "core/FederalForms.h"

#include <QHash>

namespace canton::ju {
namespace {

using Routine = void (JuCantonLayer::*)();

const QHash<QString, Routine>& routines() {
  static const QHash<QString, Routine> table = {
      {"GH", &JuCantonLayer::KalkHauptformular}, {"GC", &JuCantonLayer::KalkGC}, {"GA", &JuCantonLayer::KalkGA},
      {"HJ", &JuCantonLayer::KalkHJ},            {"F6", &JuCantonLayer::KalkF6}, {"CA", &JuCantonLayer::KalkCA},
      {"IN", &JuCantonLayer::KalkIN},            {"AC", &JuCantonLayer::KalkAC}, {"DD", &JuCantonLayer::KalkDD},
      {"BR", &JuCantonLayer::KalkBR},            {"FN", &JuCantonLayer::KalkFN}, {"PA", &JuCantonLayer::KalkPA},
      {"P2", &JuCantonLayer::KalkP2},            {"RR", &JuCantonLayer::KalkRR}, {"RL", &JuCantonLayer::KalkRL},
      {"LR", &JuCantonLayer::KalkLR},            {"AA", &JuCantonLayer::KalkAA}, {"AB", &JuCantonLayer::KalkAB},
  };
  return table;
}

}  // namespace

void JuCantonLayer::KalkForm(const QString& formCode) {
  const auto found = routines().constFind(formCode);
  if (found == routines().constEnd()) {
    core::federalForms().CalcFederalForm(formCode);
    return;
  }
  (this->*(*found))();
}

void JuCantonLayer::KalkHauptformular() {}
void JuCantonLayer::KalkGC() {}
void JuCantonLayer::KalkGA() {}
void JuCantonLayer::KalkHJ() {}
void JuCantonLayer::KalkF6() {}
void JuCantonLayer::KalkCA() {}
void JuCantonLayer::KalkIN() {}
void JuCantonLayer::KalkAC() {}
void JuCantonLayer::KalkDD() {}
void JuCantonLayer::KalkBR() {}
void JuCantonLayer::KalkFN() {}
void JuCantonLayer::KalkPA() {}
void JuCantonLayer::KalkP2() {}
void JuCantonLayer::KalkRR() {}
void JuCantonLayer::KalkRL() {}
void JuCantonLayer::KalkLR() {}
void JuCantonLayer::KalkAA() {}
void JuCantonLayer::KalkAB() {}

}  // namespace canton::ju
