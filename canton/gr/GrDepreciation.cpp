// The depreciation and provisions form (AA) and its supplementary depreciation sheets (AR),
// which have page A alone.
#include "canton/gr/GrCalcBlocks.h"
#include "canton/gr/GrCantonLayer.h"
#include "canton/gr/GrSheetForms.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"
#include "core/ValueStore.h"

namespace canton::gr {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kAssetColumns = 6;

// The six columns lie in two layouts. In the first block each column has five fields in a row; in
// the second each row has six fields, one for each column. For i = 2 the first block is N10 to
// N14, and the second is N32, N38, N44 and on in steps of six to N92.
void depreciation(FormFields& f, const GrCalcInputs& in) {
  KopfdatenSetzen(f.arrays().VA, in, 0, kA, 3, 17);
  auto n = [&f](int index) -> QString& { return f.at(kA, 'N', index); };
  const bool percentage = f.flag("AVD001");
  const bool remaining = f.flag("AVD003");
  for (int i = 0; i < kAssetColumns; ++i) {
    const int a = 5 * i;
    const QString written = core::FnAdd({n(a + 1), n(a + 2)});
    if (percentage) n(a + 3) = core::FN_Prozent(written, n(a), 9, 2);
    // Must come before i + 54 and i + 84, which take this value over. Without the flag all three
    // fields keep their contents, and i + 60 and i + 90 are computed from those.
    if (remaining) n(a + 4) = core::FNDiff(n(a), written);
    n(i + 48) = core::FNDiff(core::FnAdd({n(i + 30), n(i + 36)}), n(i + 42));
    if (remaining) n(i + 54) = core::FnAdd({n(a + 2), n(a + 4)});
    n(i + 60) = core::FNDiff(n(i + 48), n(i + 54));
    n(i + 72) = core::FN_Prozent(n(i + 66), n(i + 60), 9, 2);
    n(i + 78) = core::FNDiff(n(i + 60), n(i + 66));
    if (remaining) n(i + 84) = n(a + 4);
    n(i + 90) = core::FnAdd({n(i + 78), n(i + 84)});
  }
}

void provisions(FormFields& f, const GrCalcInputs& in) {
  core::ValueArrays& arrays = f.arrays();
  KopfdatenSetzen(arrays.VA, in, 0, kB, -1, 23);
  auto n = [&f](int index) -> QString& { return f.at(kB, 'N', index); };
  for (int i = 0; i <= 1; ++i) {
    n(i + 4) = core::FNDiff(n(i), n(i + 2));
    n(i + 6) = core::FN_Prozent(n(i + 4), n(i), 9, 3);
  }
  f["BVR000"] = core::FN_Obj_Add(arrays.VN.row(kB), 8, 12, 1, false);
  // Fills R2 to R7 first, because BVR001 adds up these six results.
  for (int i = 0; i <= 5; ++i)
    f.at(kB, 'R', i + 2) = core::FNDiff(core::FnAdd({n(i + 13), n(i + 19)}), n(i + 25));
  f["BVR001"] = core::FN_Obj_Add(arrays.VR.row(kB), 2, 7, 1, false);
}

}  // namespace

// Works on the arrays and context it is given; KalkAA binds it to the open pages.
void KalkAAOn(core::ValueArrays& form, const GrCalcInputs& in, const GrSheetContext& cx) {
  computeOnCopy(form, cx, [&](FormFields& f) {
    depreciation(f, in);
    if (cx.formCode == QLatin1String("AA")) provisions(f, in);
  });
}

void GrCantonLayer::KalkAA() { KalkAAOn(core::valueStore().pages, currentCalcInputs(), currentSheetContext()); }

}  // namespace canton::gr
