// The Jura forms 112, 116, 117, 119 and 119A and the depreciation table: their place fields,
// year defaults and master data, the rows and columns of their tables, the percentages of forms
// 117 and 119 and the total of the depreciation table that the main return takes over.
#include "canton/ju/JuForms.h"

#include "canton/ju/JuFormHelpers.h"
#include "canton/ju/JuMainReturn.h"
#include "core/Currency.h"
#include "core/Numbers.h"
#include "core/Strings.h"

namespace canton::ju {
namespace {

using core::Currency;

QString lastYear(const Sheet& s) { return QString::number(s.in().year - 1); }
// The last two digits of the program year moved by `offset`, with two digits.
QString shortYear(const Sheet& s, int offset) {
  // Adding 100 before the second modulo keeps the value from going negative: year 2000 with offset
  // -1 gives (0 - 1 + 100) % 100 = 99, and 2010 gives "09".
  return QStringLiteral("%1").arg((s.in().year % 100 + offset + 100) % 100, 2, 10, QLatin1Char('0'));
}

double number(Currency amount) { return static_cast<double>(amount.raw()) / Currency::kScale; }

// a × 100 / b at full precision, "" when b reads as 0.
QString ratio(Sheet& s, int page, int a, int b) {
  // The zero test has to come before the division. The text has up to 15 significant digits and no
  // trailing zeros: 1 of 4 gives "25", 1 of 3 gives "33.3333333333333".
  const double base = number(s.num(page, b));
  if (base == 0) return QString();
  return QString::number(number(s.num(page, a)) * 100 / base, 'g', 15);
}

}  // namespace

void KalkHJOn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    fillPlace(s, kA, 101);
    // Only blank fields get the default, so a year the user typed survives every recalculation.
    for (const int i : {96, 97})
      if (s.a(kA, i).trimmed().isEmpty()) s.a(kA, i) = lastYear(s);
    if (s.a(kA, 98).trimmed().isEmpty()) s.a(kA, 98) = QStringLiteral("31.12.") + lastYear(s);
    s.r(kA, 0) = s.sumN(kA, 1, 46, 3);
  });
}

void KalkF6On(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    fillPlace(s, kB, 18);
    s.a(kA, 7) = s.master("EndeGJahr");
    s.a(kA, 8) = s.master("EndeGJahr");
    // Ten rows of ten values, row r starting at N(10r). A row's link flags decide whether its sums
    // are computed; with a flag off, the typed values stay and the later steps use them.
    for (int r = 0; r <= 9; ++r) {
      const int o = 10 * r;
      if (s.on(kB, 2 * r + 2)) {
        s.n(kB, o + 3) = sum({s.n(kB, o), s.n(kB, o + 2)});
        s.n(kB, o + 4) = sum({s.n(kB, o + 1), s.n(kB, o + 2)});
      }
      // Values 8 and 9 subtract from values 3 and 4, so the sums above must be settled first.
      if (s.on(kB, 2 * r + 1)) {
        s.n(kB, o + 8) = rdiff(s.n(kB, o + 3), s.n(kB, o + 5));
        s.n(kB, o + 9) = rdiff(s.n(kB, o + 4), s.n(kB, o + 5));
      }
      s.n(kB, o + 7) = rdiff(s.n(kB, o + 5), s.n(kB, o + 6));
    }
    s.r(kB, 0) = s.sumN(kB, 7, 97, 10);
    // Page B comes before page A because its total enters both columns here: N(12) belongs to the
    // even column and N(13) to the odd one summed below.
    if (s.on(kA, 1)) {
      s.n(kA, 12) = s.r(kB, 0);
      s.n(kA, 13) = s.r(kB, 0);
    }
    for (int k = 0; k <= 1; ++k) {
      s.r(kA, k) = s.sumN(kA, k, k + 22, 2);
      s.r(kA, k + 2) = s.sumN(kA, k + 24, k + 28, 2);
      // These two differences, R(4) and R(5), are what UebergabeFormF6 stores for the main return.
      s.r(kA, k + 4) = rdiff(s.r(kA, k), s.r(kA, k + 2));
    }
  });
}

