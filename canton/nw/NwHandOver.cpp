// The Nidwalden hand-over writers: form 6K's three totals on page A, nothing for the
// administrative division account; every other code, the main return and the licence-box
// account included, goes to the federal writer. The main return's record is built by its
// calculation.
#include "canton/nw/NwCantonLayer.h"

#include "canton/common/EmptyHandOver.h"
#include "canton/common/PageAHandOver.h"
#include "core/FederalForms.h"

namespace canton::nw {

void NwCantonLayer::KantonWriteUebergabe(const QString& formCode) {
  if (formCode == QLatin1String("WJ")) UebergabeHauptformular();
  else if (formCode == QLatin1String("SR")) HandOverNothing();
  else core::federalForms().WriteFederalForm(formCode);
}

}  // namespace canton::nw
