#include "schedules/ScheduleWindows.h"

#include "core/ActionLog.h"
#include "core/CantonLayer.h"
#include "core/DelimitedFields.h"
#include "core/Error.h"
#include "core/Globals.h"
#include "core/HasSpouse.h"
#include "core/Projekt.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "forms/Formular.h"
#include "platform/Dialogs.h"
#include "schedules/ScheduleState.h"
#include "schedules/frmAufstellung.h"
#include "shell/PageLifecycle.h"

#include <QApplication>
#include <QGuiApplication>

namespace schedules {
namespace {

// The Geneva definitions that show the requesting schedule's widths while linked.
bool genevaWidthRule(const QString& linkedKey) {
  static const QStringList keys = {"EALEAAVA074", "EALEAAVA068", "VALVAAVA074", "VALVAAVA068",
                                   "EBLEBAVA065", "EBLEBAVA063", "VBLVBAVA065", "VBLVBAVA063"};
  return core::gProjekt().Kanton() == QLatin1String("GE") && keys.contains(linkedKey);
}

// The hourglass while the schedule opens; the default pointer however the opening ends.
struct WaitCursor {
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { release(); }
  void release() {
    if (active) QGuiApplication::restoreOverrideCursor();
    active = false;
  }
  bool active = true;
};

void reloadOpenPage() {
  const core::TaxForm form = core::gTaxForm();
  core::cantonLayer().KantonLesen(form.DBField + QLatin1Char(' ') + form.Name, form.Pages);
  bool noRedraw = false;
  core::cantonLayer().KantonKalk(false, true, noRedraw, QString());
  if (forms::Formular* page = shell::pageWindow()) page->LinkedFieldsColorChange();
  core::Speichern(form.IsGH, form.Name, form.DBField, form.Pages, false, false, false, false);
  core::valueStore().gPageChanged = true;
}

void recalculateMainReturn() {
  const core::TaxForm* main = core::gTaxForms().Item(QStringLiteral("GHS GHA"));
  const QString pages = main ? main->Pages : QString();
  core::cantonLayer().KantonLesen(QStringLiteral("GHS GH"), pages);
  core::cantonLayer().KalkHauptformular();
  core::Speichern(true, QStringLiteral("GH"), QStringLiteral("GHS"), pages, false, true, false, false);
}

}  // namespace

void OpenSchedule(const QString& key, bool& ohneNavigation, bool& seiteBehalten, bool& beiblatt) {
  core::enterProc(QStringLiteral("OpenSchedule"));
  ScheduleState& state = scheduleState();
  core::Projekt& p = core::gProjekt();
  WaitCursor cursor;
  try {
    Aufstellung* requesting = state.gAufstellungen.Item(key);
    if (!requesting) throw core::Error(5, QStringLiteral("Invalid procedure call or argument"));
    state.gAufstellung = key;
    requesting->Breite2.clear();
    requesting->TotalTitel2.clear();
    requesting->SpezialTitel2.clear();
    Aufstellung* current = requesting;
    QString savedTitle;
    if (!requesting->LinkedTo.trimmed().isEmpty()) {
      savedTitle = requesting->Titel;
      current = state.gAufstellungen.Item(requesting->LinkedTo.trimmed());
      if (!current) throw core::Error(5, QStringLiteral("Invalid procedure call or argument"));
      state.gAufstellung = current->key;
      if (genevaWidthRule(current->key)) current->Breite2 = requesting->Breite;
    }
    const bool pageOpen = p.FB && !seiteBehalten;
    if (pageOpen) {
      const core::TaxForm form = core::gTaxForm();
      core::Speichern(form.IsGH, form.Name, form.DBField, form.Pages, false, true, false, false);
    }
    const QString kind = core::POD166(current->Typ, 1);
    const bool ownWindow = kind == QLatin1String("W") || kind == QLatin1String("D") || kind == QLatin1String("L");
    if (!ownWindow && kind != QLatin1String("Z") && kind != QLatin1String("T")) {
      BuildOptions options;
      options.ohneNavigation = ohneNavigation;
      options.beiblatt = beiblatt;
      options.spouse = core::HasSpouse();
      frmAufstellung window(*current, options, QApplication::activeWindow());
      cursor.release();
      window.exec();
    }
    cursor.release();
    if (p.FB && !seiteBehalten) reloadOpenPage();
    else if (!p.FB && current->key.startsWith(QLatin1String("GHS"))) recalculateMainReturn();
    if (!savedTitle.isEmpty()) current->Titel = savedTitle;
  } catch (const core::Error& error) {
    cursor.release();
    try {
      core::LogAction(QStringLiteral("OpenSchedule ") + key, QString::number(error.number()), error.description());
    } catch (const core::Error&) {
      // Without an action log the failure is only shown in internal mode.
    }
    if (core::runState().gInternalMode)
      platform::dialogs().msgBoxVLM(error.description() + QLatin1Char(' ') + QString::number(error.number()), 0,
                                    QStringLiteral("OpenSchedule"));
  }
}

void PrintSchedule(const QString&, bool) {}

}  // namespace schedules
