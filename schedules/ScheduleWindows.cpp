/*
 * Opens a schedule in a modal window and brings the tax page beneath it up to date afterwards.
 * OpenSchedule resolves a linked definition, lends it what the canton rule takes from the
 * requesting one, stores the open page, runs the window that windowOfKind picks, then reads,
 * recalculates and stores the page again. The definitions live in the shared schedule state and
 * are changed in place, so what one opening writes there is seen by the next unless it is cleared.
 * NoYield and WaitCursor undo their global settings on a normal return and on an exception alike.
 */
#include "schedules/ScheduleWindows.h"

#include "core/CalculationEvent.h"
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
#include "forms/PageWindowState.h"
#include "platform/Dialogs.h"
#include "schedules/ScheduleState.h"
#include "schedules/frmLiegenschaften.h"
#include "schedules/frmWertschriften.h"
#include "shell/PageLifecycle.h"

#include <QApplication>
#include <QGuiApplication>

namespace schedules {
namespace {

// What the opening changes on a linked definition for the time of the window, by the canton
// rules: the requesting schedule's widths, titles, type and caption.
struct LinkedOpening {
  QString savedType;   // the type given back afterwards
  QString savedTitle;  // the title written into the current definition afterwards
  bool typeTaken = false;
};

bool anyOf(const QString& key, std::initializer_list<const char*> keys) {
  for (const char* k : keys)
    if (key == QLatin1String(k)) return true;
  return false;
}

// The rules look at the key of the linked definition l, not at that of the requesting one. mid(3,
// 8) drops the first three characters, so a key such as XYZFMAVN004 meets the ZG rule whatever its
// beginning. Where no branch fits, the linked definition opens unchanged.
void applyCantonRule(const Aufstellung& r, Aufstellung& l, LinkedOpening& opening) {
  const QString canton = core::gProjekt().Kanton();
  const QString& key = l.key;
  auto takeType = [&] {
    // Replaces the requesting schedule's type that OpenSchedule put here first; from now on
    // savedType is the linked definition's own.
    opening.savedType = l.Typ;
    opening.typeTaken = true;
    l.Typ = r.Typ;
  };
  if (canton == QLatin1String("ZH") && anyOf(key, {"GHSGHAVA048", "GKSGKAVA048"})) {
    l.Breite2 = r.Breite;
    l.TotalTitel2 = r.TotalTitel;
    l.SpezialTitel2 = r.SpezialTitel;
  } else if (canton == QLatin1String("TI") && key == QLatin1String("GHSGHAVA031")) {
    l.Breite2 = r.Breite;
    takeType();
  } else if (canton == QLatin1String("VS") && key == QLatin1String("WHVWHBVN088")) {
    l.Breite2 = r.Breite;
    takeType();
    l.Caption = r.Caption;
  } else if (canton == QLatin1String("ZG") && key.mid(3, 8) == QLatin1String("FMAVN004")) {
    l.Breite2 = r.Breite;
    opening.savedTitle = l.Titel;
    l.Titel = r.Titel;
  } else if (canton == QLatin1String("GR") &&
             (anyOf(key, {"HJ0HJAVA104", "KJAKJAVA033", "ERAERAVA038"}) || key.mid(3, 8) == QLatin1String("KBAVA012"))) {
    l.Breite2 = r.Breite;
  } else if (canton == QLatin1String("GE") && anyOf(key, {"EALEAAVA074", "EALEAAVA068", "VALVAAVA074", "VALVAAVA068",
                                                          "EBLEBAVA065", "EBLEBAVA063", "VBLVBAVA065", "VBLVBAVA063"})) {
    l.Breite2 = r.Breite;
  } else if (canton == QLatin1String("FR") && anyOf(key, {"BKLBKAVN054", "BZLBZAVN019"})) {
    takeType();
  }
}

// Which window the kind opens in this build.
enum class ScheduleWindow { None, Generic, Securities, RealEstate };

// Depends on the canton as well as on the kind: L gives RealEstate in GE and None in ZH. None
// opens no window, but OpenSchedule still stores and re-reads the page. A kind without a branch
// falls to Generic.
ScheduleWindow windowOfKind(const QString& kind) {
  const QString canton = core::gProjekt().Kanton();
  if (kind == QLatin1String("W") || kind == QLatin1String("D"))
    return canton == QLatin1String("GR") || canton == QLatin1String("FL") ? ScheduleWindow::None : ScheduleWindow::Securities;
  if (kind == QLatin1String("L"))
    return canton == QLatin1String("GE") || canton == QLatin1String("GR") ? ScheduleWindow::RealEstate : ScheduleWindow::None;
  if (kind == QLatin1String("Z") || kind == QLatin1String("T")) return ScheduleWindow::None;
  return ScheduleWindow::Generic;
}

// The page engine places its fields without letting events run while the page is read again.
struct NoYield {
  // Keeps the former value instead of assuming false, so a guard inside another one does not
  // switch the flag off early.
  NoYield() : previous(forms::pageWindowState().gScheduleRecalc) { forms::pageWindowState().gScheduleRecalc = true; }
  ~NoYield() { forms::pageWindowState().gScheduleRecalc = previous; }
  bool previous;
};

// The hourglass while the schedule opens; the default pointer however the opening ends.
struct WaitCursor {
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { release(); }
  void release() {
    // Qt stacks override cursors, so a second restore would take away one set elsewhere. The flag
    // lets release() be repeated, which OpenSchedule relies on: it calls it before the window,
    // after it, and again through the destructor.
    if (active) QGuiApplication::restoreOverrideCursor();
    active = false;
  }
  bool active = true;
};

void reloadOpenPage() {
  const NoYield placing;
  // A copy, so that reading and storing below name the same page even if the global form changes
  // meanwhile.
  const core::TaxForm form = core::gTaxForm();
  core::cantonLayer().KantonLesen(form.DBField + QLatin1Char(' ') + form.Name, form.Pages);
  core::KantonKalkShown(false, true, QStringLiteral("reloadOpenPage"));
  if (forms::Formular* page = shell::pageWindow()) page->LinkedFieldsColorChange();
  core::Speichern(form.IsGH, form.Name, form.DBField, form.Pages, false, false, false, false);
  core::valueStore().gPageChanged = true;
}

// Runs when p.FB is false and there is no open page to refresh: the main form is read, calculated
// and stored on its own. A missing GHS GHA entry gives an empty page list.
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
  bool pageStored = false;  // the open page was stored and is to be read again
  try {
    Aufstellung* requesting = state.gAufstellungen.Item(key);
    if (!requesting) throw core::Error(5, QStringLiteral("Invalid procedure call or argument"));
    // Stays set after the return; a caller with a current schedule of its own, such as
    // dataClicked, saves and restores it.
    state.gAufstellung = key;
    // These may be left from an opening through a link; without clearing, the schedule would open
    // with another one's widths and titles.
    requesting->Breite2.clear();
    requesting->TotalTitel2.clear();
    requesting->SpezialTitel2.clear();
    LinkedOpening opening;
    opening.savedType = requesting->Typ;
    Aufstellung* current = requesting;
    if (!requesting->LinkedTo.trimmed().isEmpty()) {
      opening.savedTitle = requesting->Titel;
      current = state.gAufstellungen.Item(requesting->LinkedTo.trimmed());
      if (!current) throw core::Error(5, QStringLiteral("Invalid procedure call or argument"));
      state.gAufstellung = current->key;
      applyCantonRule(*requesting, *current, opening);
    }
    const bool keepPage = seiteBehalten;
    if (p.FB && !keepPage) {
      const core::TaxForm form = core::gTaxForm();
      core::Speichern(form.IsGH, form.Name, form.DBField, form.Pages, false, true, false, false);
      // Set after Speichern has returned: if storing throws, the handler below does not re-read a
      // page that was not stored.
      pageStored = true;
    }
    // Read after applyCantonRule, because a type taken from the requesting schedule decides which
    // window opens.
    const ScheduleWindow kind = windowOfKind(core::POD166(current->Typ, 1));
    if (kind != ScheduleWindow::None) {
      BuildOptions options;
      options.ohneNavigation = ohneNavigation;
      options.beiblatt = beiblatt;
      options.spouse = core::HasSpouse();
      std::unique_ptr<frmAufstellung> window;
      if (kind == ScheduleWindow::Securities) window = std::make_unique<frmWertschriften>(*current, options, QApplication::activeWindow());
      else if (kind == ScheduleWindow::RealEstate) window = std::make_unique<frmLiegenschaften>(*current, options, QApplication::activeWindow());
      else window = std::make_unique<frmAufstellung>(*current, options, QApplication::activeWindow());
      cursor.release();
      window->exec();
    }
    cursor.release();
    if (pageStored) {
      // Cleared first: if the reload throws, the handler must not start it a second time.
      pageStored = false;
      reloadOpenPage();
    } else if (!p.FB && current->key.startsWith(QLatin1String("GHS"))) {
      recalculateMainReturn();
    }
    // The type taken over for the window goes back to the linked definition.
    const QString canton = p.Kanton();
    if (opening.typeTaken && (canton == QLatin1String("TI") || canton == QLatin1String("FR"))) {
      if (Aufstellung* linked = state.gAufstellungen.Item(requesting->LinkedTo.trimmed())) linked->Typ = opening.savedType;
      if (canton == QLatin1String("FR")) {
        // From here the requesting definition is current again, so the title written below goes
        // back to the one it came from.
        current = requesting;
        state.gAufstellung = requesting->key;
      }
    }
    if (!opening.savedTitle.isEmpty()) current->Titel = opening.savedTitle;
    if (canton == QLatin1String("ZG") && current->key.mid(3, 8) == QLatin1String("FMAVN004")) current->Breite2.clear();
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
    // A page stored before the window is read and stored again, so that it shows what is stored.
    if (pageStored) {
      try {
        reloadOpenPage();
      } catch (const core::Error&) {
        // The page keeps what it shows; the failure above is already told.
      }
    }
  }
}

}  // namespace schedules
