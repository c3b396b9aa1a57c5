// The Glarus reader: loads a form's stored values, then switches the empty link flags and the
// form-or-schedule choices of a new page on and, while a page prints, writes its place-and-date
// lines. A form no step names is read by the federal reader.
#include "canton/gl/GlCantonLayer.h"

#include "canton/common/FieldLists.h"
#include "canton/common/ReaderSteps.h"
#include "core/FederalForms.h"
#include "core/LesenDB.h"
#include "core/ValueStore.h"

namespace canton::gl {
namespace {

using core::ValueArrays;

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

void switchOn(ValueArrays& arrays, int page, const char* indices) {
  for (const int i : ExpandIndices(indices)) SwitchOnEmpty(arrays.VD, page, i, i);
}

void LesenFormSR() {
  ValueArrays& pages = core::valueStore().pages;
  PrintPlaceAndDate(pages.VA(kA, 2));
  switchOn(pages, kA, "0-6");
}

}  // namespace

void GlCantonLayer::KantonLesen(const QString& formKey, const QString& pageMask) {
  core::LesenDB(formKey, pageMask);
  const QString code = formKey.mid(4, 2);
  if (code == QLatin1String("GH")) LesenHauptformular();
  else if (code == QLatin1String("SR")) LesenFormSR();
  else core::federalForms().ReadFederalForm(code);
}

void GlCantonLayer::LesenHauptformular() {
  ValueArrays& main = core::valueStore().mainForm;
  PrintPlaceAndDate(main.VA(kA, 34));
  PrintPlaceAndDate(main.VA(kD, 20));
  switchOn(main, kA, "106 1");
  switchOn(main, kB, "1 2 3 5 150 151 25-45 46");
  switchOn(main, kC, "150 1 2 43-49 51-57");
  switchOn(main, kD, "0-8");
}

}  // namespace canton::gl
