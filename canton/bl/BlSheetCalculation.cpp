// The layer's sheet routines: each runs its routine on a copy of the open sheet's arrays with
// the inputs of the open page's form (BlSheets.h).
#include "canton/bl/BlCantonLayer.h"

#include "canton/bl/BlSheets.h"
#include "canton/common/SheetInputs.h"
#include "core/Error.h"
#include "core/Names.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

namespace canton::bl {
namespace {

// The open page's form code names the fields of an error; the routine's own when no page is
// open.
QByteArray sheetCode(const char* routine) {
  const QString open = core::gTaxForm().Name;
  return open.isEmpty() ? QByteArray(routine) : open.toLatin1();
}

void run(const char* routine, const std::function<void(Sheet&)>& body) {
  const QByteArray code = sheetCode(routine);
  canton::runSheet(code.constData(), body);
}

void markPageChanged() { core::valueStore().gPageChanged = true; }

// The client's name without salutation; none while no client is open.
QString nameLine() {
  try {
    return core::NameVorname(false);
  } catch (const core::Error&) {
    return QString();
  }
}

}  // namespace

void BlCantonLayer::KalkFormE1() { run("E1", KalkFormE1On); }
void BlCantonLayer::KalkFormE2() { run("E2", KalkFormE2On); }
void BlCantonLayer::KalkFormE3() { run("E3", KalkFormE3On); }
void BlCantonLayer::KalkFormEE() { run("EE", KalkFormEEOn); }
void BlCantonLayer::KalkFormE4() {
  MakeGrids(QString());
  run("E4", KalkFormE4On);
}
void BlCantonLayer::KalkFormWJ() { run("WJ", KalkFormWJOn); }
void BlCantonLayer::KalkFormE6() { run("E6", KalkFormE6On); }
void BlCantonLayer::KalkFormSA() { run("SA", KalkFormSAOn); }
void BlCantonLayer::KalkFormSR() { run("SR", KalkFormSROn); }
void BlCantonLayer::KalkFormFR() { run("FR", KalkFormFROn); }
void BlCantonLayer::KalkFormVV() { run("VV", KalkFormVVOn); }
void BlCantonLayer::KalkFormBL() {
  run("BL", [](Sheet& s) { KalkFormBLOn(s, nameLine, markPageChanged); });
}

// The first EB 08 sheet is the one being calculated (curDBField), also when the cascade of a
// saved continuation sheet runs it.
void BlCantonLayer::KalkFormBE() {
  SheetInputs in = sheetInputs("BE");
  const QString current = core::gTaxForm().curDBField;
  if (!current.isEmpty()) in.group = current;
  runOnCopy(core::valueStore().pages, in, [](Sheet& s) { KalkFormBEOn(s, markPageChanged); });
}

}  // namespace canton::bl
