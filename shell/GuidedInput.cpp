/*
 * Runs the master-data step of the guided input around a modal form. GotoAssistantStep stores an
 * open page, shows the form, reads and recalculates the page, and only then acts on the exit code.
 * The step list, the project, the current tax form and the return context are shared program
 * state.
 */
#include "shell/GuidedInput.h"

#include "clients/Kunde.h"
#include "clients/StammdatenSpeichern.h"
#include "core/Assistenten.h"
#include "core/CantonLayer.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "shell/PageLifecycle.h"
#include "shell/frmStammdatenJur.h"

namespace shell {

QString FirstAssistantStepKey() {
  core::Assistenten& steps = core::gAssistenten();
  return steps.Count() > 0 ? steps.Item(1).key : QStringLiteral("S|KUNDENSTAMM");
}

void ReadGuidedInputSteps() {
  core::Assistenten& steps = core::gAssistenten();
  // Steps already in the list are kept, so a second call adds no duplicate.
  if (steps.Count() == 0)
    steps.Add(QStringLiteral("S|KUNDENSTAMM"), QStringLiteral("Kundenstamm"), QString(), QString(), QStringLiteral("GHS GHA"),
              QString());
}

void GotoAssistantStep(const QString& key, bool, bool) {
  core::enterProc(QStringLiteral("GotoAssistantStep"));
  if (!key.startsWith(QLatin1String("S|"), Qt::CaseInsensitive)) return;
  core::Projekt& p = core::gProjekt();
  if (p.FB) {
    const core::TaxForm& form = core::gTaxForm();
    core::Speichern(form.IsGH, form.Name, form.DBField, form.Pages, false, true, false, false);
  }
  const QString action = ShowStammdatenJur();
  // p is a reference, so this tests the state after the modal form has closed, which need not be
  // the state tested above.
  if (p.FB) {
    const core::TaxForm& form = core::gTaxForm();
    core::cantonLayer().KantonLesen(form.DBField + QLatin1Char(' ') + form.Name, form.Pages);
    bool noRedraw = false;
    core::cantonLayer().KantonKalk(false, true, noRedraw, QString());
  }
  clients::ReturnContext& context = clients::returnContext();
  if (action == QLatin1String("C") || action == QLatin1String("F")) {
    clients::StammdatenSpeichern(context.gStammdatenModus);
    if (action == QLatin1String("F") && !p.FB)
      if (const core::Assistent* step = core::gAssistenten().Item(key); step && !step->Formular.trimmed().isEmpty())
        LoadToobarForms(step->Formular);
  }
}

}  // namespace shell
