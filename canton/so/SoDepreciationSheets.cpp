// Depreciation and revaluation (E0) and provisions and value adjustments (K1): tables of rows
// whose column c is the numeric field b + c of the row's base index b.
#include "canton/so/SoSheets.h"

#include "core/Blanks.h"
#include "core/Numbers.h"

#include <QVariant>

namespace canton::so {
namespace {

using core::Currency;

enum class Rate { Whole, RmNull, None };

// One depreciation row r of a page with base b = 11 r: its defaults, book values, rate and
// differences; R(3r) to R(3r + 2) are the row's computed fields, text 2r + 5 its rate.
void depreciationRow(SoSheet& s, int page, int r, Rate rate) {
  const int b = 11 * r;
  const auto col = [&](int c) -> QString& { return s.n(page, b + c); };
  const auto num = [&](int c) { return s.num(page, b + c); };
  for (const auto& [to, from] : {std::pair{3, 0}, {4, 1}, {5, 2}, {7, 6}})
    if (core::isBlank(col(to))) col(to) = col(from);
  s.r(page, 3 * r) = core::Trm(num(0) + num(1) - num(2));
  s.r(page, 3 * r + 1) = core::Trm(num(3) + num(4) - num(5));
  const Currency base = s.rnum(page, 3 * r + 1);
  if (rate != Rate::None) {
    QString& text = s.a(page, 2 * r + 5);
    if (base == Currency()) {
      text.clear();
    } else {
      const Currency percent = core::RatioRounded(num(7), Currency::fromInt(100), base, 0);
      text = rate == Rate::Whole ? core::Trm(percent) : core::RmNull(QVariant::fromValue(percent));
    }
  }
  col(8) = core::FN_Diff(col(6), col(7));
  if (r < 3 || page == kA) {
    col(9) = core::FN_Diff(s.r(page, 3 * r), col(6));
    col(10) = core::FN_Diff(s.r(page, 3 * r + 1), col(7));
  } else {
    col(9) = s.r(page, 3 * r);
    col(10) = s.r(page, 3 * r + 1);
  }
  s.r(page, 3 * r + 2) = core::FN_Diff(col(10), col(9));
}

void e0(SoSheet& s) {
  s.GJahrEintragen(0);
  s.FillPlaceDate(kB, 3);
  for (int r = 0; r <= 6; ++r) depreciationRow(s, kA, r, Rate::Whole);
  s.r(kA, 21) = s.sumN(kA, 6, 72, 11);
  s.r(kA, 22) = s.sumN(kA, 7, 73, 11);
  s.r(kA, 23) = s.sumN(kA, 8, 74, 11);
  s.r(kA, 24) = s.sumR(kA, 2, 20, 3);

  s.a(kB, 14) = s.master("UID");
  s.r(kB, 26) = s.r(kA, 21);
  s.r(kB, 27) = s.r(kA, 22);
  s.r(kB, 22) = s.r(kA, 23);
  s.r(kB, 23) = s.r(kA, 24);
  for (int r = 0; r <= 2; ++r) depreciationRow(s, kB, r, Rate::RmNull);
  for (int r = 3; r <= 5; ++r) depreciationRow(s, kB, r, Rate::None);

  s.r(kB, 24) = core::FnAdd({s.r(kB, 26), s.sumN(kB, 6, 28, 11)});
  s.r(kB, 25) = core::FnAdd({s.r(kB, 27), s.sumN(kB, 7, 29, 11)});
  s.r(kB, 18) = core::Trm(s.total(kB, {8, 19, 30}) + s.rnum(kB, 22));
  s.r(kB, 19) = core::Trm(s.rnum(kB, 2) + s.rnum(kB, 5) + s.rnum(kB, 8) + s.rnum(kB, 23));
  s.r(kB, 20) = s.sumN(kB, 41, 63, 11);
  s.r(kB, 21) = plain(s.rnum(kB, 11) + s.rnum(kB, 14) + s.rnum(kB, 17));
}

// Column 4 of each row of five is column 2 less column 3.
void provisionRows(SoSheet& s, int page, int rows) {
  for (int r = 0; r < rows; ++r) s.n(page, 5 * r + 4) = core::FN_Diff(s.n(page, 5 * r + 2), s.n(page, 5 * r + 3));
}

void k1(SoSheet& s) {
  s.GJahrEintragen(0);
  s.FillPlaceDate(kB, 35);
  s.a(kB, 32) = s.master("UID");
  s.n(kA, 108) = core::FNDiff(s.n(kA, 106), s.n(kA, 107));
  s.n(kA, 111) = core::FNDiff(s.n(kA, 109), s.n(kA, 110));

  provisionRows(s, kA, 20);
  // Rows 1 to 3 of page A have no amounts in their last three columns.
  for (int r = 1; r <= 3; ++r)
    for (int c = 2; c <= 4; ++c) s.n(kA, 5 * r + c).clear();
  for (int c = 0; c <= 2; ++c) s.r(kA, c) = s.sumN(kA, c, 95 + c, 5);
  s.r(kA, 3) = s.sumN(kA, 4, 99, 5);
  for (int i = 0; i <= 3; ++i) s.r(kB, i) = s.r(kA, i);

  provisionRows(s, kB, 8);
  for (int c = 0; c <= 2; ++c) s.r(kB, 4 + c) = core::FnAdd({s.r(kB, c), s.sumN(kB, c, 35 + c, 5)});
  s.r(kB, 7) = core::FnAdd({s.r(kB, 3), s.sumN(kB, 4, 39, 5)});
  for (const int first : {48, 51, 54}) s.n(kB, first + 2) = core::FN_Diff(s.n(kB, first), s.n(kB, first + 1));

  const auto rounded = [&](std::initializer_list<int> indexes) {
    QStringList values;
    for (const int i : indexes) values << s.n(kB, i);
    return core::FnAdd(values);
  };
  s.r(kB, 8) = rounded({40, 42, 44, 46});
  s.r(kB, 9) = rounded({41, 43, 45, 47});
  s.r(kB, 10) = rounded({48, 51, 54, 57});
  s.r(kB, 11) = rounded({50, 53, 56, 59});
}

}  // namespace

void KalkE0On(core::ValueArrays& sheet, const SoSheetInputs& in) { runOnCopy(sheet, in, e0); }
void KalkK1On(core::ValueArrays& sheet, const SoSheetInputs& in) { runOnCopy(sheet, in, k1); }

}  // namespace canton::so
