// The Obwalden hand-over writer: the records each sheet hands to the main return and the
// other forms when it is saved. Form 12 empties its page-A record (the writer of the ZH
// build); the main return and the forms without a writer of their own go to the federal
// writer. Records a writer does not build stay as they stand.
#include "canton/ow/OwCantonLayer.h"

#include "canton/common/HandOverRecord.h"
#include "canton/zh/ZhCantonLayer.h"
#include "core/FederalForms.h"
#include "core/ValueRangeSums.h"

namespace canton::ow {
namespace {

using namespace handover;

// The ranges of numeric values of page D of a supplementary sheet whose sums it hands over,
// in the record's order.
constexpr int kDepreciationSums[][2] = {{64, 67}, {69, 72},  {74, 77},   {79, 82},   {84, 87},   {44, 47},   {49, 52},
                                        {54, 57}, {88, 91},  {92, 95},   {96, 99},   {100, 103}, {104, 107}, {108, 111}};

}  // namespace

void OwCantonLayer::KantonWriteUebergabe(const QString& formCode) {
  if (formCode == QLatin1String("BL")) canton::zh::UebergabeFormHJ();
  else if (formCode == QLatin1String("BT")) UebergabeFormBT();
  else if (formCode == QLatin1String("WJ")) UebergabeFormWJ();
  else if (formCode == QLatin1String("VK")) UebergabeFormVK();
  else core::federalForms().WriteFederalForm(formCode);
}

// Page B: the debts of the two columns; page D: the sums of the depreciation blocks and the
// plain sum of the computed values 21 to 24. Pages A and C keep their records.
void OwCantonLayer::UebergabeFormBT() {
  Record b;
  b << vrSum(kB, 1, 3, 2);
  Record d;
  for (const auto& range : kDepreciationSums) d << vnSum(kD, range[0], range[1]);
  d << core::FN_Obj_Add(21, 24, 1, true, kD, true);
  storeRecords({{kB, &b}, {kD, &d}});
}

// The totals of the securities list (page A) and of the debts (page B).
void OwCantonLayer::UebergabeFormWJ() {
  Record a;
  for (int i = 0; i <= 2; ++i) a << vr(kA, i);
  Record b;
  for (int i = 0; i <= 5; ++i) b << vr(kB, i);
  storeRecords({{kA, &a}, {kB, &b}});
}

void OwCantonLayer::UebergabeFormVK() {
  Record a;
  a << vn(kA, 80) << vn(kA, 86);
  storeRecords({{kA, &a}});
}

}  // namespace canton::ow
