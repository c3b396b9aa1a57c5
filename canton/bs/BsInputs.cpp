// What the Basel-Stadt form routines read besides the open form's arrays: the hand-over
// records, the master data, the letter address and the main return's arrays in memory.
#include "canton/bs/BsCantonLayer.h"

#include "canton/common/LetterAddressLine.h"
#include "clients/StammLookups.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

namespace canton::bs {

BsInputs BsCantonLayer::inputs(const char* formCode) const {
  BsInputs in;
  in.item = [](const QString& group, int page, int n) {
    return core::POD(group, static_cast<std::int16_t>(page), static_cast<std::int16_t>(n));
  };
  in.master = [](const QString& column) { return core::feldTextIn(core::gFelder(), column); };
  in.masterIsTrue = [](const QString& column) { return core::gFelder().Contains(column) && core::feldIsTrue(column); };
  in.address = letterAddressLine;
  in.municipality = clients::GetGmdName();
  const core::Projekt& projekt = core::gProjekt();
  in.year = projekt.Year();
  in.group = QLatin1String(formCode) == QLatin1String("GH") ? QStringLiteral("GHS") : core::gTaxForm().DBField;
  in.formCode = QLatin1String(formCode);
  in.place = core::runState().gDefaultPlace;
  in.mainForm = &core::valueStore().mainForm;
  in.kapital = projekt.Kapital;
  in.verein = projekt.Verein;
  return in;
}

void BsCantonLayer::runSheet(const char* formCode, const std::function<void(BsSheet&)>& routine) const {
  runOnCopy(core::valueStore().pages, inputs(formCode), routine);
}

}  // namespace canton::bs
