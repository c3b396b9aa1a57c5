/*
 * Describes the Zurich takeover as data and hands it to the shared walk. Each builder gets a form
 * from make and appends field copies, dates to shift and schedules to it; nothing is copied while
 * the table is built. KantonDatenuebernahme then runs TakeoverWalk over the finished table for the
 * two return ids. The index ranges rest on the forms' field numbering, so renumbering a form's
 * fields means changing its builder too.
 */
#include "canton/zh/ZhTakeover.h"

#include "canton/zh/ZhCantonLayer.h"
#include "core/Globals.h"
#include "core/TakeoverServices.h"

#include <algorithm>

namespace canton::zh {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

using Copies = std::vector<TakeoverCopy>;

// The same field for index first … last of the page, but those listed.
void same(Copies& copies, char kind, int page, int first, int last, std::initializer_list<int> except = {}) {
  takeoverSame(copies, kind, page, first, last, except);
}
// A date of the page carried and moved one year on.
void nextYear(TakeoverForm& form, int page, int index) {
  // The field goes into both lists: the copy brings the old date over, the second entry marks it
  // for the shift. A range given to same must leave this index out, as mainReturn does with 2 and
  // 3, or the field is listed twice.
  form.copies.push_back({{'A', page, index}, {'A', page, index}});
  form.nextYear.push_back({'A', page, index});
}
// New numeric values `to` … receive the old values `from` … of the kind, count of them, both
// in steps of `step`.
void moved(Copies& copies, int page, int to, char fromKind, int from, int count = 1, int step = 1) {
  // The target kind is fixed to 'N', so an old result 'R' can become a new input. With to 6, from
  // 8, count 5 and step 3, N6, N9, N12, N15 and N18 receive N8, N11, N14, N17 and N20.
  for (int i = 0; i < count; ++i) copies.push_back({{'N', page, to + i * step}, {fromKind, page, from + i * step}});
}

// Both sets of arrays are emptied before each sheet; a value is copied as last year stored it.
TakeoverForm make(std::vector<QString> sheets, const char* pages, const char* formCode,
                  TakeoverRead read = TakeoverRead::Always) {
  TakeoverForm f;
  f.sheets = std::move(sheets);
  f.pages = QLatin1String(pages);
  f.formCode = QLatin1String(formCode);
  f.read = read;
  f.clearOldArrays = true;
  return f;
}

// The sheets of a series: the first's own group, then the prefix and 1 … last (as "BE1").
std::vector<QString> series(const char* first, const char* prefix, int last) {
  std::vector<QString> out{QLatin1String(first)};
  // With last at 0 the loop adds nothing and the first sheet stands alone.
  for (int n = 1; n <= last; ++n) out.push_back(QLatin1String(prefix) + QString::number(n));
  return out;
}
// The sheets prefix0 … prefix<last> (as "HJ0" … "HJ3").
std::vector<QString> numbered(const char* prefix, int last) {
  std::vector<QString> out;
  for (int n = 0; n <= last; ++n) out.push_back(QLatin1String(prefix) + QString::number(n));
  return out;
}

TakeoverForm mainReturn() {
  TakeoverForm f = make({QStringLiteral("GHS")}, "ABCD", "GH");
  Copies& c = f.copies;
  same(c, 'A', kA, 11, 39);
  same(c, 'A', kB, 0, 4);
  same(c, 'A', kC, 0, 10, {2, 3});
  nextYear(f, kC, 2);
  nextYear(f, kC, 3);
  moved(c, kC, 0, 'R', 2);
  same(c, 'A', kD, 0, 23, {19});
  return f;
}

TakeoverForm associationReturn() {
  TakeoverForm f = make({QStringLiteral("VJA")}, "ABCD", "VJ");
  Copies& c = f.copies;
  same(c, 'A', kA, 17, 41);
  same(c, 'A', kB, 0, 2);
  same(c, 'A', kC, 0, 8);
  same(c, 'A', kD, 0, 25, {24});
  moved(c, kD, 6, 'N', 8, 5, 3);
  return f;
}

TakeoverForm creditDA2() {
  TakeoverForm f = make({QStringLiteral("DA2")}, "ABCD", "D2");
  same(f.copies, 'A', kA, 28, 29);
  same(f.copies, 'A', kD, 0, 28);
  f.schedules.push_back({QStringLiteral("DA2D2BVN170"), QStringLiteral("¦¦¦¦¦D¦1¦1¦¦1¦¦")});
  return f;
}

TakeoverForm domicile() {
  TakeoverForm f = make({QStringLiteral("EAA")}, "AB--", "EA");
  same(f.copies, 'A', kA, 3, 38);
  same(f.copies, 'A', kB, 1, 1);
  return f;
}

// The nine balances lie four fields apart: N0 takes R3, N4 takes R7, and so on up to N32 from R35.
TakeoverForm depreciation() {
  std::vector<QString> sheets = numbered("AI", 9);
  // From 10 on the name drops its "I", which keeps it at three characters: AI0 to AI9, then A10 to
  // A35, 36 sheets in all.
  for (int n = 10; n <= 35; ++n) sheets.push_back(QStringLiteral("A%1").arg(n));
  TakeoverForm f = make(std::move(sheets), "AB--", "AI", TakeoverRead::WhenCaptured);
  same(f.copies, 'A', kA, 8, 23);
  // Last year's closing balances open this year's rows.
  moved(f.copies, kA, 0, 'R', 3, 9, 4);
  same(f.copies, 'A', kB, 8, 33, {32});
  return f;
}

TakeoverForm realEstateList() {
  TakeoverForm f = make(numbered("HJ", 3), "A---", "HJ", TakeoverRead::WhenCaptured);
  for (int r = 0; r <= 16; ++r) {
    // A row spans eight text fields and seven are copied: row 0 takes 4 to 10, row 16 takes 132 to
    // 138, while 11, 19 and so on stay behind.
    same(f.copies, 'A', kA, 8 * r + 4, 8 * r + 10);
    same(f.copies, 'A', kA, 142 + r, 142 + r);
  }
  nextYear(f, kA, 3);
  // The place of signature, which the list's own routine fills through fillPlace.
  same(f.copies, 'A', kA, 141, 141);
  return f;
}

TakeoverForm holdingRealEstate() {
  TakeoverForm f = make({QStringLiteral("EJA")}, "A---", "EJ");
  nextYear(f, kA, 7);
  same(f.copies, 'A', kA, 8, 9);
  same(f.copies, 'A', kA, 11, 11);
  return f;
}

TakeoverForm incomeStatement() {
  TakeoverForm f = make({QStringLiteral("AEA")}, "A---", "AE");
  same(f.copies, 'A', kA, 5, 5);
  return f;
}

TakeoverForm participations(int further) {
  TakeoverForm f = make(series("BEA", "BE", further), "A---", "BE");
  // Texts advance by four per block and numbers by five, with three of each copied: block 5 takes
  // texts 20 to 22 and numbers 25 to 27.
  for (int j = 0; j <= 5; ++j) {
    same(f.copies, 'A', kA, 4 * j, 4 * j + 2);
    same(f.copies, 'N', kA, 5 * j, 5 * j + 2);
  }
  same(f.copies, 'A', kA, 29, 29);
  return f;
}

TakeoverForm taxAllocation() {
  TakeoverForm f = make({QStringLiteral("SAA")}, "ABCD", "SA");
  Copies& c = f.copies;
  same(c, 'A', kA, 9, 40);
  for (int i = 0; i <= 8; i += 2) same(c, 'N', kA, i, i);
  same(c, 'A', kB, 0, 5);
  same(c, 'A', kC, 0, 3);
  moved(c, kC, 0, 'R', 2);
  return f;
}

TakeoverForm allocationSheets() {
  TakeoverForm f = make(numbered("SL", 5), "AB--", "SL");
  same(f.copies, 'A', kA, 0, 6);
  same(f.copies, 'A', kB, 0, 4);
  moved(f.copies, kB, 0, 'R', 2);
  return f;
}

TakeoverForm acquisitionCosts() {
  std::vector<QString> sheets{QStringLiteral("NAA")};
  for (const QString& sheet : numbered("NA", 8)) sheets.push_back(sheet);
  TakeoverForm f = make(std::move(sheets), "A---", "NA", TakeoverRead::OnlyCaptured);
  same(f.copies, 'A', kA, 4, 11, {10});
  same(f.copies, 'N', kA, 12, 84);
  return f;
}

TakeoverForm creditDA3() {
  // No field is copied for this form, only its schedule is carried, so the old sheet need not be
  // read.
  TakeoverForm f = make({QStringLiteral("D3A")}, "AB--", "D3", TakeoverRead::Never);
  f.schedules.push_back({QStringLiteral("D3AD3BVN072"), QStringLiteral("¦¦1¦1¦¦1¦¦")});
  return f;
}

TakeoverForm salaries() {
  TakeoverForm f = make({QStringLiteral("BLA")}, "A---", "BL");
  same(f.copies, 'A', kA, 0, 19, {17});
  same(f.copies, 'D', kA, 100, 115);
  return f;
}

}  // namespace

