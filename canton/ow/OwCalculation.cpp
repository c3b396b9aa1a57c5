// The Obwalden calculation dispatcher: the form routine of each Obwalden form code, the main
// return's for "GH", and the federal calculation for every other code. The default dispatcher
// shows a routine's error and refreshes and redraws the open page.
#include "canton/ow/OwCantonLayer.h"

#include "core/FederalForms.h"

#include <QHash>

namespace canton::ow {
namespace {

using Routine = void (OwCantonLayer::*)();

const QHash<QString, Routine>& routines() {
  static const QHash<QString, Routine> table = {
      {"GH", &OwCantonLayer::KalkHauptformular}, {"BT", &OwCantonLayer::KalkBT}, {"SR", &OwCantonLayer::KalkSR},
      {"FR", &OwCantonLayer::KalkFR},            {"VJ", &OwCantonLayer::KalkVJ}, {"WJ", &OwCantonLayer::KalkWJ},
      {"BL", &OwCantonLayer::KalkBL},            {"VK", &OwCantonLayer::KalkVK}, {"BC", &OwCantonLayer::KalkBC},
  };
  return table;
}

}  // namespace

void OwCantonLayer::KalkForm(const QString& formCode) {
  const auto found = routines().constFind(formCode);
  if (found == routines().constEnd()) {
    core::federalForms().CalcFederalForm(formCode);
    return;
  }
  (this->*(*found))();
}

// Stand-ins: the form routines compute nothing yet; the build's calculations fill them.
void OwCantonLayer::KalkHauptformular() {}
void OwCantonLayer::KalkBT() {}
void OwCantonLayer::KalkSR() {}
void OwCantonLayer::KalkFR() {}
void OwCantonLayer::KalkVJ() {}
void OwCantonLayer::KalkWJ() {}
void OwCantonLayer::KalkBL() {}
void OwCantonLayer::KalkVK() {}
void OwCantonLayer::KalkBC() {}

}  // namespace canton::ow
