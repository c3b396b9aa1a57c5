// The Bern reader: loads a form's stored values, then switches the empty link flags on (a flag
// the user switched off, "0", stays off), presets the business-year days of the two returns to
// 360 and writes the place-and-date lines while a page prints. The later E2 and E5 sheets take
// the link state of their first sheet's N055 to N059 from its hand-over record. A code the
// readers do not hold goes to the federal reader.
#include "canton/be/BeCantonLayer.h"

#include "canton/common/FieldLists.h"
#include "canton/common/ReaderSteps.h"
#include "core/Blanks.h"
#include "core/FederalForms.h"
#include "core/HandOver.h"
#include "core/LesenDB.h"
#include "core/ValueStore.h"

namespace canton::be {
namespace {

using core::ValueArrays;

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

void switchOnEmpty(core::ValueArray& vd, int page, const char* indices) {
  for (const int i : ExpandIndices(indices)) SwitchOnEmpty(vd, page, i, i);
}

void presetDays(core::ValueArray& vd) {
  if (vd(kB, 150).isEmpty()) vd(kB, 150) = QStringLiteral("360");
}

// The signature block's place-and-date line only when the return names a signatory.
void signaturePlaceAndDate(ValueArrays& form) {
  for (int i = 31; i <= 34; ++i) {
    if (!core::isBlank(form.VA(kA, i))) {
      PrintPlaceAndDate(form.VA(kA, 35));
      return;
    }
  }
}

void readAssociations(ValueArrays& form) {
  signaturePlaceAndDate(form);
  PrintPlaceAndDate(form.VA(kD, 26));
  switchOnEmpty(form.VD, kA, "100 131 150");
  SwitchOnBlank(form.VD, kB, 1, 10);
  presetDays(form.VD);
  SwitchOnBlank(form.VD, kC, 1, 6);
}

// The sheet's link state of N055 to N059: its own, else on a later sheet the first sheet's
// (item `item` of its record), else on the first sheet "1".
void linkStateOfRates(ValueArrays& form, const QString& group, const char* firstSheet, std::int16_t item) {
  switchOnEmpty(form.VD, kA, "0-2");
  QString& state = form.VD(kA, 3);
  if (state.isEmpty()) {
    const bool first = group == QLatin1String(firstSheet);
    state = first ? QStringLiteral("1") : core::POD(QLatin1String(firstSheet), 0, item);
  }
  PrintPlaceAndDate(form.VA(kA, 13));
}

void readSheet(const QString& code, const QString& group, ValueArrays& form) {
  if (code == QLatin1String("E0")) {
    switchOnEmpty(form.VD, kA, "100");
    PrintPlaceAndDate(form.VA(kA, 9));
  } else if (code == QLatin1String("E1")) {
    switchOnEmpty(form.VD, kA, "100");
    PrintPlaceAndDate(form.VA(kA, 24));
  } else if (code == QLatin1String("E2")) {
    linkStateOfRates(form, group, "E20", 29);
  } else if (code == QLatin1String("E3")) {
    switchOnEmpty(form.VD, kA, "100 1 2");
    PrintPlaceAndDate(form.VA(kA, 18));
    switchOnEmpty(form.VD, kA, "54");
  } else if (code == QLatin1String("E4")) {
    switchOnEmpty(form.VD, kA, "100");
    PrintPlaceAndDate(form.VA(kA, 23));
  } else if (code == QLatin1String("E5")) {
    linkStateOfRates(form, group, "E50", 31);
  } else if (code == QLatin1String("VV")) {
    switchOnEmpty(form.VD, kA, "0 1");
    PrintPlaceAndDate(form.VA(kA, 11));
  }
}

bool isSheetCode(const QString& code) {
  for (const char* sheet : {"E0", "E1", "E2", "E3", "E4", "E5", "VV"})
    if (code == QLatin1String(sheet)) return true;
  return false;
}

}  // namespace

void BeCantonLayer::KantonLesen(const QString& formKey, const QString& pages) {
  core::LesenDB(formKey, pages);
  const QString code = formKey.mid(4, 2);
  ValueArrays& form = core::valueStore().pages;
  if (code == QLatin1String("GH")) LesenHauptformular();
  else if (code == QLatin1String("VJ")) readAssociations(form);
  else if (isSheetCode(code)) readSheet(code, formKey.left(3), form);
  else core::federalForms().ReadFederalForm(code);
}

void BeCantonLayer::LesenHauptformular() {
  ValueArrays& form = core::valueStore().mainForm;
  core::ValueArray& vd = form.VD;
  signaturePlaceAndDate(form);
  PrintPlaceAndDate(form.VA(kD, 26));
  switchOnEmpty(vd, kA, "100 131 150");
  switchOnEmpty(vd, kB, "1 3 4 5 6 8 13 14");
  presetDays(vd);
  switchOnEmpty(vd, kB, "151 152 21 23 24 25");
  switchOnEmpty(vd, kC, "2 5 6 8 9 10 13 14 151 160");
}

}  // namespace canton::be
