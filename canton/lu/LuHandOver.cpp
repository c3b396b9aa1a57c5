// The Lucerne hand-over writer: the page-A record that each form hands to the rest of the
// return when it is saved, read from the saved sheet's own fields. Codes it does not know go
// to the federal writer; the main return's record is built by its calculation.
#include "canton/lu/LuCantonLayer.h"

#include "canton/common/HandOverRecord.h"
#include "core/Blanks.h"
#include "core/FederalForms.h"
#include "core/Numbers.h"

#include <utility>

namespace canton::lu {
namespace {

using namespace handover;

// The larger of 0 and the amount, as its whole part; "" when not positive.
QString positive(const QString& amount) { return core::Fn_Max(QStringLiteral("0"), amount); }

}  // namespace

void LuCantonLayer::KantonWriteUebergabe(const QString& formCode) {
  using Writer = void (LuCantonLayer::*)();
  static const std::pair<const char*, Writer> kWriters[] = {
      {"VJ", &LuCantonLayer::UebergabeFormVJ}, {"KG", &LuCantonLayer::UebergabeFormKG},
      {"KL", &LuCantonLayer::UebergabeFormKL}, {"AS", &LuCantonLayer::UebergabeFormAS},
      {"D2", &LuCantonLayer::UebergabeFormD2}, {"AB", &LuCantonLayer::UebergabeFormAB},
      {"BV", &LuCantonLayer::UebergabeFormBV},
  };
  for (const auto& [code, writer] : kWriters) {
    if (formCode != QLatin1String(code)) continue;
    (this->*writer)();
    return;
  }
  core::federalForms().WriteFederalForm(formCode);
}

void LuCantonLayer::UebergabeFormVJ() {
  Record a;
  a << vn(kB, 30) << (core::isBlank(va(kB, 28)) ? vn(kB, 17) : core::FNDiff(QStringLiteral("0"), vn(kB, 17)))
    << positive(vn(kC, 46)) << positive(vn(kC, 45));
  storeRecords({{kA, &a}});
}

void LuCantonLayer::UebergabeFormKG() {
  Record a;
  a << positive(vn(kB, 55)) << positive(vn(kB, 54)) << positive(vn(kC, 64)) << positive(vr(kC, 5));
  storeRecords({{kA, &a}});
}

void LuCantonLayer::UebergabeFormKL() {
  Record a;
  a << vr(kB, 4) << vr(kC, 12);
  storeRecords({{kA, &a}});
}

void LuCantonLayer::UebergabeFormAS() {
  Record a;
  for (int first = 4; first <= 24; first += 4) a << vnSum(kA, first, first + 3);
  a << vrSum(kA, 8, 11);
  for (int first = 28; first <= 52; first += 4) a << vnSum(kA, first, first + 3);
  a << vnSum(kA, 57, 60);
  storeRecords({{kA, &a}});
}

void LuCantonLayer::UebergabeFormD2() {
  Record a;
  a << QString() << QString() << vr(kA, 0) << vr(kA, 1) << vr(kA, 2);
  storeRecords({{kA, &a}});
}

void LuCantonLayer::UebergabeFormAB() {
  Record a;
  a << vr(kA, 23) << vr(kA, 22) << vr(kA, 29) << vn(kA, 25) << vn(kA, 26) << vnSum(kA, 55, 59) << vnSum(kA, 20, 24);
  storeRecords({{kA, &a}});
}

void LuCantonLayer::UebergabeFormBV() {
  Record a;
  a << vr(kA, 10) << vn(kA, 45);
  storeRecords({{kA, &a}});
}

}  // namespace canton::lu
