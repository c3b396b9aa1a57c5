// The Fribourg calculation: the main return's routine for "GH"; every other code goes to the
// default dispatcher until its routine is written.
#include "canton/fr/FrCantonLayer.h"
#include "canton/fr/FrMainReturn.h"

#include "canton/common/SheetInputs.h"
#include "core/Globals.h"
#include "core/ValueStore.h"

namespace canton::fr {

void FrCantonLayer::KalkForm(const QString& formCode) {
  if (formCode == QLatin1String("GH")) {
    KalkHauptformular();
    return;
  }
  CantonLayer::KalkForm(formCode);
}

// The main return on its own arrays; its record and the default place are kept for the rest
// of the program.
void FrCantonLayer::KalkHauptformular() {
  core::ValueStore& store = core::valueStore();
  const FrMainReturnResult result = KalkHauptformularOn(store.mainForm, sheetInputs("GH"));
  store.gUebergabeGH = result.record;
  core::runState().gDefaultPlace = result.place;
}

}  // namespace canton::fr
