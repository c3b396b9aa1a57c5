/*
 * Calculates the hidden-equity annex in one pass over its four pages, with amounts and rates kept
 * as text fields. Page A is filled from other records and reduced to the debt its asset rows
 * admit, page B splits the debt into tiers and prices them, page C prices the hidden equity, and
 * page D sets the resulting interest amounts against each other. Each step reads fields that
 * earlier ones stored. A field guarded by a flag takes its proposal while the flag is "1";
 * otherwise its present content stays and feeds the later steps.
 */
#include "canton/ge/GeHiddenEquity.h"

#include "canton/ge/GeCalcHelpers.h"
#include "canton/ge/GeCantonLayer.h"
#include "canton/ge/GeFormFields.h"
#include "core/DayCounts.h"
#include "core/DecimalText.h"
#include "core/NumericValue.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"
#include "core/ValueStore.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace canton::ge {
namespace {

using core::Currency;

// Row numbers of the pages in the value arrays. headers() loops from kA to kD, so they must stay
// consecutive; kC also picks the row of the main return's page C.
constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

// The default rate (percent) of each asset row.
constexpr std::array<int, 17> kDefaultRates{100, 85, 85, 85, 85, 85, 70, 90, 80, 60, 50, 70, 70, 80, 50, 0, 70};
// Interest rates of the program year (the earlier calendar year has the same values): the
// rates of the four debt tiers and of the remainder, and the rate on hidden equity.
constexpr double kRate0 = 1.5;
constexpr double kRate1 = 2.25;
constexpr double kRate2 = 2;
constexpr double kRate3 = 2.75;
constexpr double kRate4 = 3.75;
constexpr double kRate6 = 1.5;
// Margins over the rate the company pays on its debt.
constexpr double kMargin7 = 0.5;
constexpr double kMargin8 = 0.25;
// Page C splits c(5) here: 12000000 gives 10000000 in c(6) and 2000000 in c(7), each with its own
// rate.
constexpr std::int64_t kFirstTier = 10000000;

double value(const QString& text) { return text.isEmpty() ? 0 : core::numericValue(text); }
// A result with its decimals, "" for 0.
QString kept(double number) { return number == 0 ? QString() : core::decimalText(number); }
// Rounding comes before the zero test, so a number that AufRunden turns into 0 gives a blank too.
QString rounded(double number) { return kept(core::AufRunden(number)); }
QString percentOf(const QString& amount, const QString& rate) { return core::FN_Prozent_Von(amount, rate, 9, 0); }
QString percentOf(const QString& amount, double rate) { return percentOf(amount, core::decimalText(rate)); }
QString threeDecimals(double rate) {
  std::int16_t places = 1;
  return core::Fn_Fmt(core::decimalText(rate), places, 3);
}
// Zero as text for the string arithmetic: FNDiff(kNull, x) changes the sign of x, and Fn_Max or
// Fn_Min against it cuts off one side of zero.
const QString kNull = QStringLiteral("0");

// One calculation run. It keeps references to the main form and the inputs, so both must outlive
// it.
class HiddenEquity {
 public:
  HiddenEquity(core::ValueArrays& pages, const core::ValueArrays& mainForm, const GeCalcInputs& in)
      : f_(pages, QStringLiteral("HJAHJ")), gh_(mainForm), in_(in) {}

  // The order is binding: rates() fills N143 to N159 before admittedDebt() multiplies by them,
  // debtBlock() needs the column totals in R, and factors() must run before wr() or interest() is
  // used.
  void run() {
    headers();
    takeOvers();
    assetAverages();
    rates();
    admittedDebt();
    debtBlock();
    factors();
    pageB();
    pageC();
    pageD();
  }

 private:
  QString& a(char kind, int index) { return f_.at(kA, kind, index); }
  QString& b(char kind, int index) { return f_.at(kB, kind, index); }
  QString item(const char* group, int n) const { return in_.item(QLatin1String(group), 0, n); }
  QString sum(int page, int from, int to, int step = 1) {
    return core::FN_Obj_Add(f_.arrays().VN.row(page), from, to, step, false);
  }
  QString sumOf(const QStringList& values) { return KalkSumme(false, values); }
  // Weighs a yearly rate by the parts of the business year in each calendar year. Both parts use
  // the same rate, so 2.25 with f0_ 0.25 and f1_ 0.75 gives 0.5625 + 1.6875 = 2.25.
  double wr(double rate) const { return f1_ * rate + f0_ * rate; }

  void headers() {
    for (int page = kA; page <= kD; ++page) {
      f_.at(page, 'A', 0) = in_.master(QStringLiteral("NameSt"));
      f_.at(page, 'A', 1) = in_.master(QStringLiteral("RegisterNr"));
    }
  }