// The count affects the BEA row alone. The domicile form is built for both DA2 and EAA, so a
// change to its builder reaches both rows.
std::vector<TakeoverRow> zhTakeoverTable(int participationSheets) {
  return {
      {QStringLiteral("GHS"), {mainReturn()}},
      {QStringLiteral("VJA"), {associationReturn()}},
      {QStringLiteral("DA2"), {creditDA2(), domicile()}},
      {QStringLiteral("AI0"), {depreciation()}},
      {QStringLiteral("HJ0"), {realEstateList()}},
      {QStringLiteral("EJA"), {holdingRealEstate()}},
      {QStringLiteral("EAA"), {domicile()}},
      {QStringLiteral("AEA"), {incomeStatement()}},
      {QStringLiteral("BEA"), {participations(participationSheets)}},
      {QStringLiteral("SAA"), {taxAllocation(), allocationSheets()}},
      {QStringLiteral("NAA"), {acquisitionCosts()}},
      {QStringLiteral("D3A"), {creditDA3()}},
      {QStringLiteral("BLA"), {salaries()}},
  };
}

bool ZhCantonLayer::KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool) {
  // The sheet count is read at each call: a value of 3 makes the BEA row cover BEA and BE1 to BE3.
  // The unnamed last parameter has no effect.
  const std::vector<TakeoverRow> table = zhTakeoverTable(core::runState().gMaxBeiblatt);
  return TakeoverWalk(core::takeoverServices(), table, oldReturnId, newReturnId, true).run();
}

}  // namespace canton::zh
