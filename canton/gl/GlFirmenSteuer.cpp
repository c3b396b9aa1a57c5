/*
 * Computes a company's federal, cantonal and municipal tax from plain texts and hands back plain
 * texts. Kalk checks the canton, turns percent multipliers into fractions and picks the capital
 * rate; Kalk_Kap parses the amounts, works out the basic taxes and formats them. The multipliers
 * act on profit and capital tax together, while the federal tax joins in the grand total alone. An
 * amount out of range comes back as the variant's other alternative, so a caller has to test which
 * one it holds.
 */
#include "canton/gl/GlFirmenSteuer.h"

#include "canton/common/EinfacheSteuer.h"
#include "canton/common/VereinSteuer.h"
#include "canton/common/WindowNumbers.h"
#include "canton/zh/ZhFirmenSteuer.h"
#include "core/Error.h"
#include "core/NumberPattern.h"
#include "core/NumericValue.h"

#include <algorithm>

namespace canton::gl {
namespace {

using core::Currency;

constexpr double kSatzBund = 0.085;
constexpr int kTageJahr = 360;
constexpr int kMinimalsteuer = 500;
}  // namespace

GlFirmenRechnung Kalk_Kap(const GlFirmenEingaben& ein, double kanton, double gemeinde, double, double, double satzKapital) {
  std::array<Currency, 7> vn{};
  for (std::size_t i = 0; i < vn.size(); ++i) {
    // Each amount has its own try, so the index returned is that of the field that failed.
    try {
      vn[i] = core::amountOf(ohneApostroph(ein.VN[i]));
    } catch (const core::Error&) {
      return GlBetragZuGross{static_cast<int>(i)};
    }
  }
  GlFirmenErgebnis e;
  e.berechnet = true;
  // A holding, domicile or administrative company has its whole profit deducted unless a
  // deduction is typed.
  if (ein.holding && vn[3] == Currency()) vn[3] = Currency::fromInt(100);
  const double satzGewinn = zh::Steuersatz_Gewinn(vn[0], vn[2]);
  e.mstrSatzGewinn = verein::formatDezimal(satzGewinn * 100, 1, 2);
  // Shown per mille: 0.002 becomes 2 and 0.00005 becomes 0.05.
  e.mstrSatzKapital = verein::formatDezimal(satzKapital * 1000, 1, 2);
  try {
    for (const std::size_t i : {std::size_t{3}, std::size_t{4}, std::size_t{5}}) vn[i] = abzugProzent(vn[i]);
    if (vn[6] == Currency()) vn[6] = vn[0];
    // The profit tax is not prorated by the days; the capital tax is, on whole thousands.
    const Currency vr0 = rappen(Einfache_Steuer(vn[0], satzGewinn, {}, 0, alsDouble(vn[3])));
    const Currency vr1 = rappen(Einfache_Steuer(vn[1], kSatzBund, {}, 0, alsDouble(vn[4])));
    Currency vr2 = rappen(Einfache_Steuer(vn[2], satzKapital, {}, 1000, alsDouble(vn[5])) *
                          Currency::fromDouble(zahl(ein.tage)) / Currency::fromInt(kTageJahr));
    // The minimum comes after the proration, so a short year does not lower it: a capital of
    // 2'000'000 at 0.00005 gives 100 and is raised to 500. Without capital no minimum is due.
    if (ein.holding && vn[2] > Currency()) vr2 = std::max(vr2.floor(), Currency::fromInt(kMinimalsteuer));
    const Currency vr4 = vr0 + vr2;
    // A basic tax of 10'000 with multipliers 0.53 and 0.60 gives shares of 5'300 and 6'000,
    // together 11'300.
    const Currency vr5 = Steueranteil(vr4, kanton);
    const Currency vr6 = Steueranteil(vr4, gemeinde);
    const Currency vr8 = vr5 + vr6;
    const Currency vr10 = vr8 + vr1;
    const std::pair<std::size_t, Currency> werte[] = {{0, vr0}, {1, vr1}, {2, vr2}, {4, vr4}, {5, vr5},
                                                       {6, vr6}, {8, vr8}, {9, vr1}, {10, vr10}};
    for (const auto& [i, wert] : werte) e.VR[i] = core::formatPattern(wert, u"#,##0.00");
  } catch (const core::Error&) {
    // A product beyond the range: the largest input carries it.
    return GlBetragZuGross{verein::groesstesFeld(vn)};
  }
  e.label9 = ein.textStaatssteuer + QStringLiteral(" (") + prozent(kanton) + QLatin1Char(')');
  e.label10 = ein.textGemeindesteuer + QStringLiteral(", ") + kurzerGemeindename(ein.gemeinde) + QStringLiteral(" (") +
              prozent(gemeinde) + QLatin1Char(')');
  for (std::size_t i = 0; i < vn.size(); ++i)
    e.VN[i] = core::formatPattern(vn[i], i == 3 || i == 4 ? QStringView(u"0.000") : QStringView(u"#,###"));
  return e;
}

GlFirmenRechnung Kalk(const GlFirmenEingaben& ein) {
  // This is the success alternative with berechnet still false, so the flag has to be read as
  // well.
  if (ein.kanton != QLatin1String("GL")) return GlFirmenErgebnis{};
  return Kalk_Kap(ein, ein.steuerfussKanton / 100, zahl(ein.steuerfussGemeinde) / 100, 0, 0,
                  ein.holding ? kGlSatzKapitalHolding : kGlSatzKapital);
}

}  // namespace canton::gl