  // A proposal taken into a field while its flag is "1", with the deviation store (-1: none).
  void take(int field, const QString& proposal, int flag, int store) {
    // With the flag off the field keeps its content, and the comparison below then records how it
    // stands to the proposal. It has to follow the assignment.
    if (a('D', flag) == QLatin1String("1")) a('N', field) = proposal;
    if (store >= 0) a('D', store) = LeerWennGleich(a('N', field), proposal);
  }

  void takeOvers() {
    a('N', 1) = item("WJV", 1);
    a('N', 8) = item("SML", 1);
    a('N', 15) = item("WJV", 2);
    a('N', 22) = item("WJV", 3);
    a('N', 29) = item("WJV", 4);
    take(36, item("SML", 2), 29, 96);
    take(43, item("WJV", 5), 30, 97);
    take(120, item("WJV", 6), 31, 98);
    // N49 and N50 are what is left of a total: N119 of 1000 less 200, 100 and 50 gives 650. N120
    // must already be taken over, as it is the total for N50.
    if (a('D', 39) == QLatin1String("1")) {
      a('N', 49) = core::FNDiff(a('N', 119), core::FnAdd({a('N', 56), a('N', 63), a('N', 70)}));
      a('N', 50) = core::FNDiff(a('N', 120), core::FnAdd({a('N', 57), a('N', 64), a('N', 71)}));
    }
    QStringList sheets;
    for (int sheet = 0; sheet <= 4; ++sheet) sheets << in_.item(QStringLiteral("H0%1").arg(sheet), 0, 1);
    take(122, core::FnAdd(sheets), 32, 99);
    if (a('D', 40) == QLatin1String("1")) {
      a('N', 77) = core::FNDiff(a('N', 121), core::FnAdd({a('N', 84), a('N', 91)}));
      a('N', 78) = core::FNDiff(a('N', 122), core::FnAdd({a('N', 85), a('N', 92)}));
    }
    take(99, item("AAL", 1), 33, -1);
    take(106, item("AAL", 2), 34, 101);
    take(113, item("AAL", 3), 35, 102);
    a('N', 124) = core::FnAdd({item("SJV", 1), gh_.VN(kC, 2), gh_.VN(kC, 3)});
    a('N', 128) = item("SJV", 2);
    a('N', 132) = core::FnAdd({item("SJV", 3), gh_.VN(kC, 7), gh_.VN(kC, 8)});
  }

  void assetAverages() {
    // Each of the 17 asset rows takes seven fields from 7 * i: two balances, the average in use,
    // three admitted amounts and the computed average. Balances of 200 and 400 give 300 at offset
    // 6, copied to offset 2 while the flag is on.
    for (int i = 0; i <= 16; ++i) {
      a('N', 7 * i + 6) = percentOf(sum(kA, 7 * i, 7 * i + 1), 50);
      if (a('D', i + 1) == QLatin1String("1")) a('N', 7 * i + 2) = a('N', 7 * i + 6);
      a('D', i + 75) = LeerWennGleich(a('N', 7 * i + 2), a('N', 7 * i + 6));
    }
  }

  void rates() {
    for (int i = 0; i <= 16; ++i) {
      const QString standard = QString::number(kDefaultRates[static_cast<std::size_t>(i)]);
      // D41 to D57 hold the standard rate just long enough to serve as proposal; the last line of
      // the loop replaces it with the deviation.
      a('D', i + 41) = standard;
      if (a('D', i + 58) == QLatin1String("1")) a('N', i + 143) = a('D', i + 41);
      a('D', i + 41) = LeerWennGleich(a('N', i + 143), standard);
    }
  }

  void admittedDebt() {
    // Offsets 3 to 5 are offsets 0 to 2 times the row's rate, so 400 at 85 percent admits 340.
    for (int i = 0; i <= 16; ++i)
      for (int c = 0; c <= 2; ++c) a('N', 7 * i + c + 3) = percentOf(a('N', 7 * i + c), a('N', i + 143));
    for (int c = 0; c <= 6; ++c) a('R', c) = sum(kA, c, c + 7 * 16, 7);
  }

