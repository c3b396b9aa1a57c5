// The Zug calculation dispatcher: the routine of each Zug form code, tested in the table's
// order, and the federal calculation for every other code; the inputs of the routines from
// the hand-over records, the master data and the case officers' table.
#include "canton/zg/ZgCantonLayer.h"

#include "canton/common/CalculationShowingErrors.h"
#include "canton/common/HandOverRecord.h"
#include "canton/common/LetterAddressLine.h"
#include "canton/zg/ZgCaseOfficers.h"
#include "canton/zg/ZgMainReturn.h"
#include "canton/zg/ZgSheets.h"
#include "clients/StammLookups.h"
#include "core/FederalForms.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/HandOver.h"
#include "core/Names.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"
#include "shell/ShellHelpers.h"

#include <utility>

namespace canton::zg {
namespace {

using Routine = void (*)(ZgCantonLayer&);

const std::pair<const char*, Routine> kRoutines[] = {
    {"GH", [](ZgCantonLayer& layer) { layer.KalkHauptformular(); }},
    {"VJ", [](ZgCantonLayer& layer) { layer.KalkVJ(); }},
    {"WJ", [](ZgCantonLayer& layer) { layer.KalkWJ(); }},
    {"AB", [](ZgCantonLayer& layer) { layer.KalkAB(0); }},
    {"BL", [](ZgCantonLayer& layer) { layer.KalkBL(); }},
    {"BC", [](ZgCantonLayer& layer) { layer.KalkBC(); }},
};

// The new content of a schedule of the open return, stamped as edited today and saved, its
// changed flag set back and stored so, since the rows came from the form and have nothing to
// move into it; a schedule the definitions lack has nowhere to go.
void storeSchedule(const QString& key, const QString& content) {
  schedules::Aufstellung* schedule = schedules::scheduleState().gAufstellungen.Item(key);
  if (schedule == nullptr) return;
  schedule->Inhalt = content;
  bool unchanged = false;
  schedules::MarkScheduleEdited(*schedule, 0, unchanged);
  schedule->Changed = false;
  schedules::AufstellungSpeichern(*schedule, 0, unchanged, false);
}

}  // namespace

void ZgCantonLayer::KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) {
  calculateShowingErrors([this](const QString& code) { KalkForm(code); }, drawOnlyFields, refresh, noRedraw, formCode);
}

void ZgCantonLayer::KalkForm(const QString& formCode) {
  for (const auto& [code, routine] : kRoutines) {
    if (formCode != QLatin1String(code)) continue;
    routine(*this);
    return;
  }
  core::federalForms().CalcFederalForm(formCode);
}

ZgCalcInputs ZgCantonLayer::calcInputs() {
  ZgCalcInputs in;
  in.item = [](const QString& group, int page, int n) {
    return core::POD(group, static_cast<std::int16_t>(page), static_cast<std::int16_t>(n));
  };
  in.master = [](const QString& column) { return core::feldTextIn(core::gFelder(), column); };
  in.address = letterAddressLine;
  in.officerPhone = SachbearbeiterTelefon;
  in.nameLine = [] { return core::NameVorname(false); };
  in.municipality = clients::GetGmdName();
  in.version = core::gProjekt().VersionComplete();
  in.place = core::runState().gDefaultPlace;
  in.profitBund = profitBund_;
  in.markFilled = [](const QString& text, QChar letter) { shell::SetNotErfasst(text, QString(letter)); };
  in.mainForm = &core::valueStore().mainForm;
  in.refreshMainReturn = [this] {
    LesenHauptformular();
    KalkHauptformular();
  };
  in.refreshGrids = [this] { MakeGrids(QString()); };
  in.storeSchedule = storeSchedule;
  return in;
}

void ZgCantonLayer::KalkHauptformular() {
  const ZgCalcInputs in = calcInputs();
  core::ValueStore& store = core::valueStore();
  const ZgMainReturnResult result = KalkHauptformularOn(store.mainForm, in);
  store.gUebergabeGH = result.record;
  core::runState().gDefaultPlace = result.place;
  core::runState().gNetProfit = result.profitBund;
  profitKanton_ = result.profitKanton;
  profitBund_ = result.profitBund;
  handover::setMasterValue(QStringLiteral("GradSt"), core::Currency::fromInt(result.gradSt));
}

void ZgCantonLayer::KalkVJ() { core::runState().gDefaultPlace = KalkVJOn(core::valueStore().pages, calcInputs()); }
void ZgCantonLayer::KalkWJ() { KalkWJOn(core::valueStore().pages, calcInputs()); }
void ZgCantonLayer::KalkBC() { KalkBCOn(core::valueStore().pages, calcInputs()); }
void ZgCantonLayer::KalkBL() { KalkBLOn(core::valueStore().pages, calcInputs()); }
void ZgCantonLayer::KalkAB(int page) { KalkABOn(core::valueStore().pages, calcInputs(), page); }

void ZgCantonLayer::VerzeichnisAufstellung() {
  storeSchedule(QStringLiteral("BLABLAVX000"), verzeichnisContent(core::valueStore().pages));
}

void ZgCantonLayer::BeteiligungenAufstellung() {
  const ZgCalcInputs in = calcInputs();
  in.storeSchedule(QStringLiteral("BLABLDVX000"), beteiligungenContent(core::valueStore().pages, in));
}

bool SachbearbeiterErfasst() {
  const bool company = core::gProjekt().Kapital;
  const QString item = company ? core::POD(QStringLiteral("GHS"), 0, 11) : core::POD(QStringLiteral("VJS"), 0, 4);
  return !item.trimmed().isEmpty();
}

}  // namespace canton::zg
