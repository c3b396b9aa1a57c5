// The Graubünden reader: loads a form's stored values, then switches the automatic fields of a
// new page on, copies the register number and business year from the master data and, while a
// page prints, writes its place-and-date line.
#include "canton/gr/GrCantonLayer.h"

#include "canton/common/ReaderSteps.h"
#include "core/Blanks.h"
#include "core/FederalForms.h"
#include "core/Felder.h"
#include "core/FeldValues.h"
#include "core/LesenDB.h"
#include "core/OrtDatum.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"

#include <initializer_list>

namespace canton::gr {
namespace {

using core::ValueArray;

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

// VA 6 of page A takes the register number on every form that calls this. The cells for the
// business year differ, 11 and 12 on G3 and GJ but 44 and 45 on the others, so the caller names
// them.
void copyRegisterAndYear(ValueArray& va, int begin, int end) {
  CopyMasterValue("RegisterNr", va(kA, 6));
  CopyMasterValue("BeginnGJahr", va(kA, begin));
  CopyMasterValue("EndeGJahr", va(kA, end));
}

// The read step of a form code of the table; false for a code it does not name.
bool readStep(const QString& code) {
  // These are the arrays of the page just loaded. The two numbers after the page in the calls
  // below are the first and last switch index, both included.
  ValueArray& va = core::VA();
  ValueArray& vd = core::VD();
  if (code == QLatin1String("VE")) {
    PrintPlaceAndDate(va(kD, 38));
    SwitchOnEmpty(vd, kA, 0, 3);
    SwitchOnBlank(vd, kB, 0, 18);
    SwitchOnEmpty(vd, kC, 0, 5);
    SwitchOnEmpty(vd, kD, 0, 9);
    copyRegisterAndYear(va, 44, 45);
  } else if (IsOneOf(code, {"G3", "GJ"})) {
    PrintPlaceAndDate(va(kB, 27));
    SwitchOnEmpty(vd, kA, 0, 3);
    SwitchOnEmpty(vd, kB, 0, 0);
    copyRegisterAndYear(va, 11, 12);
  } else if (code == QLatin1String("KJ")) {
    // The two calls for page A pass over VD 2. VD 4 is not switched on either: the KJ calculation
    // stores its option code, 01 to 03, in that cell.
    SwitchOnEmpty(vd, kA, 0, 1);
    SwitchOnEmpty(vd, kA, 3, 3);
    SwitchOnEmpty(vd, kB, 0, 1);
    SwitchOnEmpty(vd, kC, 0, 7);
    SwitchOnEmpty(vd, kD, 0, 3);
    copyRegisterAndYear(va, 44, 45);
  } else if (code == QLatin1String("K5")) {
    SwitchOnEmpty(vd, kA, 0, 0);
    PrintPlaceAndDate(va(kA, 27));
  } else if (IsOneOf(code, {"BC", "BK", "BV"})) {
    // This form has a read step of its own, as do AB and SJ below; HV and KB share one.
    LesenFormBC();
  } else if (code == QLatin1String("BS")) {
    SwitchOnEmpty(vd, kA, 0, 0);
    PrintPlaceAndDate(va(kA, 31));
  } else if (code == QLatin1String("AB")) {
    LesenFormAB();
  } else if (IsOneOf(code, {"AA", "AR"})) {
    SwitchOnEmpty(vd, kA, 0, 4);
    SwitchOnEmpty(vd, kB, 0, 0);
  } else if (code == QLatin1String("WJ")) {
    SwitchOnEmpty(vd, kA, 0, 8);
    SwitchOnEmpty(vd, kB, 0, 0);
  } else if (IsOneOf(code, {"WM", "SS", "GZ"})) {
    SwitchOnEmpty(vd, kA, 0, 0);
  } else if (IsOneOf(code, {"D2", "D3"})) {
    SwitchOnEmpty(vd, kA, 0, 1);
    SwitchOnEmpty(vd, kB, 0, 0);
    PrintPlaceAndDate(va(kB, 7));
  } else if (code == QLatin1String("SJ")) {
    LesenFormSJ();
  } else if (code == QLatin1String("HB")) {
    SwitchOnEmpty(vd, kA, 0, 2);
    SwitchOnEmpty(vd, kB, 0, 2);
  } else if (code == QLatin1String("GO")) {
    SwitchOnEmpty(vd, kA, 0, 4);
    SwitchOnEmpty(vd, kB, 0, 3);
  } else if (code == QLatin1String("HJ")) {
    SwitchOnEmpty(vd, kA, 0, 0);
    SwitchOnEmpty(vd, kB, 0, 3);
  } else if (IsOneOf(code, {"HV", "KB"})) {
    OptionDefaultsSetzen();
  } else {
    // Makes KantonLesen pass the code to the federal reader. A new cantonal form therefore needs a
    // branch above, or it is read as a federal one.
    return false;
  }
  return true;
}

}  // namespace

void GrCantonLayer::KantonLesen(const QString& formKey, const QString& pages) {
  // Has to run first, because the steps that follow fill in and switch on fields of the loaded
  // values.
  core::LesenDB(formKey, pages);
  // Takes the fifth and sixth character of the key: SSL SS, as the parent update passes it, gives
  // SS. A key of four characters or fewer gives an empty code, which matches no branch here.
  const QString code = formKey.mid(4, 2);
  if (code == QLatin1String("GH")) LesenHauptformular();
  else if (!readStep(code)) core::federalForms().ReadFederalForm(code);
}

void GrCantonLayer::LesenHauptformular() {
  // The main return has arrays of its own in the store, so this step addresses them directly
  // instead of going through core::VA() and core::VD() as readStep does.
  core::ValueArrays& arrays = core::valueStore().mainForm;
  PrintPlaceAndDate(arrays.VA(kD, 38));
  ValueArray& vd = arrays.VD;
  SwitchOnEmpty(vd, kA, 0, 3);
  // VD 23 and 24 of page B lie between the two ranges and are left as loaded.
  SwitchOnBlank(vd, kB, 0, 22);
  SwitchOnBlank(vd, kB, 25, 25);
  SwitchOnEmpty(vd, kC, 0, 3);
  SwitchOnEmpty(vd, kD, 0, 9);
  // Conditional here, whereas VE, G3, GJ and KJ copy these values for any project.
  if (core::gProjekt().Kapital) copyRegisterAndYear(arrays.VA, 44, 45);
}

}  // namespace canton::gr
