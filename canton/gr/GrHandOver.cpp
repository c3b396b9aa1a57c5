// The Graubünden hand-over writer: the records that each form hands to the rest of the return
// when it is saved, the master data the returns pass back to the client and the fields they
// copy into the main return. Codes Graubünden does not know go to the federal writer.
#include "canton/gr/GrCantonLayer.h"

#include "canton/common/HandOverRecord.h"
#include "canton/common/SheetHandOver.h"
#include "core/Blanks.h"
#include "core/FederalForms.h"
#include "core/Numbers.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"

namespace canton::gr {
namespace {

using namespace handover;

bool lineHolds(const char* codes, const QString& code) {
  const QLatin1String list(codes);
  for (qsizetype at = 0; at + 2 <= list.size(); at += 3)
    if (code == list.mid(at, 2)) return true;
  return false;
}

void setMaster(const char* column, const core::Variant& value) { setMasterValue(QLatin1String(column), value); }

// The register number and business year of a return's page A.
void identity(int begin, int end) {
  setMaster("RegisterNr", va(kA, 6));
  setMaster("BeginnGJahr", va(kA, begin));
  setMaster("EndeGJahr", va(kA, end));
}

// The holding and domicile flags from the two check boxes of page D.
void companyFlags(const QString& holding, const QString& domicile) {
  setMaster("Mitarbeit", false);
  setMaster("MitarbeitVoll", false);
  if (!core::isBlank(holding)) setMaster("Mitarbeit", true);
  else if (!core::isBlank(domicile)) setMaster("MitarbeitVoll", true);
}

// Text values first..last of page A of the open form into the main return's.
void copyToMainForm(int first, int last, int target) {
  core::ValueArray& main = core::GHVA();
  for (int i = first; i <= last; ++i) main(kA, target + i - first) = va(kA, i);
}

}  // namespace

void GrCantonLayer::KantonWriteUebergabe(const QString& formCode) {
  struct WriterLine {
    const char* codes;  // one or two codes, blank-separated
    void (GrCantonLayer::*writer)();
  };
  static const WriterLine kWriters[] = {
      {"AA AR", &GrCantonLayer::UebergabeFormAA}, {"AB", &GrCantonLayer::UebergabeFormAB},
      {"BS", &GrCantonLayer::UebergabeFormBS},    {"VE", &GrCantonLayer::UebergabeFormVE},
      {"WJ", &GrCantonLayer::UebergabeFormWJ},    {"GO", &GrCantonLayer::UebergabeFormGO},
      {"G3 GJ", &GrCantonLayer::UebergabeFormG3}, {"GZ", &GrCantonLayer::UebergabeFormGZ},
      {"D2", &GrCantonLayer::UebergabeFormD2},    {"D3", &GrCantonLayer::UebergabeFormD3},
      {"HJ", &GrCantonLayer::UebergabeFormHJ},    {"SJ", &GrCantonLayer::UebergabeFormSJ},
      {"KB", &GrCantonLayer::UebergabeFormKB},    {"HB", &GrCantonLayer::UebergabeFormHB},
      {"GH", &GrCantonLayer::UebergabeFormGH},    {"HV", &GrCantonLayer::UebergabeFormHV},
      {"KJ", &GrCantonLayer::UebergabeFormKJ},    {"SS", &GrCantonLayer::UebergabeFormSS},
  };
  for (const WriterLine& line : kWriters) {
    if (!lineHolds(line.codes, formCode)) continue;
    (this->*line.writer)();
    return;
  }
  core::federalForms().WriteFederalForm(formCode);
}

void GrCantonLayer::UebergabeFormBS() {
  clearRecords({kA});
  Record a;
  a << vr(kA, 0) << va(kA, 2) << va(kA, 5);
  storeRecords({{kA, &a}});
}

void GrCantonLayer::UebergabeFormVE() {
  clearRecords({kA});
  Record a;
  a << vnSum(kB, 25, 27) << vr(kB, 8) << vr(kC, 3) << vr(kC, 1) << vn(kB, 28);
  storeRecords({{kA, &a}});
  identity(44, 45);
  companyFlags(va(kD, 12), va(kD, 13));
  core::ValueArray& main = core::GHVA();
  main(kD, 12) = va(kD, 12);
  main(kD, 13) = va(kD, 13);
  copyToMainForm(1, 10, 1);
  copyToMainForm(25, 27, 25);
  copyToMainForm(46, 46, 46);
  core::valueStore().gMainFormChanged = true;
}

void GrCantonLayer::UebergabeFormWJ() {
  clearRecords({kA});
  Record a;
  a << vr(kA, 0) << vr(kA, 1) << vr(kA, 2);
  for (int i = 37; i <= 42; ++i) a << vn(kA, i);
  a << vn(kA, 49);
  storeRecords({{kA, &a}});
}

void GrCantonLayer::UebergabeFormGO() {
  clearRecords({kA, kB});
  Record a;
  a << vr(kA, 1);
  Record b;
  b << vr(kB, 1);
  storeRecords({{kA, &a}, {kB, &b}});
}

void GrCantonLayer::UebergabeFormG3() {
  clearRecords({kA});
  Record a;
  a << vn(kB, 1) << QString() << vn(kB, 0) << vn(kB, 3) << vn(kB, 2) << vn(kB, 5);
  storeRecords({{kA, &a}});
  identity(11, 12);
  setMaster("Mitarbeit", !core::isBlank(va(kB, 5) + va(kB, 6)));
  core::ValueArray& main = core::GHVA();
  main(kD, 12) = va(kB, 5);
  main(kD, 13) = va(kB, 6);
  core::valueStore().gMainFormChanged = true;
}

void GrCantonLayer::UebergabeFormD2() {
  clearRecords({kA});
  Record a;
  for (int i = 0; i <= 4; ++i) a << vr(kA, i);
  a << vn(kA, 66);
  storeRecords({{kA, &a}});
}

void GrCantonLayer::UebergabeFormD3() {
  clearRecords({kA});
  Record a;
  a << vr(kA, 0) << vr(kA, 1) << vr(kA, 2);
  storeRecords({{kA, &a}});
}

// The debts list and the capital-gain sheet hand over as the later builds' do.
void GrCantonLayer::UebergabeFormSJ() { canton::UebergabeFormSJ(); }
void GrCantonLayer::UebergabeFormKB() { canton::UebergabeFormKB(); }

void GrCantonLayer::UebergabeFormHB() {
  clearRecords({kA, kB});
  Record a;
  a << vn(kA, 8) << va(kA, 20) << va(kA, 21) << va(kA, 22) << vn(kA, 24);
  Record b;
  b << vr(kB, 48) << vn(kB, 96);
  storeRecords({{kA, &a}, {kB, &b}});
}

void GrCantonLayer::UebergabeFormGH() {
  // Page A of the main return is its calculation's record; its pages hand over nothing else.
  clearRecords({kA, kB, kC, kD});
  if (!core::gProjekt().Kapital) return;
  const core::ValueArray& main = core::GHVA();
  setMaster("RegisterNr", main(kA, 6));
  setMaster("BeginnGJahr", main(kA, 44));
  setMaster("EndeGJahr", main(kA, 45));
  companyFlags(main(kD, 12), main(kD, 13));
}

void GrCantonLayer::UebergabeFormHV() {
  clearRecords({kA});
  Record a;
  a << core::FnAdd({vn(kA, 10), vn(kA, 11)});
  storeRecords({{kA, &a}});
}

void GrCantonLayer::UebergabeFormAB() {
  clearRecords({kA, kB});
  Record a;
  for (int i = 0; i <= 9; ++i) {
    if (va(kA, 9 * i + 10) == QStringLiteral("ü")) {
      a << QStringLiteral(" %1").arg(i + 1) << va(kA, 9 * i + 5);
      for (int n = 6; n <= 9; ++n) a << vn(kA, 10 * i + n);
    } else {
      for (int n = 0; n < 6; ++n) a << QString();
    }
  }
  Record b;
  b << vr(kB, 20).trimmed() << vr(kB, 22).trimmed();
  storeRecords({{kA, &a}, {kB, &b}});
}

void GrCantonLayer::UebergabeFormHJ() {
  clearRecords({kA, kB});
  Record a;
  for (int i = 0; i <= 9; ++i)
    for (const int n : {3, 4, 5, 6, 9, 13}) a << va(kA, 11 * i + n);
  a << vr(kA, 0) << vr(kA, 1);
  for (int i = 114; i <= 123; ++i) a << va(kA, i);
  const QString s = vnSum(kB, 4, 49, 5);
  Record b;
  b << s << vn(kB, 50) << vn(kB, 51) << core::FNDiff(s, core::FnAdd({vn(kB, 50), vn(kB, 51)}));
  storeRecords({{kA, &a}, {kB, &b}});
}

}  // namespace canton::gr