void KalkCAOn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    fillPlace(s, kB, 3);
    // For k = 0, N(1-6) go to R(0), N(13-18) to R(3) and their sum to R(4); for k = 1, N(7-12) go
    // to R(1), N(19-24) to R(5) and their sum to R(6).
    for (int k = 0; k <= 1; ++k) {
      s.r(kA, k) = s.sumN(kA, 6 * k + 1, 6 * k + 6);
      s.r(kA, 2 * k + 3) = s.sumN(kA, 6 * k + 13, 6 * k + 18);
      s.r(kA, 2 * k + 4) = sum({s.r(kA, k), s.r(kA, 2 * k + 3)});
    }
    s.r(kA, 2) = percent(s.r(kA, 1), s.r(kA, 0));
    // UebergabeFormCA hands over R(7), so its index must not move.
    s.r(kA, 7) = percent(s.r(kA, 6), s.r(kA, 4));
    s.r(kA, 9) = sum({s.r(kA, 4), s.n(kA, 25), s.n(kA, 26)});
    s.r(kA, 10) = sum({s.r(kA, 6), s.n(kA, 27), s.n(kA, 28)});
    s.r(kA, 11) = percent(s.r(kA, 10), s.r(kA, 9));
    // The linked sums come first because N(0) is the base of the percentages below and N(3) and
    // N(6-10) feed the closing loop.
    if (s.on(kB, 0)) s.n(kB, 0) = s.sumN(kB, 1, 2);
    if (s.on(kB, 1)) s.n(kB, 3) = s.sumN(kB, 4, 5);
    if (s.on(kB, 2))
      for (int i = 0; i <= 4; ++i) s.n(kB, 6 + i) = sum({s.n(kB, 11 + i), s.n(kB, 16 + i)});
    s.r(kB, 0) = percent(s.n(kB, 1), s.n(kB, 0));
    s.r(kB, 1) = percent(s.n(kB, 2), s.n(kB, 0));
    s.r(kB, 2) = percent(s.a(kB, 0), s.n(kB, 0));
    // Each pass sets one amount against a block of five values: i = 0 compares N(3) with N(6-10),
    // i = 1 N(4) with N(11-15), i = 2 N(5) with N(16-20). A remainder below zero is shown as 0.
    for (int i = 0; i <= 2; ++i) {
      s.r(kB, 3 + i) = s.n(kB, 3 + i);
      s.r(kB, 6 + 2 * i) = s.sumN(kB, 5 * i + 6, 5 * i + 10);
      s.r(kB, 7 + 2 * i) = max0(diff(s.r(kB, 3 + i), s.r(kB, 6 + 2 * i)));
    }
  });
}

void KalkABOn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    fillPlace(s, kB, 21);
    s.a(kA, 0) = nameLine(s);
    s.a(kA, 1) = s.master("RegisterNr");
    for (int off = 0; off <= 20; off += 5) s.n(kB, off + 2) = ratio(s, kB, off + 1, off);
    // N(35) divides both the shares and the proportional amounts below, so neither is calculated
    // while it is zero.
    const bool base = notZero(s.n(kB, 35));
    for (int i = 0; i <= 4; ++i) {
      QString& share = s.a(kB, 4 * i + 3);
      if (!base || !notZero(s.n(kB, 5 * i + 4))) {
        share.clear();
        continue;
      }
      const double value = number(s.num(kB, 5 * i + 4)) * 100 / number(s.num(kB, 35));
      // The share has three decimals and is padded on the left to six characters, so 7.5 becomes
      // "7.500" with one character in front.
      share = core::LPad(QString::number(value, 'f', 3), 6);
    }
    for (int i = 0; i <= 4; ++i) {
      if (s.onTrimmed(kB, 6)) s.n(kB, 47 + i) = rdiff(s.n(kB, 25 + 2 * i), s.n(kB, 26 + 2 * i));
      // kScale / 20 is the fixed-point form of 0.05, so this is five per cent of N(47 + i), which
      // therefore has to be set first: 1000 gives 50.
      if (s.onTrimmed(kB, 5))
        s.n(kB, 42 + i) = whole(core::AufRunden(s.num(kB, 47 + i) * Currency::fromRaw(Currency::kScale / 20)));
      if (base)
        s.r(kB, 4 * i) = whole(core::RatioRounded(s.num(kB, 36), s.num(kB, 5 * i + 4), s.num(kB, 35), 0));
      const QString x = rdiff(s.n(kB, 47 + i), sum({s.n(kB, 42 + i), s.r(kB, 4 * i)}));
      // The result goes into one of two fields and the other is cleared, so no old figure remains
      // after a change of sign. With 1000 less 50 and 1200, x is -250: R(4i + 2) is emptied and
      // R(4i + 3) shows 250.
      if (amountIn(x) > Currency()) {
        s.r(kB, 4 * i + 2) = x;
        s.r(kB, 4 * i + 3).clear();
      } else {
        s.r(kB, 4 * i + 2).clear();
        s.r(kB, 4 * i + 3) = whole(-amountIn(x));
      }
    }
    // Adds R(2), R(6), R(10), R(14) and R(18), the positive results only; negative ones do not
    // reduce the total.
    if (s.on(kB, 3)) s.n(kB, 39) = s.sumR(kB, 2, 18, 4);
    if (s.on(kB, 4)) s.n(kB, 41) = rdiff(s.n(kB, 39), s.n(kB, 40));
    s.r(kB, 20) = s.n(kB, 39);
    s.r(kB, 22) = s.n(kB, 41);
    // Without a main form at hand, N(37) and N(38) keep what they hold.
    if (s.in().mainForm) {
      if (s.on(kB, 1)) s.n(kB, 37) = s.in().mainForm->VR(kB, 6);
      if (s.on(kB, 2)) s.n(kB, 38) = s.in().mainForm->VR(kB, 7);
    }
    // R(21) and R(23) form the record that UebergabeFormAB stores, and they need the bases taken
    // from the main form just above.
    s.r(kB, 21) = percent(s.r(kB, 20), s.n(kB, 37));
    s.r(kB, 23) = percent(s.r(kB, 22), s.n(kB, 38));
  });
}

