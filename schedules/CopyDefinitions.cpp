/*
 * Copies a definition field by field onto an entry that already exists under another key, then
 * adds that key to its catalogue page. Both functions find source and target before the first
 * assignment, so a missing key leaves everything unchanged. The page is looked up last, so a
 * missing page is reported with the copy already in place.
 */
#include "schedules/CopyDefinitions.h"

#include "schedules/DefinitionKeys.h"
#include "schedules/ObjectNotSet.h"
#include "schedules/ScheduleState.h"

#include "core/CantonLayer.h"
#include "core/TaxForms.h"

namespace schedules {
namespace {

Aufstellung& definedSchedule(const QString& key) {
  Aufstellung* found = scheduleState().gAufstellungen.Item(key);
  if (!found) throw objectNotSet();
  return *found;
}

// The key "GHSGHBVN000" finds the page "GHS GHB".
core::TaxForm& cataloguePage(const QString& key) {
  core::TaxForm* page = core::gTaxForms().Item(definitionPageKey(key));
  if (!page) throw objectNotSet();
  return *page;
}

}  // namespace

void CopyScheduleDefinition(const QString& target, const QString& source) {
  const Aufstellung& from = definedSchedule(source);
  Aufstellung& to = definedSchedule(target);
  to.Titel = from.Titel;
  to.SpezialTitel = from.SpezialTitel;
  to.TotalTitel = from.TotalTitel;
  to.HiddenCols = from.HiddenCols;
  to.Breite = from.Breite;
  to.Caption = from.Caption;
  to.Kalk = from.Kalk;
  to.Datentyp = from.Datentyp;
  to.ComboList = from.ComboList;
  to.GH = from.GH;
  to.FixedAlign = from.FixedAlign;
  to.Text = from.Text;
  to.IndexOfVD = from.IndexOfVD;
  // A canton layout of blanks alone counts as none; one with text is stored untrimmed.
  const QString layout = core::cantonLayer().AufstellungFeldZiel(target);
  to.Data = layout.trimmed().isEmpty() ? from.Data : layout;
  to.LinkedTo = from.LinkedTo;
  to.RelatedForm = from.RelatedForm;
  to.PflichtFelder = from.PflichtFelder;
  to.ZifferFormat = from.ZifferFormat;
  to.Ehefrau = from.Ehefrau;
  to.TextFragen = from.TextFragen;
  to.Typ = from.Typ;
  to.Wegleitung = from.Wegleitung;
  to.MaxLength = from.MaxLength;
  cataloguePage(target).Aufstellungen += target;
}

void CopyQuestionDefinition(const QString& target, const QString& source) {
  ScheduleState& state = scheduleState();
  core::Frage& to = state.gAufFragen.Item(target);
  // Found before the first assignment, so a missing source leaves the target untouched.
  const core::Frage& from = state.gAufFragen.Item(source);
  to.Text = from.Text;
  to.MenuKey = from.MenuKey;
  to.RelatedKey = from.RelatedKey;
  to.Verh = from.Verh;
  to.Beilage = from.Beilage;
  to.Ehefrau = from.Ehefrau;
  to.RelatedVD = from.RelatedVD;
  to.ShowAlways = from.ShowAlways;
  // A target of another length is copied but listed nowhere, and no page is looked up for it.
  if (target.size() == 11) cataloguePage(target).AufFragen += target + QStringLiteral("¦");
}

}  // namespace schedules
