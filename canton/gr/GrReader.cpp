// The Graubünden reader: loads a form's stored values, then switches the automatic fields of a
// new page on, copies the register number and business year from the master data and, while a
// page prints, writes its place-and-date line.
#include "canton/gr/GrCantonLayer.h"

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

// Switches first..last of the page become "1" when empty.
void switchOn(ValueArray& vd, int page, int first, int last) {
  for (int i = first; i <= last; ++i)
    if (vd(page, i).isEmpty()) vd(page, i) = QStringLiteral("1");
}

// The same, where a value of blanks only counts as empty too.
void switchOnBlank(ValueArray& vd, int page, int first, int last) {
  for (int i = first; i <= last; ++i)
    if (core::isBlank(vd(page, i))) vd(page, i) = QStringLiteral("1");
}

// The master-data value copied as it stands; with no return open the field keeps its value.
void copyMaster(const char* column, QString& field) {
  const QString name = QLatin1String(column);
  if (core::gFelder().Contains(name)) field = core::feldText(name);
}

void copyRegisterAndYear(ValueArray& va, int begin, int end) {
  copyMaster("RegisterNr", va(kA, 6));
  copyMaster("BeginnGJahr", va(kA, begin));
  copyMaster("EndeGJahr", va(kA, end));
}

// The print place and date, joined into one field, only while a print run is on.
void placeAndDate(QString& field) {
  QString place;
  QString date;
  core::MakeOrtDatum(place, date, true, field);
}

bool isOneOf(const QString& code, std::initializer_list<const char*> codes) {
  for (const char* c : codes)
    if (code == QLatin1String(c)) return true;
  return false;
}

// The read step of a form code of the table; false for a code it does not name.
bool readStep(const QString& code) {
  ValueArray& va = core::VA();
  ValueArray& vd = core::VD();
  if (code == QLatin1String("VE")) {
    placeAndDate(va(kD, 38));
    switchOn(vd, kA, 0, 3);
    switchOnBlank(vd, kB, 0, 18);
    switchOn(vd, kC, 0, 5);
    switchOn(vd, kD, 0, 9);
    copyRegisterAndYear(va, 44, 45);
  } else if (isOneOf(code, {"G3", "GJ"})) {
    placeAndDate(va(kB, 27));
    switchOn(vd, kA, 0, 3);
    switchOn(vd, kB, 0, 0);
    copyRegisterAndYear(va, 11, 12);
  } else if (code == QLatin1String("KJ")) {
    switchOn(vd, kA, 0, 1);
    switchOn(vd, kA, 3, 3);
    switchOn(vd, kB, 0, 1);
    switchOn(vd, kC, 0, 7);
    switchOn(vd, kD, 0, 3);
    copyRegisterAndYear(va, 44, 45);
  } else if (code == QLatin1String("K5")) {
    switchOn(vd, kA, 0, 0);
    placeAndDate(va(kA, 27));
  } else if (isOneOf(code, {"BC", "BK", "BV"})) {
    switchOn(vd, kA, 0, 0);
    placeAndDate(va(kA, 10));
  } else if (code == QLatin1String("BS")) {
    switchOn(vd, kA, 0, 0);
    placeAndDate(va(kA, 31));
  } else if (code == QLatin1String("AB")) {
    switchOn(vd, kA, 0, 0);
    switchOn(vd, kB, 0, 13);
  } else if (isOneOf(code, {"AA", "AR"})) {
    switchOn(vd, kA, 0, 4);
    switchOn(vd, kB, 0, 0);
  } else if (code == QLatin1String("WJ")) {
    switchOn(vd, kA, 0, 8);
    switchOn(vd, kB, 0, 0);
  } else if (isOneOf(code, {"WM", "SS", "GZ"})) {
    switchOn(vd, kA, 0, 0);
  } else if (isOneOf(code, {"D2", "D3"})) {
    switchOn(vd, kA, 0, 1);
    switchOn(vd, kB, 0, 0);
    placeAndDate(va(kB, 7));
  } else if (code == QLatin1String("SJ")) {
    switchOn(vd, kA, 0, 0);
    switchOn(vd, kB, 0, 0);
  } else if (code == QLatin1String("HB")) {
    switchOn(vd, kA, 0, 2);
    switchOn(vd, kB, 0, 2);
  } else if (code == QLatin1String("GO")) {
    switchOn(vd, kA, 0, 4);
    switchOn(vd, kB, 0, 3);
  } else if (code == QLatin1String("HJ")) {
    switchOn(vd, kA, 0, 0);
    switchOn(vd, kB, 0, 3);
  } else if (isOneOf(code, {"HV", "KB"})) {
    switchOn(vd, kA, 0, 4);
  } else {
    return false;
  }
  return true;
}

}  // namespace

void GrCantonLayer::KantonLesen(const QString& formKey, const QString& pages) {
  core::LesenDB(formKey, pages);
  const QString code = formKey.mid(4, 2);
  if (code == QLatin1String("GH")) LesenHauptformular();
  else if (!readStep(code)) core::federalForms().ReadFederalForm(code);
}

void GrCantonLayer::LesenHauptformular() {
  core::ValueArrays& arrays = core::valueStore().mainForm;
  placeAndDate(arrays.VA(kD, 38));
  ValueArray& vd = arrays.VD;
  switchOn(vd, kA, 0, 3);
  switchOnBlank(vd, kB, 0, 22);
  switchOnBlank(vd, kB, 25, 25);
  switchOn(vd, kC, 0, 3);
  switchOn(vd, kD, 0, 9);
  if (core::gProjekt().Kapital) copyRegisterAndYear(arrays.VA, 44, 45);
}

}  // namespace canton::gr
