// The Bern calculation dispatcher: each form code to its form routine, in the table's order,
// and every other code to the federal calculation. A routine's error is shown and the open page
// is still refreshed and redrawn; each routine works on a copy of its arrays stored at its end,
// so a failure leaves the page as it was. The routines read their inputs besides the arrays
// (master data, other sheets' records, the main return) once per run.
#include "canton/be/BeCantonLayer.h"
#include "canton/be/BeMainReturn.h"
#include "canton/be/BeSheets.h"

#include "canton/common/CalculationShowingErrors.h"
#include "canton/common/SheetInputs.h"
#include "core/FederalForms.h"
#include "core/Globals.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/ValueStore.h"

#include <utility>

namespace canton::be {
namespace {

using Routine = void (BeCantonLayer::*)();

constexpr std::pair<const char*, Routine> kRoutines[] = {
    {"E0", &BeCantonLayer::KalkE0}, {"E1", &BeCantonLayer::KalkE1},
    {"E2", &BeCantonLayer::KalkE2}, {"E3", &BeCantonLayer::KalkE3},
    {"E4", &BeCantonLayer::KalkE4}, {"E5", &BeCantonLayer::KalkE5},
    {"GH", &BeCantonLayer::KalkHauptformular}, {"VJ", &BeCantonLayer::KalkVJ},
    {"VV", &BeCantonLayer::KalkVV},
};

}  // namespace

void BeCantonLayer::KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) {
  calculateShowingErrors([this](const QString& code) { KalkForm(code); }, drawOnlyFields, refresh, noRedraw, formCode);
}

void BeCantonLayer::KalkForm(const QString& formCode) {
  for (const auto& [code, routine] : kRoutines) {
    if (formCode != QLatin1String(code)) continue;
    (this->*routine)();
    return;
  }
  core::federalForms().CalcFederalForm(formCode);
}

// The main return on its own arrays; its record and the default place are kept for the rest
// of the program.
void BeCantonLayer::KalkHauptformular() {
  core::ValueStore& store = core::valueStore();
  const BeMainReturnResult result = KalkHauptformularOn(store.mainForm, sheetInputs("GH"));
  store.gUebergabeGH = result.record;
  core::runState().gDefaultPlace = result.place;
}

void BeCantonLayer::KalkE0() { KalkE0On(core::valueStore().pages, sheetInputs("E0")); }
void BeCantonLayer::KalkE1() { KalkE1On(core::valueStore().pages, sheetInputs("E1")); }
void BeCantonLayer::KalkE2() {
  KalkE2On(core::valueStore().pages, sheetInputs("E2"), core::GetSprachText(QStringLiteral("Beiblatt")));
}
void BeCantonLayer::KalkE3() { KalkE3On(core::valueStore().pages, sheetInputs("E3")); }
void BeCantonLayer::KalkE4() { KalkE4On(core::valueStore().pages, sheetInputs("E4")); }
void BeCantonLayer::KalkE5() { KalkE5On(core::valueStore().pages, sheetInputs("E5")); }
void BeCantonLayer::KalkVV() { KalkVVOn(core::valueStore().pages, sheetInputs("VV")); }

// The associations' return sets the default place before anything else, so that sheets opened
// beside it take its place also after a failed run.
void BeCantonLayer::KalkVJ() {
  core::ValueArrays& pages = core::valueStore().pages;
  core::runState().gDefaultPlace = pages.VA(3, 27);
  core::runState().gDefaultPlace = KalkVJOn(pages, sheetInputs("VJ"));
}

}  // namespace canton::be
