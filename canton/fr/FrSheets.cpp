// The Fribourg sheet routines: the shared head of the sheets, the securities list, the property
// return, the additional information, the further properties, depreciation and participations.
#include "canton/fr/FrSheets.h"

#include "canton/common/SheetCalcContext.h"
#include "core/Currency.h"
#include "core/Numbers.h"
#include "core/Strings.h"
#include "federal/SharedSteps.h"

#include <QVariant>

namespace canton::fr {
namespace {

using core::Currency;

// Turns the scaled integer into a double for ratios. The cast comes before the division, which
// would otherwise be able to drop the decimals.
double value(const QString& text) { return static_cast<double>(amountIn(text).raw()) / Currency::kScale; }

// The index of the text value comes before the page, the same order as in KopfdatenSetzen.
void placeOfSignature(Sheet& s, int index, int page) {
  federal::FillPlaceDate(s.arrays(), SheetCalcContext(s.in(), QStringLiteral("FR")), static_cast<std::int16_t>(index),
                         static_cast<std::int16_t>(page), 0);
}

// A percentage with one rule for rate texts ("25", "1/3", "12 1/2"), in whole units.
QString percentOf(const QString& amount, const QString& rate) { return core::FN_Prozent_Von(amount, rate, 9, 0); }

// The five property rows of eighteen values from N012: the value less the two deductions.
void propertyRows(Sheet& s, int rows) {
  // Row i starts 18 values after the one before: row 1 puts N030 less the sum of N031 and N032
  // into N033. The caller sets the number of rows, five for HJ and eight for GX.
  for (int i = 0; i < rows; ++i)
    s.n(kA, 18 * i + 15) = core::FNDiff(s.n(kA, 18 * i + 12), s.sumN(kA, 18 * i + 13, 18 * i + 14));
}

// The plain decimal text of a quotient, at most 15 significant digits, "." as decimal point.
QString plainDecimal(double number) { return QString::number(number, 'g', 15); }

}  // namespace

void KopfdatenSetzen(Sheet& s, int offset, int page) {
  const SheetInputs& in = s.in();
  s.a(page, offset) = in.municipality;
  s.a(page, offset + 1) = s.master("RegisterNr");
  s.a(page, offset + 2) = s.master("NameSt");
  s.a(page, offset + 3) = s.master("VornameSt");
  const int lastYear = in.year - 1;
  // Only the last four characters of the start date count. For program year 2010, a start in 2009
  // gives "2009"; any other start, an empty one included, gives "2008/09", where the padding keeps
  // the zero.
  s.a(page, offset + 4) = s.master("BeginnGJahr").right(4) == QString::number(lastYear)
                              ? QString::number(lastYear)
                              : QStringLiteral("%1/%2").arg(lastYear - 1).arg(lastYear % 100, 2, 10, QLatin1Char('0'));
}

void KalkFormWJOn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    // The head fills A000 to A004 and so ends just before A005, where the first securities
    // schedule begins.
    KopfdatenSetzen(s, 0, kA);
    placeOfSignature(s, 150, kA);
  });
}

void KalkFormHJOn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    KopfdatenSetzen(s, 47, kA);
    // With the flag off, the stored results of the rows stay as they are.
    if (s.on(kA, 1)) propertyRows(s, 5);
  });
}

void KalkFormZEOn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    KopfdatenSetzen(s, 0, kA);
    // The step of 2 separates two interleaved columns: N010, N012, N014 less N016, N018, N020
    // here, and the odd numbers in the next line.
    s.n(kA, 22) = core::FNDiff(s.sumN(kA, 10, 14, 2), s.sumN(kA, 16, 20, 2));
    s.n(kA, 23) = core::FNDiff(s.sumN(kA, 11, 15, 2), s.sumN(kA, 17, 21, 2));
    placeOfSignature(s, 33, kA);
  });
}

void KalkFormGXOn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    const int sheet = sheetOf(s.in().group);
    // The numbers run on from sheet to sheet: sheet 0 shows 6 to 13, sheet 1 shows 14 to 21. They
    // are written even when the rows are not linked.
    for (int i = 0; i <= 7; ++i) s.a(kA, 96 + i) = QString::number(8 * sheet + 6 + i);
    if (s.on(kA, 1)) propertyRows(s, 8);
  });
}

