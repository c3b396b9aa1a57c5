// The Neuchâtel reader: loads a form's stored values, then switches the link states of a new
// form's linked fields on, gives the main return its 360 days of business year and, while a page
// prints, writes its place-and-date line. Most cells count a value of blanks as empty; the loss
// table's and the main return's capital cells only the empty text. A form no step names is read
// by the federal reader.
#include "canton/ne/NeCantonLayer.h"

#include "canton/common/FieldLists.h"
#include "canton/common/ReaderSteps.h"
#include "core/Blanks.h"
#include "core/FederalForms.h"
#include "core/LesenDB.h"
#include "core/ValueStore.h"

namespace canton::ne {
namespace {

using core::ValueArrays;

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

// The cells of the list become "1" when empty or blanks only.
void switchOnBlank(ValueArrays& arrays, int page, const char* indices) {
  for (const int i : ExpandIndices(indices)) SwitchOnBlank(arrays.VD, page, i, i);
}
// The cells of the list become "1" when they are the empty text.
void switchOnEmpty(ValueArrays& arrays, int page, const char* indices) {
  for (const int i : ExpandIndices(indices)) SwitchOnEmpty(arrays.VD, page, i, i);
}

}  // namespace

void NeCantonLayer::KantonLesen(const QString& formKey, const QString& pageMask) {
  core::LesenDB(formKey, pageMask);
  const QString code = formKey.mid(4, 2);
  if (code == QLatin1String("GH")) LesenHauptformular();
  else if (code == QLatin1String("AR")) OptionDefaultEins();
  else if (code == QLatin1String("VJ")) LesenFormVJ();
  else if (code == QLatin1String("CP")) LesenFormCP();
  else core::federalForms().ReadFederalForm(code);
}

void NeCantonLayer::LesenHauptformular() {
  ValueArrays& main = core::valueStore().mainForm;
  PrintPlaceAndDate(main.VA(kD, 9));
  switchOnBlank(main, kA, "0 1");
  switchOnBlank(main, kB, "1-4 150 151");
  if (core::isBlank(main.VD(kB, 6))) main.VD(kB, 6) = QStringLiteral("360");
  switchOnBlank(main, kB, "7 23-28 30-42");
  switchOnBlank(main, kC, "1-4 150 151");
  switchOnEmpty(main, kC, "31-45");
  switchOnEmpty(main, kD, "0-8");
}

void LesenFormVJ() {
  ValueArrays& pages = core::valueStore().pages;
  PrintPlaceAndDate(pages.VA(kD, 15));
  switchOnBlank(pages, kA, "0 1");
  switchOnBlank(pages, kB, "1 2 26-46");
  switchOnBlank(pages, kC, "1 2 101+2*22");
  switchOnEmpty(pages, kD, "0-8");
}

void LesenFormCP() { switchOnBlank(core::valueStore().pages, kA, "0-3"); }

}  // namespace canton::ne
