// The Geneva hand-over writer: the records that each form group hands to the rest of the
// return when it is saved, the checks of the current form, and the master data the two main
// forms pass back to the client. Codes Geneva does not know go to the federal writer.
#include "canton/ge/GeCantonLayer.h"

#include "canton/ge/GeCalcHelpers.h"
#include "canton/ge/GeHandOverRecord.h"

#include "core/Blanks.h"
#include "core/DecimalText.h"
#include "core/FederalForms.h"
#include "core/Felder.h"
#include "core/NumericValue.h"
#include "core/Numbers.h"
#include "core/Projekt.h"

namespace canton::ge {
namespace {

using namespace handover;

bool lineHolds(const char* codes, const QString& code) {
  const QLatin1String list(codes);
  for (qsizetype at = 0; at + 2 <= list.size(); at += 3)
    if (code == list.mid(at, 2)) return true;
  return false;
}

// Sets a master-data value of the open return in memory; the next master-data save stores
// it. Nothing while no return is open.
void setMaster(const char* column, const QString& value) {
  core::Felder& felder = core::gFelder();
  const QString name = QLatin1String(column);
  if (felder.Contains(name)) felder.Item(name).Wert = value;
}

// The business year, register number and running number of a main form's page A.
void masterDataStep(const core::ValueArray& va, int runningNumberIndex) {
  setMaster("LaufNr", va(kA, runningNumberIndex));
  setMaster("BeginnGJahr", core::isBlank(va(kA, 33)) ? va(kA, 31) : va(kA, 33));
  setMaster("EndeGJahr", core::isBlank(va(kA, 34)) ? va(kA, 32) : va(kA, 34));
  setMaster("RegisterNr", va(kA, 15));
}

// The account number behind the page's printed "CH": the prefix is put back unless the value
// carries it already (in any case); a value that is then "CH" alone is no number.
QString ibanOf(const QString& typed) {
  const QString iban =
      typed.startsWith(QLatin1String("CH"), Qt::CaseInsensitive) ? typed : QStringLiteral("CH") + typed;
  return iban == QLatin1String("CH") ? QString() : iban;
}

}  // namespace

void GeCantonLayer::KantonWriteUebergabe(const QString& formCode) {
  if (formCode == QLatin1String("EA") || formCode == QLatin1String("VA")) {
    UebergabeFormEA(formCode);
    return;
  }
  struct WriterLine {
    const char* codes;  // one or two codes, blank-separated
    void (GeCantonLayer::*writer)();
  };
  // EA and VA, whose writer needs the code, are taken above.
  static const WriterLine kWriters[] = {
      {"HJ", &GeCantonLayer::UebergabeFormHJ}, {"HH VH", &GeCantonLayer::UebergabeFormHH},
      {"WJ", &GeCantonLayer::UebergabeFormWJ}, {"SJ", &GeCantonLayer::UebergabeFormSJ},
      {"SM", &GeCantonLayer::UebergabeFormSM}, {"B2", &GeCantonLayer::UebergabeFormB2},
      {"B3", &GeCantonLayer::UebergabeFormB3}, {"AA", &GeCantonLayer::UebergabeFormAA},
      {"EB VB", &GeCantonLayer::UebergabeFormEB}, {"GH", &GeCantonLayer::UebergabeFormGH},
      {"TR", &GeCantonLayer::UebergabeFormTR}, {"VE", &GeCantonLayer::UebergabeFormVE},
      {"IB IV", &GeCantonLayer::UebergabeFormIB}, {"IF VI", &GeCantonLayer::UebergabeFormIF},
      {"BL", &GeCantonLayer::UebergabeFormBL}, {"VP", &GeCantonLayer::UebergabeFormVP},
      {"QE", &GeCantonLayer::UebergabeFormQE},
  };
  for (const WriterLine& line : kWriters) {
    if (!lineHolds(line.codes, formCode)) continue;
    (this->*line.writer)();
    return;
  }
  core::federalForms().WriteFederalForm(formCode);
}

void GeCantonLayer::UebergabeFormHJ() {
  clearRecords({kA});
  Record a;
  a << vn(kD, 9) << vn(kD, 10) << vn(kD, 15);
  a << (amount(vn(kD, 13)) >= amount(vn(kD, 14)) ? vn(kD, 15) : QString());
  storeRecords({{kA, &a}});
  if (currentFormIs({"HJ"})) CheckFormHJ();
}

void GeCantonLayer::UebergabeFormSM() {
  clearRecords({kA});
  Record a;
  a << core::FnAdd({vr(kA, 2), vr(kA, 3), vn(kA, 7), vn(kA, 8)}) << vn(kA, 0) << core::FnAdd({vn(kA, 18), vr(kA, 3)})
    << core::FnAdd({vn(kA, 12), vr(kA, 2), vn(kA, 18), vr(kA, 3)}) << core::FnAdd({vn(kA, 12), vr(kA, 2)});
  storeRecords({{kA, &a}});
  if (currentFormIs({"SM"})) CheckFormSM();
}

void GeCantonLayer::UebergabeFormB2() {
  clearRecords({kA});
  Record a;
  for (int r = 0; r < 5; ++r) a << vd(kA, r + 1) << vn(kA, r) << vn(kA, r + 5) << vn(kA, r + 75);
  storeRecords({{kA, &a}});
  if (currentFormIs({"B2"})) CheckFormB2();
}

void GeCantonLayer::UebergabeFormB3() {
  clearRecords({kA});
  Record a;
  a << vr(kA, 1) << vr(kA, 2) << vr(kA, 0) << vn(kA, 70) << vn(kA, 71) << vn(kA, 72) << va(kA, 27) << va(kA, 28);
  storeRecords({{kA, &a}});
  if (currentFormIs({"B3"})) CheckFormB3();
}

void GeCantonLayer::UebergabeFormAA() {
  clearRecords({kA});
  const QString firsts = vrSum(kA, 1, 7, 3);
  Record a;
  a << core::FnAdd({vr(kA, 1), vr(kA, 2)}) << core::FnAdd({vr(kA, 4), vr(kA, 5)}) << core::FnAdd({vr(kA, 7), vr(kA, 8)})
    << core::FnAdd({vr(kA, 2), vr(kA, 5), vr(kA, 8)}) << core::FnAdd({firsts, vrSum(kA, 2, 8, 3)})
    << core::FnAdd({firsts});
  storeRecords({{kA, &a}});
  if (currentFormIs({"AA"})) CheckFormAA();
}

void GeCantonLayer::UebergabeFormGH() {
  // Page A of the main form is its calculation's record; the other pages hand over nothing.
  clearRecords({kA, kB, kC, kD});
  if (core::gProjekt().Kapital) masterDataStep(core::GHVA(), 51);
  if (currentFormIs({"GH"})) CheckFormGH();
}

void GeCantonLayer::UebergabeFormTR() {
  clearRecords({kB});
  Record b;
  b << vn(kB, 234);
  // The share in percent with all its decimals.
  QString share;
  if (amount(vn(kB, 270)) > core::Currency()) {
    const double percent = 100 * core::numericValue(vn(kB, 268)) / core::numericValue(vn(kB, 270));
    if (percent != 0) share = core::decimalText(percent);
  }
  b << share;
  storeRecords({{kB, &b}});
  if (currentFormIs({"TR"})) CheckFormTR();
}

void GeCantonLayer::UebergabeFormVE() {
  clearRecords({kA, kB});
  Record a;
  a << vr(kC, 6) << vr(kB, 12) << va(kA, 24) << vr(kC, 9) << va(kA, 18) << UebergabeJAFlag(false) << va(kA, 21)
    << va(kA, 22);
  Record b;
  b << vr(kB, 8) << vr(kB, 15) << vn(kB, 51) << vr(kC, 4) << vr(kC, 9) << vnSum(kC, 43, 44) << vr(kB, 9)
    << vr(kB, 13) << vn(kB, 53) << vr(kC, 5) << vr(kC, 7) << vn(kB, 49) << vn(kC, 42) << vn(kC, 40) << vn(kC, 41)
    << vn(kC, 43) << vn(kC, 44) << vr(kB, 14) << vr(kB, 15) << vr(kB, 10);
  storeRecords({{kA, &a}, {kB, &b}});
  const core::ValueArray& pageTexts = core::VA();
  masterDataStep(pageTexts, 49);
  setMaster("IBANNr", ibanOf(pageTexts(kA, 39)));
  if (currentFormIs({"VE"})) CheckFormVE();
}

void GeCantonLayer::UebergabeFormIB() {
  clearRecords({kA, kC});
  Record a;
  a << vr(kA, 4) << vr(kA, 8) << vr(kA, 11) << vr(kA, 15) << vr(kA, 0) << vn(kA, 36) << vn(kA, 57);
  Record c;
  c << vn(kC, 24) << vn(kC, 29);
  storeRecords({{kA, &a}, {kC, &c}});
}

void GeCantonLayer::UebergabeFormIF() {
  clearRecords({kA});
  Record a;
  a << vr(kA, 2);
  storeRecords({{kA, &a}});
}

void GeCantonLayer::UebergabeFormBL() {
  if (currentFormIs({"BL"})) CheckFormBL();
}

void GeCantonLayer::UebergabeFormVP() {
  if (currentFormIs({"VP"})) CheckFormVP();
}

void GeCantonLayer::UebergabeFormQE() {
  if (currentFormIs({"QE"})) CheckFormQE();
}

}  // namespace canton::ge
