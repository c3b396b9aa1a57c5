// The Uri sheet routines: depreciation with its closing values, tax allocation with its crosswise
// fourth row, participations with their quotas, yields and the totals over every sheet, the
// proof of acquisition costs column by column, the divisional accounts and the reference year.
#include "canton/ur/UrSheets.h"

#include "canton/common/SheetCalcContext.h"
#include "core/Currency.h"
#include "core/DecimalText.h"
#include "core/Numbers.h"
#include "core/Strings.h"
#include "federal/SharedSteps.h"

#include <QVariant>

namespace canton::ur {
namespace {

using core::Currency;

// Goes through the scaled raw integer to a double, so it suits ratios and percentages; the sums
// and differences of amounts stay in Currency or decimal text.
double value(const QString& text) { return static_cast<double>(amountIn(text).raw()) / Currency::kScale; }

void placeOfSignature(Sheet& s, int index, int page) {
  federal::FillPlaceDate(s.arrays(), SheetCalcContext(s.in(), QStringLiteral("UR")), static_cast<std::int16_t>(index),
                         static_cast<std::int16_t>(page), 0);
}

// An empty address line still contributes its separator, so the result can hold consecutive
// blanks.
QString oneLineAddress(const Sheet& s) {
  QStringList lines;
  for (int line = 0; line <= 4; ++line) lines << s.in().address(line);
  return lines.join(QLatin1Char(' '));
}

// Municipality, PID and the one-line address into the head of a depreciation or allocation sheet.
void sheetHead(Sheet& s) {
  s.a(kA, 0) = s.in().municipality;
  s.a(kA, 1) = s.master("PID");
  s.a(kA, 2) = oneLineAddress(s);
}

QString rounded(double amount) { return core::RmNull(QVariant(core::AufRunden(amount))); }

// part * 100 / whole with three decimals; "" for a whole of 0.
QString percent(const QString& part, const QString& whole) {
  // Guards the division below. A part of 250 in a whole of 1000 gives "25.000".
  if (!notZero(whole)) return {};
  return QString::number(value(part) * 100 / value(whole), 'f', 3);
}

}  // namespace

void KalkFormAAOn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    placeOfSignature(s, 18, kA);
    sheetHead(s);
    for (int r = 0; r <= 6; ++r) {
      // Each asset row is seven fields apart from its next figure. Row 0 runs R0 = N0 - N7, R7 =
      // R0 + N14 + N21 and R14 = R7 - (N28 + N35), so the three lines must keep this order.
      s.r(kA, r) = core::FNDiff(s.n(kA, r), s.n(kA, r + 7));
      s.r(kA, r + 7) = sum({s.r(kA, r), s.n(kA, r + 14), s.n(kA, r + 21)});
      s.r(kA, r + 14) = core::FNDiff(s.r(kA, r + 7), sum({s.n(kA, r + 28), s.n(kA, r + 35)}));
    }
  });
}

void KalkFormASOn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    placeOfSignature(s, 23, kA);
    sheetHead(s);
    // The fourth row's cells of columns 2 and 3 count crosswise.
    for (int c = 0; c <= 6; ++c) {
      // Column 2 takes N25 and column 3 takes N24. The row total R3 covers N22 to N28 and is not
      // affected by the exchange.
      int fourth = c + 22;
      if (c == 2) fourth = 25;
      if (c == 3) fourth = 24;
      s.r(kA, 14 + c) = sum({s.n(kA, c + 1), s.n(kA, c + 8), s.n(kA, c + 15), s.n(kA, fourth), s.n(kA, c + 29), s.n(kA, c + 36)});
    }
    // The first block has six rows of seven cells from N1, the second seven rows from N43, ending
    // at N91.
    for (int c = 0; c <= 5; ++c) s.r(kA, c) = s.sumN(kA, 7 * c + 1, 7 * c + 7);
    for (int c = 0; c <= 6; ++c) s.r(kA, c + 7) = s.sumN(kA, 7 * c + 43, 7 * c + 49);
    // The grand total of the first block adds the column totals R14 to R20, so it has to follow
    // the first loop.
    s.r(kA, 6) = s.sumR(kA, 14, 20);
  });
}

