// The Solothurn calculation dispatcher: the form routine of each two-letter form code, tested
// in the table's order and compared exactly; every other code goes to the federal calculation.
#include "canton/so/SoCantonLayer.h"

#include "canton/common/HandOverRecord.h"
#include "canton/common/LetterAddressLine.h"
#include "canton/so/SoMainReturn.h"
#include "clients/StammLookups.h"
#include "clients/StammChecks.h"
#include "core/FederalForms.h"
#include "core/Felder.h"
#include "core/FeldValues.h"
#include "core/Globals.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "platform/Dialogs.h"

namespace canton::so {
namespace {

using Routine = void (SoCantonLayer::*)();

// Calls through these member pointers are still virtual, so a subclass that overrides a routine is
// reached without a change here. "GH" is the one code whose routine is not named after it.
const std::pair<const char*, Routine> kRoutines[] = {
    {"E0", &SoCantonLayer::KalkE0}, {"K1", &SoCantonLayer::KalkK1}, {"E2", &SoCantonLayer::KalkE2},
    {"E3", &SoCantonLayer::KalkE3}, {"E4", &SoCantonLayer::KalkE4}, {"E5", &SoCantonLayer::KalkE5},
    {"GL", &SoCantonLayer::KalkGL}, {"SA", &SoCantonLayer::KalkSA}, {"GH", &SoCantonLayer::KalkHauptformular},
    {"VJ", &SoCantonLayer::KalkVJ}, {"KK", &SoCantonLayer::KalkKK}, {"WK", &SoCantonLayer::KalkWK},
    {"BU", &SoCantonLayer::KalkBU}, {"BK", &SoCantonLayer::KalkBK}, {"NG", &SoCantonLayer::KalkNG},
    {"HI", &SoCantonLayer::KalkHI}, {"BC", &SoCantonLayer::KalkBC}, {"B1", &SoCantonLayer::KalkB1},
    {"BV", &SoCantonLayer::KalkBV},
};

}  // namespace

void SoCantonLayer::KalkForm(const QString& formCode) {
  for (const auto& [code, routine] : kRoutines) {
    if (formCode != QLatin1String(code)) continue;
    (this->*routine)();
    return;
  }
  // Reached only when no row matched, since a match returns from inside the loop; "E1", for
  // example, has no row.
  core::federalForms().CalcFederalForm(formCode);
}

void SoCantonLayer::formatIban(QString& iban) {
  const QString text = QString(iban).remove(QLatin1Char(' '));
  // The check runs on a copy without blanks, while the caller's string is what gets grouped. An
  // empty IBAN takes this branch too, so it raises no message.
  if (text.isEmpty() || clients::CheckIBAN(text)) {
    clients::FormatIBAN(iban);
    return;
  }
  iban.clear();
  // Only the latest rejected text is remembered: the same one again is emptied silently, but A,
  // then B, then A gives three messages.
  if (reportedIban_ == text) return;
  reportedIban_ = text;
  platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("Ungültige IBAN")), 0, QString());
}

// The functions read their data when a routine calls them, whereas municipality and year are fixed
// at this point. Build the inputs anew for each calculation.
SoCalcInputs SoCantonLayer::calcInputs() {
  SoCalcInputs in;
  in.item = [](const QString& group, int page, int n) {
    return core::POD(group, static_cast<std::int16_t>(page), static_cast<std::int16_t>(n));
  };
  in.master = [](const QString& column) { return core::feldTextIn(core::gFelder(), column); };
  in.markMitarbeit = [] { handover::setMasterValue(QStringLiteral("Mitarbeit"), true); };
  in.address = letterAddressLine;
  // Captures this layer, so the inputs must not outlive it.
  in.formatIban = [this](QString& iban) { formatIban(iban); };
  in.municipality = clients::GetGmdName();
  in.year = core::gProjekt().Year();
  return in;
}

// The routine's result is spread over three places: the hand-over record in the value store,
// profit and place in the run state, and the federal-tax profit in this layer, where
// gMainProfitDBSt() offers it to other sheets.
void SoCantonLayer::KalkHauptformular() {
  const SoCalcInputs in = calcInputs();
  core::ValueStore& store = core::valueStore();
  const SoMainReturnResult result = KalkHauptformularOn(store.mainForm, in);
  store.gUebergabeGH = result.record;
  core::runState().gNetProfit = result.profit;
  core::runState().gDefaultPlace = result.place;
  mainProfitDBSt_ = result.profitDBSt;
}

}  // namespace canton::so
