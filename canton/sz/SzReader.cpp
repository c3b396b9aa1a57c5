// The Schwyz reader: loads a form's stored values, then switches the link states of a new
// form's linked fields on and, while a page prints, writes its place-and-date line. A state
// counts as empty when it is blank; the sector accounts' states and the main return's cells
// of page C that follow the next field only when they hold no character at all. A state the
// user switched off ("0") is never touched. A form no step names is read by the federal reader.
#include "canton/sz/SzCantonLayer.h"

#include "canton/common/FieldLists.h"
#include "canton/common/ReaderSteps.h"
#include "core/ValueStore.h"

namespace canton::sz {
namespace {

using core::ValueArrays;

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

// The cells of the list become "1" when blank.
void switchOn(ValueArrays& arrays, int page, const char* indices) {
  for (const int i : ExpandIndices(indices)) SwitchOnBlank(arrays.VD, page, i, i);
}
// The cells of the list become "1" when they hold no character.
void switchOnEmpty(ValueArrays& arrays, int page, const char* indices) {
  for (const int i : ExpandIndices(indices)) SwitchOnEmpty(arrays.VD, page, i, i);
}

// A left-column field starts linked to its right-column neighbour when both already agree:
// D(i) becomes "1" when empty (`exactly`: holding no character, else blank) and N(i + 1) and
// N(i) are the same once trimmed.
void switchOnAgreeing(ValueArrays& arrays, int page, const char* indices, bool exactly) {
  for (const int i : ExpandIndices(indices)) {
    QString& state = arrays.VD(page, i);
    const bool empty = exactly ? state.isEmpty() : state.trimmed().isEmpty();
    if (empty && arrays.VN(page, i + 1).trimmed() == arrays.VN(page, i).trimmed()) state = QStringLiteral("1");
  }
}

ValueArrays& loaded() { return core::valueStore().pages; }

constexpr FormReadStep kSteps[] = {
    {"AA", LesenFormAA}, {"AK", LesenFormAK}, {"VJ", LesenFormVJ}, {"WJ", LesenFormWJ},
    {"SJ", LesenFormSJ}, {"SR", LesenFormSR},
};

}  // namespace

void SzCantonLayer::KantonLesen(const QString& formKey, const QString& pageMask) {
  ReadFormBySteps(formKey, pageMask, kSteps, [this] { LesenHauptformular(); });
}

void SzCantonLayer::LesenHauptformular() {
  ValueArrays& main = core::valueStore().mainForm;
  PrintPlaceAndDate(main.VA(kD, 15));
  switchOn(main, kA, "100 127");
  switchOn(main, kB, "47 49-53");
  switchOn(main, kB, "0-23 48");
  if (main.VD(kB, 150).trimmed().isEmpty()) main.VD(kB, 150) = QStringLiteral("360");
  switchOn(main, kC, "23 24 37 39-46 48");
  switchOnAgreeing(main, kC, "11-22 24-35", true);
}

void LesenFormAA() {
  ValueArrays& pages = loaded();
  switchOn(pages, kA, "100");
  switchOn(pages, kB, "1-9");
}

void LesenFormAK() { switchOn(loaded(), kA, "100"); }

void LesenFormSJ() { switchOn(loaded(), kA, "100"); }

void LesenFormSR() {
  ValueArrays& pages = loaded();
  switchOnEmpty(pages, kA, "0");
  switchOnEmpty(pages, kB, "1");
  PrintPlaceAndDate(pages.VA(kB, 0));
}

void LesenFormWJ() {
  ValueArrays& pages = loaded();
  switchOn(pages, kA, "100 60-62");
  switchOn(pages, kB, "54-59");
}

void LesenFormVJ() {
  ValueArrays& pages = loaded();
  PrintPlaceAndDate(pages.VA(kD, 17));
  switchOn(pages, kA, "100 125");
  switchOn(pages, kB, "6-9 42-45");
  switchOnAgreeing(pages, kB, "0+2*3 10+2*16", false);
  switchOn(pages, kC, "24-27 50 51");
}

}  // namespace canton::sz
