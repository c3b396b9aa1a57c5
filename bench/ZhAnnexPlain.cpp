/*
 * Fills the value arrays of one Zurich annex form per function, in place: VA takes text, VN
 * entries and VR results. Header fields come from the master data, address and main form in the
 * inputs; figures are computed from the entries. Many steps read what an earlier line stored, so
 * their order matters. A VD item of "1" turns a step on; when it is off, the step's targets keep
 * what they held.
 */
#include "bench/ZhAnnexPlain.h"

#include "canton/common/Percentage.h"
#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"

namespace bench_zh {
namespace {

using core::Currency;
using core::ValueArrays;

constexpr int A = 0;
constexpr int B = 1;
constexpr int C = 2;

Currency amount(const QString& text) { return canton::amountIn(text); }
QString rsum(const core::ValueArray& kind, int page, int from, int to, int step = 1) {
  return core::FN_Obj_Add(kind.row(page), from, to, step, false);
}
QString sub(const QString& x, const QString& y) { return core::FNDiff(x, y); }
QString cut(Currency c) { return core::Trm(c); }
bool on(const ValueArrays& f, int page, int i) { return f.VD(page, i) == QLatin1String("1"); }
bool blank(const QString& text) { return text.trimmed().isEmpty(); }
void place(ValueArrays& f, int page, int i) {
  if (blank(f.VA(page, i))) f.VA(page, i) = core::runState().gDefaultPlace;
}
QString postal(const canton::SheetInputs& in) {
  return in.master(QStringLiteral("PLZ")) + QLatin1Char(' ') + in.master(QStringLiteral("Ort"));
}
// Fills in the year before the input year, 2014 for 2015, where the field is empty. A text of
// blanks counts as an entry here, while place() replaces it.
void year(ValueArrays& f, const canton::SheetInputs& in, int page, int i) {
  if (f.VA(page, i).isEmpty()) f.VA(page, i) = QString::number(in.year - 1);
}
void address(ValueArrays& f, const canton::SheetInputs& in, int first) {
  const int from = blank(in.address(4)) ? 0 : 1;
  for (int line = 0; line < 4; ++line) f.VA(A, first + line) = in.address(from + line);
}
// The switch is item 1 of the page being filled, and all three targets are on that page; C is the
// source page in the main form. mainForm must be set when the switch is on.
void businessYear(ValueArrays& f, const canton::SheetInputs& in, int page, int begin, int end, int endOnC) {
  if (!on(f, page, 1)) return;
  f.VA(page, begin) = in.mainForm->VA(A, 27);
  f.VA(page, end) = in.mainForm->VA(A, 28);
  f.VA(page, endOnC) = in.mainForm->VA(C, 3);
}

}  // namespace

// Six rows lie five VN items apart, with a second block from item 32: row 2 starts at items 10 and
// 42 and writes VR 4 and 5. Group BEA is the first sheet and the one that gets the totals across
// sheets.
void plainParticipations(ValueArrays& f, const canton::SheetInputs& in, const QString& mainResult) {
  place(f, A, 29);
  f.VA(A, 24) = in.master(QStringLiteral("NameSt"));
  f.VA(A, 25) = in.master(QStringLiteral("Strasse"));
  f.VA(A, 26) = postal(in);
  year(f, in, A, 27);
  const bool first = in.group == QLatin1String("BEA");
  // Further sheets take both items from the first sheet's record, before total is read from item
  // 30 below.
  if (!first) {
    f.VN(A, 30) = in.item(QStringLiteral("BEA"), A, 2);
    f.VN(A, 31) = in.item(QStringLiteral("BEA"), A, 3);
  }
  const Currency total = amount(f.VN(A, 30));
  for (int r = 0; r < 6; ++r) {
    if (amount(f.VN(A, 5 * r)) > Currency())
      f.VN(A, 5 * r + 2) = canton::Percentage(amount(f.VN(A, 5 * r + 1)), amount(f.VN(A, 5 * r)), u"0.00");
    if (total > Currency()) f.VA(A, 4 * r + 3) = canton::Percentage(amount(f.VN(A, 5 * r + 4)), total, u"0.00");
    if (on(f, A, 2)) f.VN(A, 5 * r + 34) = core::FN_Diff(f.VN(A, 5 * r + 32), f.VN(A, 5 * r + 33));
    if (on(f, A, 3)) f.VN(A, 5 * r + 35) = cut(core::AufRunden(amount(f.VN(A, 5 * r + 34)) * Currency::fromRaw(500)));
    if (on(f, A, 4))
      f.VN(A, 5 * r + 36) = total > Currency()
                                ? cut(core::RatioRounded(amount(f.VN(A, 31)), amount(f.VN(A, 5 * r + 4)), total, 0))
                                : QString();
    // The net amount lands in one of two columns and the other is emptied: gross 1000 with
    // deductions 1200 leaves VR 2r empty and puts 200 in VR 2r+1. Equal amounts go to the first
    // column.
    const Currency gross = amount(f.VN(A, 5 * r + 34));
    const Currency deductions = amount(f.VN(A, 5 * r + 35)) + amount(f.VN(A, 5 * r + 36));
    f.VR(A, 2 * r) = gross >= deductions ? cut(gross - deductions) : QString();
    f.VR(A, 2 * r + 1) = gross >= deductions ? QString() : cut(deductions - gross);
  }
  f.VR(A, 12) = rsum(f.VR, A, 0, 10, 2);
  f.VR(A, 13) = rsum(f.VR, A, 1, 11, 2);
  if (!first) {
    for (int i = 62; i <= 64; ++i) f.VN(A, i).clear();
    return;
  }
  QStringList incomes{f.VR(A, 12)};
  for (int sheet = 1; sheet <= 9; ++sheet) incomes << in.item(QStringLiteral("BE%1").arg(sheet), A, 4);
  f.VN(A, 62) = core::FnAdd(incomes);
  if (on(f, A, 1)) f.VN(A, 63) = mainResult;
  // With switch 1 off, the entered item 63 serves as the profit. A zero profit ends the routine
  // before it is used as divisor and leaves item 64 as it was.
  const Currency profit = amount(f.VN(A, 63));
  if (profit == Currency()) return;
  const Currency hundred = Currency::fromInt(100);
  // The share is capped: 100 of 400 gives 25 percent, while 500 of 400 would give 125 and is
  // written as 100.000.
  f.VN(A, 64) = core::RatioRounded(amount(f.VN(A, 62)), hundred, profit, 3) < hundred
                    ? canton::Percentage(amount(f.VN(A, 62)), profit, u"0.000")
                    : QStringLiteral("100.000");
}

void plainAcquisitionCosts(ValueArrays& f, const canton::SheetInputs& in) {
  place(f, A, 11);
  if (on(f, A, 0)) {
    f.VA(A, 0) = in.master(QStringLiteral("NameSt"));
    f.VA(A, 1) = in.master(QStringLiteral("Strasse"));
    f.VA(A, 2) = postal(in);
  }
  year(f, in, A, 3);
  // Rows lie five items apart, one item per column. Column 1 takes item 11, adds 16 to 51 and
  // subtracts 56 to 71 in steps of five, and stores 76; VR 1 is 76 less 81. With the switch off,
  // the entered 76 is used.
  for (int c = 0; c < 5; ++c) {
    if (on(f, A, 1))
      f.VN(A, 75 + c) =
          (amount(f.VN(A, 10 + c)) + amount(rsum(f.VN, A, 15 + c, 50 + c, 5)) - amount(rsum(f.VN, A, 55 + c, 70 + c, 5))).toString();
    f.VR(A, c) = (amount(f.VN(A, 75 + c)) - amount(f.VN(A, 80 + c))).toString();
  }
}

void plainDepreciation(ValueArrays& f, const canton::SheetInputs& in) {
  place(f, B, 33);
  for (const int page : {A, B}) {
    f.VA(page, 0) = in.master(QStringLiteral("NameSt"));
    f.VA(page, 2) = in.master(QStringLiteral("Strasse"));
    f.VA(page, 4) = postal(in);
  }
  year(f, in, A, 26);
  businessYear(f, in, A, 24, 25, 7);
  // Entries 100, 20, 30 and 9 in the first row give VR 0 = 120, VR 1 = 90, VR 3 = 81 and VR 2 =
  // 10, the 9 as a percentage of 90. A zero base leaves VR 2 empty.
  for (int r = 0; r < 8; ++r) {
    f.VR(A, 4 * r) = rsum(f.VN, A, 4 * r, 4 * r + 1);
    f.VR(A, 4 * r + 1) = sub(f.VR(A, 4 * r), f.VN(A, 4 * r + 2));
    f.VR(A, 4 * r + 3) = sub(f.VR(A, 4 * r + 1), f.VN(A, 4 * r + 3));
    const Currency base = amount(f.VR(A, 4 * r + 1));
    f.VR(A, 4 * r + 2) = base == Currency() ? QString() : canton::plain(amount(f.VN(A, 4 * r + 3)) * Currency::fromInt(100) / base);
  }
  year(f, in, B, 36);
  businessYear(f, in, B, 34, 35, 7);
  for (int r = 0; r < 4; ++r) f.VR(B, r) = sub(f.VN(B, 2 * r), f.VN(B, 2 * r + 1));
}

void plainIncomeStatement(ValueArrays& f, const canton::SheetInputs& in) {
  place(f, A, 5);
  f.VA(A, 0) = in.master(QStringLiteral("NameSt"));
  f.VA(A, 1) = in.master(QStringLiteral("Strasse"));
  f.VA(A, 2) = postal(in);
  year(f, in, A, 6);
  businessYear(f, in, A, 7, 8, 9);
  f.VR(A, 0) = sub(f.VN(A, 0), f.VN(A, 1));
  f.VR(A, 1) = core::FnAdd({f.VR(A, 0), f.VN(A, 2), f.VN(A, 3)});
  f.VR(A, 2) = core::FnAdd({f.VR(A, 1), f.VN(A, 4)});
  f.VR(A, 3) = sub(f.VR(A, 2), f.VN(A, 5));
  f.VR(A, 4) = sub(f.VR(A, 3), f.VN(A, 6));
  const bool margins = amount(f.VR(A, 2)) != Currency();
  f.VR(A, 5) = margins ? core::FN_Prozent(f.VR(A, 3), f.VR(A, 2), 9, 2) : QString();
  f.VR(A, 6) = margins ? core::FN_Prozent(f.VR(A, 4), f.VR(A, 2), 9, 2) : QString();
  f.VR(A, 7) = sub(f.VN(A, 7), f.VN(A, 8));
  f.VR(A, 8) = sub(f.VN(A, 9), f.VN(A, 10));
  // Each triple names the target, the VR part and the VN divisor: 200 and 150 in VN 7 and 8 give
  // VR 7 = 50 and VR 9 = 25.
  for (const auto& [target, part, whole] : {std::tuple{9, 7, 7}, std::tuple{10, 8, 9}}) {
    const Currency divisor = amount(f.VN(A, whole));
    f.VR(A, target) = divisor == Currency() ? QString() : cut(amount(f.VR(A, part)) * Currency::fromInt(100) / divisor);
  }
}

void plainHoldingRealEstate(ValueArrays& f, const canton::SheetInputs& in) {
  place(f, A, 11);
  address(f, in, 0);
  year(f, in, A, 4);
  businessYear(f, in, A, 5, 6, 7);
  // Entries come in pairs, even items forming one column and odd items the other. VR 4 to 9 work
  // across both columns, VR 0 and 1 down each one.
  f.VR(A, 4) = rsum(f.VN, A, 0, 1);
  for (int k = 0; k < 4; ++k) f.VR(A, 5 + k) = rsum(f.VN, A, 2 + 2 * k, 3 + 2 * k);
  f.VR(A, 9) = core::FN_Diff(f.VR(A, 4), rsum(f.VR, A, 5, 8));
  f.VR(A, 0) = core::FN_Diff(f.VN(A, 0), rsum(f.VN, A, 2, 8, 2));
  f.VR(A, 1) = core::FN_Diff(f.VN(A, 1), rsum(f.VN, A, 3, 9, 2));
  for (int k = 0; k < 3; ++k) f.VR(A, 10 + k) = rsum(f.VN, A, 10 + 2 * k, 11 + 2 * k);
  f.VR(A, 13) = rsum(f.VR, A, 10, 12);
  // These column sums are stored as entries first, because VR 2 and 3 subtract them below.
  f.VN(A, 16) = rsum(f.VN, A, 10, 14, 2);
  f.VN(A, 17) = rsum(f.VN, A, 11, 15, 2);
  f.VR(A, 14) = rsum(f.VN, A, 18, 19);
  f.VR(A, 15) = rsum(f.VN, A, 20, 21);
  f.VR(A, 2) = sub(f.VR(A, 0), core::FnAdd({f.VN(A, 16), f.VN(A, 18), f.VN(A, 20)}));
  f.VR(A, 3) = sub(f.VR(A, 1), core::FnAdd({f.VN(A, 17), f.VN(A, 19), f.VN(A, 21)}));
  f.VR(A, 16) = core::FnAdd({f.VR(A, 2), f.VR(A, 3)});
  if (on(f, A, 2)) {
    f.VN(A, 22) = f.VR(A, 16);
    f.VN(A, 23) = f.VR(A, 2);
  }
  if (!on(f, A, 3)) return;
  // Clearing first keeps an old result from staying when the divisor is blank. With 300 in item
  // 29, 50 in 30 and 100 in 24, item 27 becomes 150.
  f.VN(A, 27).clear();
  f.VN(A, 28).clear();
  if (!blank(f.VN(A, 24))) f.VN(A, 27) = cut(amount(f.VN(A, 29)) * amount(f.VN(A, 30)) / amount(f.VN(A, 24)));
  if (!blank(f.VN(A, 25))) f.VN(A, 28) = cut(amount(f.VN(A, 31)) * amount(f.VN(A, 32)) / amount(f.VN(A, 25)));
  f.VN(A, 26) = core::FnAdd({f.VN(A, 27), f.VN(A, 28)});
}

void plainRealEstateList(ValueArrays& f, const canton::SheetInputs& in) {
  place(f, A, 141);
  f.VA(A, 1) = in.master(QStringLiteral("NameSt"));
  f.VA(A, 2) = in.master(QStringLiteral("Strasse")) + QLatin1Char(' ') + postal(in);
  if (blank(f.VA(A, 0))) f.VA(A, 0) = QString::number(in.year - 1);
}

void plainReferenceYear(ValueArrays& f, const canton::SheetInputs& in) {
  place(f, B, 4);
  if (on(f, A, 0)) {
    f.VA(A, 0) = in.master(QStringLiteral("RegisterNr"));
    f.VA(A, 1) = in.municipality;
    f.VA(A, 3) = in.master(QStringLiteral("NameSt"));
  }
  if (on(f, A, 1)) {
    f.VA(A, 14) = in.mainForm->VA(A, 27);
    f.VA(A, 15) = in.mainForm->VA(A, 28);
  }
  f.VR(B, 0) = rsum(f.VN, B, 0, 3);
  f.VR(B, 1) = rsum(f.VN, B, 5, 7);
}

// Items 0 to 3, 5 and 6 are overwritten on every call; item 4 stays untouched.
void plainExtensionRequest(ValueArrays& f, const canton::SheetInputs& in) {
  address(f, in, 0);
  f.VA(A, 5) = in.master(QStringLiteral("RegisterNr"));
  f.VA(A, 6) = in.municipality;
}

void plainPowerOfAttorney(ValueArrays& f, const canton::SheetInputs& in) {
  place(f, A, 16);
  f.VA(A, 0) = in.master(QStringLiteral("NameSt"));
  f.VA(A, 1) = in.master(QStringLiteral("VornameSt"));
  f.VA(A, 2) = in.master(QStringLiteral("Strasse"));
  f.VA(A, 3) = postal(in);
  f.VA(A, 4) = in.master(QStringLiteral("TelPrivat"));
  f.VA(A, 6) = in.master(QStringLiteral("EmailSt"));
  f.VA(A, 7) = in.master(QStringLiteral("RegisterNr"));
  f.VA(A, 8) = QLatin1Char(' ') + in.municipality;
  if (!on(f, A, 1)) return;
  const QString firstName = in.master(QStringLiteral("VerVorname"));
  // The blank is added only together with a first name, so a company name gets no trailing one.
  f.VA(A, 9) = in.master(QStringLiteral("VerName")) + (blank(firstName) ? QString() : QLatin1Char(' ') + firstName);
  f.VA(A, 10) = in.master(QStringLiteral("VerAdresse")) + QLatin1Char(' ') + in.master(QStringLiteral("VerHausNr"));
  f.VA(A, 11) = in.master(QStringLiteral("VerPLZ")) + QLatin1Char(' ') + in.master(QStringLiteral("VerOrt"));
  f.VA(A, 12) = in.master(QStringLiteral("VerTel"));
  f.VA(A, 13) = in.master(QStringLiteral("VerFaxNr"));
  f.VA(A, 14) = in.master(QStringLiteral("VerEmail"));
}

void plainCertificate(ValueArrays& f, const canton::SheetInputs& in) {
  place(f, A, 14);
  if (on(f, A, 0)) {
    f.VA(A, 0) = in.municipality;
    f.VA(A, 1) = in.master(QStringLiteral("RegisterNr"));
  }
  f.VR(A, 0) = rsum(f.VN, A, 0, 5);
  // Uses the sum just stored: 1000 less 200 in item 6 writes 800 to item 7.
  if (on(f, A, 1)) f.VN(A, 7) = sub(f.VR(A, 0), f.VN(A, 6));
}

}  // namespace bench_zh
