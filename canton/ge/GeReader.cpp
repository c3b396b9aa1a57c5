// The Geneva reader: loads a form's stored values, then fills what they leave open: the link
// cells of a new page, the client's master data on the main return and the association's
// first page, and the check marks that QE keeps as row codes.
#include "canton/ge/GeCantonLayer.h"

#include "canton/common/ReaderSteps.h"
#include "core/Blanks.h"
#include "core/FederalForms.h"
#include "core/Felder.h"
#include "core/FeldValues.h"
#include "core/LesenDB.h"
#include "core/OrtDatum.h"
#include "core/ValueStore.h"

#include <initializer_list>
#include <optional>

namespace canton::ge {
namespace {

using core::ValueArray;

const QString kOne = QStringLiteral("1");

// Page rows of the value arrays.
constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

// Cells first..last of the page become "1" whatever they hold.
void presetAlways(ValueArray& vd, int page, int first, int last) {
  for (int i = first; i <= last; ++i) vd(page, i) = kOne;
}

// Steps shared by the main return and the association's first page: the texts kept in hidden
// values, the business year, the register number and the running number.
void readMainFields(core::ValueArrays& arrays, int runningNumberIndex) {
  ValueArray& va = arrays.VA;
  ValueArray& vd = arrays.VD;
  if (core::isBlank(va(kA, 16))) va(kA, 16) = vd(kA, 3);
  if (core::isBlank(va(kA, 18))) va(kA, 18) = vd(kA, 4);
  CopyMasterValue("BeginnGJahr", core::isBlank(va(kA, 33)) ? va(kA, 31) : va(kA, 33));
  CopyMasterValue("EndeGJahr", core::isBlank(va(kA, 34)) ? va(kA, 32) : va(kA, 34));
  CopyMasterValue("RegisterNr", va(kA, 15));
  CopyMasterValue("LaufNr", va(kA, runningNumberIndex));
}

void readVE() {
  core::ValueArrays& arrays = core::valueStore().pages;
  readMainFields(arrays, 49);
  ValueArray& va = arrays.VA;
  CopyMasterValue("Bank", va(kA, 37));
  CopyMasterValue("KontoInhaber", va(kA, 38));
  ValueArray& vd = arrays.VD;
  SwitchOnBlank(vd, kA, 0, 1);
  SwitchOnBlank(vd, kB, 1, 34);
  SwitchOnBlank(vd, kC, 1, 28);
  SwitchOnBlank(vd, kD, 1, 8);
  if (auto iban = MasterValue("IBANNr")) {
    // The page shows the IBAN behind a printed "CH"; a prefix stored in small letters is one too.
    const bool swiss = iban->left(2).compare(QLatin1String("CH"), Qt::CaseInsensitive) == 0;
    va(kA, 39) = swiss ? iban->mid(2) : *iban;
  }
}

// Each of QE's ten rows has three boxes; the row code in VD(A, r + 1) ticks one of them.
void readQE() {
  ValueArray& va = core::VA();
  ValueArray& vd = core::VD();
  SwitchOnBlank(vd, kA, 0, 0);
  const QString tick(QChar(252));
  for (int row = 0; row < 10; ++row) {
    const int first = 5 * row + 2;
    for (int box = 0; box < 3; ++box) va(kA, first + box).clear();
    const QString& code = vd(kA, row + 1);
    const int box = code == QLatin1String("C") ? 0 : code == QLatin1String("N") ? 1 : code == QLatin1String("G") ? 2 : -1;
    if (box >= 0) va(kA, first + box) = tick;
  }
}

void readHJ() {
  ValueArray& vd = core::VD();
  SwitchOnBlank(vd, kA, 0, 40);
  SwitchOnBlank(vd, kA, 58, 74);
  presetAlways(vd, kB, 0, 15);
  SwitchOnBlank(vd, kB, 16, 20);
  presetAlways(vd, kB, 21, 43);
  presetAlways(vd, kC, 0, 31);
  SwitchOnBlank(vd, kC, 32, 38);
  presetAlways(vd, kD, 0, 16);
}

void readTR() {
  ValueArray& vd = core::VD();
  presetAlways(vd, kA, 0, 9);
  SwitchOnBlank(vd, kA, 11, 14);
  presetAlways(vd, kB, 0, 11);
  SwitchOnBlank(vd, kC, 0, 5);
}

void readB3() {
  ValueArray& vd = core::VD();
  SwitchOnBlank(vd, kA, 0, 2);
  SwitchOnBlank(vd, kA, 4, 9);
  vd(kA, 31).clear();
  vd(kA, 32).clear();
  SwitchOnBlank(vd, kA, 53, 89);
}

void readEA() {
  ValueArray& vd = core::VD();
  SwitchOnBlank(vd, kA, 0, 11);
  SwitchOnBlank(vd, kB, 0, 13);
  SwitchOnBlank(vd, kB, 41, 55);
  SwitchOnBlank(vd, kB, 19, 19);
}

void readEB() {
  ValueArray& vd = core::VD();
  SwitchOnBlank(vd, kA, 0, 7);
  SwitchOnBlank(vd, kB, 0, 13);
  SwitchOnBlank(vd, kB, 40, 44);
}

void readIB() {
  ValueArray& vd = core::VD();
  presetAlways(vd, kA, 0, 19);
  presetAlways(vd, kB, 0, 20);
  presetAlways(vd, kC, 0, 9);
  presetAlways(vd, kD, 0, 15);
}

void readIR() {
  ValueArray& vd = core::VD();
  presetAlways(vd, kA, 0, 20);
  presetAlways(vd, kB, 0, 15);
}

}  // namespace

void GeCantonLayer::KantonLesen(const QString& formKey, const QString& pages) {
  core::LesenDB(formKey, pages);
  const QString code = formKey.mid(4, 2);
  ValueArray& vd = core::VD();
  if (code == QLatin1String("AA")) SwitchOnBlank(vd, kA, 0, 0);
  else if (IsOneOf(code, {"HH", "VH"})) SwitchOnBlank(vd, kA, 0, 30);
  else if (code == QLatin1String("SM")) SwitchOnBlank(vd, kA, 0, 6);
  else if (code == QLatin1String("B2")) SwitchOnBlank(vd, kA, 0, 0);
  else if (code == QLatin1String("B3")) readB3();
  else if (code == QLatin1String("SJ")) SwitchOnBlank(vd, kA, 0, 0);
  else if (IsOneOf(code, {"EA", "VA"})) readEA();
  else if (IsOneOf(code, {"EB", "VB"})) readEB();
  else if (code == QLatin1String("VE")) readVE();
  else if (code == QLatin1String("WJ")) SwitchOnBlank(vd, kA, 0, 0);
  else if (code == QLatin1String("HJ")) readHJ();
  else if (code == QLatin1String("QE")) readQE();
  else if (code == QLatin1String("AB")) core::federalForms().ReadFederalForm(code);
  else if (code == QLatin1String("GH")) LesenHauptformular();
  else if (code == QLatin1String("CA")) {
    SwitchOnBlank(vd, kA, 0, 0);
    PrintPlaceAndDate(core::VA()(kA, 8));
  } else if (code == QLatin1String("TR")) readTR();
  else if (IsOneOf(code, {"IB", "IV"})) readIB();
  else if (IsOneOf(code, {"IR", "VV"})) readIR();
  else if (IsOneOf(code, {"IF", "VI"})) presetAlways(vd, kA, 0, 3);
  else if (IsOneOf(code, {"ED", "EV"})) SwitchOnBlank(vd, kA, 0, 0);
  else if (IsOneOf(code, {"BC", "BV"})) {
    PrintPlaceAndDate(core::VA()(kA, 2));
    SwitchOnBlank(vd, kA, 0, 0);
  } else if (IsOneOf(code, {"BL", "VP"})) SwitchOnBlank(vd, kA, 0, 0);
  else core::federalForms().ReadFederalForm(code);
}

void GeCantonLayer::LesenHauptformular() {
  core::ValueArrays& arrays = core::valueStore().mainForm;
  readMainFields(arrays, 51);
  ValueArray& vd = arrays.VD;
  SwitchOnBlank(vd, kA, 0, 1);
  presetAlways(vd, kB, 0, 0);
  SwitchOnBlank(vd, kB, 1, 34);
  SwitchOnBlank(vd, kC, 1, 28);
  SwitchOnBlank(vd, kD, 1, 9);
}

}  // namespace canton::ge
