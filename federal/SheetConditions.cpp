/*
 * Decides whether a table row applies to the open sheet. open() takes a snapshot of sheet, canton
 * and company kind, and holds() tests a condition against that copy alone, so a context kept
 * across a change of page answers for the old one.
 */
#include "federal/SheetConditions.h"

#include "core/Projekt.h"
#include "core/TaxForms.h"

namespace federal {

SheetContext SheetContext::open(const QString& formCode) {
  const core::TaxForm& form = core::gTaxForm();
  const core::Projekt& p = core::gProjekt();
  return {formCode == QLatin1String("SS") ? form.DBField : form.curDBField, p.Kanton(), p.Kapital};
}

bool SheetContext::holds(When when) const {
  const bool ss0 = sheet == QLatin1String("SS0");
  const bool aba = sheet == QLatin1String("ABA");
  const bool abaOrA2a = aba || sheet == QLatin1String("A2A");
  const bool ow = kanton == QLatin1String("OW");
  // The two conditions for form 106 are exact opposites, so one of them holds in every build.
  const bool yBuild = kanton == QLatin1String("GE") || kanton == QLatin1String("SG");
  switch (when) {
    case When::Always: return true;
    case When::SheetSS0: return ss0;
    case When::NotSheetSS0: return !ss0;
    case When::SheetSS0Capital: return ss0 && capital;
    case When::SheetSS0Association: return ss0 && !capital;
    case When::FirstSheet: return sheet.endsWith(QLatin1Char('0'));
    // An empty sheet name counts as a later sheet.
    case When::LaterSheet: return !sheet.endsWith(QLatin1Char('0'));
    case When::SheetABA: return aba;
    case When::NotSheetABA: return !aba;
    case When::SheetABAInOW: return aba && ow;
    case When::SheetABAorA2AInOW: return abaOrA2a && ow;
    case When::NotSheetABAorA2A: return !abaOrA2a;
    case When::SheetsYOfForm106: return yBuild;
    case When::SheetsVOfForm106: return !yBuild;
  }
  // Reached only by a value outside the enumeration.
  return false;
}

}  // namespace federal
