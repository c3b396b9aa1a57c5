// The Obwalden calculation dispatcher: the form routine of each Obwalden form code, the main
// return's for "GH", and the federal calculation for every other code. The default dispatcher
// shows a routine's error and refreshes and redraws the open page.
#include "canton/ow/OwCantonLayer.h"
#include "canton/ow/OwAssociationReturn.h"
#include "canton/ow/OwMainReturn.h"
#include "canton/ow/OwSheets.h"
#include "canton/ow/OwSmallForms.h"

#include "canton/common/HandOverRecord.h"
#include "canton/common/SheetInputs.h"
#include "core/FederalForms.h"
#include "core/Globals.h"
#include "core/ValueStore.h"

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

// The main return on its own arrays; its record, the default place and the profit for the
// federal forms are kept for the rest of the program, the founding date in the master data.
void OwCantonLayer::KalkHauptformular() {
  core::ValueStore& store = core::valueStore();
  const OwMainReturnResult result = KalkHauptformularOn(store.mainForm, sheetInputs("GH"), [](const QString& date) {
    handover::setMasterValue(QStringLiteral("GeburtsDSt"), date);
  });
  store.gUebergabeGH = result.record;
  core::runState().gDefaultPlace = result.place;
  core::runState().gNetProfit = result.profit;
}

void OwCantonLayer::KalkVJ() {
  core::runState().gDefaultPlace = KalkVJOn(core::valueStore().pages, sheetInputs("VJ"), [](const QString& date) {
    handover::setMasterValue(QStringLiteral("GeburtsDSt"), date);
  });
}

void OwCantonLayer::KalkBC() { KalkBCOn(core::valueStore().pages, sheetInputs("BC")); }

// The list's tables follow the open page first.
void OwCantonLayer::KalkWJ() {
  MakeGrids();
  KalkWJOn(core::valueStore().pages, sheetInputs("WJ"));
}

void OwCantonLayer::KalkBL() { KalkBLOn(core::valueStore().pages, sheetInputs("BL")); }
void OwCantonLayer::KalkBT() { KalkBTOn(core::valueStore().pages, sheetInputs("BT")); }

void OwCantonLayer::KalkSR() { KalkSROn(core::valueStore().pages, sheetInputs("SR")); }
void OwCantonLayer::KalkVK() { KalkVKOn(core::valueStore().pages, sheetInputs("VK")); }
void OwCantonLayer::KalkFR() { KalkFROn(core::valueStore().pages, sheetInputs("FR")); }

}  // namespace canton::ow
