#include "canton/fl/FlHandOver.h"

#include "canton/common/HandOverRecord.h"
#include "canton/fl/FlCantonLayer.h"
#include "core/FederalForms.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"
#include "core/ValueStore.h"

#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace canton::fl {
namespace {

using handover::kA;
using handover::kB;
using handover::Record;

// Read-only access to the value arrays of the form being saved.
class Values {
 public:
  explicit Values(const core::ValueArrays& form) : f_(form) {}

  const QString& a(int page, int index) const { return f_.VA(page, index); }
  const QString& n(int page, int index) const { return f_.VN(page, index); }
  const QString& r(int page, int index) const { return f_.VR(page, index); }
  // Σ of the numeric values from..to, each rounded to whole units; "" for 0.
  QString nSum(int page, int from, int to) const { return core::FN_Obj_Add(f_.VN.row(page), from, to, 1, false); }
  bool ticked(int index) const { return f_.VA(kA, index) == QStringLiteral("ü"); }

 private:
  const core::ValueArrays& f_;
};

QString sum(const QString& first, const QString& second) { return core::FnAdd({first, second}); }
QString negated(const QString& amount) { return core::FNDiff(QStringLiteral("0"), amount); }

// Fields 2 to 4 of the income statement's record: the corrections of the rows classified by
// their first ticked box. Box 1 goes into field 2; box 2 into field 3 for the rows whose second
// box is their own category, else into field 4; box 3 into field 4. A row with no box ticked
// counts nowhere, one with several ticked counts once.
std::array<QString, 3> classifiedCorrections(const Values& v) {
  static constexpr std::array<int, 7> kSecondBoxOwnField = {0, 1, 2, 3, 23, 29, 31};
  std::array<QStringList, 3> terms;
  const auto classify = [&](int row, int correction, int firstBox) {
    int box = 0;
    while (box < 3 && !v.ticked(firstBox + box)) ++box;
    if (box == 3) return;
    const bool ownField = std::ranges::find(kSecondBoxOwnField, row) != kSecondBoxOwnField.end();
    const int field = box == 0 ? 0 : (box == 1 && ownField ? 1 : 2);
    terms[static_cast<std::size_t>(field)] << v.n(kA, correction);
  };
  for (int row = 0; row <= 36; ++row) classify(row, 37 + row, 3 * row + 2);
  classify(74, 75, 113);
  classify(76, 77, 116);
  return {core::FnAdd(terms[0]), core::FnAdd(terms[1]), core::FnAdd(terms[2])};
}

HandOverRecords dataCapture(const Values& v) {
  Record a;
  a << v.r(kA, 0);
  for (const QString& field : classifiedCorrections(v)) a << field;
  static constexpr std::pair<int, int> kRowTotals[] = {{36, 73}, {24, 61}, {25, 62}, {32, 69},
                                                       {33, 70}, {34, 71}, {18, 55}, {74, 75}};
  for (const auto& [amount, correction] : kRowTotals) a << sum(v.n(kA, amount), v.n(kA, correction));

  Record b;
  b << v.r(kB, 0) << v.nSum(kB, 18, 24) << v.n(kB, 27) << v.n(kB, 28) << v.n(kB, 29);
  for (int i = 37; i <= 42; ++i) b << v.n(kB, i);
  b << v.n(kB, 31) << negated(v.n(kB, 32)) << v.n(kB, 33) << v.n(kB, 34) << v.n(kB, 35) << v.n(kB, 36)
    << core::FNDiff(v.r(kB, 0), v.n(kB, 1)) << v.n(kB, 49) << v.n(kB, 50) << v.n(kB, 46);
  return {a.text(), b.text(), {}, {}};
}

HandOverRecords modifiedEquity(const Values& v) {
  Record a;
  a << v.n(kA, 51) << v.nSum(kA, 0, 3) << v.nSum(kA, 4, 7) << v.nSum(kA, 8, 11) << sum(v.r(kA, 1), v.r(kA, 2))
    << v.r(kA, 0) << v.r(kA, 10) << v.r(kA, 11) << v.r(kA, 23) << v.r(kA, 12) << v.r(kA, 20);
  return {a.text(), {}, {}, {}};
}

HandOverRecords taxAllocation(const Values& v) {
  Record a;
  a << v.r(kB, 41) << v.r(kA, 40) << v.n(kA, 37) << v.n(kB, 41);
  return {a.text(), {}, {}, {}};
}

// The two collective-investment forms hand over in the same positions: page A its total,
// page B the computed values listed.
HandOverRecords collectiveInvestments(const Values& v, std::initializer_list<int> pageB) {
  Record a;
  a << v.r(kA, 20);
  Record b;
  for (int index : pageB) b << v.r(kB, index);
  return {a.text(), b.text(), {}, {}};
}

HandOverRecords participations(const Values& v) {
  Record a;
  a << v.r(kA, 44) << sum(v.r(kA, 36), v.r(kA, 33));
  for (int i = 0; i <= 15; ++i) a << v.a(kA, i);
  for (int i = 0; i <= 127; ++i) a << v.n(kA, i);
  a << v.r(kA, 40) << v.r(kA, 41) << sum(v.r(kA, 37), v.r(kA, 39)) << v.r(kA, 38);
  return {a.text(), {}, {}, {}};
}

HandOverRecords assets(const Values& v) {
  Record a;
  for (int i = 0; i <= 23; ++i) a << v.a(kA, i);
  for (int i = 0; i <= 129; ++i) a << v.n(kA, i);
  a << v.r(kA, 52) << v.r(kA, 54) << v.r(kA, 57);
  return {a.text(), {}, {}, {}};
}

// Forms HE, HF and HG: computed values of page A.
HandOverRecords computedValues(const Values& v, std::initializer_list<int> indexes) {
  Record a;
  for (int index : indexes) a << v.r(kA, index);
  return {a.text(), {}, {}, {}};
}

}  // namespace

std::optional<HandOverRecords> UebergabeRecordsOn(const QString& formCode, const core::ValueArrays& form) {
  const Values v(form);
  const auto is = [&](const char* code) { return formCode == QLatin1String(code); };
  if (is("DF")) return dataCapture(v);
  if (is("HB")) return modifiedEquity(v);
  if (is("HD")) return taxAllocation(v);
  if (is("HH")) return collectiveInvestments(v, {80, 81, 90, 91, 92, 82, 83, 33, 34, 36, 37});
  if (is("HI")) return collectiveInvestments(v, {63, 39, 71, 72, 73, 55, 64, 18, 19, 21, 23});
  if (is("HC")) return participations(v);
  if (is("HA")) return assets(v);
  if (is("HE")) return computedValues(v, {15});
  if (is("HF")) return computedValues(v, {3, 8, 7});
  if (is("HG")) return computedValues(v, {8});
  return std::nullopt;
}

void FlCantonLayer::KantonWriteUebergabe(const QString& formCode) {
  auto& stored = core::valueStore().gUebergabePages;
  std::optional<HandOverRecords> records;
  try {
    records = UebergabeRecordsOn(formCode, core::valueStore().pages);
  } catch (...) {
    // A writer that fails leaves the records empty, so that the save keeps the stored ones.
    stored.fill(QString());
    throw;
  }
  if (records) {
    stored = std::move(*records);
    return;
  }
  // The main return hands over page A through its calculation and nothing from its other
  // pages: what an annex form saved before it left here is not the main return's.
  if (formCode == QLatin1String("GH")) stored.fill(QString());
  core::federalForms().WriteFederalForm(formCode);
}

}  // namespace canton::fl
