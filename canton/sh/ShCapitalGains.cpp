// The capital-gain sheets: each belongs to one row of a participation sheet, whose number and
// name it shows, and computes the quota, gain and taxable part of up to four transactions.
#include "canton/sh/ShSheets.h"

#include "core/Dates.h"
#include "core/Numbers.h"

namespace canton::sh {
namespace {

constexpr int kGainSheets = 39;

void normaliseDate(QString& date) { date = core::Is_Datum(date, true, QString(), QStringLiteral("DD.MM.YYYY")); }

// The participation sheet and row of capital-gain sheet k: 0..8 on the first sheet, then ten
// on each supplementary sheet.
std::pair<QString, int> participationRow(int k) {
  if (k <= 8) return {QStringLiteral("AB0"), k};
  const int n = (k - 9) / 10 + 1;
  return {QStringLiteral("AB%1").arg(n), k - (10 * n - 1)};
}

void capitalGains(Sheet& s, const QString& nameVorname, int k) {
  s.a(kA, 1) = nameVorname;
  s.a(kA, 0) = s.master("PID");
  s.a(kA, 2) = s.master("BeginnGJahr");
  s.a(kA, 14) = s.master("EndeGJahr");
  if (s.on(kA, 1) && k >= 0 && k < kGainSheets) {
    const auto [group, r] = participationRow(k);
    s.a(kA, 3) = s.item(group, kA, 6 * r + 1);
    s.a(kA, 4) = s.item(group, kA, 6 * r + 2);
  }
  for (int r = 0; r <= 3; ++r) {
    normaliseDate(s.a(kA, 2 * r + 6));
    normaliseDate(s.a(kA, 2 * r + 7));
    if (s.on(kA, 3)) s.n(kA, 4 * r + 3) = core::FN_Prozent(s.n(kA, 4 * r + 2), s.n(kA, 4 * r + 1), 9, 3);
    if (s.on(kA, 2))
      s.n(kA, 6 * r + 19) = core::FNDiff(core::FnAdd({s.n(kA, 6 * r + 16), s.n(kA, 6 * r + 17)}), s.n(kA, 6 * r + 18));
    if (s.on(kA, 4)) s.n(kA, 6 * r + 21) = core::FN_Prozent_Von(s.n(kA, 6 * r + 20), s.n(kA, 4 * r + 3), 9, 0);
  }
  s.r(kA, 0) = s.exactSumN(kA, 0, 12, 4).trimmed();
  s.r(kA, 1) = s.sumN(kA, 1, 13, 4);
  s.r(kA, 2) = s.sumN(kA, 2, 14, 4);
  for (int c = 0; c <= 4; ++c) s.r(kA, c + 3) = s.sumN(kA, c + 17, c + 35, 6);
  s.r(kA, 8) = core::FNDiff(s.r(kA, 2), s.r(kA, 7));
}

}  // namespace

void KalkFormKBOn(core::ValueArrays& form, const SheetInputs& in, const QString& nameVorname, int sheet) {
  runOnCopy(form, in, [&nameVorname, sheet](Sheet& s) { capitalGains(s, nameVorname, sheet); });
}

}  // namespace canton::sh
