// Einlageblatt 10 (the depreciation blocks with their default from the rate, and the two
// further tables), Einlageblatt 11 (three columns of eleven rows) and Einlageblatt 14 (three
// sums), each after the sheet header.
#include "canton/be/BeSheetSteps.h"
#include "canton/be/BeSheets.h"

#include "core/Currency.h"
#include "core/NumericValue.h"

#include <cmath>

namespace canton::be {
namespace {

using core::Currency;

void e0(Sheet& s) {
  sheetHeader(s, 10, 100);
  // The default depreciation from the rate on the previous run's book value; a typed one stays.
  for (int k = 0; k <= 4; ++k) {
    QString& depreciation = s.n(kA, 9 * k + 5);
    if (!depreciation.trimmed().isEmpty()) continue;
    const double rate = core::numericValue(s.a(kA, 12 + k));
    const double value = std::floor(core::numericValue(s.r(kA, 3 * k + 1)) * rate / 100 + 0.05);
    depreciation = whole(Currency::fromDouble(value));
  }
  for (int k = 0; k <= 4; ++k) {
    const int b = 9 * k;
    s.r(kA, 3 * k) = sum({s.n(kA, b), s.n(kA, b + 1)});
    s.r(kA, 3 * k + 1) = sum({s.n(kA, b + 2), s.n(kA, b + 3)});
    s.n(kA, b + 6) = diff(s.n(kA, b + 4), s.n(kA, b + 5));
    s.n(kA, b + 7) = diff(s.r(kA, 3 * k), s.n(kA, b + 4));
    s.n(kA, b + 8) = diff(s.r(kA, 3 * k + 1), s.n(kA, b + 5));
    s.r(kA, 3 * k + 2) = diff(s.n(kA, b + 8), s.n(kA, b + 7));
  }
  s.r(kA, 15) = s.sumN(kA, 6, 42, 9);
  s.r(kA, 16) = s.sumR(kA, 2, 14, 3);
  for (int k = 0; k <= 3; ++k) {
    s.n(kA, 53 + k) = diff(s.n(kA, 45 + k), s.n(kA, 49 + k));
    s.n(kA, 61 + k) = diff(s.n(kA, 53 + k), s.n(kA, 57 + k));
  }
  s.r(kA, 17) = s.sumN(kA, 53, 56);
  s.r(kA, 18) = s.sumN(kA, 61, 64);
  for (int k = 0; k <= 2; ++k) s.n(kA, 71 + k) = diff(s.n(kA, 65 + k), s.n(kA, 68 + k));
  s.r(kA, 19) = s.sumN(kA, 65, 67);
  s.r(kA, 20) = s.sumN(kA, 71, 73);
}

void e1(Sheet& s) {
  sheetHeader(s, 25, 100);
  for (int i = 0; i <= 10; ++i) s.r(kA, i) = sum({s.n(kA, i), s.n(kA, i + 11), s.n(kA, i + 22)});
  s.r(kA, 11) = s.sumR(kA, 0, 10);
  s.r(kA, 12) = s.sumN(kA, 33, 36);
  s.r(kA, 13) = s.sumN(kA, 37, 40);
  s.r(kA, 14) = s.sumN(kA, 41, 42);
  s.r(kA, 15) = s.sumN(kA, 43, 44);
  s.r(kA, 16) = diff(s.r(kA, 14), s.r(kA, 15));
}

// The rounded sum of four fields with a fifth added unrounded, rounded down.
void e4(Sheet& s) {
  sheetHeader(s, 24, 100);
  for (int k = 0; k <= 2; ++k) s.r(kA, k) = whole(amountIn(s.sumN(kA, 4 * k, 4 * k + 3)) + s.num(kA, 54 + k));
}

}  // namespace

void KalkE0On(core::ValueArrays& pages, const SheetInputs& in) { runOnCopy(pages, in, e0); }
void KalkE1On(core::ValueArrays& pages, const SheetInputs& in) { runOnCopy(pages, in, e1); }
void KalkE4On(core::ValueArrays& pages, const SheetInputs& in) { runOnCopy(pages, in, e4); }

void KalkVVOn(core::ValueArrays& pages, const SheetInputs& in) {
  runOnCopy(pages, in, [](Sheet& s) {
    placeField(s, 12);
    if (s.on(kA, 0)) {
      s.a(kA, 0) = s.master("RegisterNr");
      s.a(kA, 1) = s.master("NameSt") + QLatin1Char(' ') + s.master("VornameSt");
      s.a(kA, 2) = s.master("Strasse");
      s.a(kA, 3) = s.master("PLZ") + QLatin1Char(' ') + s.master("Ort");
      s.a(kA, 4) = s.master("TelGSt");
      s.a(kA, 5) = s.master("EmailSt");
    }
    if (s.on(kA, 1)) {
      s.a(kA, 6) = s.master("VerName");
      s.a(kA, 7) = s.master("VerAdresse");
      s.a(kA, 8) = s.master("VerPLZ") + QLatin1Char(' ') + s.master("VerOrt");
      s.a(kA, 9) = s.master("VerTel");
      s.a(kA, 10) = s.master("VerEmail");
    }
  });
}

}  // namespace canton::be