// Works from shared figures to row results to totals: N35 and N36 must be in place before the
// quotas and row deductions, and the rows must be finished before R0 and R1 add them up.
void KalkFormABOn(core::ValueArrays& pages, const SheetInputs& in, const UrProfits& profits) {
  runOnCopy(pages, in, [&profits](Sheet& s) {
    const QString group = s.in().group.trimmed();
    const bool first = group == QLatin1String("ABA");
    placeOfSignature(s, 21, kA);
    if (!first) {
      s.n(kA, 35) = s.item(QStringLiteral("ABA"), kA, 1);
      s.n(kA, 36) = s.item(QStringLiteral("ABA"), kA, 2);
    }
    s.n(kA, 64) = s.sumN(kA, 4, 24, 5);
    for (int sheet = 0; sheet <= 9; ++sheet) {
      const QString other = sheet == 0 ? QStringLiteral("ABA") : QStringLiteral("AB%1").arg(sheet);
      // The open sheet's rows are already in N64, so its own stored record is skipped; otherwise
      // it would count twice.
      if (other != group) s.n(kA, 64) = sum({s.n(kA, 64), s.item(other, kA, 7)});
    }
    for (int r = 0; r <= 4; ++r) {
      const int b = 5 * r;
      s.n(kA, b + 2) = notZero(s.n(kA, b)) ? core::decimalText(value(s.n(kA, b + 1)) / value(s.n(kA, b)) * 100) : QString();
    }
    const bool base = notZero(s.n(kA, 35));
    for (int r = 0; r <= 4; ++r) {
      QString& quota = s.a(kA, 4 * r + 3);
      // The quota is the row's N(b+4) as a percentage of N35: 50000 of 1000000 gives "5.000",
      // padded to six characters. Without either amount it is blank, which also avoids dividing by
      // zero.
      if (!base || !notZero(s.n(kA, 5 * r + 4))) quota.clear();
      else quota = core::LPad(QString::number(value(s.n(kA, 5 * r + 4)) * 100 / value(s.n(kA, 35)), 'f', 3), 6);
    }
    for (int r = 0; r <= 4; ++r) {
      const int b = 5 * r;
      // The amounts read here lie two fields apart per row, the results five: row 1 computes N43 =
      // N27 - N28. Each step has its own switch, and the later steps read whatever the field then
      // holds, so a typed-over value carries on down the row.
      if (s.on(kA, 1)) s.n(kA, b + 38) = core::Trm(s.num(kA, 2 * r + 25) - s.num(kA, 2 * r + 26));
      if (s.on(kA, 2)) s.n(kA, b + 39) = rounded(value(s.n(kA, b + 38)) * 0.05);
      if (s.on(kA, 3) && base) s.n(kA, b + 40) = rounded(value(s.n(kA, b + 4)) / value(s.n(kA, 35)) * value(s.n(kA, 36)));
      if (s.on(kA, 4)) {
        const Currency rest = s.num(kA, b + 38) - s.num(kA, b + 39) - s.num(kA, b + 40);
        // Only one of the two result fields is filled. With 1000 - 50 - 1200 the rest is -250, so
        // N42 gets 250 and N41 is cleared; a rest of zero also goes to the N42 side.
        if (rest > Currency()) {
          s.n(kA, b + 41) = core::Trm(rest);
          s.n(kA, b + 42).clear();
        } else {
          s.n(kA, b + 41).clear();
          s.n(kA, b + 42) = core::Trm(-rest);
        }
      }
    }
    s.r(kA, 0) = s.sumN(kA, 41, 61, 5);
    s.r(kA, 1) = s.sumN(kA, 42, 62, 5);
    // Totals over the series belong to the first sheet alone, so a later sheet clears these fields
    // and ends here.
    if (!first) {
      for (const int i : {2, 3, 4}) s.r(kA, i).clear();
      s.n(kA, 37).clear();
      s.n(kA, 63).clear();
      return;
    }
    s.r(kA, 2) = s.r(kA, 0);
    // R2 starts with this sheet's own R0 and adds the corresponding record item of AB1 to AB9.
    for (int sheet = 1; sheet <= 9; ++sheet)
      s.r(kA, 2) = sum({s.r(kA, 2), s.item(QStringLiteral("AB%1").arg(sheet), kA, 3)});
    if (s.on(kA, 0)) {
      s.n(kA, 65) = profits.federal;
      s.n(kA, 66) = profits.cantonal;
    }
    // Copied after the switch above, so profits typed into N65 and N66 also reach the two
    // percentages.
    s.n(kA, 37) = s.n(kA, 65);
    s.n(kA, 63) = s.n(kA, 66);
    s.r(kA, 3) = percent(s.r(kA, 2), s.n(kA, 37));
    s.r(kA, 4) = percent(s.r(kA, 2), s.n(kA, 63));
  });
}

void KalkFormNGOn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    if (s.on(kA, 0)) {
      s.a(kA, 0) = s.master("NameSt");
      s.a(kA, 3) = s.master("PID");
    }
    s.n(kA, 90) = s.n(kA, 85);
    s.n(kA, 95) = s.n(kA, 80);
    for (int k = 0; k <= 4; ++k) {
      // The first column always counts; each other one counts only when its head field A6 to A9 is
      // filled.
      const bool inUse = k == 0 || !s.a(kA, 5 + k).trimmed().isEmpty();
      // A later column opens with the closing value of the column to its left, N75 for column 1,
      // so the columns must be computed from left to right.
      const QString opening = k == 0 ? s.n(kA, 10) : s.n(kA, 74 + k);
      s.n(kA, 75 + k) =
          inUse ? sum({opening, core::FNDiff(s.sumN(kA, 15 + k, 50 + k, 5), s.sumN(kA, 55 + k, 70 + k, 5))}) : QString();
      if (k >= 1) {
        if (inUse) {
          // Running sums: N91 = N86 + N90 and N96 = N81 + N95. They start from the first column's
          // copies made before the loop.
          s.n(kA, 90 + k) = sum({s.n(kA, 85 + k), s.n(kA, 89 + k)});
          s.n(kA, 95 + k) = sum({s.n(kA, 80 + k), s.n(kA, 94 + k)});
        } else {
          s.n(kA, 90 + k).clear();
          s.n(kA, 95 + k).clear();
        }
      }
      s.r(kA, k) = core::FNDiff(s.n(kA, 75 + k), s.n(kA, 95 + k));
    }
  });
}

