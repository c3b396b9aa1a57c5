// The Fribourg associations' return: page A's address and contact, page B's details collected
// into pages C and D, page C's two columns with the losses carried forward kept at or below
// zero, the Fribourg share of the allocation sheets and page D's two capital blocks.
#include "canton/fr/FrSheets.h"

#include "core/Numbers.h"

#include <QVariant>

namespace canton::fr {
namespace {

const QString kZero = QStringLiteral("0");
const char* const kAllocationSheets[] = {"IJA", "I01", "I02", "I03", "I04", "I05"};

// The running total of the values from..to, at or below zero after every value.
QString carriedForward(Sheet& s, int from, int to) {
  QString total;
  for (int i = from; i <= to; ++i) total = core::Fn_Min(kZero, core::FnAdd({s.n(kC, i), total}));
  return total;
}

// One column's result: income less the deduction of its row 18 and its expenses.
QString columnResult(Sheet& s, int first) {
  return core::FNDiff(s.sumN(kC, first, first + 7), core::FnAdd({s.n(kC, first + 18), s.sumN(kC, first + 8, first + 15)}));
}

}  // namespace

QString KalkFormVEOn(core::ValueArrays& pages, const SheetInputs& in) {
  QString place;
  runOnCopy(pages, in, [&place](Sheet& s) {
    place = s.a(kD, 7);
    s.a(kA, 0) = s.master("RegisterNr");
    for (int line = 0; line <= 4; ++line) s.a(kA, 1 + line) = s.in().address(line);
    if (s.on(kA, 1)) {
      if (!s.master("VerName").trimmed().isEmpty()) {
        const QString firstName = s.master("VerVorname");
        s.a(kA, 14) = s.master("VerName") + (firstName.isEmpty() ? QString() : QStringLiteral(", ") + firstName);
        s.a(kA, 15) = s.master("VerTel");
      } else {
        s.a(kA, 14) = s.master("Zustandig");
        s.a(kA, 15) = s.master("TelPrivat");
      }
    }
    if (s.on(kC, 36)) s.n(kC, 3) = s.sumN(kB, 2, 53, 3);
    if (s.on(kC, 37)) s.n(kC, 8) = s.sumN(kB, 55, 61, 2);
    if (s.on(kC, 38)) s.n(kC, 9) = s.sumN(kB, 63, 77, 2);
    for (int i = 0; i <= 33; ++i)
      if (s.on(kC, i)) s.n(kC, i + 34) = s.n(kC, i);
    s.r(kC, 2) = carriedForward(s, 19, 25);
    s.r(kC, 3) = carriedForward(s, 53, 59);
    // Row 18's link also fills both deductions, after the copy of the first column above.
    if (s.on(kC, 18)) s.n(kC, 18) = core::Fn_Max(kZero, core::FNDiff(s.n(kC, 16), s.n(kC, 17)));
    s.r(kC, 0) = columnResult(s, 0);
    s.r(kC, 4) = core::FnAdd({s.r(kC, 0), s.r(kC, 2)});
    if (s.on(kC, 18)) s.n(kC, 52) = core::Fn_Max(kZero, core::FNDiff(s.n(kC, 50), s.n(kC, 51)));
    s.r(kC, 1) = columnResult(s, 34);
    s.r(kC, 5) = core::FnAdd({s.r(kC, 1), s.r(kC, 3)});
    if (s.on(kC, 35)) {
      QString total = s.item(QLatin1String(kAllocationSheets[0]), kA, 2);
      for (std::size_t i = 1; i < std::size(kAllocationSheets); ++i)
        total = core::RmNull(
            QVariant::fromValue(amountIn(total) + amountIn(s.item(QLatin1String(kAllocationSheets[i]), kA, 2))));
      s.n(kC, 69) = total;
    }
    if (s.on(kC, 34)) s.n(kC, 68) = core::FN_Prozent(s.n(kC, 69), s.r(kC, 4), 9, 3);
    if (s.on(kD, 1)) s.n(kD, 5) = s.sumN(kB, 0, 51, 3);
    if (s.on(kD, 2)) s.n(kD, 13) = s.sumN(kB, 54, 60, 2);
    if (s.on(kD, 3)) s.n(kD, 14) = s.sumN(kB, 62, 68, 2);
    if (s.on(kD, 4)) s.n(kD, 15) = s.sumN(kB, 70, 76, 2);
    for (int j = 0; j <= 1; ++j) {
      const int a = 23 * j;
      s.r(kD, j) = s.sumN(kD, a, a + 12);
      s.r(kD, j + 2) = s.sumN(kD, a + 13, a + 20);
      s.r(kD, j + 4) = core::FNDiff(s.r(kD, j), s.r(kD, j + 2));
      s.r(kD, j + 6) = core::FNDiff(s.r(kD, j + 4), s.sumN(kD, a + 21, a + 22));
    }
  });
  return place;
}

}  // namespace canton::fr
