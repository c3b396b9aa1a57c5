// The Nidwalden reader: loads a form's stored values, then switches the link states of a new
// form's linked fields on and, while a page prints, writes its place-and-date line. A
// state the user switched off ("0") is never touched. A form no step names is read by the
// federal reader.
#include "canton/nw/NwCantonLayer.h"

#include "canton/common/FieldLists.h"
#include "canton/common/ReaderSteps.h"
#include "canton/nw/NwSheets.h"
#include "core/ValueStore.h"

namespace canton::nw {
namespace {

using core::ValueArrays;

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

// The cells of the list become "1" when they hold no character.
void switchOnEmpty(ValueArrays& arrays, int page, const char* indices) {
  for (const int i : ExpandIndices(indices)) SwitchOnEmpty(arrays.VD, page, i, i);
}
// The cells of the list become "1" when blank.
void switchOnBlank(ValueArrays& arrays, int page, const char* indices) {
  for (const int i : ExpandIndices(indices)) SwitchOnBlank(arrays.VD, page, i, i);
}

ValueArrays& loaded() { return core::valueStore().pages; }

// The read steps of the forms besides the main return.
constexpr FormReadStep kSteps[] = {
    {"WJ", [] { LesenFormWJOn(loaded()); }}, {"VJ", [] { LesenFormVJOn(loaded()); }},
    {"KJ", [] { LesenFormKJOn(loaded()); }}, {"SR", [] { LesenFormSROn(loaded()); }},
    {"LX", [] { LesenFormLXOn(loaded()); }},
};

}  // namespace

void NwCantonLayer::KantonLesen(const QString& formKey, const QString& pageMask) {
  ReadFormBySteps(formKey, pageMask, kSteps, [this] { LesenHauptformular(); });
}

void NwCantonLayer::LesenHauptformular() {
  ValueArrays& main = core::valueStore().mainForm;
  PrintPlaceAndDate(main.VA(kD, 8));
  switchOnEmpty(main, kA, "100");
  switchOnEmpty(main, kB, "100 30");
  switchOnBlank(main, kB, "16-27 31 32 28");
  switchOnEmpty(main, kB, "36 39");
  switchOnEmpty(main, kC, "1 25-30 32-36 40");
  switchOnEmpty(main, kD, "0-8");
}

}  // namespace canton::nw