void KalkINOn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    fillPlace(s, kA, 16);
    s.a(kA, 12) = nameLine(s);
    s.a(kA, 13) = s.master("RegisterNr");
    if (s.a(kA, 14).trimmed().isEmpty()) s.a(kA, 14) = lastYear(s);
    for (int r = 0; r <= 11; ++r) {
      // Both dates are tidied before the flag is tested, so this also happens in rows whose totals
      // are not computed.
      for (const int i : {2 * r + 23, 2 * r + 24}) s.a(kA, i) = quietDate(s.a(kA, i));
      if (!s.on(kA, 2 * r + 1)) continue;
      const Currency reduction = s.num(kA, 10 * r + 4);
      // The reduction is subtracted whichever sign it was typed with: a sum of 1000 with 200 or
      // -200 gives 800.
      s.n(kA, 10 * r + 5) = rdiff(s.sumN(kA, 10 * r + 1, 10 * r + 3), whole(reduction < Currency() ? -reduction : reduction));
      s.n(kA, 10 * r + 7) = sum({s.n(kA, 10 * r + 5), s.n(kA, 10 * r + 6)});
    }
    s.r(kA, 0) = s.sumN(kA, 1, 111, 10);
    s.r(kA, 1) = s.sumN(kA, 7, 117, 10);
  });
}

void KalkAAOn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    if (s.a(kA, 31).trimmed().isEmpty()) s.a(kA, 31) = shortYear(s, -1);
    for (int r = 0; r <= 9; ++r) {
      // A blank pair of year fields defaults to the previous and the current year: "14" and "15"
      // for 2015.
      if (s.a(kA, 2 * r).trimmed().isEmpty()) s.a(kA, 2 * r) = shortYear(s, -1);
      if (s.a(kA, 2 * r + 1).trimmed().isEmpty()) s.a(kA, 2 * r + 1) = shortYear(s, 0);
      const int o = 10 * r;
      // As in form 116, values 14 and 15 must be settled before 19 and 20 subtract from them.
      if (s.on(kA, 2 * r + 2)) {
        s.n(kA, o + 14) = sum({s.n(kA, o + 11), s.n(kA, o + 13)});
        s.n(kA, o + 15) = sum({s.n(kA, o + 12), s.n(kA, o + 13)});
      }
      if (s.on(kA, 2 * r + 1)) {
        s.n(kA, o + 19) = rdiff(s.n(kA, o + 14), s.n(kA, o + 16));
        s.n(kA, o + 20) = rdiff(s.n(kA, o + 15), s.n(kA, o + 16));
      }
      // The row results fill N(1-10), directly below the first row's values, which start at N(11);
      // the total then adds just these ten.
      s.n(kA, r + 1) = rdiff(s.n(kA, o + 16), s.n(kA, o + 18));
    }
    s.r(kA, 0) = s.sumN(kA, 1, 10);
  });
}

}  // namespace canton::ju