  void debtBlock() {
    // A positive total of the main return's fields counts as 0; a negative one is kept and lowers
    // the totals below.
    a('N', 140) = core::Fn_Min(kNull, core::FnGHAdd(gh_.VN.row(kC), 13, 27, 2, false));
    // Admitted debt enters with a minus sign, so that adding it in the last loop subtracts it.
    a('N', 135) = core::FNDiff(kNull, a('R', 3));
    a('N', 136) = core::FNDiff(kNull, a('R', 4));
    a('N', 138) = core::FNDiff(kNull, a('R', 5));
    constexpr std::array<int, 5> kStores{92, 93, 94, -1, 95};
    for (int j = 0; j <= 4; ++j) {
      const int first = 4 * j + 123;
      a('N', first + 2) = percentOf(sum(kA, first, first + 1), 50);
      // Row 3 starts at N135 and needs just its average in N137. Going on would touch N138, which
      // was set above from R5.
      if (j == 3) continue;
      if (a('D', j + 18) == QLatin1String("1")) a('N', first + 3) = a('N', first + 2);
      a('D', kStores[static_cast<std::size_t>(j)]) = LeerWennGleich(a('N', first + 3), a('N', first + 2));
    }
    for (int k = 0; k <= 3; ++k) {
      a('R', k + 7) = sum(kA, 123 + k, 131 + k, 4);
      // What exceeds the admitted debt, held between 0 and the amount in N123 + k: 900 in the R
      // field with -700 admitted and nothing in N139 leaves 200. R14, the column of averages, goes
      // on to pages B and C.
      const QString total = core::FnAdd({a('R', k + 7), a('N', 135 + k), a('N', 139 + k)});
      a('R', k + 11) = core::Fn_Max(kNull, core::Fn_Min(a('N', 123 + k), total));
    }
  }

  void factors() {
    const QString begin = in_.master(QStringLiteral("BeginnGJahr"));
    const QString end = in_.master(QStringLiteral("EndeGJahr"));
    const Currency year = Currency::fromInt(360);
    const QString beginYear = begin.right(4);
    int later = 0;
    int earlier = 0;
    // A start in the year before in_.year counts wholly as later; a start one year earlier is
    // split at 31 December. With any other start both counts stay 0 and a full year of 360 days is
    // assumed.
    if (beginYear == QString::number(in_.year - 1)) {
      later = core::FnAnzahlTage(begin, end, year);
    } else if (beginYear == QString::number(in_.year - 2)) {
      earlier = core::FnAnzahlTage(begin, QStringLiteral("31.12.") + QString::number(in_.year - 2), year);
      later = core::FnAnzahlTage(QStringLiteral("01.01.") + QString::number(in_.year - 1), end, year);
    }
    days_ = later + earlier == 0 ? 360 : later + earlier;
    f0_ = double(earlier) / days_;
    f1_ = double(later) / days_;
    // Length of the business year against 360 days: 540 days give 1.5, which raises the interest
    // and is divided out again for the yearly rate in c(42).
    f2_ = days_ / 360.0;
    // No day in either year: the whole rate of the later year.
    if (later == 0 && earlier == 0) f1_ = 1;
  }

  // A rate field with its proposal and deviation store on page B.
  void rate(int field, const QString& proposal, int flag, int store) {
    if (b('D', flag) == QLatin1String("1")) b('N', field) = proposal;
    b('D', store) = LeerWennGleich(b('N', field), proposal);
  }
  bool bFlag(int flag) { return b('D', flag) == QLatin1String("1"); }
  // The yearly rate is scaled to the business year first: 100000 at 2.25 with f2_ 0.5 is 1.125
  // percent, or 1125.
  QString interest(int rateField, int amountField) { return percentOf(b('N', amountField), f2_ * value(b('N', rateField))); }
  static QString notBelowZero(const QString& amount) { return core::Fn_Max(kNull, amount); }

