// The Appenzell Ausserrhoden reader: loads a form's stored values, then switches the link states
// of a new form on and, while a page prints, writes its place-and-date lines; the main return
// also takes the IBAN and the company kind from the master data. A form no step names is read by
// the federal reader.
#include "canton/ar/ArCantonLayer.h"

#include "canton/common/FieldLists.h"
#include "canton/common/ReaderSteps.h"
#include "core/FederalForms.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/LesenDB.h"
#include "core/ValueStore.h"

namespace canton::ar {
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

bool masterIsTrue(const char* column) {
  const QString name = QLatin1String(column);
  return core::gFelder().Contains(name) && core::feldIsTrue(name);
}

void LesenFormAA() {
  ValueArrays& pages = core::valueStore().pages;
  switchOn(pages, kA, "0");
  PrintPlaceAndDate(pages.VA(kA, 47));
}

void LesenFormVJ() {
  ValueArrays& pages = core::valueStore().pages;
  switchOn(pages, kA, "0");
  switchOn(pages, kB, "1-3");
  PrintPlaceAndDate(pages.VA(kA, 27));
  PrintPlaceAndDate(pages.VA(kD, 30));
}

}  // namespace

void ArCantonLayer::KantonLesen(const QString& formKey, const QString& pageMask) {
  core::LesenDB(formKey, pageMask);
  const QString code = formKey.mid(4, 2);
  if (code == QLatin1String("AA")) LesenFormAA();
  else if (code == QLatin1String("AR")) OptionDefaultEins();
  else if (code == QLatin1String("GH")) LesenHauptformular();
  else if (code == QLatin1String("VJ")) LesenFormVJ();
  else core::federalForms().ReadFederalForm(code);
}

void ArCantonLayer::LesenHauptformular() {
  ValueArrays& main = core::valueStore().mainForm;
  CopyMasterValue("IBANNr", main.VA(kA, 25));
  // The company kind: a holding ticks the first box; an administrative company the second,
  // unless the second or third is ticked already.
  if (masterIsTrue("Mitarbeit")) {
    main.VA(kD, 28) = tickedBox();
    main.VA(kD, 29).clear();
    main.VA(kD, 30).clear();
  }
  if (masterIsTrue("MitarbeitVoll") && main.VA(kD, 29).trimmed().isEmpty() && main.VA(kD, 30).trimmed().isEmpty()) {
    main.VA(kD, 29) = tickedBox();
    main.VA(kD, 28).clear();
  }
  PrintPlaceAndDate(main.VA(kA, 34));
  PrintPlaceAndDate(main.VA(kD, 22));
  switchOn(main, kA, "0 1 100 130 128");
  switchOn(main, kB, "46 47 49 52 53 150 151");
  if (main.VD(kB, 152).isEmpty()) main.VD(kB, 152) = QStringLiteral("360");
  // A pair of equal values whose state is blank: the federal column still follows the canton's.
  for (int n = 0; n <= 42; n += 2)
    if (main.VN(kB, n).trimmed() == main.VN(kB, n + 1).trimmed() && main.VD(kB, n).trimmed().isEmpty())
      main.VD(kB, n) = QStringLiteral("1");
  switchOn(main, kC, "1 2 45 150 11-26 43");
  SwitchOnBlank(main.VD, kD, 0, 9);
}

}  // namespace canton::ar
