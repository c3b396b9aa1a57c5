// The tax allocation form (SS), whose first block totals the other three and the
// supplementary sheets (GZ), and those sheets.
#include "canton/gr/GrCalcBlocks.h"
#include "canton/gr/GrCantonLayer.h"
#include "canton/gr/GrSheetForms.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"
#include "core/ValueStore.h"

namespace canton::gr {
namespace {

constexpr int kA = 0;
constexpr int kBlocks = 4;
constexpr int kBlockRows = 27;
constexpr int kSupplementarySheets = 10;

// The subtotals of each block of page A.
void blockSubtotals(FormFields& f) {
  // Each block repeats the same 27-row layout, so block 2 starts at field 54 and its first
  // subtotal sits at 60.
  const auto row = f.arrays().VN.row(kA);
  for (int b = 0; b < kBlocks; ++b) {
    const int at = kBlockRows * b;
    auto n = [&f, at](int index) -> QString& { return f.at(kA, 'N', at + index); };
    // The order matters: 6 and 13 feed 14, and 14 feeds 16.
    n(6) = core::FN_Obj_Add(row, at, at + 5, 1, false);
    n(13) = core::FN_Obj_Add(row, at + 7, at + 12, 1, false);
    n(14) = core::FnAdd({n(6), n(13)});
    n(16) = core::FNDiff(n(14), n(15));
    n(25) = core::FNDiff(core::FnAdd({n(20), n(21)}), core::FnAdd({n(22), n(23), n(24)}));
  }
}

void allocation(FormFields& f, const GrCalcInputs& in) {
  KopfdatenSetzen(f.arrays().VA, in, 0, kA, -1, 12);
  auto n = [&f](int index) -> QString& { return f.at(kA, 'N', index); };
  // Row j of the first block adds the same row of the other three, so field 0 takes 27, 54 and 81.
  for (int j = 0; j < kBlockRows; ++j) n(j) = core::FnAdd({n(j + 27), n(j + 54), n(j + 81)});
  for (int sheet = 0; sheet < kSupplementarySheets; ++sheet) {
    // The keys run from G00 to G09. Items count from 1 where fields count from 0, so field 0 takes
    // item 1.
    const QString key = QStringLiteral("G%1").arg(sheet, 2, 10, QLatin1Char('0'));
    for (int j = 0; j < kBlockRows; ++j) n(j) = core::FnAdd({n(j), in.item(key, kA, j + 1)});
  }
  // Must come last: the loops above also added up the subtotal rows, and this replaces those sums
  // with subtotals of each block's own rows.
  blockSubtotals(f);
}

// Unlike the allocation, a sheet adds nothing across blocks, so its first block keeps its own
// entries.
void supplementarySheet(FormFields& f, const GrCalcInputs& in, const GrSheetContext& cx) {
  KopfdatenSetzen(f.arrays().VA, in, 0, kA, -1, 16);
  if (cx.windowOpen) f["AVA011"] = QString::number(sheetNumber(cx.sheetKey) + 1);
  blockSubtotals(f);
}

}  // namespace

void KalkSSOn(core::ValueArrays& form, const GrCalcInputs& in, const GrSheetContext& cx) {
  computeOnCopy(form, cx, [&](FormFields& f) { allocation(f, in); });
}

void KalkGZOn(core::ValueArrays& form, const GrCalcInputs& in, const GrSheetContext& cx) {
  computeOnCopy(form, cx, [&](FormFields& f) { supplementarySheet(f, in, cx); });
}

void GrCantonLayer::KalkSS() { KalkSSOn(core::valueStore().pages, currentCalcInputs(), currentSheetContext()); }
void GrCantonLayer::KalkGZ() { KalkGZOn(core::valueStore().pages, currentCalcInputs(), currentSheetContext()); }

}  // namespace canton::gr
