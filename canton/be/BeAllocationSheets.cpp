// Einlageblatt 12, the intercantonal allocation over five canton columns with the shares of
// profit and capital adding up to 100 % and the distribution of an amount by the capital shares,
// and Einlageblatt 15, one grid over its five sheets whose totals add the other sheets' records.
// A grid's column c is A.VN(c), A.VN(c + 5), …; its row r A.VN(5r) to A.VN(5r + 4).
#include "canton/be/BeSheetSteps.h"
#include "canton/be/BeSheets.h"

#include "core/Currency.h"

namespace canton::be {
namespace {

using core::Currency;

// Σ of column c over rows `from` to `to`.
QString column(Sheet& s, int c, int from, int to) { return s.sumN(kA, 5 * from + c, 5 * to + c, 5); }
// Σ of row r.
QString row(Sheet& s, int r) { return s.sumN(kA, 5 * r, 5 * r + 4); }

// The groups of the other sheets of the series, in ascending order.
QStringList otherSheets(const Sheet& s) {
  QStringList groups;
  const int own = sheetOf(s.in().group);
  for (int k = 0; k <= 4; ++k)
    if (k != own) groups << s.in().group.left(2) + QString::number(k);
  return groups;
}

// The value with item n of each other sheet added (each rounded).
QString withOthers(const Sheet& s, const QStringList& others, const QString& value, int n) {
  return sum({value, itemSum(s, others, n)});
}

// The percentages of the fields first, first + 1, … of the four columns 1 to 4 over the total,
// written at target + 1 … target + 4, and the remainder at target.
void shares(Sheet& s, int target, const std::function<QString(int)>& part, const QString& total) {
  QStringList parts;
  for (int c = 1; c <= 4; ++c) {
    s.r(kA, target + c) = percent(part(c), total);
    parts << s.r(kA, target + c);
  }
  s.r(kA, target) = remainder(parts, total);
}

void e2(Sheet& s, const QString& beiblatt) {
  sheetHeader(s, 14, 0);
  if (s.on(kA, 1)) {
    const QStringList others = otherSheets(s);
    s.a(kA, 9) = beiblatt;
    s.n(kA, 115) = itemSum(s, others, 3);
    for (int r = 0; r <= 21; ++r) s.n(kA, 5 * r + 4) = itemSum(s, others, r + 4);
  }
  if (s.in().group == QLatin1String("E20")) s.a(kA, 5) = QStringLiteral("BE");
  else if (s.on(kA, 2)) s.n(kA, 110) = s.item(QStringLiteral("E20"), kA, 26);

  s.r(kA, 71) = s.sumN(kA, 111, 115);
  for (int c = 0; c <= 4; ++c) s.r(kA, c) = sum({column(s, c, 0, 5), s.n(kA, 111 + c)});
  for (int r = 0; r <= 5; ++r) s.r(kA, 10 + r) = row(s, r);
  s.r(kA, 16) = sum({s.sumR(kA, 10, 15), s.r(kA, 71)});
  shares(s, 5, [&s](int c) { return s.r(kA, c); }, s.r(kA, 16));

  for (int c = 0; c <= 4; ++c) {
    s.r(kA, 17 + c) = column(s, c, 6, 10);
    s.r(kA, 32 + c) = row(s, 6 + c);
    s.r(kA, 22 + c) = sum({s.r(kA, c), s.r(kA, 17 + c)});
    if (s.on(kA, 3)) s.n(kA, 55 + c) = s.r(kA, 22 + c);
  }
  s.r(kA, 37) = s.sumR(kA, 32, 36);
  s.r(kA, 38) = sum({s.r(kA, 16), s.r(kA, 37)});
  shares(s, 27, [&s](int c) { return s.r(kA, 22 + c); }, s.r(kA, 38));

  for (int c = 0; c <= 4; ++c) {
    s.n(kA, 75 + c) = column(s, c, 11, 14);
    s.r(kA, 44 + c) = row(s, 11 + c);
  }
  shares(s, 39, [&s](int c) { return s.n(kA, 75 + c); }, s.r(kA, 48));
  s.r(kA, 54) = row(s, 16);
  shares(s, 49, [&s](int c) { return s.n(kA, 80 + c); }, s.r(kA, 54));

  for (int c = 0; c <= 4; ++c) s.r(kA, 60 + c) = roundedShare(s.r(kA, 27 + c), s.n(kA, 110));
  s.r(kA, 60) = diff(s.n(kA, 110), s.sumR(kA, 61, 64));
  for (int c = 0; c <= 4; ++c) {
    s.r(kA, 65 + c) = row(s, 17 + c);
    s.r(kA, 55 + c) = diff(diff(s.n(kA, 85 + c), s.r(kA, 60 + c)), column(s, c, 18, 21));
  }
  s.r(kA, 70) = s.sumR(kA, 55, 59);
}

void e5(Sheet& s) {
  sheetHeader(s, 14, 0);
  const QStringList others = otherSheets(s);
  const bool first = s.in().group == QLatin1String("E50");
  if (!first && s.on(kA, 2)) s.n(kA, 110) = s.item(QStringLiteral("E50"), kA, 25);

  for (int c = 0; c <= 4; ++c) s.r(kA, c) = sum({column(s, c, 0, 5), s.n(kA, 111 + c), s.n(kA, 116 + c)});
  for (int r = 0; r <= 5; ++r) s.r(kA, 10 + r) = row(s, r);
  s.r(kA, 72) = s.sumN(kA, 111, 115);
  s.r(kA, 71) = s.sumN(kA, 116, 120);
  s.r(kA, 10) = withOthers(s, others, s.r(kA, 10), 1);
  s.r(kA, 72) = withOthers(s, others, s.r(kA, 72), 2);
  s.r(kA, 71) = withOthers(s, others, s.r(kA, 71), 3);
  for (int r = 1; r <= 5; ++r) s.r(kA, 10 + r) = withOthers(s, others, s.r(kA, 10 + r), r + 3);
  s.r(kA, 16) = sum({s.sumR(kA, 10, 15), s.sumR(kA, 71, 72)});
  for (int c = 0; c <= 4; ++c) s.r(kA, 5 + c) = percent(s.r(kA, c), s.r(kA, 16));

  for (int c = 0; c <= 4; ++c) {
    s.r(kA, 32 + c) = withOthers(s, others, row(s, 6 + c), 9 + c);
    s.r(kA, 17 + c) = column(s, c, 6, 10);
    s.r(kA, 22 + c) = sum({s.r(kA, c), s.r(kA, 17 + c)});
    if (s.on(kA, 3)) s.n(kA, 55 + c) = s.r(kA, 22 + c);
  }
  s.r(kA, 37) = s.sumR(kA, 32, 36);
  s.r(kA, 38) = sum({s.r(kA, 16), s.r(kA, 37)});
  for (int c = 0; c <= 4; ++c) s.r(kA, 27 + c) = percent(s.r(kA, 22 + c), s.r(kA, 38));

  for (int c = 0; c <= 4; ++c) {
    s.n(kA, 75 + c) = column(s, c, 11, 14);
    s.r(kA, 44 + c) = row(s, 11 + c);
  }
  for (int r = 1; r <= 5; ++r) s.r(kA, 43 + r) = withOthers(s, others, s.r(kA, 43 + r), 13 + r);
  for (int c = 0; c <= 4; ++c) s.r(kA, 39 + c) = percent(s.n(kA, 75 + c), s.r(kA, 48));
  s.r(kA, 54) = withOthers(s, others, row(s, 16), 19);
  for (int c = 0; c <= 4; ++c) s.r(kA, 49 + c) = percent(s.n(kA, 80 + c), s.r(kA, 54));

  for (int c = 0; c <= 4; ++c) s.r(kA, 60 + c) = roundedShare(s.r(kA, 27 + c), s.n(kA, 110));
  if (first) s.r(kA, 60) = diff(s.n(kA, 110), sum({s.sumR(kA, 61, 64), itemSum(s, others, 30)}));
  for (int c = 0; c <= 4; ++c) {
    s.r(kA, 65 + c) = row(s, 17 + c);
    s.r(kA, 55 + c) = diff(diff(s.n(kA, 85 + c), s.r(kA, 60 + c)), column(s, c, 18, 21));
  }
  for (int r = 1; r <= 5; ++r) s.r(kA, 64 + r) = withOthers(s, others, s.r(kA, 64 + r), 19 + r);
  s.r(kA, 70) = rdiff(s.r(kA, 65), sum({s.sumR(kA, 66, 69), s.n(kA, 110)}));
}

}  // namespace

void KalkE2On(core::ValueArrays& pages, const SheetInputs& in, const QString& beiblatt) {
  runOnCopy(pages, in, [&beiblatt](Sheet& s) { e2(s, beiblatt); });
}

void KalkE5On(core::ValueArrays& pages, const SheetInputs& in) { runOnCopy(pages, in, e5); }

}  // namespace canton::be
