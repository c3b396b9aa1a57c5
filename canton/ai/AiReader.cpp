// The Appenzell Innerrhoden reader: loads a form's stored values; for the main return it
// writes the place-and-date lines while a page prints and switches the link states of a new
// return on. A state counts as empty when it holds no character, except for the even fields of
// page B and the states of page D, where blanks count as empty too. A state the user switched
// off ("0") is never touched. Every other form is read by the federal reader.
#include "canton/ai/AiCantonLayer.h"

#include "canton/common/FieldLists.h"
#include "canton/common/ReaderSteps.h"
#include "core/ValueStore.h"

namespace canton::ai {
namespace {

using core::ValueArrays;

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

void switchOnEmpty(ValueArrays& arrays, int page, const char* indices) {
  for (const int i : ExpandIndices(indices)) SwitchOnEmpty(arrays.VD, page, i, i);
}
void switchOnBlank(ValueArrays& arrays, int page, const char* indices) {
  for (const int i : ExpandIndices(indices)) SwitchOnBlank(arrays.VD, page, i, i);
}

}  // namespace

void AiCantonLayer::KantonLesen(const QString& formKey, const QString& pageMask) {
  ReadFormBySteps(formKey, pageMask, {}, [this] { LesenHauptformular(); });
}

void AiCantonLayer::LesenHauptformular() {
  ValueArrays& main = core::valueStore().mainForm;
  PrintPlaceAndDate(main.VA(kA, 34));
  PrintPlaceAndDate(main.VA(kD, 22));
  switchOnEmpty(main, kA, "0 1 37 100 130");
  switchOnEmpty(main, kB, "0 46 47 49 52 53 150 151");
  switchOnBlank(main, kB, "0+2*22");
  if (main.VD(kB, 152).isEmpty()) main.VD(kB, 152) = QStringLiteral("360");
  switchOnEmpty(main, kC, "1 2 11 45 150 11-17 19-26");
  switchOnBlank(main, kD, "0-9");
}

}  // namespace canton::ai
