// The Zurich hand-over writer: the records that each form hands to the rest of the return when
// it is saved. Every writer empties the records it writes, builds them and stores them only
// when complete, so one failing half way leaves them empty. Codes it does not know, the main
// return's among them (its record is built by its calculation), go to the federal writer.
#include "canton/zh/ZhCantonLayer.h"

#include "canton/common/HandOverRecord.h"
#include "canton/common/Sheet.h"
#include "core/FederalForms.h"
#include "core/TaxForms.h"
#include "core/ValueRangeSums.h"
#include "core/ValueStore.h"

#include <utility>

namespace canton::zh {
namespace {

using namespace handover;

// Σ of one column over the four rows of twelve amounts that begin at numeric value `column`.
QString columnOfFourRows(int page, int column) { return vnSum(page, column, column + 36, 12); }

// The unrounded sum of numeric values of a page, its plain text ("" for 0).
QString exactSum(int page, int from, int to) {
  return core::FN_Obj_Add(static_cast<std::int16_t>(from), static_cast<std::int16_t>(to), 1, false,
                          static_cast<std::int16_t>(page), true);
}

// ⌊x + y⌋ of two numeric values; a text that is no number counts as 0.
QString wholeSum(int page, int x, int y) { return whole(amountIn(vn(page, x)) + amountIn(vn(page, y))); }

// Fields 1 to 17 of the allocation and its supplementary sheets: the twelve column totals of
// the four rows on page `rows`, the four row totals and the total of the fifth group of page
// `totals`.
void allocationTotals(Record& r, int rows, int totals) {
  for (int c = 0; c <= 11; ++c) r << columnOfFourRows(rows, c);
  for (int row = 0; row <= 3; ++row) r << vnSum(totals, 5 * row, 5 * row + 3);
  r << vnSum(totals, 30, 33);
}

}  // namespace

void ZhCantonLayer::KantonWriteUebergabe(const QString& formCode) {
  using Writer = void (ZhCantonLayer::*)();
  static const std::pair<const char*, Writer> kWriters[] = {
      {"D2", &ZhCantonLayer::UebergabeFormD2}, {"SA", &ZhCantonLayer::UebergabeFormSA},
      {"AI", &ZhCantonLayer::UebergabeFormAI}, {"AE", &ZhCantonLayer::UebergabeFormAI},
      {"EA", &ZhCantonLayer::UebergabeFormEA}, {"BE", &ZhCantonLayer::UebergabeFormBE},
      {"VJ", &ZhCantonLayer::UebergabeFormVJ}, {"SL", &ZhCantonLayer::UebergabeFormSL},
  };
  if (formCode == QLatin1String("HJ")) {
    UebergabeFormHJ();
    return;
  }
  for (const auto& [code, writer] : kWriters) {
    if (formCode != QLatin1String(code)) continue;
    (this->*writer)();
    return;
  }
  core::federalForms().WriteFederalForm(formCode);
}

void UebergabeFormHJ() { clearRecords({kA}); }

void ZhCantonLayer::UebergabeFormAI() { clearRecords({kA, kB}); }

// Page A of the open DA-2 takes the totals of the list rows beyond the first page's from page C
// first; the record's first two fields stay empty, its third is the first column total.
void ZhCantonLayer::UebergabeFormD2() {
  if (core::gTaxForm().curPage == QLatin1String("A"))
    for (int i = 170; i <= 172; ++i) core::VN()(kB, i) = vn(kC, i);
  clearRecords({kA});
  Record a;
  a << QString() << QString() << vr(kB, 0).trimmed() << vr(kB, 1).trimmed() << vr(kB, 2).trimmed();
  storeRecords({{kA, &a}});
}

void ZhCantonLayer::UebergabeFormSA() {
  clearRecords({kA, kB, kC, kD});
  Record a;
  allocationTotals(a, kB, kC);
  a << vnSum(kB, 63, 66);
  // The capital allocated to the canton opens and closes the record.
  Record b;
  b << vn(kB, 62) << vr(kB, 8) << vr(kB, 13) << vr(kB, 18) << vn(kB, 60) << vn(kB, 61) << vn(kB, 62);
  Record c;
  c << vn(kC, 42) << vn(kC, 45) << vn(kC, 48) << wholeSum(kC, 21, 22) << vn(kC, 23) << vn(kC, 24) << wholeSum(kC, 31, 32)
    << vn(kC, 33) << vn(kC, 34);
  Record d;
  d << vn(kD, 7) << vn(kD, 15);
  storeRecords({{kA, &a}, {kB, &b}, {kC, &c}, {kD, &d}});
}

void ZhCantonLayer::UebergabeFormEA() {
  clearRecords({kA, kB});
  Record b;
  b << vr(kB, 20);
  storeRecords({{kB, &b}});
}

void ZhCantonLayer::UebergabeFormBE() {
  clearRecords({kA});
  Record a;
  a << vn(kA, 64) << vn(kA, 30) << vn(kA, 31) << vr(kA, 12);
  storeRecords({{kA, &a}});
}

void ZhCantonLayer::UebergabeFormVJ() {
  clearRecords({kA});
  Record a;
  a << vn(kB, 53) << vn(kB, 52) << vn(kC, 47) << vn(kC, 45) << vn(kB, 51);
  storeRecords({{kA, &a}});
}

// Fields 18 and 19 keep their decimals.
void ZhCantonLayer::UebergabeFormSL() {
  clearRecords({kA});
  Record a;
  allocationTotals(a, kA, kB);
  a << exactSum(kB, 25, 28) << exactSum(kB, 35, 38) << vnSum(kA, 63, 66);
  storeRecords({{kA, &a}});
}

}  // namespace canton::zh
