// The Zurich sheet calculations on filled sheets (association return, tax allocation and one
// supplementary sheet, the two tax-credit forms with a list of 40 rows, a continuation sheet,
// the domicile supplement, the participations, acquisition costs, depreciation, income
// statement and holding sheets and the small header forms) through the routines' frame,
// against plain code that computes and writes the same fields straight on the arrays.
#include "bench/SheetRoutinePairs.h"
#include "bench/ZhAnnexPlain.h"
#include "canton/common/Percentage.h"
#include "canton/zh/ZhSheetForms.h"
#include "canton/zh/ZhScheduleLayouts.h"
#include "canton/zh/ZhTaxSheets.h"
#include "core/Dates.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/NumericValue.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"
#include "core/ValueStore.h"

#include <QHash>

#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <vector>

namespace {

using canton::Sheet;
using canton::SheetInputs;
using canton::zh::TaxCreditList;
using core::Currency;
using core::ValueArrays;

// Page numbers, passed as the first index of the four arrays and as the page of in.item.
// filledForms turns the number back into a letter by adding it to 'A', so the order A to D must
// stay 0 to 3.
constexpr int A = 0;
constexpr int B = 1;
constexpr int C = 2;
constexpr int D = 3;

// Separates the entries of the list text below. Inside an entry the columns are separated by tabs.
const QChar kSep(0xA6);

// Pairs one sheet routine with the plain function for the same form. group and code hold string
// literals, which filledForms copies into the SheetInputs. group is what tells two entries with
// the same code apart, such as BEA and BE2.
struct Form {
  const char* group;
  const char* code;
  std::function<void(Sheet&)> routine;
  std::function<void(ValueArrays&, const SheetInputs&)> plain;
};

// ---- the plain code: the same formulas on the arrays, without the frame ----

Currency amount(const QString& text) { return canton::amountIn(text); }
// Adds the cells from, from + step and so on up to and including to, on one page. rsum(f.VN, B, 2,
// 117, 5) takes 2, 7, 12 up to 117, which is one column of 24 rows that are five cells wide.
QString rsum(const core::ValueArray& kind, int page, int from, int to, int step = 1) {
  return core::FN_Obj_Add(kind.row(page), from, to, step, false);
}
QString add(const QStringList& values) { return core::FnAdd(values); }
QString sub(const QString& x, const QString& y) { return core::FNDiff(x, y); }
QString cut(Currency c) { return core::Trm(c); }
// A switch counts as set only when its text is exactly "1". Some places below test amount(VD) != 0
// instead, which also accepts other non-zero numbers, so the two tests are not interchangeable.
bool on(const ValueArrays& f, int page, int i) { return f.VD(page, i) == QLatin1String("1"); }
// Text made up of spaces counts as blank here, unlike with isEmpty().
bool blank(const QString& text) { return text.trimmed().isEmpty(); }

// Built on the first call and then shared by the DA2 and DAA entries, for the routine and the
// plain code alike, so the text is parsed once. The content is the row count, two separators and
// 40 entries of 11 columns.
const TaxCreditList& da2List() {
  static const TaxCreditList list = [] {
    QString content = QStringLiteral("40") + kSep + kSep;
    // Row 25, for example, holds Titel 25, 100, 1025, USA, 15.03, 31.12, 175, 30, USD, 145 and
    // Kt./Gmd as columns 1 to 11. The totals further down follow from these numbers.
    for (int r = 1; r <= 40; ++r)
      content += QStringLiteral("Titel %1\t100\t%2\tUSA\t15.03\t31.12\t%3\t%4\tUSD\t%5\tKt./Gmd").arg(r).arg(1000 + r).arg(150 + r).arg(30).arg(120 + r) + kSep;
    return TaxCreditList::read(canton::zh::zhScheduleLayout(canton::zh::kDa2ListKey), content);
  }();
  return list;
}

// Same construction as da2List but with seven columns. The tab at the end of each entry leaves
// column 7 empty. Row 25 gives Ertrag 25, DE, 1025, 175, 3.5 and 35.
const TaxCreditList& da3List() {
  static const TaxCreditList list = [] {
    QString content = QStringLiteral("40") + kSep + kSep;
    for (int r = 1; r <= 40; ++r)
      content += QStringLiteral("Ertrag %1\tDE\t%2\t%3\t3.5\t%4\t").arg(r).arg(1000 + r).arg(150 + r).arg(35) + kSep;
    return TaxCreditList::read(canton::zh::zhScheduleLayout(canton::zh::kDa3ListKey), content);
  }();
  return list;
}

// Copies the header data first, then computes page B and page C from top to bottom. Cells that a
// switch replaces are set before the sums that read them, so the blocks cannot be reordered
// freely.
void plainAssociation(ValueArrays& f, const SheetInputs& in) {
  for (int line = 0; line < 5; ++line) f.VA(A, 12 + line) = in.address(line);
  f.VA(A, 10) = in.master(QStringLiteral("RegisterNr"));
  f.VA(A, 11) = in.municipality;
  f.VA(A, 52) = in.master(QStringLiteral("UID"));
  if (on(f, A, 1)) {
    f.VA(A, 17) = in.master(QStringLiteral("VerName")) + QLatin1Char(' ') + in.master(QStringLiteral("VerVorname"));
    f.VA(A, 18) = in.master(QStringLiteral("VerAdresse"));
    f.VA(A, 19) = in.master(QStringLiteral("VerPLZ")) + QLatin1Char(' ') + in.master(QStringLiteral("VerOrt"));
    f.VA(A, 21) = in.master(QStringLiteral("VerEmail"));
    f.VA(A, 22) = in.master(QStringLiteral("VerTel"));
  }
  if (on(f, A, 2)) {
    f.VA(A, 36) = in.mainForm->VA(A, 27);
    f.VA(A, 37) = in.mainForm->VA(A, 28);
  }
  // Has to follow the block for switch 1, because it reads the cells 17 to 19 and 22 that block
  // may just have filled. If all tested cells are blank, 38 to 41 keep what they hold.
  if (on(f, A, 3) && !blank(f.VA(A, 17) + f.VA(A, 18) + f.VA(A, 19) + f.VA(A, 20) + f.VA(A, 22))) {
    f.VA(A, 38) = f.VA(A, 17);
    f.VA(A, 39) = f.VA(A, 18);
    f.VA(A, 40) = f.VA(A, 19);
    f.VA(A, 41) = f.VA(A, 20) + QStringLiteral("  ") + f.VA(A, 22);
  }
  // Cells 28 and 29 must be set before the loop below, which copies them on to 2 and 3. With the
  // filled record WJ0 A 3 = 4200, both VN(B, 28) and VN(B, 2) end as 4200.
  if (on(f, B, 28)) f.VN(B, 28) = in.item(QStringLiteral("WJ0"), A, 3);
  if (on(f, B, 29)) f.VN(B, 29) = in.item(QStringLiteral("WJ0"), B, 3);
  // The first column, 0 to 24, takes over the second one, which lies 26 cells higher. Cells 22 and
  // 23 are left out because they are computed from the sums below.
  for (int i = 0; i <= 24; ++i)
    if (i != 22 && i != 23 && on(f, B, i)) f.VN(B, i) = f.VN(B, i + 26);
  f.VR(B, 0) = rsum(f.VN, B, 0, 6);
  f.VR(B, 4) = rsum(f.VN, B, 26, 32);
  f.VR(B, 1) = rsum(f.VN, B, 7, 16);
  f.VR(B, 5) = rsum(f.VN, B, 33, 42);
  f.VR(B, 2) = rsum(f.VN, B, 17, 20);
  f.VR(B, 6) = rsum(f.VN, B, 43, 46);
  // The difference is held at zero or above, since the larger of "0" and the result is taken. With
  // the filled values, 17 to 20 copy 2596, 2633, 2670 and 2707, which add up to 10606. Less the
  // 2744 copied into 21 this leaves 7862.
  f.VN(B, 22) = core::Fn_Max(QStringLiteral("0"), sub(f.VR(B, 2), f.VN(B, 21)));
  f.VN(B, 48) = core::Fn_Max(QStringLiteral("0"), sub(f.VR(B, 6), f.VN(B, 47)));
  // Depends on cell 22 just above, and cell 25 depends on this one in turn. The second column runs
  // the same chain through 48, 49 and 51.
  f.VN(B, 23) = cut(amount(f.VR(B, 0)) - amount(f.VR(B, 1)) - amount(f.VN(B, 22)));
  f.VN(B, 49) = cut(amount(f.VR(B, 4)) - amount(f.VR(B, 5)) - amount(f.VN(B, 48)));
  f.VN(B, 25) = cut(amount(f.VN(B, 23)) - amount(f.VN(B, 24)));
  f.VN(B, 51) = cut(amount(f.VN(B, 49)) - amount(f.VN(B, 50)));
  // A positive amount from the allocation record wins over the result computed on this form. The
  // filled record SAA C 2 = 60000 therefore goes to VN(B, 53) in place of VN(B, 51).
  if (amount(f.VD(B, 52)) != Currency()) {
    const QString federal = in.item(QStringLiteral("SAA"), C, 3);
    const QString state = in.item(QStringLiteral("SAA"), C, 2);
    f.VN(B, 52) = amount(federal) > Currency() ? federal : f.VN(B, 25);
    f.VN(B, 53) = amount(state) > Currency() ? state : f.VN(B, 51);
  }
  if (on(f, C, 7)) {
    f.VN(C, 7) = in.item(QStringLiteral("WJ0"), A, 1);
    f.VN(C, 20) = in.item(QStringLiteral("WJ0"), A, 2);
  }
  if (on(f, C, 8)) {
    f.VN(C, 8) = in.item(QStringLiteral("WJ0"), B, 1);
    f.VN(C, 21) = in.item(QStringLiteral("WJ0"), B, 2);
  }
  // Each entry gives a line on page C and the page and item to read from the four debt records SJ0
  // to SJ3.
  const std::array<std::array<int, 3>, 5> debts{{{26, A, 1}, {27, A, 5}, {28, B, 1}, {29, B, 5}, {32, B, 6}}};
  for (const auto& [line, page, item] : debts) {
    if (!on(f, C, line)) continue;
    f.VN(C, line) = add({in.item(QStringLiteral("SJ0"), page, item), in.item(QStringLiteral("SJ1"), page, item),
                         in.item(QStringLiteral("SJ2"), page, item), in.item(QStringLiteral("SJ3"), page, item)});
    f.VN(C, line + 9) = f.VN(C, line);
  }
  if (on(f, C, 32)) f.VA(C, 6) = QStringLiteral("Gemäss Schuldenverzeichnis");
  f.VR(C, 0) = rsum(f.VN, C, 0, 12);
  f.VR(C, 1) = rsum(f.VN, C, 13, 25);
  f.VR(C, 2) = rsum(f.VN, C, 26, 34);
  f.VR(C, 3) = rsum(f.VN, C, 35, 43);
  f.VN(C, 44) = sub(f.VR(C, 0), f.VR(C, 2));
  f.VN(C, 45) = sub(f.VR(C, 1), f.VR(C, 3));
  // A blank record gives an empty cell, while a record of "0" gives the whole of VN(C, 45).
  // Testing the amount instead of the text would merge the two cases. Here the record holds
  // 500000, which is subtracted.
  if (amount(f.VD(C, 46)) != Currency()) {
    const QString allocated = in.item(QStringLiteral("SAA"), B, 7);
    f.VN(C, 46) = blank(allocated) ? QString() : cut(amount(f.VN(C, 45)) - amount(allocated));
  }
  f.VN(C, 47) = sub(f.VN(C, 45), f.VN(C, 46));
}

// The rows and factors tables of the allocation (page B, C) or of a sheet (A, B), with the
// records of the others (group and its item of the further values).
void plainTables(ValueArrays& f, const SheetInputs& in, int rows, int factors, const std::vector<std::pair<QString, int>>& others,
                 const std::function<QString(const QString&, const QString&)>& rowQuota,
                 const std::function<QString(const QString&, const QString&)>& factorQuota, bool allocation) {
  // The rows table has rows of 12 cells, with 0 to 6 as the first part and 7 to 11 as the second.
  // Four rows start at 0, 12, 24 and 36, and the totals row starts at 48. The records of the other
  // sheets enter only in the totals row: SL0 A 1 = 120000 goes into cell 48.
  for (int c = 0; c <= 6; ++c) {
    QStringList terms{f.VN(rows, c), f.VN(rows, c + 12), f.VN(rows, c + 24), f.VN(rows, c + 36)};
    for (const auto& [group, further] : others) terms << in.item(group, A, c + 1);
    f.VN(rows, 48 + c) = add(terms);
  }
  // Cells 63 to 66 hold one further value for each of the four rows, and 67 is their total. Its
  // item number differs by group, so it is carried in others beside the group name.
  QStringList further{rsum(f.VN, rows, 63, 66)};
  for (const auto& [group, item] : others) further << in.item(group, A, item);
  f.VN(rows, 67) = add(further);
  // Results take five cells per row: first part, its quota, second part, both parts together and
  // the quota of that. Row 4 is the totals row, so its cell 20 must exist before the quotas below
  // divide by it.
  for (int r = 0; r <= 4; ++r) f.VR(rows, 5 * r) = add({rsum(f.VN, rows, 12 * r, 12 * r + 6), f.VN(rows, 63 + r)});
  // Only the four real rows get a quota. A total of zero gives an empty cell rather than a
  // division by zero.
  for (int r = 0; r <= 3; ++r)
    f.VR(rows, 5 * r + 1) = amount(f.VR(rows, 20)) != Currency() ? rowQuota(f.VR(rows, 5 * r), f.VR(rows, 20)) : QString();
  for (int c = 0; c <= 4; ++c) {
    QStringList terms{f.VN(rows, 7 + c), f.VN(rows, 19 + c), f.VN(rows, 31 + c), f.VN(rows, 43 + c)};
    for (const auto& [group, item] : others) terms << in.item(group, A, c + 8);
    f.VN(rows, 55 + c) = add(terms);
  }
  for (int r = 0; r <= 4; ++r) f.VR(rows, 5 * r + 2) = rsum(f.VN, rows, 12 * r + 7, 12 * r + 11);
  for (int r = 0; r <= 4; ++r) f.VR(rows, 5 * r + 3) = add({f.VR(rows, 5 * r), f.VR(rows, 5 * r + 2)});
  // Cells 21 and 22 of the totals row are used differently from the other rows. The loops above
  // have put the second part into 22. Now 21 takes that sum and 22 becomes the grand total, so
  // these two lines must follow the loops and precede the quotas that divide by 22.
  f.VR(rows, 21) = rsum(f.VN, rows, 55, 59);
  f.VR(rows, 22) = add({f.VR(rows, 20), f.VR(rows, 21)});
  for (int r = 0; r <= 3; ++r)
    f.VR(rows, 5 * r + 4) = amount(f.VR(rows, 22)) != Currency() ? rowQuota(f.VR(rows, 5 * r + 3), f.VR(rows, 22)) : QString();

  // Only the allocation takes the main form's amount and applies the first row's quota from VR(B,
  // 4) to it. If neither VA(C, 4) nor VA(C, 5) has any text, the mark goes into VA(C, 4), which
  // selects the first method below.
  if (allocation) {
    if (amount(f.VD(B, 60)) != Currency()) f.VN(B, 60) = in.mainForm->VN(C, 46);
    f.VN(B, 61) = f.VR(B, 4);
    f.VN(B, 62) = core::FN_Prozent_Von(f.VN(B, 60), f.VN(B, 61), 9, 0);
    if (blank(f.VA(C, 4)) && blank(f.VA(C, 5))) f.VA(C, 4) = QStringLiteral("ü");
  }
  // A supplementary sheet has no mark to read and counts as the first method throughout.
  const bool first = !allocation || f.VA(C, 4) == QStringLiteral("ü");
  // Cells 0 to 3 receive the row sums 3, 8, 13 and 18 of the rows table, so that table must be
  // finished by now. With the other method chosen they are emptied, and the sums below leave them
  // out.
  if (on(f, factors, allocation ? 2 : 1))
    for (int j = 0; j <= 3; ++j) f.VN(factors, j) = first ? f.VR(rows, 5 * j + 3) : QString();
  // The factors table has four rows of five cells, the fifth being the row total. The other sheets
  // are added to that total only: SL2 A 13 = 90000 goes into cell 4.
  for (int r = 0; r <= 3; ++r) {
    QStringList terms{rsum(f.VN, factors, 5 * r, 5 * r + 3)};
    for (const auto& [group, item] : others) terms << in.item(group, A, 13 + r);
    f.VN(factors, 5 * r + 4) = add(terms);
  }
  // Column totals step by 5 through the four rows. For c = 4 the cells 4, 9, 14 and 19 give the
  // grand total in 24, which the quotas in 25 to 28 divide by.
  for (int c = 0; c <= 4; ++c) f.VN(factors, 20 + c) = rsum(f.VN, factors, c, c + 15, 5);
  for (int c = 0; c <= 3; ++c)
    f.VN(factors, 25 + c) = amount(f.VN(factors, 24)) != Currency() ? factorQuota(f.VN(factors, 20 + c), f.VN(factors, 24)) : QString();
  // The remainder to 100 is written only if one of the first two quotas has text, so an unused
  // table does not show 100. The test looks at text, so a quota of "0" still counts.
  if (allocation)
    f.VN(C, 29) = !blank(f.VN(C, 25)) || !blank(f.VN(C, 26)) ? canton::plain(Currency::fromInt(100) - amount(f.VN(C, 28))) : QString();
  // The second method has a single row: values in 30 to 33, their total with the other sheets in
  // 34 and the quotas in 35 to 38.
  QStringList second{rsum(f.VN, factors, 30, 33)};
  for (const auto& [group, item] : others) second << in.item(group, A, 17);
  f.VN(factors, 34) = add(second);
  for (int c = 0; c <= 3; ++c)
    f.VN(factors, 35 + c) = amount(f.VN(factors, 34)) != Currency() ? factorQuota(f.VN(factors, 30 + c), f.VN(factors, 34)) : QString();
}

QString allocationQuota(const QString& x, const QString& y) { return core::FN_Prozent(x, y, 9, 3); }

// plainTables must run before the lines that follow it, because they read the quotas 25, 29, 35
// and 38 on page C and the mark in VA(C, 4).
void plainAllocation(ValueArrays& f, const SheetInputs& in) {
  for (int line = 0; line < 5; ++line) f.VA(A, 2 + line) = in.address(line);
  f.VA(A, 0) = in.master(QStringLiteral("RegisterNr"));
  f.VA(A, 1) = in.municipality;
  // Only a blank cell is filled, so an entered year stays. For the year 2015 the default is 2014.
  if (blank(f.VA(A, 41))) f.VA(A, 41) = QString::number(in.year - 1);
  for (int i = 0; i <= 2; ++i) f.VA(C, i) = f.VA(B, i);
  std::vector<std::pair<QString, int>> others;
  // All six supplementary sheets SL0 to SL5 take part, with item 20 as their further value.
  for (int i = 0; i < 6; ++i) others.emplace_back(QStringLiteral("SL%1").arg(i), 20);
  plainTables(f, in, B, C, others, allocationQuota, allocationQuota, true);
  f.VN(C, 39) = canton::plain(Currency::fromInt(100) - amount(f.VN(C, 38)));
  if (amount(f.VD(C, 40)) != Currency()) f.VN(C, 40) = in.mainForm->VN(B, 53);
  const bool first = f.VA(C, 4) == QStringLiteral("ü");
  // Takes cell p as a percentage of cell x, multiplying before dividing by 100. With 185000 in
  // cell 40 and the filled 2823 in cell 49 the value is 5222550 before cut. The filled percentages
  // are mere numbers and may exceed 100.
  const auto part = [&f](int x, int p) { return cut(amount(f.VN(C, x)) * amount(f.VN(C, p)) / Currency::fromInt(100)); };
  f.VN(C, 41) = part(40, 49);
  f.VN(C, 42) = cut(amount(f.VN(C, 40)) - amount(f.VN(C, 41)));
  // The quota has to be chosen before part(42, 50) uses it. The first method takes 25, the other
  // one 35. Cell 51 follows the same choice with the remainders 29 and 39. With the switch off,
  // the quota already in the cell is used.
  if (on(f, C, 0)) f.VN(C, 50) = first ? f.VN(C, 25) : f.VN(C, 35);
  f.VN(C, 43) = part(42, 50);
  f.VN(C, 45) = add({f.VN(C, 43), f.VN(C, 44)});
  if (on(f, C, 1)) f.VN(C, 51) = first ? f.VN(C, 29) : f.VN(C, 39);
  f.VN(C, 46) = part(42, 51);
  f.VN(C, 48) = add({f.VN(C, 46), f.VN(C, 47)});
  f.VN(D, 7) = sub(f.VN(D, 0), rsum(f.VN, D, 1, 6));
  f.VN(D, 15) = sub(f.VN(D, 8), rsum(f.VN, D, 9, 14));
}

// Uses pages A and B where the allocation uses B and C.
void plainAllocationSheet(ValueArrays& f, const SheetInputs& in) {
  for (int i = 0; i <= 2; ++i) f.VA(B, i) = f.VA(A, i);
  f.VA(B, 4) = f.VA(A, 6);
  std::vector<std::pair<QString, int>> others{{QStringLiteral("SAA"), 18}};
  // Sheet 1 is the one being computed, so its own record is left out and would otherwise be
  // counted twice. The allocation itself takes its place as SAA, with item 18 as further value
  // instead of 20.
  for (int i = 0; i < 6; ++i)
    if (i != 1) others.emplace_back(QStringLiteral("SL%1").arg(i), 20);
  plainTables(
      f, in, A, B, others, [](const QString& x, const QString& y) { return canton::Percentage(amount(x), amount(y), u"0.000"); },
      [](const QString& x, const QString& y) { return canton::plain(amount(canton::PlainPercentage(amount(x), amount(y)))); },
      false);
}

// Pads to two digits, so 3 becomes "03" and 24 stays "24".
QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Page B holds the first 24 rows of the form. The function completes and sums them, copies them to
// page C, then adds rows 25 to 33 and the totals of the later rows from the list.
void plainDa2(ValueArrays& f, const SheetInputs& in) {
  // Place cells are filled only while blank, so entered text is kept. The master data cells after
  // them are overwritten on each run.
  if (blank(f.VA(A, 28))) f.VA(A, 28) = core::runState().gDefaultPlace;
  for (const int i : {12, 13})
    if (blank(f.VA(A, i))) f.VA(A, i) = in.master(QStringLiteral("Ort"));
  f.VA(A, 0) = in.master(QStringLiteral("RegisterNr"));
  f.VA(A, 1) = in.municipality;
  f.VA(A, 2) = in.master(QStringLiteral("NameSt"));
  f.VA(A, 3) = in.master(QStringLiteral("Strasse"));
  f.VA(A, 4) = in.master(QStringLiteral("PLZ"));
  f.VA(A, 5) = in.master(QStringLiteral("Ort"));
  if (on(f, A, 1)) {
    f.VA(A, 6) = in.master(QStringLiteral("VerName"));
    f.VA(A, 7) = in.master(QStringLiteral("VerVorname"));
    f.VA(A, 8) = in.master(QStringLiteral("VerAdresse"));
    f.VA(A, 10) = in.master(QStringLiteral("VerPLZ")) + QLatin1Char(' ') + in.master(QStringLiteral("VerOrt"));
    f.VA(A, 11) = in.master(QStringLiteral("VerTel"));
  }
  if (on(f, A, 2)) {
    f.VA(A, 15) = in.master(QStringLiteral("PostkontoNr"));
    f.VA(A, 16) = in.master(QStringLiteral("BankKontoNr"));
    f.VA(A, 17) = in.master(QStringLiteral("Bank")) + QLatin1Char(' ') + in.master(QStringLiteral("Filiale"));
    f.VA(A, 18) = in.master(QStringLiteral("ClearNr"));
    f.VA(A, 19) = in.master(QStringLiteral("KontoInhaber"));
  }
  // A row has six text cells, with dates in the third and fourth. The row labels lie outside the
  // rows, in 208 to 231 and 232 to 255.
  for (int r = 0; r < 24; ++r) {
    for (const int i : {6 * r + 2, 6 * r + 3}) f.VA(B, i) = core::Is_Datum(f.VA(B, i), true, QString(), QStringLiteral("DD.MM"));
    f.VA(B, 208 + r) = QStringLiteral("4200-") + twoDigits(r + 1);
    f.VA(B, 232 + r) = QStringLiteral("4210-") + twoDigits(r + 1);
    if (f.VA(B, 6 * r + 5) == QLatin1String("Kt./Gmd")) f.VA(B, 6 * r + 5) = QStringLiteral("Kt./Gde.");
  }
  f.VN(B, 174) = QStringLiteral("4222");
  f.VN(B, 175) = QStringLiteral("4223");
  f.VN(B, 176) = QStringLiteral("4226");
  f.VN(B, 177) = QStringLiteral("4224");
  // Each sum takes one column of the 24 rows, five cells apart, plus the single cells after the
  // rows. Cells 170 to 173 lie beyond the range of page B that is cleared below.
  f.VR(B, 0) = add({rsum(f.VN, B, 2, 117, 5), f.VN(B, 170), f.VN(B, 173)});
  f.VR(B, 1) = add({rsum(f.VN, B, 3, 118, 5), f.VN(B, 171)});
  f.VR(B, 2) = add({rsum(f.VN, B, 4, 119, 5), f.VN(B, 172)});
  // Clearing comes before the copying and the list rows, otherwise it would erase them. It also
  // removes what an earlier run with a longer list left behind.
  for (int i = 144; i <= 203; ++i) f.VA(B, i).clear();
  for (int i = 120; i <= 169; ++i) f.VN(B, i).clear();
  for (int i = 0; i <= 203; ++i) f.VA(C, i).clear();
  for (int i = 0; i <= 172; ++i) f.VN(C, i).clear();
  // Reads page C from 204 on, just past the cells cleared above, so these texts are still there.
  for (int i = 0; i <= 28; ++i) f.VA(D, i) = f.VA(C, 204 + i);
  // 120 values are 24 rows of five, and the 144 texts in the next loop are 24 rows of six.
  for (int i = 0; i <= 119; ++i) f.VN(C, i) = f.VN(B, i);
  for (int i = 0; i <= 143; ++i) f.VA(C, i) = f.VA(B, i);
  f.VN(C, 173) = f.VN(B, 173);
  for (int i = 0; i <= 2; ++i) f.VR(C, i) = f.VR(B, i);
  const TaxCreditList& list = da2List();
  // Rows 25 to 33 continue the row pattern, since 144 is 6 * 24 and 120 is 5 * 24. Each row is
  // split: columns 1 to 5 go to page B and 6 to 11 to page C. Row 25 puts 1025 into VN(B, 121) and
  // 175 into VN(C, 122).
  for (int row = 25; row <= 33; ++row) {
    const int q = row - 25;
    f.VA(B, 6 * q + 144) = list.cell(row, 1);
    f.VN(B, 5 * q + 120) = list.cell(row, 2);
    f.VN(B, 5 * q + 121) = list.cell(row, 3);
    f.VA(B, 6 * q + 145) = list.cell(row, 4);
    f.VA(B, 6 * q + 146) = list.cell(row, 5);
    f.VA(C, 6 * q + 147) = list.cell(row, 6);
    f.VN(C, 5 * q + 122) = list.cell(row, 7);
    f.VN(C, 5 * q + 123) = list.cell(row, 8);
    f.VA(C, 6 * q + 148) = list.cell(row, 9);
    f.VN(C, 5 * q + 124) = list.cell(row, 10);
    f.VA(C, 6 * q + 149) = list.cell(row, 11);
  }
  std::array<QString, 3> totals;
  // Rows that no longer fit on the form appear only as sums. For the list of 40 these are rows 34
  // to 40, giving 1309, 210 and 1099. A list of 33 rows or fewer skips the loop and leaves the
  // three cells empty.
  for (int row = 34; row <= list.rows(); ++row) {
    totals[0] = add({totals[0], list.cell(row, 7)});
    totals[1] = add({totals[1], list.cell(row, 8)});
    totals[2] = add({totals[2], list.cell(row, 10)});
  }
  for (int i = 0; i <= 2; ++i) f.VN(C, 170 + i) = totals[static_cast<std::size_t>(i)];
}

void plainDa3(ValueArrays& f, const SheetInputs& in) {
  for (const int i : {6, 7})
    if (blank(f.VA(A, i))) f.VA(A, i) = in.municipality;
  if (blank(f.VA(A, 27))) f.VA(A, 27) = core::runState().gDefaultPlace;
  if (blank(f.VA(A, 28))) f.VA(A, 28) = core::runState().gDefaultDate;
  // A number made up only of dots counts as missing. The dots are removed from a copy, so the text
  // written to the cell keeps its punctuation.
  const QString insured = in.master(QStringLiteral("AHVNrSt"));
  f.VA(A, 0) = blank(QString(insured).remove(QLatin1Char('.'))) ? QString() : insured;
  f.VA(A, 1) = in.municipality;
  f.VA(A, 3) = in.master(QStringLiteral("Strasse"));
  f.VA(A, 4) = in.master(QStringLiteral("PLZ"));
  f.VA(A, 5) = in.master(QStringLiteral("Ort"));
  f.VA(A, 29) = in.master(QStringLiteral("NeueAHVNrST"));
  f.VA(A, 2) = in.master(QStringLiteral("NameSt"));
  f.VA(A, 30) = in.master(QStringLiteral("VornameSt"));
  if (on(f, A, 2)) {
    f.VA(A, 13) = in.master(QStringLiteral("IBANNr"));
    f.VA(A, 14) = in.master(QStringLiteral("PostkontoNr"));
    f.VA(A, 15) = in.master(QStringLiteral("BankKontoNr"));
    f.VA(A, 16) = in.master(QStringLiteral("Bank"));
    f.VA(A, 17) = in.master(QStringLiteral("ClearNr"));
    f.VA(A, 18) = in.master(QStringLiteral("KontoInhaber"));
  }
  if (on(f, A, 1)) {
    f.VA(A, 8) = in.master(QStringLiteral("VerName"));
    f.VA(A, 9) = in.master(QStringLiteral("VerVorname"));
    f.VA(A, 10) = in.master(QStringLiteral("VerAdresse"));
    f.VA(A, 11) = in.master(QStringLiteral("VerPLZ")) + QLatin1Char(' ') + in.master(QStringLiteral("VerOrt"));
    f.VA(A, 12) = in.master(QStringLiteral("VerTel"));
  }
  // A row here has four text cells and three values. The third text cell is the rate, and the
  // third value is computed from it.
  for (int r = 0; r < 24; ++r) {
    if (f.VA(B, 4 * r + 3) == QLatin1String("Kt./Gmd")) f.VA(B, 4 * r + 3) = QStringLiteral("Kt./Gde.");
    f.VA(B, 100 + r) = QStringLiteral("4300-") + twoDigits(r + 1);
    f.VA(B, 124 + r) = QStringLiteral("4306-") + twoDigits(r + 1);
    // One switch governs all 24 rows. A row whose rate is not a number keeps the value it has.
    // This must run before the column sums below, which include that third value.
    if (on(f, B, 1) && core::isNumeric(f.VA(B, 4 * r + 2)))
      f.VN(B, 3 * r + 2) = core::FN_Prozent_Von(f.VN(B, 3 * r + 1), f.VA(B, 4 * r + 2), 10, 0);
  }
  // Adds the column as Currency and formats it once at the end. Column 0 also takes cell 75, the
  // others only their own cell after the 24 rows.
  for (int col = 0; col <= 2; ++col) {
    Currency total = amount(col == 0 ? add({f.VN(B, 72), f.VN(B, 75)}) : add({f.VN(B, 72 + col)}));
    for (int r = 0; r < 24; ++r) total += amount(f.VN(B, 3 * r + col));
    std::int16_t places = 10;
    f.VR(B, col) = core::Fn_Fmt(canton::plain(total), places, 0);
  }
  f.VN(B, 78) = QStringLiteral("4322");
  f.VN(B, 79) = QStringLiteral("4323");
  f.VN(B, 80) = QStringLiteral("4326");
  f.VN(B, 81) = QStringLiteral("4324");
  // The ranges match the layout: 18 texts on page B are nine rows of two, and 29 to 94 on page C
  // are 33 rows of two. They must be emptied before they are filled again below.
  f.VN(B, 82).clear();
  for (int i = 148; i <= 165; ++i) f.VA(B, i).clear();
  for (int i = 29; i <= 94; ++i) f.VA(C, i).clear();
  for (int i = 0; i <= 104; ++i) f.VN(C, i).clear();
  // Only the last two texts of a row move to page C, to 29 to 76. The list rows therefore continue
  // there at 77, and their values at 72.
  for (int r = 0; r < 24; ++r) {
    f.VA(C, 2 * r + 29) = f.VA(B, 4 * r + 2);
    f.VA(C, 2 * r + 30) = f.VA(B, 4 * r + 3);
    for (int i = 0; i <= 2; ++i) f.VN(C, 3 * r + i) = f.VN(B, 3 * r + i);
  }
  const TaxCreditList& list = da3List();
  for (int row = 25; row <= 33; ++row) {
    const int q = row - 25;
    f.VA(B, 2 * q + 148) = list.cell(row, 1);
    f.VA(B, 2 * q + 149) = list.cell(row, 2);
    f.VN(C, 3 * q + 72) = list.cell(row, 3);
    f.VN(C, 3 * q + 73) = list.cell(row, 4);
    f.VA(C, 2 * q + 77) = list.cell(row, 5);
    f.VN(C, 3 * q + 74) = list.cell(row, 6);
    f.VA(C, 2 * q + 78) = list.cell(row, 7);
  }
  // As on the other credit form, rows from 34 on are only summed. The list of 40 gives 7259, 1309
  // and 245.
  std::array<QString, 3> totals;
  for (int row = 34; row <= list.rows(); ++row) {
    totals[0] = add({totals[0], list.cell(row, 3)});
    totals[1] = add({totals[1], list.cell(row, 4)});
    totals[2] = add({totals[2], list.cell(row, 6)});
  }
  for (int i = 0; i <= 2; ++i) f.VN(C, 99 + i) = totals[static_cast<std::size_t>(i)];
  f.VN(C, 102).clear();
  for (int i = 0; i <= 2; ++i) f.VR(C, i) = f.VR(B, i);
}

// Sheet 1 of the DA-2 list of 40: rows 25 to 40 and the carry-over line.
void plainContinuation(ValueArrays& f, const SheetInputs&) {
  // The whole page is emptied first, because the number of rows varies and a shorter list would
  // otherwise leave old rows standing. The VD cells are not touched.
  for (core::ValueArray* kind : {&f.VA, &f.VN, &f.VR})
    for (int i = 0; i <= kind->lastIndex(); ++i) (*kind)(A, i).clear();
  const TaxCreditList& list = da2List();
  std::array<QString, 3> totals;
  // The sheet starts at row 25, so its totals cover rows 25 to 40, not just those from 34 on. They
  // come to 2920, 480 and 2440.
  for (int row = 25; row <= list.rows(); ++row) {
    const int p = row - 25;
    f.VA(A, 6 * p) = list.cell(row, 1);
    f.VN(A, 5 * p) = list.cell(row, 2);
    f.VN(A, 5 * p + 1) = list.cell(row, 3);
    f.VA(A, 6 * p + 1) = list.cell(row, 4);
    f.VA(A, 6 * p + 2) = list.cell(row, 5);
    f.VA(A, 6 * p + 3) = list.cell(row, 6);
    f.VN(A, 5 * p + 2) = list.cell(row, 7);
    f.VN(A, 5 * p + 3) = list.cell(row, 8);
    f.VA(A, 6 * p + 4) = list.cell(row, 9);
    f.VN(A, 5 * p + 4) = list.cell(row, 10);
    f.VA(A, 6 * p + 5) = list.cell(row, 11);
    // Labels carry the row number of the list, not the position on the sheet, so position 0 is
    // labelled 4200-25. The two label ranges have 26 cells each.
    f.VA(A, 156 + p) = QStringLiteral("4200-") + twoDigits(row);
    f.VA(A, 182 + p) = QStringLiteral("4210-") + twoDigits(row);
    totals[0] = add({totals[0], list.cell(row, 7)});
    totals[1] = add({totals[1], list.cell(row, 8)});
    totals[2] = add({totals[2], list.cell(row, 10)});
  }
  // The carry-over line follows directly after the last row: 40 rows end at position 15, so p is
  // 16. The layout has room for positions 0 to 25, which requires a list of 24 to 49 rows.
  const int p = list.rows() - 24;
  f.VA(A, 156 + p) = QStringLiteral("4220");
  f.VA(A, 182 + p) = QStringLiteral("4222");
  f.VA(A, 6 * p + 1) = QStringLiteral("Übertrag in Formular DA-2");
  for (int i = 0; i <= 2; ++i) f.VN(A, 5 * p + 2 + i) = totals[static_cast<std::size_t>(i)];
}

// The cells of page B form a total column and three parts. Totals, shares and the prior-year
// losses build on one another, so the steps run in the order of the form.
void plainDomicile(ValueArrays& f, const SheetInputs& in) {
  if (blank(f.VA(B, 1))) f.VA(B, 1) = core::runState().gDefaultPlace;
  f.VA(A, 0) = in.master(QStringLiteral("NameSt"));
  f.VA(A, 1) = in.master(QStringLiteral("Strasse"));
  f.VA(A, 2) = in.master(QStringLiteral("PLZ")) + QLatin1Char(' ') + in.master(QStringLiteral("Ort"));
  // Only a truly empty cell is filled. A cell with spaces is kept, unlike the place above.
  if (f.VA(A, 39).isEmpty()) f.VA(A, 39) = QString::number(in.year - 1);
  auto& n = f.VN;
  auto& r = f.VR;
  n(B, 0) = add({n(B, 17), n(B, 58)});
  n(B, 1) = add({n(B, 18), n(B, 59)});
  r(B, 0) = sub(n(B, 0), n(B, 1));
  r(B, 1) = sub(n(B, 17), n(B, 18));
  r(B, 19) = sub(n(B, 58), n(B, 59));
  n(B, 2) = add({n(B, 19), n(B, 33), n(B, 42)});
  for (int i = 3; i <= 5; ++i) n(B, i) = add({n(B, i + 17), n(B, i + 40)});
  n(B, 6) = add({n(B, 23), n(B, 34), n(B, 46)});
  n(B, 7) = add({n(B, 24), n(B, 47)});
  // By construction r(B, 2) equals r(B, 3) + r(B, 4) + r(B, 5), because 0 to 7 were added from the
  // same cells that the three parts sum. A cell added to one side must be added to the other.
  r(B, 2) = add({r(B, 0), rsum(n, B, 2, 7)});
  r(B, 3) = add({r(B, 1), rsum(n, B, 19, 24)});
  r(B, 4) = add({n(B, 33), n(B, 34)});
  r(B, 5) = add({rsum(n, B, 42, 47), r(B, 19)});
  // The seven deductions are split in the same way, so r(B, 6) is again the sum of r(B, 7), r(B,
  // 8) and r(B, 9).
  for (int k = 0; k <= 6; ++k) n(B, 8 + k) = add({n(B, 25 + k), n(B, 35 + k), n(B, 48 + k)});
  r(B, 6) = sub(r(B, 2), rsum(n, B, 8, 14));
  r(B, 7) = sub(r(B, 3), rsum(n, B, 25, 31));
  r(B, 8) = sub(r(B, 4), rsum(n, B, 35, 41));
  r(B, 9) = sub(r(B, 5), rsum(n, B, 48, 54));
  // Gives one part as a percentage of the overall result r(B, 6), which must be computed before
  // this is called.
  const auto share = [&](int part) { return canton::plain(amount(canton::PlainPercentage(amount(r(B, part)), amount(r(B, 6))))); };
  if (on(f, B, 1)) {
    n(B, 61) = share(7);
    n(B, 62) = share(9);
  }
  // Divides by 100 before multiplying, the reverse of part() in plainAllocation. The order can
  // affect rounding, so keep it when changing the formula.
  const auto percent = [&](int x, int p) { return cut(amount(n(B, x)) / Currency::fromInt(100) * amount(n(B, p))); };
  // With switch 1 on, the shares 61 and 62 are those just computed. With it off, the entered ones
  // apply.
  n(B, 32) = percent(15, 61);
  n(B, 55) = percent(15, 62);
  n(B, 16) = n(B, 56);
  // Reads 16, 32 and 55, which the lines above have just set. With the switch off, 63 to 66 keep
  // their entries, and 57 and r(B, 17) are computed from those.
  if (on(f, B, 2)) {
    n(B, 63) = sub(r(B, 6), add({n(B, 15), n(B, 16)}));
    n(B, 64) = sub(r(B, 7), n(B, 32));
    n(B, 65) = r(B, 8);
    n(B, 66) = sub(r(B, 9), add({n(B, 55), n(B, 56)}));
  }
  r(B, 17) = percent(64, 60);
  r(B, 18) = n(B, 60);
  n(B, 57) = add({n(B, 66), r(B, 17)});
  // Seven blocks of four cells, each with its total first and three values after it. Blank year
  // cells run backwards: for 2015 the first block gets 2013 and the last 2007.
  for (int k = 0; k <= 6; ++k) {
    if (blank(f.VA(B, 3 + k))) f.VA(B, 3 + k) = QString::number(in.year - (k + 2));
    n(B, 68 + 4 * k) = rsum(n, B, 69 + 4 * k, 71 + 4 * k);
  }
  for (int k = 0; k <= 4; ++k) r(B, 12 + k) = rsum(n, B, 68 + k, 92 + k, 4);
  n(B, 96) = add({n(B, 97), n(B, 98)});
  if (on(f, B, 3)) n(B, 67) = n(B, 96);
  r(B, 20) = sub(n(B, 57), n(B, 67));
}

// ---- the fixture: each form with its numeric values filled ----

const std::vector<Form>& forms() {
  // Built once and kept for the program's run, so both benchmarks use the same entries. Lambdas
  // bind the extra arguments that some routines take. Where a value such as 500000 is bound, the
  // routine and the plain code must receive the same one.
  static const std::vector<Form> list = {
      {"VJA", "VJ", canton::zh::associationReturn, plainAssociation},
      {"SAA", "SA", canton::zh::taxAllocation, plainAllocation},
      {"SL1", "SL", canton::zh::allocationSheet, plainAllocationSheet},
      {"DA2", "D2", [](Sheet& s) { canton::zh::taxCreditDa2(s, da2List()); }, plainDa2},
      {"D3A", "D3", [](Sheet& s) { canton::zh::taxCreditDa3(s, da3List()); }, plainDa3},
      {"DAA", "DA", [](Sheet& s) { canton::zh::continuationSheet(s, canton::zh::CreditForm::Da2, da2List(), 1); }, plainContinuation},
      {"EAA", "EA", canton::zh::domicileSupplement, plainDomicile},
      {"BEA", "BE", [](Sheet& s) { canton::zh::participations(s, QStringLiteral("500000")); },
       [](ValueArrays& f, const SheetInputs& in) { bench_zh::plainParticipations(f, in, QStringLiteral("500000")); }},
      {"BE2", "BE", [](Sheet& s) { canton::zh::participations(s, QStringLiteral("500000")); },
       [](ValueArrays& f, const SheetInputs& in) { bench_zh::plainParticipations(f, in, QStringLiteral("500000")); }},
      {"NAA", "NA", canton::zh::acquisitionCosts, bench_zh::plainAcquisitionCosts},
      {"AI3", "AI", canton::zh::depreciation, bench_zh::plainDepreciation},
      {"AEA", "AE", canton::zh::incomeStatement, bench_zh::plainIncomeStatement},
      {"EJA", "EJ", canton::zh::holdingRealEstate, bench_zh::plainHoldingRealEstate},
      {"HJ1", "HJ", canton::zh::realEstateList, bench_zh::plainRealEstateList},
      {"BJA", "BJ", canton::zh::referenceYear, bench_zh::plainReferenceYear},
      {"FRA", "FR", canton::zh::extensionRequest, bench_zh::plainExtensionRequest},
      {"VVA", "VV", [](Sheet& s) { canton::zh::powerOfAttorney(s, QString()); }, bench_zh::plainPowerOfAttorney},
      {"BS3", "BS", canton::zh::certificate, bench_zh::plainCertificate},
  };
  return list;
}

// The arrays and inputs of one form, moved as a unit. in.mainForm points to the static object of
// mainReturn and not into this struct, so moving it leaves the pointer valid.
struct Filled {
  ValueArrays arrays;
  SheetInputs in;
};

// One shared object for all forms in both benchmarks, so a change made through in.mainForm would
// be seen by the rest. It fills the cells that the association return and the allocation read.
ValueArrays& mainReturn() {
  static ValueArrays gh = [] {
    ValueArrays arrays = core::ValueStore().mainForm;
    arrays.VA(A, 27) = QStringLiteral("01.01.2014");
    arrays.VA(A, 28) = QStringLiteral("31.12.2014");
    arrays.VN(C, 46) = QStringLiteral("850000");
    arrays.VN(B, 53) = QStringLiteral("185000");
    return arrays;
  }();
  return gh;
}

std::vector<Filled> filledForms() {
  // Keys are group, page letter and item, separated by spaces. A key that is missing yields an
  // empty string, which is how an absent record looks to the formulas. The tables are static
  // because the lambdas below read them after this function has returned.
  static const QHash<QString, QString> records = {
      {QStringLiteral("WJ0 A 3"), QStringLiteral("4200")},  {QStringLiteral("SJ0 A 1"), QStringLiteral("30000")},
      {QStringLiteral("SJ1 B 6"), QStringLiteral("1500")},  {QStringLiteral("SAA C 2"), QStringLiteral("60000")},
      {QStringLiteral("SAA B 7"), QStringLiteral("500000")}, {QStringLiteral("SL0 A 1"), QStringLiteral("120000")},
      {QStringLiteral("SL2 A 13"), QStringLiteral("90000")}, {QStringLiteral("SAA A 8"), QStringLiteral("40000")}};
  static const QHash<QString, QString> master = {
      {QStringLiteral("NameSt"), QStringLiteral("Glattwerk Präzision AG")}, {QStringLiteral("Ort"), QStringLiteral("Glattbrugg")},
      {QStringLiteral("RegisterNr"), QStringLiteral("CH-020.3.045.678-9")}, {QStringLiteral("VerName"), QStringLiteral("Treuhand Limmat AG")}};
  // This changes global state that the plain code reads as well. The function runs once for each
  // benchmark, so the field after it is added only if it is not there yet.
  core::runState().gDefaultPlace = QStringLiteral("Glattbrugg");
  // The place with the date asks the master data's civil status.
  if (!core::gFelder().Contains(QStringLiteral("ZivilstandID")))
    core::gFelder().Add(QStringLiteral("ZivilstandID"), core::Currency::fromInt(8));
  std::vector<Filled> filled;
  for (const Form& form : forms()) {
    Filled f{core::ValueStore().pages, {}};
    for (int page = 0; page < core::kPageRows; ++page) {
      // Neighbouring cells get different values: VN(C, 10) is 1000 + 370 + 10 = 1380. The fill
      // ends at 70, so on the DA-2 form it covers the first 14 rows in full.
      for (int i = 0; i <= 70; ++i) f.arrays.VN(page, i) = QString::number(1000 + 37 * i + 5 * page);
      // Turns on the switches that the plain functions above test, so their override branches run.
      for (int i = 0; i <= 60; ++i) f.arrays.VD(page, i) = QStringLiteral("1");
    }
    // Serves both row layouts at once, dates at 6r + 2 and rates at 4r + 2. Where the two meet,
    // the rate is written last: cells 2 and 14 hold 3.5, cell 8 holds 1.3. All 24 rates therefore
    // end as 3.5.
    for (int r = 0; r < 24; ++r) {
      f.arrays.VA(B, 6 * r + 2) = QStringLiteral("1.3");
      f.arrays.VA(B, 4 * r + 2) = QStringLiteral("3.5");
    }
    f.in.item = [](const QString& group, int page, int n) {
      // Builds the key used in records, so group SAA with page 2 and item 2 looks up "SAA C 2".
      return records.value(group + QLatin1Char(' ') + QLatin1Char(char('A' + page)) + QLatin1Char(' ') + QString::number(n));
    };
    f.in.master = [](const QString& column) { return master.value(column); };
    f.in.address = [](int line) { return QStringLiteral("Zeile %1").arg(line); };
    f.in.municipality = QStringLiteral("Opfikon");
    f.in.year = 2015;
    f.in.group = QLatin1String(form.group);
    f.in.formCode = QLatin1String(form.code);
    f.in.mainForm = &mainReturn();
    f.in.kapital = true;
    filled.push_back(std::move(f));
  }
  return filled;
}

// filledForms returns its entries in the order of forms(), so equal positions belong together.
// Each benchmark gets freshly filled arrays and does not start from the other's results.
void Pair_ZhSheetRoutines_Ours(benchmark::State& state) { bench::sheetRoutinesOurs(state, filledForms(), forms()); }
BENCHMARK(Pair_ZhSheetRoutines_Ours);

void Pair_ZhSheetRoutines_Baseline(benchmark::State& state) { bench::sheetRoutinesBaseline(state, filledForms(), forms()); }
BENCHMARK(Pair_ZhSheetRoutines_Baseline);

}  // namespace
