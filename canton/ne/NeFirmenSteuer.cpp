/*
 * Turns the window's input texts into taxes and display texts without touching a widget. Kalk
 * admits only canton NE and passes fixed shares and the rate from SatzKapital to Kalk_Kap, which
 * parses the seven amounts, derives the profit rate, computes the simple taxes and formats the
 * results. An amount out of range comes back as a NeBetragZuGross with a field index, so the
 * caller must check which alternative the variant holds.
 */
#include "canton/ne/NeFirmenSteuer.h"

#include "canton/common/EinfacheSteuer.h"
#include "canton/common/ProfitCapitalWindowLayout.h"
#include "canton/common/VereinSteuer.h"
#include "canton/common/WindowNumbers.h"
#include "canton/ne/NeForms.h"
#include "core/Currency.h"
#include "core/Error.h"
#include "core/NumberPattern.h"
#include "core/NumericValue.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace canton::ne {
namespace {

using core::Currency;

constexpr double kSatzBund = 0.085;
constexpr int kTageJahr = 360;

QString shown(Currency amount, std::size_t i) {
  return core::formatPattern(amount, i == 3 || i == 4 ? kProfitCapitalDeductionFormat : kProfitCapitalAmountFormat);
}

// A rate text rounded in decimal, with one or two decimals.
QString rateText(double value) { return verein::formatDezimal(value, 1, 2); }

QString result(Currency amount) { return core::formatPattern(amount, kProfitCapitalResultFormat); }
QString resultOrEmpty(Currency amount) { return amount == Currency() ? QString() : result(amount); }

}  // namespace

// On a capital of 1,000,000 over a full year the normal rate gives 2,500 and the reduced one 5;
// ticking both boxes reduces it no further.
double SatzKapital(bool holding, bool domizil) { return holding || domizil ? kNeSatzKapitalStatus : kNeSatzKapital; }

NeFirmenRechnung Kalk_Kap(const NeFirmenEingaben& ein, double staat, double gemeinde, double kirche, double satzKapital) {
  std::array<Currency, 7> vn{};
  for (std::size_t i = 0; i < vn.size(); ++i) {
    // Each text has its own try so that the index of the failing field is known; the later catch
    // can only pick a field by size.
    try {
      vn[i] = core::amountOf(ohneApostroph(ein.VN[i]));
    } catch (const core::Error&) {
      return NeBetragZuGross{static_cast<int>(i)};
    }
  }
  NeFirmenErgebnis e;
  e.berechnet = true;
  try {
    for (const std::size_t i : {std::size_t{3}, std::size_t{4}, std::size_t{5}}) vn[i] = abzugProzent(vn[i]);
    // A zero here means that the taxable profit also sets the rate. As vn is formatted again at
    // the end, VN(6) then comes back holding the amount of VN(0).
    if (vn[6] == Currency()) vn[6] = vn[0];
    const double satzGewinn = SteuersatzVerein(vn[6], ein.jahr);
    e.mstrSatzGewinn = rateText(satzGewinn * 100);
    e.mstrSatzKapital = rateText(satzKapital * 1000);
    // The rate comes from the rate-determining profit, the tax from the taxable one in whole
    // hundreds; the capital in whole thousands is prorated by the days, the profit is not.
    const std::optional<Currency> vr0 =
        ein.holding ? std::nullopt : std::optional(rappen(Einfache_Steuer(vn[0], satzGewinn, {}, 100, alsDouble(vn[3]))));
    const Currency vr1 = rappen(Einfache_Steuer(vn[1], kSatzBund, {}, 100, alsDouble(vn[4])));
    // With no deduction, a capital of 100,000 at 0.0025 gives 250, and 180 days make it 125.
    // Multiplying by the days before dividing by 360 avoids rounding the quotient of the days
    // first.
    const Currency vr2 = rappen(Einfache_Steuer(vn[2], satzKapital, {}, 1000, alsDouble(vn[5])) *
                                Currency::fromDouble(zahl(ein.tage)) / Currency::fromInt(kTageJahr));
    // The capital tax is the least simple state tax: the larger of the two, never their sum.
    const Currency vr4 = std::max(vr0.value_or(Currency()), vr2);
    // With the shares 1, 1 and 0 a simple tax of 7,000 gives 7,000 each for canton and
    // municipality and nothing for the church, so VR(8) is 14,000; VR(10) adds VR(1) to that.
    const Currency vr5 = Steueranteil(vr4, staat);
    const Currency vr6 = Steueranteil(vr4, gemeinde);
    const Currency vr7 = Steueranteil(vr4, kirche);
    const Currency vr8 = vr5 + vr6 + vr7;
    const Currency vr10 = vr8 + vr1;
    const std::pair<std::size_t, Currency> werte[] = {{1, vr1}, {2, vr2}, {4, vr4}, {8, vr8}, {9, vr1}, {10, vr10}};
    for (const auto& [i, wert] : werte) e.VR[i] = result(wert);
    // For a holding VR(0) stays empty instead of showing 0.00; the absent value counted as zero
    // above, so the capital tax alone set VR(4).
    if (vr0) e.VR[0] = result(*vr0);
    e.VR[5] = resultOrEmpty(vr5);
    e.VR[6] = resultOrEmpty(vr6);
    e.VR[7] = resultOrEmpty(vr7);
  } catch (const core::Error&) {
    // A product beyond the range: the largest input carries it.
    return NeBetragZuGross{verein::groesstesFeld(vn)};
  }
  e.label9 = ein.textStaatssteuer + QStringLiteral(" (") + prozent(staat) + QLatin1Char(')');
  e.label10 = ein.textGemeindesteuer + QStringLiteral(", ") + kurzerGemeindename(ein.gemeinde) + QStringLiteral(" (") +
              prozent(gemeinde) + QLatin1Char(')');
  e.label11 = ein.textKirchensteuer + QStringLiteral(" (") + prozent(kirche) + QLatin1Char(')');
  for (std::size_t i = 0; i < vn.size(); ++i) e.VN[i] = shown(vn[i], i);
  return e;
}

NeFirmenRechnung Kalk(const NeFirmenEingaben& ein) {
  if (ein.kanton != QLatin1String("NE")) return NeFirmenErgebnis{};
  return Kalk_Kap(ein, 1, 1, 0, SatzKapital(ein.holding, ein.domizil));
}

}  // namespace canton::ne
