// The Valais reader: loads a form's stored values, then, while a page prints, writes its
// place-and-date line and switches the link states of its linked fields on where none is
// stored. The loss tables' states on page D count only the empty text as empty, the others a
// value of blanks too. A form no step names is read by the federal reader.
#include "canton/vs/VsCantonLayer.h"

#include "canton/common/FieldLists.h"
#include "canton/common/ReaderSteps.h"
#include "core/FederalForms.h"
#include "core/LesenDB.h"
#include "core/ValueStore.h"

namespace canton::vs {
namespace {

using core::ValueArrays;

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

// The cells of the list become "1" when empty.
void switchOn(ValueArrays& arrays, int page, const char* indices) {
  for (const int i : ExpandIndices(indices)) SwitchOnEmpty(arrays.VD, page, i, i);
}
// The cells of the list become "1" when empty or blanks only.
void switchOnBlank(ValueArrays& arrays, int page, const char* indices) {
  for (const int i : ExpandIndices(indices)) SwitchOnBlank(arrays.VD, page, i, i);
}

ValueArrays& loaded() { return core::valueStore().pages; }

}  // namespace

void VsCantonLayer::KantonLesen(const QString& formKey, const QString& pageMask) {
  core::LesenDB(formKey, pageMask);
  const QString code = formKey.mid(4, 2);
  if (code == QLatin1String("GH")) LesenHauptformular();
  else if (code == QLatin1String("VJ")) LesenFormVJ();
  else if (code == QLatin1String("AA")) LesenFormAA();
  else if (code == QLatin1String("IS") || code == QLatin1String("SA")) LesenFormAllocation();
  else core::federalForms().ReadFederalForm(code);
}

void VsCantonLayer::LesenHauptformular() {
  ValueArrays& main = core::valueStore().mainForm;
  PrintPlaceAndDate(main.VA(kA, 29));
  PrintPlaceAndDate(main.VA(kD, 7));
  switchOnBlank(main, kA, "1 2 100 125");
  switchOnBlank(main, kB, "23 25-28");
  switchOnBlank(main, kC, "1 4 6 11 12");
  switchOn(main, kD, "0-8");
}

void LesenFormVJ() {
  ValueArrays& pages = loaded();
  PrintPlaceAndDate(pages.VA(kD, 12));
  switchOnBlank(pages, kA, "0-3");
  switchOnBlank(pages, kB, "1 2 26");
  switchOnBlank(pages, kC, "12 14");
  switchOn(pages, kD, "0-8");
}

void LesenFormAA() {
  ValueArrays& pages = loaded();
  PrintPlaceAndDate(pages.VA(kB, 34));
  switchOnBlank(pages, kA, "100");
  switchOnBlank(pages, kB, "100");
}

void LesenFormAllocation() { switchOnBlank(loaded(), kA, "0-9"); }

}  // namespace canton::vs