void KalkFormAAOn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    placeOfSignature(s, 19, kB);
    KopfdatenSetzen(s, 0, kA);
    for (const int p : {kA, kB}) {
      // Row k owns six amounts from 6k, three results from 3k and the rate text 2k + 6. With
      // amounts 1000, 100, 200, 50, 300 and a rate of 20, the results are 1150 and 800, the sixth
      // amount is 230, and the third result is 300 + 50 - 230 = 120.
      for (int k = 0; k <= 6; ++k) {
        const int a = 6 * k;
        s.r(p, 3 * k) = core::FNDiff(core::FnAdd({s.n(p, a), s.n(p, a + 2), s.n(p, a + 3)}), s.n(p, a + 1));
        // The takeover table copies this result into the row's first amount of the following year.
        s.r(p, 3 * k + 1) = core::FNDiff(core::FnAdd({s.n(p, a), s.n(p, a + 2)}), core::FnAdd({s.n(p, a + 1), s.n(p, a + 4)}));
        // Needs the first result and feeds the third, so it must stay between them. With the flag
        // off, the stored amount is used instead.
        if (s.on(p, 1)) s.n(p, a + 5) = percentOf(s.r(p, 3 * k), s.a(p, 2 * k + 6));
        s.r(p, 3 * k + 2) = core::FNDiff(core::FnAdd({s.n(p, a + 4), s.n(p, a + 3)}), s.n(p, a + 5));
      }
    }
    // Nine lines on page A only: N069 = N051 - N078 + N087 for the first. The takeover moves N069
    // to N077 into N051 to N059.
    for (int i = 0; i <= 8; ++i)
      s.n(kA, 69 + i) = core::Trm(s.num(kA, 51 + i) - s.num(kA, 78 + i) + s.num(kA, 87 + i));
  });
}

void KalkFormABOn(core::ValueArrays& pages, const SheetInputs& in, const QString& mainProfit) {
  runOnCopy(pages, in, [&mainProfit](Sheet& s) {
    placeOfSignature(s, 1, kB);
    KopfdatenSetzen(s, 0, kA);
    for (int r = 0; r <= 13; ++r) {
      // A reference into the array, so clearing it empties the stored field. A zero divisor takes
      // that path; 1 of 3 gives 33.3333333333333.
      QString& share = s.n(kA, 7 * r + 3);
      if (!notZero(s.n(kA, 7 * r + 1))) share.clear();
      else share = plainDecimal(value(s.n(kA, 7 * r + 2)) / value(s.n(kA, 7 * r + 1)) * 100);
    }
    // Zero here would be a divisor further down, both for the quotas and for the fifth value of
    // page B's rows.
    const bool assets = notZero(s.n(kA, 98));
    for (int r = 0; r <= 13; ++r) {
      QString& quota = s.n(kA, 7 * r + 6);
      if (!assets || !notZero(s.n(kA, 7 * r + 5))) quota.clear();
      else quota = core::LPad(QString::number(value(s.n(kA, 7 * r + 5)) * 100 / value(s.n(kA, 98)), 'f', 3), 6);
    }
    // Must run before the percentage at the end, which divides by this value.
    if (s.on(kB, 98)) s.n(kB, 98) = mainProfit;
    // The order within a row matters: the difference feeds the 5 percent, and both feed the final
    // result. Each flag switches one column, and an unlinked column enters later steps with its
    // stored value.
    for (int r = 0; r <= 13; ++r) {
      const int a = 7 * r;
      if (s.on(kB, 2)) s.n(kB, a + 2) = core::FN_Diff(s.n(kB, a), s.n(kB, a + 1));
      if (s.on(kB, 3)) s.n(kB, a + 3) = core::RmNull(QVariant(core::AufRunden(value(s.n(kB, a + 2)) * 0.05)));
      if (s.on(kB, 4) && assets)
        s.n(kB, a + 4) =
            core::RmNull(QVariant(core::AufRunden(value(s.n(kA, a + 5)) / value(s.n(kA, 98)) * value(s.n(kA, 99)))));
      if (s.on(kB, 5)) {
        // 1000 less 50 less 10 puts 940 into the first column. A negative result goes into the
        // second without its sign, and zero goes there too. The other column is emptied, so a row
        // never counts in both totals.
        const Currency d = s.num(kB, a + 2) - s.num(kB, a + 3) - s.num(kB, a + 4);
        if (d > Currency()) {
          s.n(kB, a + 5) = core::Trm(d);
          s.n(kB, a + 6).clear();
        } else {
          s.n(kB, a + 5).clear();
          s.n(kB, a + 6) = core::Trm(-d);
        }
      }
    }
    // Every seventh value from N005 to N096 is one column over the fourteen rows; N098 lies behind
    // them and is not summed.
    s.r(kB, 0) = s.sumN(kB, 5, 96, 7);
    s.r(kB, 1) = s.sumN(kB, 6, 97, 7);
    s.r(kB, 2) = s.r(kB, 0);
    // 940 of 4000 gives "23.500"; a zero profit leaves the field empty rather than dividing by it.
    s.r(kB, 3) = notZero(s.n(kB, 98)) ? QString::number(value(s.r(kB, 2)) * 100 / value(s.n(kB, 98)), 'f', 3) : QString();
  });
}

}  // namespace canton::fr
