// The depreciation sheets, the income-statement extract and the holding real-estate
// supplement: own arithmetic, nothing handed to the main return.
#include "canton/zh/ZhCantonLayer.h"
#include "canton/zh/ZhSheetForms.h"

#include "canton/common/SheetInputs.h"
#include "core/Blanks.h"
#include "core/Numbers.h"

namespace canton::zh {
namespace {

const core::Currency kHundred = core::Currency::fromInt(100);

// The main return's value, "" without a main return in memory.
QString mainText(const Sheet& s, int page, int index) {
  const core::ValueArrays* gh = s.in().mainForm;
  return gh != nullptr && gh->VA.contains(page, index) ? gh->VA(page, index) : QString();
}

// The business year's begin and end and page C's end of the business year, while the flag
// `flag` of the page is on.
void businessYear(Sheet& s, int page, int flag, int begin, int end, int endOnC) {
  if (!s.on(page, flag)) return;
  s.a(page, begin) = mainText(s, kA, 27);
  s.a(page, end) = mainText(s, kA, 28);
  s.a(page, endOnC) = mainText(s, kC, 3);
}

void nameAndPlace(Sheet& s, int page, int name, int street, int place) {
  s.a(page, name) = s.master("NameSt");
  s.a(page, street) = s.master("Strasse");
  s.a(page, place) = postalPlace(s);
}

// x · 100 / y cut to whole percent toward minus infinity; "" for a y of 0.
QString wholePercent(const QString& x, const QString& y) {
  if (!notZero(y)) return {};
  return whole(amountIn(x) * kHundred / amountIn(y));
}

// ⌊x · y / z⌋ where the divisor z is typed: a z of 0 is the division error.
QString proRata(const QString& x, const QString& y, const QString& z) {
  return whole(amountIn(x) * amountIn(y) / amountIn(z));
}

}  // namespace

void depreciation(Sheet& s) {
  fillPlace(s, 33, kB);
  nameAndPlace(s, kA, 0, 2, 4);
  fillYearLabel(s, kA, 26);
  businessYear(s, kA, 1, 24, 25, 7);
  for (int r = 0; r < 8; ++r) {
    s.r(kA, 4 * r) = s.sumN(kA, 4 * r, 4 * r + 1);
    s.r(kA, 4 * r + 1) = rdiff(s.r(kA, 4 * r), s.n(kA, 4 * r + 2));
    s.r(kA, 4 * r + 3) = rdiff(s.r(kA, 4 * r + 1), s.n(kA, 4 * r + 3));
    const core::Currency base = s.rnum(kA, 4 * r + 1);
    s.r(kA, 4 * r + 2) = base == core::Currency() ? QString() : plain(s.num(kA, 4 * r + 3) * kHundred / base);
  }
  nameAndPlace(s, kB, 0, 2, 4);
  fillYearLabel(s, kB, 36);
  businessYear(s, kB, 1, 34, 35, 7);
  for (int r = 0; r < 4; ++r) s.r(kB, r) = rdiff(s.n(kB, 2 * r), s.n(kB, 2 * r + 1));
}

void incomeStatement(Sheet& s) {
  fillPlace(s, 5, kA);
  nameAndPlace(s, kA, 0, 1, 2);
  fillYearLabel(s, kA, 6);
  businessYear(s, kA, 1, 7, 8, 9);
  s.r(kA, 0) = rdiff(s.n(kA, 0), s.n(kA, 1));
  s.r(kA, 1) = sum({s.r(kA, 0), s.n(kA, 2), s.n(kA, 3)});
  s.r(kA, 2) = sum({s.r(kA, 1), s.n(kA, 4)});
  s.r(kA, 3) = rdiff(s.r(kA, 2), s.n(kA, 5));
  s.r(kA, 4) = rdiff(s.r(kA, 3), s.n(kA, 6));
  if (notZero(s.r(kA, 2))) {
    s.r(kA, 5) = core::FN_Prozent(s.r(kA, 3), s.r(kA, 2), 9, 2);
    s.r(kA, 6) = core::FN_Prozent(s.r(kA, 4), s.r(kA, 2), 9, 2);
  } else {
    s.r(kA, 5).clear();
    s.r(kA, 6).clear();
  }
  s.r(kA, 7) = rdiff(s.n(kA, 7), s.n(kA, 8));
  s.r(kA, 8) = rdiff(s.n(kA, 9), s.n(kA, 10));
  s.r(kA, 9) = wholePercent(s.r(kA, 7), s.n(kA, 7));
  s.r(kA, 10) = wholePercent(s.r(kA, 8), s.n(kA, 9));
}

void holdingRealEstate(Sheet& s) {
  fillPlace(s, 11, kA);
  fillAddress(s, kA, 0);
  fillYearLabel(s, kA, 4);
  businessYear(s, kA, 1, 5, 6, 7);
  s.r(kA, 4) = s.sumN(kA, 0, 1);
  for (int k = 0; k < 4; ++k) s.r(kA, 5 + k) = s.sumN(kA, 2 + 2 * k, 3 + 2 * k);
  s.r(kA, 9) = diff(s.r(kA, 4), s.sumR(kA, 5, 8));
  s.r(kA, 0) = diff(s.n(kA, 0), s.sumN(kA, 2, 8, 2));
  s.r(kA, 1) = diff(s.n(kA, 1), s.sumN(kA, 3, 9, 2));
  for (int k = 0; k < 3; ++k) s.r(kA, 10 + k) = s.sumN(kA, 10 + 2 * k, 11 + 2 * k);
  s.r(kA, 13) = s.sumR(kA, 10, 12);
  s.n(kA, 16) = s.sumN(kA, 10, 14, 2);
  s.n(kA, 17) = s.sumN(kA, 11, 15, 2);
  s.r(kA, 14) = s.sumN(kA, 18, 19);
  s.r(kA, 15) = s.sumN(kA, 20, 21);
  s.r(kA, 2) = rdiff(s.r(kA, 0), sum({s.n(kA, 16), s.n(kA, 18), s.n(kA, 20)}));
  s.r(kA, 3) = rdiff(s.r(kA, 1), sum({s.n(kA, 17), s.n(kA, 19), s.n(kA, 21)}));
  s.r(kA, 16) = sum({s.r(kA, 2), s.r(kA, 3)});
  if (s.on(kA, 2)) {
    s.n(kA, 22) = s.r(kA, 16);
    s.n(kA, 23) = s.r(kA, 2);
  }
  if (!s.on(kA, 3)) return;
  s.n(kA, 27).clear();
  s.n(kA, 28).clear();
  if (!core::isBlank(s.n(kA, 24))) s.n(kA, 27) = proRata(s.n(kA, 29), s.n(kA, 30), s.n(kA, 24));
  if (!core::isBlank(s.n(kA, 25))) s.n(kA, 28) = proRata(s.n(kA, 31), s.n(kA, 32), s.n(kA, 25));
  s.n(kA, 26) = sum({s.n(kA, 27), s.n(kA, 28)});
}

void ZhCantonLayer::KalkFormAI() { runSheet("AI", depreciation); }
void ZhCantonLayer::KalkFormAE() { runSheet("AE", incomeStatement); }
void ZhCantonLayer::KalkFormEJ() { runSheet("EJ", holdingRealEstate); }

}  // namespace canton::zh
