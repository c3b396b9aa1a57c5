// The Uri reader: loads a form's stored values, then switches the empty link flags and
// settings of a new page on, presets the business year's days to 360 and, while a page
// prints, writes its place-and-date lines. On page B of the main return a pair's empty flag
// starts linked when both values of the pair agree. A form no step names is read by the
// federal reader.
#include "canton/ur/UrCantonLayer.h"

#include "canton/common/FieldLists.h"
#include "canton/common/ReaderSteps.h"
#include "core/Blanks.h"
#include "core/FederalForms.h"
#include "core/LesenDB.h"
#include "core/ValueStore.h"

namespace canton::ur {
namespace {

using core::ValueArrays;

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;
// The hidden value of page B that keeps the days of the business year.
constexpr int kDays = 152;

void switchOn(ValueArrays& arrays, int page, const char* indices) {
  for (const int i : ExpandIndices(indices)) SwitchOnEmpty(arrays.VD, page, i, i);
}

// For the pairs 0, 2 … 42 of page B: a blank flag becomes "1" when the two values agree.
void switchOnAgreeingPairs(ValueArrays& arrays) {
  for (int i = 0; i <= 42; i += 2) {
    QString& flag = arrays.VD(kB, i);
    if (core::isBlank(flag) && arrays.VN(kB, i).trimmed() == arrays.VN(kB, i + 1).trimmed()) flag = QStringLiteral("1");
  }
}

ValueArrays& pages() { return core::valueStore().pages; }

void LesenFormAA() {
  PrintPlaceAndDate(pages().VA(kA, 17));
  switchOn(pages(), kA, "0");
}

void LesenFormAS() {
  PrintPlaceAndDate(pages().VA(kA, 22));
  switchOn(pages(), kA, "0");
}

void LesenFormAB() {
  switchOn(pages(), kA, "0-5");
  PrintPlaceAndDate(pages().VA(kA, 20));
}

void LesenFormSR() {
  switchOn(pages(), kA, "0");
  PrintPlaceAndDate(pages().VA(kB, 0));
}

void LesenFormBJ() {
  PrintPlaceAndDate(pages().VA(kB, 9));
  switchOn(pages(), kA, "0");
  switchOn(pages(), kB, "0 1");
}

}  // namespace

void UrCantonLayer::KantonLesen(const QString& formKey, const QString& pageMask) {
  core::LesenDB(formKey, pageMask);
  const QString code = formKey.mid(4, 2);
  if (code == QLatin1String("GH")) LesenHauptformular();
  else if (code == QLatin1String("AA")) LesenFormAA();
  else if (code == QLatin1String("AS")) LesenFormAS();
  else if (code == QLatin1String("AB")) LesenFormAB();
  else if (code == QLatin1String("NG")) OptionDefaultEins();
  else if (code == QLatin1String("SR")) LesenFormSR();
  else if (code != QLatin1String("BJ")) core::federalForms().ReadFederalForm(code);
  else LesenFormBJ();
}

void UrCantonLayer::LesenHauptformular() {
  ValueArrays& main = core::valueStore().mainForm;
  PrintPlaceAndDate(main.VA(kA, 34));
  PrintPlaceAndDate(main.VA(kD, 22));
  switchOn(main, kA, "0 1 37 100 102 130 150");
  switchOn(main, kB, "46 47 49 52 53 150 151");
  if (main.VD(kB, kDays).isEmpty()) main.VD(kB, kDays) = QStringLiteral("360");
  switchOnAgreeingPairs(main);
  switchOn(main, kC, "1 45 150 11-26");
  switchOn(main, kD, "0-9");
}

}  // namespace canton::ur
