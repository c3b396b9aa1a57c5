/*
 * Collects what a form routine reads from the program's globals and runs the routine with it.
 * Year, group and municipality are fixed when the inputs are built, whereas the functions look up
 * their values at the time of the call. mainForm points at the stored arrays themselves, not at a
 * copy.
 */
#include "canton/common/SheetInputs.h"

#include "canton/common/LetterAddressLine.h"
#include "clients/StammLookups.h"
#include "core/FNVerh.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

namespace canton {

SheetInputs sheetInputs(const char* formCode) {
  SheetInputs in;
  in.item = [](const QString& group, int page, int n) {
    return core::POD(group, static_cast<std::int16_t>(page), static_cast<std::int16_t>(n));
  };
  in.master = [](const QString& column) { return core::feldTextIn(core::gFelder(), column); };
  in.masterIsTrue = [](const QString& column) { return core::gFelder().Contains(column) && core::feldIsTrue(column); };
  in.address = letterAddressLine;
  in.municipality = clients::GetGmdName();
  const core::Projekt& projekt = core::gProjekt();
  in.year = projekt.Year();
  // Other forms take the group of the page open at this moment, so the right page must be open
  // before the call.
  in.group = QLatin1String(formCode) == QLatin1String("GH") ? QStringLiteral("GHS") : core::gTaxForm().DBField;
  in.formCode = QLatin1String(formCode);
  in.place = core::runState().gDefaultPlace;
  in.mainForm = &core::valueStore().mainForm;
  in.kapital = projekt.Kapital;
  in.verein = projekt.Verein;
  // Master data without a civil status (no client loaded) are no married couple.
  in.married = [] { return core::gFelder().Contains(QStringLiteral("ZivilstandID")) && core::FNVerh() != 0; };
  return in;
}

void runSheet(const char* formCode, const std::function<void(Sheet&)>& routine) {
  // These inputs are a temporary that ends with this statement, so a routine must not keep its
  // Sheet for later use.
  runOnCopy(core::valueStore().pages, sheetInputs(formCode), routine);
}

}  // namespace canton
