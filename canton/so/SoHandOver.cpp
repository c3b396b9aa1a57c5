// The Solothurn hand-over writer: the records that each form hands to the rest of the return
// when it is saved. Codes Solothurn does not know go to the federal writer.
#include "canton/so/SoCantonLayer.h"

#include "canton/common/HandOverRecord.h"
#include "core/Blanks.h"
#include "core/FederalForms.h"
#include "core/Numbers.h"

namespace canton::so {
namespace {

using namespace handover;

// The three amounts of one row of the tax split, each rounded to whole units and added by the
// canton code heading their column on page A: the Solothurn share, then the share of the other
// cantons (FnAdd of each share, "" for 0).
void shares(Record& record, const core::ValueArray& values, int page, int first) {
  core::Currency own;
  core::Currency others;
  for (int column = 0; column < 3; ++column) {
    const core::Currency rounded = core::AufRunden(amount(values(page, first + column)));
    (va(kA, 2 + column) == QLatin1String("SO") ? own : others) += rounded;
  }
  record << core::Trm(own) << core::Trm(others);
}

void cantonShares(Record& record, int page, int first) { shares(record, core::VN(), page, first); }
void computedShares(Record& record, int first) { shares(record, core::VR(), kA, first); }

}  // namespace

void SoCantonLayer::KantonWriteUebergabe(const QString& formCode) {
  using Writer = void (SoCantonLayer::*)();
  static const std::pair<const char*, Writer> kWriters[] = {
      {"E3", &SoCantonLayer::UebergabeFormE3}, {"E5", &SoCantonLayer::UebergabeFormE5},
      {"E4", &SoCantonLayer::UebergabeFormE4}, {"K1", &SoCantonLayer::UebergabeFormK1},
      {"E0", &SoCantonLayer::UebergabeFormE0}, {"GL", &SoCantonLayer::UebergabeFormGL},
      {"SA", &SoCantonLayer::UebergabeFormSA}, {"BV", &SoCantonLayer::UebergabeFormBV},
      {"BC", &SoCantonLayer::UebergabeFormBC}, {"VJ", &SoCantonLayer::UebergabeFormVJ},
  };
  for (const auto& [code, writer] : kWriters) {
    if (formCode != QLatin1String(code)) continue;
    (this->*writer)();
    return;
  }
  core::federalForms().WriteFederalForm(formCode);
}

void SoCantonLayer::UebergabeFormE0() {
  Record a;
  a << vr(kA, 23) << vr(kA, 24);
  Record b;
  b << vnSum(kB, 8, 30, 11) << vrSum(kB, 2, 8, 3) << vr(kB, 20) << vr(kB, 21);
  storeRecords({{kA, &a}, {kB, &b}});
}

void SoCantonLayer::UebergabeFormK1() {
  Record a;
  a << vr(kB, 6) << vr(kB, 7) << vr(kB, 10) << vr(kB, 11);
  storeRecords({{kA, &a}});
}

void SoCantonLayer::UebergabeFormE3() {
  Record b;
  b << vr(kB, 0) << vr(kB, 1) << vr(kB, 2) << vr(kB, 3);
  storeRecords({{kB, &b}});
}

void SoCantonLayer::UebergabeFormE4() {
  Record a;
  a << vr(kA, 11) << vr(kA, 15);
  storeRecords({{kA, &a}});
  if (!core::isBlank(vr(kA, 11) + vr(kA, 15))) setMasterValue(QStringLiteral("Mitarbeit"), true);
}

void SoCantonLayer::UebergabeFormE5() {
  Record a;
  a << vn(kB, 35) << vn(kB, 36) << vr(kB, 0);
  Record b;
  b << vr(kB, 3) << vr(kB, 2) << vr(kB, 5) << vr(kB, 4);
  storeRecords({{kA, &a}, {kB, &b}});
}

void SoCantonLayer::UebergabeFormGL() {
  Record b;
  b << vr(kB, 0) << vr(kB, 1) << (amount(vr(kB, 4)) < core::Currency() ? vr(kB, 4) : vr(kB, 9)) << vr(kB, 5)
    << vnSum(kB, 80, 82);
  storeRecords({{kB, &b}});
}

void SoCantonLayer::UebergabeFormSA() {
  Record a;
  a << QString::number(gSAChoiceA13 + 1) << vr(kB, 68) << vr(kA, 53);
  for (int row = 0; row <= 20; ++row) cantonShares(a, kA, 5 * row + 1);
  computedShares(a, 65);
  a << va(kB, 13) << va(kB, 14) << va(kB, 4) << vn(kB, 77) << vn(kB, 71) << vn(kB, 45);
  Record b;
  for (int row = 0; row <= 8; ++row) cantonShares(b, kB, 5 * row + 1);
  for (int row = 0; row <= 4; ++row) cantonShares(b, kB, 5 * row + 47);
  cantonShares(b, kB, 89);
  b << vr(kB, 63) << vr(kB, 64) << vr(kB, 65) << vn(kB, 79) << vn(kB, 80) << vn(kB, 81) << vd(kB, 10)
    << vr(kB, 49) << vr(kB, 50);
  storeRecords({{kA, &a}, {kB, &b}});
}

void SoCantonLayer::UebergabeFormBV() {
  const QString zero = QStringLiteral("0");
  Record a;
  a << core::Fn_Max(zero, vn(kA, 23)) << core::Fn_Max(zero, vn(kA, 48));
  storeRecords({{kA, &a}});
}

void SoCantonLayer::UebergabeFormBC() {
  Record a;
  for (int i = 0; i <= 6; ++i) a << va(kA, i);
  storeRecords({{kA, &a}});
}

// The running number stays as the reader set it: the association calculation puts the UID
// into the field the running number came from.
void SoCantonLayer::UebergabeFormVJ() {
  const bool federalLine = !core::isBlank(vn(kB, 19)) || !vnSum(kB, 13, 18).isEmpty();
  Record a;
  a << vn(kB, 11) << (federalLine ? vn(kB, 19) : vn(kB, 11)) << vn(kC, 10);
  storeRecords({{kA, &a}});
}

}  // namespace canton::so
