// The Basel-Stadt calculation dispatcher: the form routine of each Basel-Stadt form code, the
// main return's for "GH", and the federal calculation for every other code, so that no
// federal routine of the same code computes a Basel-Stadt form.
#include "canton/bs/BsCantonLayer.h"

#include "canton/bs/BsMainReturn.h"
#include "canton/common/SheetInputs.h"
#include "core/FederalForms.h"
#include "core/Globals.h"
#include "core/ValueStore.h"

#include <QHash>

namespace canton::bs {
namespace {

using Routine = void (BsCantonLayer::*)();

const QHash<QString, Routine>& routines() {
  static const QHash<QString, Routine> table = {
      {"GH", &BsCantonLayer::KalkHauptformular}, {"GG", &BsCantonLayer::KalkFormGG}, {"GP", &BsCantonLayer::KalkFormGP},
      {"WJ", &BsCantonLayer::KalkFormWJ},        {"AW", &BsCantonLayer::KalkFormAW}, {"GL", &BsCantonLayer::KalkFormGL},
      {"GW", &BsCantonLayer::KalkFormGW},        {"AB", &BsCantonLayer::KalkFormAB}, {"AN", &BsCantonLayer::KalkFormAN},
      {"BL", &BsCantonLayer::KalkFormBL},        {"HV", &BsCantonLayer::KalkFormHV}, {"HS", &BsCantonLayer::KalkFormHS},
      {"VA", &BsCantonLayer::KalkFormVA},        {"VF", &BsCantonLayer::KalkFormVF}, {"VV", &BsCantonLayer::KalkFormVV},
      {"VJ", &BsCantonLayer::KalkFormVJ},        {"HJ", &BsCantonLayer::KalkFormHJ}, {"FR", &BsCantonLayer::KalkFormFR},
      {"LQ", &BsCantonLayer::KalkFormLQ},        {"WG", &BsCantonLayer::KalkFormWG}, {"SJ", &BsCantonLayer::KalkFormSJ},
      {"SS", &BsCantonLayer::KalkFormSJ},        {"AE", &BsCantonLayer::KalkFormAE}, {"AV", &BsCantonLayer::KalkFormAE},
  };
  return table;
}

}  // namespace

void BsCantonLayer::KalkForm(const QString& formCode) {
  if (const Routine routine = routines().value(formCode)) {
    (this->*routine)();
    return;
  }
  core::federalForms().CalcFederalForm(formCode);
}

void BsCantonLayer::KalkHauptformular() {
  core::ValueStore& store = core::valueStore();
  const BsMainReturnResult result = KalkHauptformularOn(store.mainForm, sheetInputs("GH"));
  store.gUebergabeGH = result.record;
  core::runState().gDefaultPlace = result.place;
}

}  // namespace canton::bs
