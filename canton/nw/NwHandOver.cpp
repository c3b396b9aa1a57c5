// The Nidwalden hand-over writers: form 6K's three totals on page A, the association and the
// corporation return's records on page A, nothing for the administrative division account; every other code, the main return and the licence-box
// account included, goes to the federal writer. The main return's record is built by its
// calculation.
#include "canton/nw/NwCantonLayer.h"

#include "canton/common/EmptyHandOver.h"
#include "canton/common/PageAHandOver.h"
#include "canton/nw/NwSheets.h"
#include "core/ValueStore.h"
#include "core/FederalForms.h"

namespace canton::nw {

void NwCantonLayer::KantonWriteUebergabe(const QString& formCode) {
  if (formCode == QLatin1String("WJ")) UebergabeHauptformular();
  else if (formCode == QLatin1String("VJ")) UebergabeFormVJ();
  else if (formCode == QLatin1String("KJ")) UebergabeFormKJ();
  else if (formCode == QLatin1String("SR")) HandOverNothing();
  else core::federalForms().WriteFederalForm(formCode);
}

void NwCantonLayer::UebergabeFormVJ() {
  core::ValueStore& store = core::valueStore();
  store.gUebergabePages[0] = UebergabeFormVJOn(store.pages);
}

void NwCantonLayer::UebergabeFormKJ() {
  core::ValueStore& store = core::valueStore();
  store.gUebergabePages[0] = UebergabeFormKJOn(store.pages);
}

}  // namespace canton::nw