  // On pages B to D a guarded field n has flag n + 1. Fields are reread after their guarded
  // assignment, so that a typed value carries on into the tiers.
  void pageB() {
    if (bFlag(21)) b('N', 20) = item("SJV", 4);
    if (bFlag(31)) b('N', 30) = item("SJV", 5);
    // Belongs to page C, whose sum in c(3) includes it; pageC() does not set it itself.
    f_.at(kC, 'N', 1) = item("SJV", 6);
    const QString a0 = a('N', 126);
    const QString a2 = a('N', 134);
    const QString d01 = sumOf({a('N', 126), a('N', 130)});
    if (bFlag(1)) b('N', 0) = a2;
    const QString b0 = b('N', 0);
    if (bFlag(2)) b('N', 1) = a('N', 93);
    if (bFlag(3)) b('N', 2) = rounded(2 * value(b('N', 1)) / 3);
    // First tier, up to two thirds of N1 less b0: with N1 900, b0 100 and debt d01 of 800 it is
    // 600 - 100 = 500.
    if (bFlag(4)) b('N', 3) = notBelowZero(core::Fn_Min(d01, core::FNDiff(b('N', 2), b0)));
    rate(15, threeDecimals(wr(kRate0)), 16, 44);
    if (bFlag(22)) b('N', 21) = interest(15, 3);
    // N5 is the first two tiers together, up to 80 percent: 720 - 100 = 620 in the same example.
    // N4 below is the difference, 120, and so has to wait for N5.
    if (bFlag(6)) b('N', 5) = notBelowZero(core::Fn_Min(d01, core::FNDiff(rounded(0.8 * value(b('N', 1))), b0)));
    const QString b5 = b('N', 5);
    if (bFlag(5)) b('N', 4) = notBelowZero(core::FNDiff(b5, b('N', 3)));
    rate(16, threeDecimals(wr(kRate1)), 17, 45);
    if (bFlag(23)) b('N', 22) = interest(16, 4);
    if (bFlag(24)) b('N', 23) = sumOf({b('N', 21), b('N', 22)});
    if (bFlag(7)) b('N', 6) = core::FnAdd({a('N', 79), a('N', 86)});
    if (bFlag(8)) b('N', 7) = rounded(2 * value(b('N', 6)) / 3);
    const QString d01LessB5 = core::FNDiff(d01, b5);
    // The third and fourth tiers repeat the pattern on N6 with the debt still left. For N6 1200
    // the limits 800 and 840, less b0 and b5 (720), give 80 here, 120 in N10 and 40 in N9.
    if (bFlag(9)) b('N', 8) = notBelowZero(core::Fn_Min(d01LessB5, core::FNDiff(b('N', 7), core::FnAdd({b0, b5}))));
    rate(17, kept(wr(kRate2)), 18, 46);
    if (bFlag(25)) b('N', 24) = interest(17, 8);
    if (bFlag(11))
      b('N', 10) = notBelowZero(core::Fn_Min(d01LessB5, core::FNDiff(rounded(0.7 * value(b('N', 6))), core::FnAdd({b0, b5}))));
    const QString b10 = b('N', 10);
    if (bFlag(10)) b('N', 9) = notBelowZero(core::FNDiff(b10, b('N', 8)));
    rate(18, kept(wr(kRate3)), 19, 47);
    if (bFlag(26)) b('N', 25) = interest(18, 9);
    if (bFlag(27)) b('N', 26) = sumOf({b('N', 24), b('N', 25)});
    if (bFlag(12)) b('N', 11) = core::FnAdd({d01, b0});
    if (bFlag(13)) b('N', 12) = core::FNDiff(kNull, b0);
    if (bFlag(14)) b('N', 13) = core::FNDiff(kNull, core::FnAdd({b5, b10}));
    // N12 and N13 are negative, so this leaves the debt no tier has taken: 900 - 100 - 740 = 60.
    if (bFlag(15)) b('N', 14) = core::FnAdd({b('N', 11), sumOf({b('N', 12), b('N', 13)})});
    rate(19, threeDecimals(wr(kRate4)), 20, 48);
    if (bFlag(28)) b('N', 27) = interest(19, 14);
    if (bFlag(29)) b('N', 28) = core::FnAdd({b('N', 23), b('N', 26), b('N', 27)});
    const double debt = value(d01);
    // The share of the interest that falls on a0: 900 on a debt of 800 with a0 200 gives 225.
    // Without debt the field is blank and no division takes place.
    if (bFlag(30)) b('N', 29) = debt > 0 ? kept(value(b('N', 28)) * value(a0) / debt) : QString();
    const double proposed = value(b('N', 29));
    // The part of a0 that the interest in N30 covers at the proposed rate, at most a0 itself: 150
    // against a proposal of 225 covers two thirds of it.
    if (bFlag(32))
      b('N', 31) = proposed > 0 ? kept(std::min(value(a0), value(b('N', 30)) * value(a0) / proposed)) : QString();
    b('N', 33) = core::FNDiff(a0, b('N', 31));
    b('N', 34) = notBelowZero(core::FNDiff(a('R', 14), b('N', 33)));
    const double admitted = value(b('N', 31));
    b('N', 35) = admitted > 0 ? kept(value(b('N', 34)) * value(b('N', 30)) / admitted) : QString();
  }

  QString& c(int index) { return f_.at(kC, 'N', index); }

