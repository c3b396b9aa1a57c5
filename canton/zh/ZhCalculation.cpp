// The Zurich calculation dispatcher: the form routine of each Zurich form code, the main
// return's for "GH", and the federal calculation for every other code, so that no federal
// routine of the same code computes a Zurich form.
#include "canton/zh/ZhCantonLayer.h"

#include "core/FederalForms.h"

#include <QHash>

namespace canton::zh {
namespace {

using Routine = void (ZhCantonLayer::*)();

const QHash<QString, Routine>& routines() {
  static const QHash<QString, Routine> table = {
      {"GH", &ZhCantonLayer::KalkHauptformular}, {"VJ", &ZhCantonLayer::KalkFormVJ}, {"AI", &ZhCantonLayer::KalkFormAI},
      {"SA", &ZhCantonLayer::KalkFormSA},        {"HJ", &ZhCantonLayer::KalkFormHJ}, {"D2", &ZhCantonLayer::KalkFormD2},
      {"DA", &ZhCantonLayer::KalkFormDA},        {"EA", &ZhCantonLayer::KalkFormEA}, {"AE", &ZhCantonLayer::KalkFormAE},
      {"BJ", &ZhCantonLayer::KalkFormBJ},        {"NA", &ZhCantonLayer::KalkFormNA}, {"BE", &ZhCantonLayer::KalkFormBE},
      {"EJ", &ZhCantonLayer::KalkFormEJ},        {"FR", &ZhCantonLayer::KalkFormFR}, {"BS", &ZhCantonLayer::KalkFormBS},
      {"SL", &ZhCantonLayer::KalkFormSL},        {"D3", &ZhCantonLayer::KalkFormD3}, {"DX", &ZhCantonLayer::KalkFormDX},
      {"VV", &ZhCantonLayer::KalkFormVV},
  };
  return table;
}

}  // namespace

void ZhCantonLayer::KalkForm(const QString& formCode) {
  if (const Routine routine = routines().value(formCode)) {
    (this->*routine)();
    return;
  }
  core::federalForms().CalcFederalForm(formCode);
}

}  // namespace canton::zh
