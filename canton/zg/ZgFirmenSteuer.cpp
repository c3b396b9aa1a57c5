/*
 * Computes the cantonal, municipal, church and federal tax of a company from texts and gives texts
 * back, keeping nothing between calls. Kalk_LESEN supplies the inputs from the hand-over record;
 * Kalk checks the canton, turns percentages into fractions and picks the capital rate; Kalk_Kap
 * parses, computes and formats. An amount beyond the range comes back as a ZgBetragZuGross value
 * naming a field, so callers must look at which alternative they got.
 */
#include "canton/zg/ZgFirmenSteuer.h"

#include "canton/common/BerechnungFelder.h"
#include "canton/common/EinfacheSteuer.h"
#include "canton/common/FirmenBerechnung.h"
#include "canton/common/VereinSteuer.h"
#include "canton/common/WindowNumbers.h"
#include "core/DelimitedFields.h"
#include "core/Error.h"
#include "core/NumberPattern.h"
#include "core/Numbers.h"
#include "core/NumericValue.h"

#include <algorithm>

namespace canton::zg {
namespace {

using core::Currency;

constexpr double kSatzBund = 0.085;
constexpr double kSatzUntereStufe = 0.03;
constexpr double kUntereStufe = 100000.0;
constexpr int kTageJahr = 360;
constexpr int kMinimalsteuer = 250;

double obererSatz(int jahr) {
  if (jahr == 2013) return 0.0625;
  if (jahr == 2014) return 0.06;
  return 0.0575;
}

}  // namespace

double Steuersatz_Gewinn(Currency satzbestimmend, Gesellschaft art, int jahr) {
  const double g = alsDouble(satzbestimmend);
  // Also keeps the division by g below away from 0.
  if (g <= 0) return 0;
  const double a = obererSatz(jahr);
  if (art != Gesellschaft::Ordentlich) return a;
  // The result is an average rate, as it is applied to a taxable profit that may differ from g.
  // For 150,000 in 2015: 3,000 + 50,000 * 0.0575 = 5,875, and 5,875 / 150,000 is about 3.92 %.
  const Currency steuer = Currency::fromDouble(std::min(g, kUntereStufe) * kSatzUntereStufe + std::max(g - kUntereStufe, 0.0) * a);
  return alsDouble(steuer) / g;
}

double SatzKapital(Gesellschaft art) {
  switch (art) {
    case Gesellschaft::Domizil: return 0.000075;
    case Gesellschaft::Gemischt: return 0.0001;
    case Gesellschaft::Holding: return 0.00002;
    case Gesellschaft::Ordentlich: break;
  }
  return 0.0005;
}

ZgFirmenRechnung Kalk_Kap(const ZgFirmenEingaben& ein, double s, double m, double k, double r) {
  std::array<Currency, 7> vn{};
  for (std::size_t i = 0; i < vn.size(); ++i) {
    try {
      vn[i] = core::amountOf(ohneApostroph(ein.VN[i]));
    } catch (const core::Error&) {
      return ZgBetragZuGross{static_cast<int>(i)};
    }
  }
  // Checked apart from the amounts, so that an unusable multiplier is reported as kFeldGemeinde
  // and not blamed on an input of VN.
  for (const double faktor : {s, m, k})
    if (!verein::faktorDarstellbar(faktor)) return ZgBetragZuGross{kFeldGemeinde};
  ZgFirmenErgebnis e;
  e.berechnet = true;
  e.mstrSatzKapital = verein::formatDezimal(r * 1000, 1, 2);
  try {
    for (const std::size_t i : {std::size_t{3}, std::size_t{4}, std::size_t{5}}) vn[i] = abzugProzent(vn[i]);
    // Without a rate-determining profit the taxable profit sets the rate; left at 0 it would give
    // a rate of 0 and no cantonal profit tax. The substitute is also shown in VN(6).
    if (vn[6] == Currency()) vn[6] = vn[0];
    const double t = Steuersatz_Gewinn(vn[6], ein.art, ein.jahr);
    // The rate text of the print-out is the rate the profit tax is computed with.
    e.mstrSatzGewinn = verein::formatDezimal(t * 100, 1, 2);

    const Currency vr0 = rappen(Einfache_Steuer(vn[0], t, {}, 100, alsDouble(vn[3])));
    const Currency vr1 = rappen(Einfache_Steuer(vn[1], kSatzBund, {}, 100, alsDouble(vn[4])));
    const Currency kapital = Einfache_Steuer(vn[2], r, {}, 1000, alsDouble(vn[5]));
    // A year's tax of 500.00 gives 250.00 for 180 days. Multiplying first keeps the decimals a
    // fixed-point division would drop. The minimum below comes after this step, so a short year
    // does not reduce it.
    Currency vr2 = rappen(kapital * Currency::fromDouble(zahl(ein.tage)) / Currency::fromInt(kTageJahr));
    // Holding, mixed and domicile companies with capital pay at least the minimum, in whole
    // francs.
    if (ein.art != Gesellschaft::Ordentlich && vn[2] > Currency())
      vr2 = core::amountOf(core::Fn_Max(vr2.toString(), QString::number(kMinimalsteuer)));

    e.label9 = ein.textStaatssteuer + QStringLiteral(" (") + prozent(s) + QLatin1Char(')');
    e.label10 = ein.textGemeindesteuer + QStringLiteral(", ") + kurzerGemeindename(ein.gemeinde) + QStringLiteral(" (") + prozent(m) + QLatin1Char(')');
    e.label11 = ein.textKirchensteuer + QStringLiteral(" (") + prozent(k) + QLatin1Char(')');

    // The multipliers apply to profit and capital tax together; the federal tax vr1 stays outside
    // and joins only in vr10. A simple tax of 1,000.00 with 0.8, 0.6 and 0.1 gives shares of
    // 800.00, 600.00 and 100.00.
    const Currency vr4 = vr0 + vr2;
    const Currency vr5 = Steueranteil(vr4, s);
    const Currency vr6 = Steueranteil(vr4, m);
    const Currency vr7 = Steueranteil(vr4, k);
    const Currency vr8 = vr5 + vr6 + vr7;
    const Currency vr10 = vr8 + vr1;
    // vr1 stands at 1 beside the profit and again at 9 among the totals.
    const std::pair<std::size_t, Currency> werte[] = {{0, vr0}, {1, vr1}, {2, vr2}, {4, vr4}, {5, vr5},
                                                      {6, vr6}, {7, vr7}, {8, vr8}, {9, vr1}, {10, vr10}};
    for (const auto& [i, wert] : werte) e.VR[i] = core::formatPattern(wert, u"#,##0.00");
    // The three shares of the simple tax stay empty for 0.
    for (const auto& [i, wert] : {std::pair{std::size_t{5}, vr5}, std::pair{std::size_t{6}, vr6}, std::pair{std::size_t{7}, vr7}})
      if (wert == Currency()) e.VR[i].clear();
  } catch (const core::Error&) {
    // A product beyond the range: the largest input carries it.
    return ZgBetragZuGross{verein::groesstesFeld(vn)};
  }
  for (std::size_t i = 0; i < vn.size(); ++i)
    e.VN[i] = core::formatPattern(vn[i], i == 3 || i == 4 ? QStringView(u"0.000") : QStringView(u"#,###"));
  return e;
}

ZgFirmenRechnung Kalk(const ZgFirmenEingaben& ein) {
  if (ein.kanton != QLatin1String("ZG")) return ZgFirmenErgebnis{};
  // The window's multipliers are percentages, so 80 becomes 0.8. Only the church multiplier is
  // raised to 0 when negative.
  return Kalk_Kap(ein, zahl(ein.steuerfussKanton) / 100, zahl(ein.steuerfussGemeinde) / 100,
                  std::max(0.0, zahl(ein.steuerfussKirche) / 100), SatzKapital(ein.art));
}

std::array<QString, 7> Kalk_LESEN(const QString& uebergabe) {
  auto feld = [&uebergabe](std::int16_t n) { return core::Parse_Out_Direct(uebergabe, n, QString(QChar(0xFF))); };
  const QString null = QStringLiteral("0");
  // Never below 0 (0 shows empty); a text too large for an amount stays as it stands, for
  // the computation to name.
  auto betrag = [&null](const QString& item) {
    try {
      return core::Fn_Max(null, core::amountOf(item).toString());
    } catch (const core::Error&) {
      return item.trimmed();
    }
  };
  std::array<QString, 7> vn;
  // The record's order differs from that of VN, so each field number is paired by hand; VN(5) is
  // not in the record and stays empty.
  vn[0] = betrag(feld(7));
  vn[6] = betrag(feld(5));
  vn[1] = betrag(feld(6));
  vn[2] = betrag(feld(10));
  vn[3] = feld(2);
  vn[4] = feld(3);
  return vn;
}

}  // namespace canton::zg