void KalkFormSROn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    s.a(kA, 0) = s.in().municipality;
    s.a(kA, 1) = s.master("PID");
    placeOfSignature(s, 2, kB);
    // Seventeen divisions, each a pair of fields: R0 = N0 - N1 up to R16 = N32 - N33. Divisions 0
    // to 5 and 6 to 16 are then totalled as separate groups.
    for (int i = 0; i <= 16; ++i) s.r(kA, i) = core::FNDiff(s.n(kA, 2 * i), s.n(kA, 2 * i + 1));
    s.r(kA, 17) = s.sumN(kA, 0, 10, 2);
    s.r(kA, 19) = s.sumN(kA, 1, 11, 2);
    s.r(kA, 18) = s.sumR(kA, 0, 5);
    s.r(kA, 20) = core::FN_Prozent(s.r(kA, 18), s.r(kA, 17), 9, 3);
    s.r(kA, 21) = core::decimalText(100 - value(s.r(kA, 20)));
    s.r(kA, 22) = s.sumN(kA, 12, 32, 2);
    s.r(kA, 24) = s.sumN(kA, 13, 33, 2);
    s.r(kA, 23) = s.sumR(kA, 6, 16);
    s.r(kA, 25) = core::FN_Prozent(s.r(kA, 23), s.r(kA, 22), 9, 3);
    s.r(kA, 26) = core::decimalText(100 - value(s.r(kA, 25)));
    // Page B has four columns starting at N0, N27, N54 and N81. The third is what remains of the
    // first after the second and fourth: N54 = N0 - (N27 + N81). Rows 2 and 3 go wholly to the
    // second column.
    for (int i = 0; i <= 23; ++i) {
      if (i == 2 || i == 3) {
        s.n(kB, i + 27) = s.n(kB, i);
        s.n(kB, i + 54).clear();
      } else {
        s.n(kB, i + 54) = core::FNDiff(s.n(kB, i), sum({s.n(kB, i + 27), s.n(kB, i + 81)}));
      }
    }
    // Needs the third column from the loop above. For c = 2, g is 54 and l is 6: R6 to R8 hold the
    // running subtotals and N80 the final figure.
    for (int c = 0; c <= 3; ++c) {
      const int g = 27 * c;
      const int l = 3 * c;
      s.r(kB, l) = s.sumN(kB, g, g + 1);
      s.r(kB, l + 1) = sum({s.r(kB, l), s.sumN(kB, g + 2, g + 12)});
      s.r(kB, l + 2) = core::FNDiff(s.r(kB, l + 1), s.sumN(kB, g + 13, g + 23));
      s.n(kB, g + 26) = core::FNDiff(s.r(kB, l + 2), s.sumN(kB, g + 24, g + 25));
    }
    // The first column's result less the second's is the base against which the third and fourth
    // columns' results are measured.
    const QString base = core::FNDiff(s.r(kB, 2), s.r(kB, 5));
    s.r(kB, 12) = core::FN_Prozent(s.r(kB, 8), base, 9, 3);
    s.r(kB, 13) = core::FN_Prozent(s.r(kB, 11), base, 9, 3);
    // Uses N80, and the next line N107, both set by the column loop, so these two lines must stay
    // behind it.
    s.n(kB, 109) = core::FN_Prozent_Von(s.n(kB, 80), s.n(kB, 108), 9, 0);
    s.r(kB, 14) = sum({s.n(kB, 107), s.n(kB, 109)});
  });
}

void KalkFormBJOn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    placeOfSignature(s, 10, kB);
    s.a(kA, 0) = s.master("PID");
    s.a(kA, 1) = s.in().municipality;
    s.a(kA, 16) = s.master("BeginnGJahr");
    s.a(kA, 17) = s.master("EndeGJahr");
    s.a(kB, 0) = s.master("EndeGJahr");
    // With the switch off, the representative's fields keep what the user entered.
    if (s.on(kB, 1)) {
      s.a(kB, 3) = s.master("VerName");
      s.a(kB, 4) = s.master("VerAdresse");
      s.a(kB, 5) = s.master("VerPLZ") + QLatin1Char(' ') + s.master("VerOrt");
      s.a(kB, 6) = s.master("VerTel");
    }
    // N4 enters neither total: R0 covers N0 to N3 and R1 covers N5 to N7.
    s.r(kB, 0) = s.sumN(kB, 0, 3);
    s.r(kB, 1) = s.sumN(kB, 5, 7);
  });
}

}  // namespace canton::ur
