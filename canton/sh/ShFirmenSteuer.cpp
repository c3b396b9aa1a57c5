/*
 * Computes the canton, municipal and federal tax from the window's texts without touching the
 * window. Kalk_LESEN turns a hand-over record into input texts; Kalk checks the canton, picks the
 * capital rate and passes on to Kalk_Kap, which does the arithmetic. Range errors come back as a
 * ShBetragZuGross instead of an exception.
 */
#include "canton/sh/ShFirmenSteuer.h"

#include "canton/common/BerechnungFelder.h"
#include "canton/common/EinfacheSteuer.h"
#include "canton/common/FirmenBerechnung.h"
#include "canton/common/VereinSteuer.h"
#include "canton/common/WindowNumbers.h"
#include "core/DecimalFactor.h"
#include "core/DelimitedFields.h"
#include "core/Error.h"
#include "core/NumberPattern.h"
#include "core/Numbers.h"
#include "core/NumericValue.h"

#include <algorithm>

namespace canton::sh {
namespace {

using core::Currency;

// Rates are fractions. The canton's rates give a simple tax that the multipliers scale afterwards;
// kSatzBund applies without a multiplier.
constexpr double kSatzGewinn = 0.05;
constexpr double kSatzBund = 0.085;
constexpr double kSatzKapital = 0.001;
constexpr double kSatzKapitalHolding = 0.000025;
constexpr double kSatzGrundstuecke = 0.00075;
constexpr int kTageJahr = 360;

// An amount written "0.00": rounded to cents.

}  // namespace

double Steuersatz_Gewinn(Currency, Currency) { return kSatzGewinn; }

ShFirmenRechnung Kalk_Kap(const ShFirmenEingaben& ein, double s, double g, double, double k) {
  std::array<QString, 8> texte;
  for (std::size_t i = 0; i < texte.size(); ++i) texte[i] = ohneApostroph(ein.VN[i]);
  // An empty participation deduction counts as 100 percent for a holding, which frees its canton
  // profit; a typed 0 is kept.
  if (ein.holding && texte[3].trimmed().isEmpty()) texte[3] = QStringLiteral("100");
  std::array<Currency, 8> vn{};
  for (std::size_t i = 0; i < vn.size(); ++i) {
    try {
      vn[i] = core::amountOf(texte[i]);
    } catch (const core::Error&) {
      return ShBetragZuGross{static_cast<int>(i)};
    }
  }
  // The multipliers are not elements of VN, so a bad one is reported under its own code before any
  // tax is worked out.
  for (const double faktor : {s, g})
    if (!verein::faktorDarstellbar(faktor)) return ShBetragZuGross{kFeldGemeinde};

  const double p = Steuersatz_Gewinn(vn[0], vn[2]);
  ShFirmenErgebnis e;
  e.berechnet = true;
  e.mstrSatzGewinn = verein::formatDezimal(p * 100, 1, 2);
  e.mstrSatzKapital = verein::formatDezimal(k * 1000, 1, 2);
  try {
    for (const std::size_t i : {std::size_t{3}, std::size_t{4}, std::size_t{5}}) vn[i] = abzugProzent(vn[i]);
    // The profit rate is flat, so this value changes no tax; an empty one is shown as the taxable
    // profit.
    if (vn[6] == Currency()) vn[6] = vn[0];

    const Currency vr0 = rappen(Einfache_Steuer(vn[0], p, {}, 100, alsDouble(vn[3])));
    const Currency vr1 = rappen(Einfache_Steuer(vn[1], kSatzBund, {}, 100, alsDouble(vn[4])));
    // The capital outside the participation deduction at the full rate, inside it at half.
    const Currency k1 = Einfache_Steuer(vn[2], k, {}, 1000, alsDouble(vn[5]));
    const Currency k2 = Einfache_Steuer(vn[2], k / 2, {}, 1000, 100 - alsDouble(vn[5]));
    // Capital of 1,000,000 with a 40 percent deduction at 1 per mille gives 600 + 200 = 800, and
    // for 180 days 400.
    Currency vr2 = rappen((k1 + k2) * Currency::fromDouble(zahl(ein.tage)) / Currency::fromInt(kTageJahr));
    // A holding's capital tax is raised to at least 100, but a tax of 0 stays 0.
    if (ein.holding && vr2 > Currency()) vr2 = core::amountOf(core::Fn_Max(vr2.toString(), QStringLiteral("100")));

    e.label9 = ein.textStaatssteuer + QStringLiteral(" (") + prozent(s) + QLatin1Char(')');
    e.label10 = ein.textGemeindesteuer + QStringLiteral(", ") + kurzerGemeindename(ein.gemeinde) + QStringLiteral(" (") +
                prozent(g) + QLatin1Char(')');

    // The minimum is compared after the capital tax was cut to the days, so a short year does not
    // lower it. Profit tax 50 and capital tax 20 give 200 for a capital company, 100 for a
    // cooperative, before the multipliers.
    const Currency minimum = ein.holding ? Currency() : Currency::fromInt(ein.kapitalgesellschaft ? 200 : 100);
    const Currency vr4 = std::max(minimum, vr0 + vr2);
    // A tax value of 1,000,000 with multipliers 1.0 and 0.9 gives 750 * 1.9 = 1425.
    const Currency vr3 = core::amountOf(core::FNRUND(core::timesFactor(vn[7], kSatzGrundstuecke * (s + g))));
    const Currency vr5 = Steueranteil(vr4, s);
    const Currency vr6 = Steueranteil(vr4, g);
    const Currency vr8 = vr5 + vr6;
    // The real estate tax replaces the canton and municipal tax when it is higher and is not added
    // to it; the federal tax comes on top either way.
    const Currency vr10 = (vr3 < vr8 ? vr8 : vr3) + vr1;
    const std::pair<std::size_t, Currency> werte[] = {{0, vr0}, {1, vr1}, {2, vr2}, {3, vr3}, {4, vr4}, {5, vr5},
                                                      {6, vr6}, {8, vr8}, {9, vr1}, {10, vr10}};
    for (const auto& [i, wert] : werte) e.VR[i] = core::formatPattern(wert, u"#,##0.00");
  } catch (const core::Error&) {
    // A product beyond the range: the largest input carries it.
    return ShBetragZuGross{verein::groesstesFeld(vn)};
  }
  // The amounts go back as computed with, defaults included; elements 3 to 5 are percentages and
  // keep three decimals.
  for (std::size_t i = 0; i < vn.size(); ++i)
    e.VN[i] = core::formatPattern(vn[i], i >= 3 && i <= 5 ? QStringView(u"0.000") : QStringView(u"#,###"));
  return e;
}

ShFirmenRechnung Kalk(const ShFirmenEingaben& ein) {
  if (ein.kanton != QLatin1String("SH")) return ShFirmenErgebnis{};
  const double satzKapital = ein.holding ? kSatzKapitalHolding : kSatzKapital;
  return Kalk_Kap(ein, ein.steuerfussKanton, zahl(ein.steuerfussGemeinde) / 100, 0, satzKapital);
}

std::array<QString, 8> Kalk_LESEN(const QString& uebergabe) {
  auto feld = [&uebergabe](std::int16_t n) { return core::Parse_Out_Direct(uebergabe, n, QString(QChar(0xFF))); };
  // Never below 0 (0 shows empty); a text too large for an amount stays as it stands, for
  // the computation to name.
  auto betrag = [](const QString& item) {
    try {
      return core::Fn_Max(QStringLiteral("0"), item);
    } catch (const core::Error&) {
      return item.trimmed();
    }
  };
  std::array<QString, 8> vn;
  vn[0] = betrag(feld(5));
  vn[6] = betrag(feld(7));
  vn[1] = betrag(feld(6));
  vn[2] = betrag(feld(9));
  vn[3] = feld(3);
  vn[4] = feld(4);
  vn[5] = feld(11);
  return vn;
}

}  // namespace canton::sh
