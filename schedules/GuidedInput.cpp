/*
 * Builds the guided input's menu and carries out a jump to one of its steps. A jump first asks
 * SwitchProgram for leave, then notes the step in the master-data columns, runs the master-data
 * step for "S|" keys and saves according to how the dialog ended. The steps share the global
 * columns, the open return and gDialogAktion, so their order matters.
 */
#include "schedules/GuidedInput.h"

#include "clients/Kunde.h"
#include "clients/StammdatenSpeichern.h"
#include "core/CalculationEvent.h"
#include "core/Assistenten.h"
#include "core/CantonLayer.h"
#include "core/Error.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "forms/Formular.h"
#include "shell/PageLifecycle.h"
#include "shell/SwitchProgram.h"
#include "shell/frmBlaettern.h"
#include "shell/frmStammdatenJur.h"

#include <QGuiApplication>

namespace schedules {
namespace {

const QString kMasterDataStep = QStringLiteral("S|KUNDENSTAMM");

// Items count from 1, and the key is compared without regard to case. Null when no column has the
// name.
core::Feld* masterDataColumn(const QString& column) {
  core::Felder& felder = core::gFelder();
  for (int i = 1; i <= felder.Count(); ++i)
    if (felder.Item(i).key.compare(column, Qt::CaseInsensitive) == 0) return &felder.Item(i);
  return nullptr;
}

QString columnText(const QString& column) {
  const core::Feld* feld = masterDataColumn(column);
  // A missing column and a value that is not text both read as "".
  const QString* text = feld ? feld->Wert.as<QString>() : nullptr;
  return text ? *text : QString();
}

void setColumn(const QString& column, const QString& value) {
  // A column that does not exist is passed over silently.
  if (core::Feld* feld = masterDataColumn(column)) feld->Wert = value;
}

void rememberStep(const QString& key, const core::Assistent& step) {
  // The end step and steps not marked "1" leave the earlier LastKey in place.
  if (key != QLatin1String("E|Ende") && step.Anzeige() == QLatin1String("1")) setColumn(QStringLiteral("LastKey"), key);
}

// The master-data step: the open page stored before, read again and recalculated after.
void masterDataStep() {
  core::Projekt& p = core::gProjekt();
  if (p.FB) {
    const core::TaxForm form = core::gTaxForm();
    core::Speichern(form.IsGH, form.Name, form.DBField, form.Pages, false, true, false, false);
  }
  shell::ShowStammdatenJur();
  // p is a reference, so this sees the flag as it stands after the master-data call.
  if (!p.FB) return;
  core::AssistentState& state = core::assistentState();
  state.gStepReload = true;
  // Resets the flag on every way out. GotoAssistantStep swallows a core::Error, so without this a
  // failed reading would leave it set.
  struct Cleared {
    core::AssistentState& state;
    ~Cleared() { state.gStepReload = false; }
  } cleared{state};
  // Fetched anew, since the open form may have changed since the save above.
  const core::TaxForm form = core::gTaxForm();
  core::cantonLayer().KantonLesen(form.DBField + QLatin1Char(' ') + form.Name, form.Pages);
  if (forms::Formular* page = shell::pageWindow()) page->LinkedFieldsColorChange();
  core::KantonKalkShown(false, true, QStringLiteral("masterDataStep"));
}

}  // namespace

void BuildAssistantMenu() {
  // The list is emptied first, so building the menu again does not add the step twice.
  core::resetAssistenten();
  core::gAssistenten().Add(kMasterDataStep, core::GetSprachText(QStringLiteral("Angaben zur Steuererklärung"), 0), QString(),
                           QString(), QStringLiteral("GHS GHA"), QString());
}

void GotoAssistantStep(const QString& key, bool, bool) {
  core::enterProc(QStringLiteral("GotoAssistantStep"));
  try {
    core::Assistenten& steps = core::gAssistenten();
    // SwitchProgram gets a copy, so the lines below still work with the key that was asked for.
    QString switchKey = key;
    // The count is tested first, so an empty list is never asked for its first step.
    const bool firstStep = steps.Count() > 0 && key == steps.Item(1).key;
    if (!shell::SwitchProgram(firstStep, false, switchKey, false)) return;
    const core::Assistent* found = steps.Item(key);
    if (!found) return;
    // A copy, which stays usable whatever the calls below do to the list.
    const core::Assistent step = *found;

    clients::ReturnContext& context = clients::returnContext();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (context.gDialogAktion == QLatin1String("W"))
      if (shell::frmBlaettern* browser = shell::frmBlaettern::loaded()) browser->closeByCode();
    QGuiApplication::restoreOverrideCursor();

    // An empty LastModus stays empty here; only an existing mode is replaced.
    if (!columnText(QStringLiteral("LastModus")).isEmpty()) setColumn(QStringLiteral("LastModus"), QStringLiteral("Assistent"));
    rememberStep(key, step);
    if (key.startsWith(QLatin1String("S|"))) masterDataStep();

    // Read after the master-data step, so that an action set during it counts.
    const QString exit = context.gDialogAktion;
    if (exit == QLatin1String("C") || exit == QLatin1String("F")) {
      // Noted again just before the save, so LastKey is right even if the master-data step changed
      // the columns.
      rememberStep(key, step);
      clients::StammdatenSpeichern(context.gStammdatenModus);
      if (exit == QLatin1String("F") && !core::gProjekt().FB && !step.Formular.isEmpty()) shell::LoadToobarForms(step.Formular);
    }
    // Comes after the save and, with FB set, replaces the "Assistent" set above.
    if (core::gProjekt().FB) setColumn(QStringLiteral("LastModus"), QStringLiteral("Formular"));
  } catch (const core::Error&) {
    // A failing step ends the guided input without a message.
  }
}

void ShowScheduleOptions(const QString&, int&, int&, int&) {}

}  // namespace schedules