  void pageC() {
    c(0) = notBelowZero(core::FNDiff(b('N', 30), b('N', 35)));
    c(2) = b('N', 20);
    c(3) = sum(kC, 0, 2);
    c(38) = core::FNDiff(a('N', 126), a('R', 14));
    c(39) = a('N', 130);
    c(40) = a('N', 134);
    c(41) = sum(kC, 38, 40);
    const double capital = value(c(41));
    c(42) = capital > 0 ? kept(100 * value(c(3)) / capital / f2_) : QString();
    c(4) = a('N', 16);
    c(5) = core::Fn_Min(c(41), c(4));
    const double hiddenRate = wr(kRate6);
    c(25) = kept(hiddenRate);
    c(26) = kept(hiddenRate);
    const double paid = value(c(42));
    // The margin counts from the rate paid, with the hidden-equity rate as floor: 2 paid gives
    // 2.5, but 0.8 gives 1.3 and so 1.5.
    if (f_.at(kC, 'D', 32) == QLatin1String("1")) c(31) = kept(std::max(paid + kMargin7, value(c(25))));
    if (f_.at(kC, 'D', 33) == QLatin1String("1")) c(32) = kept(std::max(paid + kMargin8, value(c(26))));
    if (f_.at(kC, 'D', 34) == QLatin1String("1")) c(33) = kept(hiddenRate);
    const QString tier = QString::number(kFirstTier);
    c(6) = core::Fn_Min(tier, c(5));
    c(7) = notBelowZero(core::FNDiff(c(5), tier));
    c(9) = core::FNDiff(c(4), c(5));
    const double share = days_ / 360.0;
    c(15) = percentOf(c(6), share * value(c(31)));
    c(16) = percentOf(c(7), share * value(c(32)));
    c(17) = percentOf(c(9), share * value(c(33)));
    c(22) = sum(kC, 15, 17);
    // Entered as a negative amount, so that c(24) is the interest beyond it and not below 0.
    c(23) = core::FNDiff(kNull, item("WJV", 8));
    c(24) = notBelowZero(core::FnAdd({c(22), c(23)}));
  }

  QString& d(int index) { return f_.at(kD, 'N', index); }
  bool dFlag(int flag) { return f_.at(kD, 'D', flag) == QLatin1String("1"); }

  void pageD() {
    const double capital = value(c(41));
    const double ownDebt = value(c(38));
    // Set first despite its high index, because d(2) and d(6) both divide it by ownDebt to get
    // their share.
    d(16) = capital > 0 ? kept(value(c(5)) * ownDebt / capital) : QString();
    d(0) = b('N', 30);
    d(1) = core::FNDiff(kNull, b('N', 35));
    if (dFlag(3)) d(2) = ownDebt > 0 ? core::FNDiff(kNull, core::decimalText(value(d(16)) * value(c(0)) / ownDebt)) : QString();
    d(3) = kept(value(d(0)) + value(d(1)) + value(d(2)));
    if (dFlag(5)) d(4) = rounded(value(b('N', 29)));
    const double admitted = value(b('N', 31));
    if (dFlag(6)) d(5) = admitted > 0 ? kept(-core::AufRunden(value(b('N', 34)) * value(d(4)) / admitted)) : QString();
    d(6) = ownDebt > 0 ? kept(-core::AufRunden((value(d(4)) + value(d(5))) * value(d(16)) / ownDebt)) : QString();
    if (dFlag(8)) d(7) = kept(value(d(4)) + value(d(5)) + value(d(6)));
    if (dFlag(9)) d(8) = notBelowZero(core::FNDiff(d(3), d(7)));
    d(9) = a('R', 12);
    d(10) = c(24);
    d(11) = b('N', 35);
    d(12) = d(8);
    if (dFlag(14)) d(13) = core::FnAdd({d(11), d(12)});
    // d(14) is not written by this class, so the form's own entry competes with the calculated
    // d(13).
    if (dFlag(16)) d(15) = kept(core::FnMax(d(13), d(14)));
  }

  FormFields f_;
  const core::ValueArrays& gh_;
  const GeCalcInputs& in_;
  int days_ = 360;
  double f0_ = 0;
  double f1_ = 1;
  double f2_ = 1;
};

}  // namespace

void KalkHJOn(core::ValueArrays& pages, const core::ValueArrays& mainForm, const GeCalcInputs& in) {
  FormFields(pages, QStringLiteral("HJAHJ")).checkAmounts();
  // An exception during the run leaves the caller's arrays as checkAmounts() left them, without
  // half-calculated pages.
  core::ValueArrays work = pages;
  HiddenEquity(work, mainForm, in).run();
  pages = std::move(work);
}

}  // namespace canton::ge

namespace canton::ge {

void GeCantonLayer::KalkHJ() {
  core::ValueStore& store = core::valueStore();
  KalkHJOn(store.pages, store.mainForm, currentCalcInputs());
}

}  // namespace canton::ge
