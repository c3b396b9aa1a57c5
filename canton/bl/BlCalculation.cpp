// The Basel-Landschaft calculation dispatcher: the form routine of each two-letter form code,
// tested in the table's order and compared exactly; every other code goes to the federal
// calculation. A routine's error is not caught here: it reaches the caller, which shows it.
#include "canton/bl/BlCantonLayer.h"

#include "canton/bl/BlMainReturn.h"
#include "canton/common/LetterAddressLine.h"
#include "clients/Kunde.h"
#include "clients/StammLookups.h"
#include "core/CantonServices.h"
#include "core/FederalForms.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "shell/SubMain.h"

namespace canton::bl {
namespace {

using Routine = void (BlCantonLayer::*)();

const std::pair<const char*, Routine> kRoutines[] = {
    {"WJ", &BlCantonLayer::KalkFormWJ}, {"BE", &BlCantonLayer::KalkFormBE}, {"E1", &BlCantonLayer::KalkFormE1},
    {"V1", &BlCantonLayer::KalkFormE1}, {"E6", &BlCantonLayer::KalkFormE6}, {"E4", &BlCantonLayer::KalkFormE4},
    {"V4", &BlCantonLayer::KalkFormE4}, {"E3", &BlCantonLayer::KalkFormE3}, {"EE", &BlCantonLayer::KalkFormEE},
    {"E2", &BlCantonLayer::KalkFormE2}, {"V2", &BlCantonLayer::KalkFormE2}, {"SA", &BlCantonLayer::KalkFormSA},
    {"GH", &BlCantonLayer::KalkHauptformular}, {"VJ", &BlCantonLayer::KalkFormVJ}, {"BL", &BlCantonLayer::KalkFormBL},
    {"SR", &BlCantonLayer::KalkFormSR}, {"FR", &BlCantonLayer::KalkFormFR}, {"VV", &BlCantonLayer::KalkFormVV},
};

// The days of the year for one count when the start-up has set none; put back afterwards.
class YearDaysForCall {
 public:
  explicit YearDaysForCall(std::int16_t yearDays) : before_(core::runState().gTageBasis) {
    if (before_ <= 0) core::runState().gTageBasis = yearDays;
  }
  ~YearDaysForCall() { core::runState().gTageBasis = before_; }
  YearDaysForCall(const YearDaysForCall&) = delete;
  YearDaysForCall& operator=(const YearDaysForCall&) = delete;

 private:
  std::int16_t before_;
};

void publish(const BlPlaceAndDate& defaults) {
  core::RunState& state = core::runState();
  state.gDefaultPlace = defaults.place;
  state.gDefaultDate = defaults.date;
}

}  // namespace

void BlCantonLayer::KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) {
  KalkForm(formCode.isEmpty() ? core::gTaxForm().Name : formCode);
  if (noRedraw) return;
  if (core::gTaxForm().FormStyle < 2) core::cantonServices().RefreshOpenPage(refresh, drawOnlyFields);
}

void BlCantonLayer::KalkForm(const QString& formCode) {
  for (const auto& [code, routine] : kRoutines) {
    if (formCode != QLatin1String(code)) continue;
    (this->*routine)();
    return;
  }
  core::federalForms().CalcFederalForm(formCode);
}

BlCalcInputs BlCantonLayer::calcInputs() const {
  BlCalcInputs in;
  in.item = [](const QString& group, int page, int n) {
    return core::POD(group, static_cast<std::int16_t>(page), static_cast<std::int16_t>(n));
  };
  in.master = [](const QString& column) { return core::feldTextIn(core::gFelder(), column); };
  in.address = letterAddressLine;
  in.municipality = clients::GetGmdName();
  const core::Projekt& p = core::gProjekt();
  const std::int16_t basis = core::runState().gTageBasis;
  in.yearDays = basis > 0 ? basis : shell::TageBasis(p.Kanton(), p.Year());
  // A run without the start-up (the demo tool) has no days of the year yet: the count takes
  // the build's for its call.
  in.liabilityDays = [yearDays = in.yearDays](const QString& begin, const QString& end) {
    const YearDaysForCall scope(static_cast<std::int16_t>(yearDays));
    clients::CalcSteuerpflichtFaktor(begin, end, QString());
    return static_cast<int>(clients::returnContext().gTageSteuerpflicht);
  };
  return in;
}

void BlCantonLayer::KalkHauptformular() {
  const BlCalcInputs in = calcInputs();
  core::ValueStore& store = core::valueStore();
  const BlMainReturnResult result = KalkHauptformularOn(store.mainForm, in);
  store.gUebergabeGH = result.record;
  publish(result.defaults);
}

void BlCantonLayer::KalkFormVJ() { publish(KalkFormVJOn(core::valueStore().pages, calcInputs())); }

}  // namespace canton::bl
