/*
 * Collects what an allocation run reads from the program's global state into one value, and puts
 * the run's outcome back there. currentAllocationInputs has to be called while the form to be
 * calculated is the current one, since the sheet number comes out of that form's field name.
 * applyAllocationResult follows the run and touches just the page markers and the change flag.
 */
#include "canton/ge/GeAllocationInputs.h"

#include "canton/ge/GeScheduleAccess.h"
#include "core/Blanks.h"
#include "core/FormRows.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "schedules/ScheduleState.h"
#include "shell/ShellHelpers.h"

namespace canton::ge {
namespace {

// A record that fails to read and one holding nothing but blanks both count as no state.
bool hasState(const QString& group) {
  const auto state = core::ReadRecForm(QStringLiteral("A"), group, QStringLiteral("ZUSTAND"));
  return state.ok() && !core::trimBlanks(state.value()).isEmpty();
}

}  // namespace

GeAllocationInputs currentAllocationInputs(const char* companies, const char* others) {
  GeAllocationInputs in;
  in.calc = currentCalcInputs();
  in.kanton = core::gProjekt().Kanton();
  const QString& field = core::gTaxForm().curDBField;
  // The third character tells the sheet: '2' gives sheet 2, while 'L', any other character or a
  // name too short for one gives sheet 0.
  const QChar number = field.size() > 2 ? field.at(2) : QLatin1Char('L');
  in.sheet = number >= QLatin1Char('1') && number <= QLatin1Char('3') ? number.digitValue() : 0;
  const QString family = QLatin1String(in.calc.kapital ? companies : others);
  for (int s = 1; s <= 3 && !in.continuationSheets; ++s) in.continuationSheets = hasState(family + QString::number(s));
  in.scheduleRows = [](std::array<QString, 6>& sums, std::array<QString, 6>& values, const QString& key, int sheet) {
    // Without any definitions loaded (a tool writing records) there is no row to read.
    if (schedules::scheduleState().gAufstellungen.Count() == 0) return;
    AufstellungInhaltKopieren(sums, values, key, sheet);
  };
  return in;
}

void applyAllocationResult(const AllocationResult& result) {
  const QString entered = result.filledIn ? QStringLiteral("erfasst") : QString();
  shell::SetNotErfasst(entered, QStringLiteral("A"));
  shell::SetNotErfasst(entered, QStringLiteral("B"));
  // The flag is set but not cleared here, so a change noted earlier survives a run that changed
  // nothing.
  if (result.changed) core::valueStore().gPageChanged = true;
}

}  // namespace canton::ge
