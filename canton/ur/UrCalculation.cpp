// The Uri calculation dispatcher: the form routine of each Uri form code, the main return's for
// "GH", and the federal calculation for every other code. The default dispatcher shows a
// routine's error and refreshes and redraws the open page.
#include "canton/ur/UrCantonLayer.h"
#include "canton/ur/UrMainReturn.h"
#include "canton/ur/UrSheets.h"

#include "canton/common/HandOverRecord.h"
#include "canton/common/SheetInputs.h"
#include "core/FederalForms.h"
#include "core/Globals.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <QHash>

namespace canton::ur {
namespace {

using Routine = void (UrCantonLayer::*)();

const QHash<QString, Routine>& routines() {
  static const QHash<QString, Routine> table = {
      {"GH", &UrCantonLayer::KalkHauptformular}, {"AA", &UrCantonLayer::KalkFormAA}, {"AS", &UrCantonLayer::KalkFormAS},
      {"AB", &UrCantonLayer::KalkFormAB},        {"NG", &UrCantonLayer::KalkFormNG}, {"SR", &UrCantonLayer::KalkFormSR},
      {"BJ", &UrCantonLayer::KalkFormBJ},
  };
  return table;
}

// The inputs of a sheet routine: the sheet is the group last loaded, which the parent update
// sets to the first participation sheet while a later one is open.
SheetInputs loadedSheetInputs(const char* formCode) {
  SheetInputs in = sheetInputs(formCode);
  const QString& loaded = core::gTaxForm().curDBField;
  if (!loaded.trimmed().isEmpty()) in.group = loaded.trimmed();
  return in;
}

}  // namespace

void UrCantonLayer::KalkForm(const QString& formCode) {
  const auto found = routines().constFind(formCode);
  if (found == routines().constEnd()) {
    core::federalForms().CalcFederalForm(formCode);
    return;
  }
  (this->*(*found))();
}

// The main return on its own arrays; its record, the default place and the two profits are kept
// for the rest of the program, a PID taken from the register number in the master data.
void UrCantonLayer::KalkHauptformular() {
  core::ValueStore& store = core::valueStore();
  const UrMainReturnResult result = KalkHauptformularOn(store.mainForm, sheetInputs("GH"), [](const QString& pid) {
    handover::setMasterValue(QStringLiteral("PID"), pid);
  });
  store.gUebergabeGH = result.record;
  core::runState().gDefaultPlace = result.place;
  core::runState().gNetProfit = result.profit;
  gNettogewinnBund = result.federalProfit;
}

void UrCantonLayer::KalkFormAA() { KalkFormAAOn(core::valueStore().pages, loadedSheetInputs("AA")); }
void UrCantonLayer::KalkFormAS() { KalkFormASOn(core::valueStore().pages, loadedSheetInputs("AS")); }
void UrCantonLayer::KalkFormAB() {
  KalkFormABOn(core::valueStore().pages, loadedSheetInputs("AB"), {core::runState().gNetProfit, gNettogewinnBund});
}
void UrCantonLayer::KalkFormNG() { KalkFormNGOn(core::valueStore().pages, loadedSheetInputs("NG")); }
void UrCantonLayer::KalkFormSR() { KalkFormSROn(core::valueStore().pages, loadedSheetInputs("SR")); }
void UrCantonLayer::KalkFormBJ() { KalkFormBJOn(core::valueStore().pages, loadedSheetInputs("BJ")); }

}  // namespace canton::ur
