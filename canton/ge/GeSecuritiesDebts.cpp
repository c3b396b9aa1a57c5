// Forms WJ (securities and other investments) and SJ (debts and provisions): row
// differences, section totals and, for WJ, the hidden numbers of the entered rows.
#include "canton/ge/GeCantonLayer.h"

#include "canton/ge/GeCalcHelpers.h"

#include "core/Numbers.h"
#include "core/ValueRangeSums.h"
#include "core/ValueStore.h"
#include "shell/ShellHelpers.h"

namespace canton::ge {
namespace {

constexpr int kA = 0;

// FN_Obj_Add in its rounded mode over the numeric values of page A.
QString total(int from, int to, int step) {
  return core::FN_Obj_Add(static_cast<std::int16_t>(from), static_cast<std::int16_t>(to), static_cast<std::int16_t>(step),
                          false, kA, false);
}

void difference(int target, int minuend, int subtrahend) {
  core::ValueArray& vn = core::VN();
  vn(kA, target) = core::FNDiff(vn(kA, minuend), vn(kA, subtrahend));
}

// The hidden number of an entered row of the third table: 1 to 5, 1000 to 1004, 10000 to 10002.
int rowNumberOf(int row) {
  if (row < 5) return row + 1;
  if (row < 10) return row - 5 + 1000;
  return row - 10 + 10000;
}

}  // namespace

void GeCantonLayer::KalkWJ() {
  KopfFelder(0, kA);
  MakeGrids();
  for (int r = 0; r <= 7; ++r) difference(6 * r + 5, 6 * r + 3, 6 * r + 4);
  for (int r = 0; r <= 2; ++r) difference(5 * r + 52, 5 * r + 50, 5 * r + 51);
  for (int r = 0; r <= 12; ++r) difference(8 * r + 70, 8 * r + 68, 8 * r + 69);

  core::ValueArray& vr = core::VR();
  for (int c = 0; c <= 2; ++c) {
    vr(kA, 0 + c) = total(5 + c, 6 * 4 + 5 + c, 6);
    vr(kA, 3 + c) = total(6 * 5 + 5 + c, 6 * 7 + 5 + c, 6);
    vr(kA, 6 + c) = total(52 + c, 5 * 2 + 52 + c, 5);
    vr(kA, 9 + c) = total(70 + c, 8 * 4 + 70 + c, 8);
    vr(kA, 12 + c) = total(8 * 5 + 70 + c, 8 * 9 + 70 + c, 8);
    vr(kA, 15 + c) = total(8 * 10 + 70 + c, 8 * 12 + 70 + c, 8);
  }

  const core::ValueArray& va = core::VA();
  const core::ValueArray& vn = core::VN();
  core::ValueArray& vd = core::VD();
  for (int r = 0; r <= 12; ++r) {
    const bool entered = !(vn(kA, 8 * r + 65) + va(kA, 3 * r + 36) + vn(kA, 8 * r + 66)).trimmed().isEmpty();
    vd(kA, r + 7) = entered ? QString::number(rowNumberOf(r)) : QString();
  }
  shell::SetNotErfasst(QStringLiteral("OBLIGATOIRE"), QStringLiteral("A"));
}

void GeCantonLayer::KalkSJ() {
  MakeGrids();
  KopfFelder(0, kA);
  core::ValueArray& vr = core::VR();
  vr(kA, 0) = total(0, 2, 1);
  for (int c = 0; c <= 1; ++c)
    for (int s = 0; s <= 2; ++s) vr(kA, 2 * s + c + 1) = total(15 * s + 4 + c, 15 * s + 3 * 4 + 4 + c, 3);
  vr(kA, 7) = total(48, 56, 2);
  vr(kA, 8) = total(49, 57, 2);
  shell::SetNotErfasst(QStringLiteral("OBLIGATOIRE"), QStringLiteral("A"));
}

}  // namespace canton::ge
