// The Basel-Stadt hand-over writer: the records that each form hands to the rest of the return
// when it is saved. Every writer empties the records it writes, builds them and stores them
// only when complete, so one failing half way leaves them empty. Codes it does not know, the
// main return's among them (its record is built by its calculation), go to the federal writer.
#include "canton/bs/BsCantonLayer.h"

#include "canton/common/HandOverRecord.h"
#include "canton/common/PageAHandOver.h"
#include "core/Blanks.h"
#include "core/FederalForms.h"
#include "core/Numbers.h"

#include <utility>

namespace canton::bs {
namespace {

using namespace handover;

// The value, or the fall-back when the value is blank.
const QString& unlessBlank(const QString& value, const QString& fallBack) {
  return core::isBlank(value) ? fallBack : value;
}

}  // namespace

void BsCantonLayer::KantonWriteUebergabe(const QString& formCode) {
  using Writer = void (BsCantonLayer::*)();
  static const std::pair<const char*, Writer> kWriters[] = {
      {"AB", &BsCantonLayer::UebergabeFormAB}, {"HV", &BsCantonLayer::UebergabeFormHV},
      {"HJ", &BsCantonLayer::UebergabeFormHJ}, {"WJ", &BsCantonLayer::UebergabeFormWJ},
      {"VV", &BsCantonLayer::UebergabeFormVV}, {"VA", &BsCantonLayer::UebergabeFormVA},
      {"VJ", &BsCantonLayer::UebergabeFormVJ},
  };
  if (formCode == QLatin1String("GL")) {
    handOverComputedValue0();
    return;
  }
  for (const auto& [code, writer] : kWriters) {
    if (formCode != QLatin1String(code)) continue;
    (this->*writer)();
    return;
  }
  core::federalForms().WriteFederalForm(formCode);
}

void BsCantonLayer::UebergabeFormAB() {
  clearRecords({kA, kB, kC});
  Record a;
  a << vr(kC, 18) << vr(kC, 20);
  Record b;
  b << vn(kB, 26) << core::FNDiff(vr(kB, 24), vr(kB, 25)) << vn(kB, 51);
  Record c;
  c << core::FNDiff(vr(kC, 15), vr(kC, 16));
  storeRecords({{kA, &a}, {kB, &b}, {kC, &c}});
}

void BsCantonLayer::UebergabeFormHV() {
  clearRecords({kA});
  Record a;
  a << core::FnAdd({vn(kA, 0), vn(kA, 2), vn(kA, 4)}) << vr(kA, 0);
  storeRecords({{kA, &a}});
}

void BsCantonLayer::UebergabeFormHJ() {
  clearRecords({kA});
  Record a;
  a << vr(kA, 12) << vr(kA, 13);
  storeRecords({{kA, &a}});
}

void BsCantonLayer::UebergabeFormWJ() {
  clearRecords({kA});
  Record a;
  for (int first = 0; first <= 2; ++first) a << vrSum(kA, first, first + 6, 3);
  a << vr(kB, 3) << vr(kB, 4) << vr(kB, 5);
  storeRecords({{kA, &a}});
}

void BsCantonLayer::UebergabeFormVV() {
  clearRecords({kA});
  Record a;
  a << vr(kA, 0) << core::Fn_Min(vn(kA, 51), vr(kA, 4)) << vr(kA, 1);
  storeRecords({{kA, &a}});
}

void BsCantonLayer::UebergabeFormVA() {
  clearRecords({kA});
  Record a;
  a << vr(kA, 0) << vr(kA, 1) << vr(kA, 2);
  storeRecords({{kA, &a}});
}

// A typed "0" is handed over as it stands; only a blank field falls back.
void BsCantonLayer::UebergabeFormVJ() {
  clearRecords({kA});
  Record a;
  a << unlessBlank(vn(kB, 30), vn(kB, 29)) << unlessBlank(vn(kB, 55), vr(kB, 5)) << vr(kC, 1) << vn(kC, 19);
  storeRecords({{kA, &a}});
}

}  // namespace canton::bs
