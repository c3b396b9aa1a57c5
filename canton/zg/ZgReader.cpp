// The Zug reader: loads a form's stored values, then switches on the link flags that were
// never set (a flag the user switched off, "0", stays off), fills the business year and the
// enterprise number from the master data and writes the place-and-date line while a page
// prints. The row flags of the main return's pages B and C start from the page's shared flag.
// A code the readers do not hold goes to the federal reader.
#include "canton/zg/ZgCantonLayer.h"
#include "canton/zg/ZgSheets.h"

#include "canton/common/FieldLists.h"
#include "canton/common/ReaderSteps.h"
#include "core/FederalForms.h"
#include "core/LesenDB.h"
#include "core/ValueStore.h"

namespace canton::zg {
namespace {

using core::ValueArrays;

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

void switchOnEmpty(core::ValueArray& vd, int page, const char* indices) {
  for (const int i : ExpandIndices(indices)) SwitchOnEmpty(vd, page, i, i);
}

// The row flags first..last that were never set take the value of the page's shared flag.
void rowFlagsFrom(core::ValueArray& vd, int page, int shared, int first, int last) {
  for (int i = first; i <= last; ++i)
    if (vd(page, i).isEmpty()) vd(page, i) = vd(page, shared);
}

// The participations sheet on the page (0 for a sheet of form AB, 3 for page D of form BL).
void readParticipations(ValueArrays& form, int page) {
  switchOnEmpty(form.VD, page, "0-3 100");
  PrintPlaceAndDate(form.VA(page, 16));
}

void readAssociations(ValueArrays& form) {
  for (const int i : ExpandIndices("0+2*21")) SwitchOnBlank(form.VD, kB, i, i);
  switchOnEmpty(form.VD, kA, "105 126 32");
  PrintPlaceAndDate(form.VA(kC, 13));
  CopyMasterValue("UID", form.VA(kA, 40));
  CopyMasterValue("BeginnGJahr", form.VA(kA, 17));
  CopyMasterValue("EndeGJahr", form.VA(kA, 18));
}

void readReceivables(ValueArrays& form) {
  SwitchOnEmpty(form.VD, kA, 0, 0);
  PrintPlaceAndDate(form.VA(kA, 38));
  SwitchOnEmpty(form.VD, kC, 0, 0);
  PrintPlaceAndDate(form.VA(kC, 38));
  PrintPlaceAndDate(form.VA(kD, 30));
}

void readCoverLetter(ValueArrays& form) {
  SwitchOnEmpty(form.VD, kA, 0, 0);
  PrintPlaceAndDate(form.VA(kB, 24));
  SwitchOnEmpty(form.VD, kB, 0, 12);
  switchOnEmpty(form.VD, kC, "0-6 18 100");
  PrintPlaceAndDate(form.VA(kC, 3));
  readParticipations(form, kD);
}

}  // namespace

void LesenDatenblatt(ValueArrays& form) {
  SwitchOnBlank(form.VD, kA, 0, 1);
  PrintPlaceAndDate(form.VA(kA, 8));
}

void ZgCantonLayer::KantonLesen(const QString& formKey, const QString& pages) {
  core::LesenDB(formKey, pages);
  const QString code = formKey.mid(4, 2);
  ValueArrays& form = core::valueStore().pages;
  if (code == QLatin1String("GH")) LesenHauptformular();
  else if (code == QLatin1String("VJ")) readAssociations(form);
  else if (code == QLatin1String("WJ")) readReceivables(form);
  else if (code == QLatin1String("AB")) readParticipations(form, kA);
  else if (code == QLatin1String("BL")) readCoverLetter(form);
  else if (code == QLatin1String("BC")) LesenDatenblatt(form);
  else core::federalForms().ReadFederalForm(code);
}

void ZgCantonLayer::LesenHauptformular() {
  ValueArrays& form = core::valueStore().mainForm;
  core::ValueArray& vd = form.VD;
  switchOnEmpty(vd, kA, "105 126 32");
  SwitchOnEmpty(vd, kB, 0, 3);
  rowFlagsFrom(vd, kB, 3, 200, 219);
  SwitchOnEmpty(vd, kB, 53, 53);
  switchOnEmpty(vd, kC, "0-5 36");
  rowFlagsFrom(vd, kC, 5, 111, 131);
  CopyMasterValue("BeginnGJahr", form.VA(kA, 17));
  CopyMasterValue("EndeGJahr", form.VA(kA, 18));
  CopyMasterValue("UID", form.VA(kA, 39));
  PrintPlaceAndDate(form.VA(kD, 23));
}

}  // namespace canton::zg
