// The Thurgau reader: loads a form's stored values, then switches the link states of a new
// form's linked fields on and, while a page prints, writes its place-and-date line. Some cells
// count a value of blanks only as empty, the others only the empty text. A form no step names
// is read by the federal reader.
#include "canton/tg/TgCantonLayer.h"

#include "canton/common/FieldLists.h"
#include "canton/common/ReaderSteps.h"
#include "core/ValueStore.h"

namespace canton::tg {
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

constexpr FormReadStep kSteps[] = {
    {"GA", LesenFormGA}, {"HJ", LesenFormHJ}, {"SA", LesenFormSA}, {"HV", LesenFormHV}, {"AA", LesenFormAA},
    {"A2", LesenFormA2}, {"AB", LesenFormAB}, {"ND", LesenFormND}, {"NS", LesenFormND}, {"BV", OptionDefaultsSetzen},
};

}  // namespace

void TgCantonLayer::KantonLesen(const QString& formKey, const QString& pageMask) {
  ReadFormBySteps(formKey, pageMask, kSteps, [this] { LesenHauptformular(); });
}

void TgCantonLayer::LesenHauptformular() {
  gNettogewinn_.clear();
  ValueArrays& main = core::valueStore().mainForm;
  PrintPlaceAndDate(main.VA(kA, 32));
  PrintPlaceAndDate(main.VA(kD, 16));
  switchOn(main, kA, "0 1");
  switchOn(main, kB, "0");
  switchOnBlank(main, kB, "18 21 22 42 23-38 39 41");
  switchOnBlank(main, kC, "1 57 35");
  switchOn(main, kC, "41-55 59 72");
  switchOn(main, kD, "0-8");
}

void LesenFormGA() {
  ValueArrays& pages = loaded();
  switchOn(pages, kA, "0 1 32");
  switchOn(pages, kB, "0 1");
  switchOn(pages, kC, "16");
  switchOn(pages, kD, "7 8");
}

void LesenFormHJ() {
  ValueArrays& pages = loaded();
  PrintPlaceAndDate(pages.VA(kB, 0));
  switchOn(pages, kA, "0");
}

void LesenFormSA() {
  ValueArrays& pages = loaded();
  PrintPlaceAndDate(pages.VA(kA, 9));
  switchOn(pages, kA, "0");
}

void LesenFormHV() {
  ValueArrays& pages = loaded();
  switchOn(pages, kA, "0");
  PrintPlaceAndDate(pages.VA(kC, 1));
}

void LesenFormAA() {
  ValueArrays& pages = loaded();
  switchOnBlank(pages, kA, "0 100");
  PrintPlaceAndDate(pages.VA(kB, 18));
}

void LesenFormA2() {
  ValueArrays& pages = loaded();
  switchOn(pages, kA, "0");
  switchOn(pages, kB, "0-5");
  PrintPlaceAndDate(pages.VA(kB, 20));
}

void LesenFormAB() {
  ValueArrays& pages = loaded();
  switchOn(pages, kA, "0");
  switchOn(pages, kC, "0 1 2");
  PrintPlaceAndDate(pages.VA(kC, 0));
}

void LesenFormND() {
  ValueArrays& pages = loaded();
  PrintPlaceAndDate(pages.VA(kA, 8));
  switchOn(pages, kA, "0 1 2");
}

}  // namespace canton::tg
