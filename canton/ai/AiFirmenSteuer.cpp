/*
 * Turns the window's texts into the canton profit tax, the federal profit tax and the capital tax,
 * and back into formatted texts. Kalk checks the canton and picks the capital rate; Kalk_Kap
 * parses, applies the deductions, computes and formats. Nothing is kept between calls, and an
 * amount out of range comes back as the index of a field instead of an exception.
 */
#include "canton/ai/AiFirmenSteuer.h"

#include "canton/common/EinfacheSteuer.h"
#include "canton/common/ProfitCapitalWindowLayout.h"
#include "canton/common/VereinSteuer.h"
#include "canton/common/WindowNumbers.h"
#include "core/Currency.h"
#include "core/Error.h"
#include "core/NumberPattern.h"
#include "core/NumericValue.h"

#include <algorithm>
#include <utility>

namespace canton::ai {
namespace {

using core::Currency;

constexpr double kSatzGewinn = 0.08;
constexpr double kSatzBund = 0.085;
constexpr int kTageJahr = 360;
constexpr int kMinimumKapital = 500;
// A holding, domicile or administrative company has its whole profit deducted unless a
// deduction is typed.
constexpr int kAbzugHolding = 100;

QString shown(Currency amount, std::size_t i) {
  return core::formatPattern(amount, i == 3 || i == 4 ? kProfitCapitalDeductionFormat : kProfitCapitalAmountFormat);
}

QString result(Currency amount) { return core::formatPattern(amount, kProfitCapitalResultFormat); }

}  // namespace

AiFirmenRechnung Kalk_Kap(const AiFirmenEingaben& ein, double satzKapital) {
  std::array<Currency, 6> vn{};
  for (std::size_t i = 0; i < vn.size(); ++i) {
    try {
      vn[i] = core::amountOf(ohneApostroph(ein.VN[i]));
    } catch (const core::Error&) {
      return AiBetragZuGross{static_cast<int>(i)};
    }
  }
  AiFirmenErgebnis e;
  e.berechnet = true;
  e.mstrSatzGewinn = QStringLiteral("8.0");
  // The fraction becomes per mille with one or two decimals: 0.0005 gives 0.5 and 0.00005 gives
  // 0.05.
  e.mstrSatzKapital = verein::formatDezimal(satzKapital * 1000, 1, 2);
  // An empty field and a typed 0 both count as no deduction here. Only the canton deduction is
  // filled in; the federal one, VN(4), stays as typed.
  if (ein.holding && vn[3] == Currency()) vn[3] = Currency::fromInt(kAbzugHolding);
  try {
    for (const std::size_t i : {std::size_t{3}, std::size_t{4}, std::size_t{5}}) vn[i] = abzugProzent(vn[i]);
    // Profit on whole hundreds, capital on whole thousands prorated by the days of liability.
    const Currency vr0 = rappen(Einfache_Steuer(vn[0], kSatzGewinn, {}, 100, alsDouble(vn[3])));
    const Currency vr1 = rappen(Einfache_Steuer(vn[1], kSatzBund, {}, 100, alsDouble(vn[4])));
    const Currency kapital = Einfache_Steuer(vn[2], satzKapital, {}, 1000, alsDouble(vn[5])) *
                             Currency::fromDouble(zahl(ein.tage)) / Currency::fromInt(kTageJahr);
    // The minimum is applied after the proration and is itself not reduced by the days: a capital
    // of 1'500'000 at 0.0005 gives 750, for 180 days 375, and is raised to 500.
    const Currency vr2 = rappen(std::max(Currency::fromInt(kMinimumKapital), kapital));
    // Profit tax and capital tax are not added for the canton. With a profit of 5'000 the profit
    // tax of 400 gives way to the minimum of 500; the federal 425 then makes a total of 925.
    const Currency vr8 = std::max(vr0, vr2);
    const Currency vr10 = vr8 + vr1;
    const std::pair<std::size_t, Currency> werte[] = {{0, vr0}, {1, vr1}, {2, vr2}, {8, vr8}, {9, vr1}, {10, vr10}};
    for (const auto& [i, wert] : werte) e.VR[i] = result(wert);
  } catch (const core::Error&) {
    // A product beyond the range: the largest input carries it.
    return AiBetragZuGross{verein::groesstesFeld(vn)};
  }
  for (std::size_t i = 0; i < vn.size(); ++i) e.VN[i] = shown(vn[i], i);
  return e;
}

AiFirmenRechnung Kalk(const AiFirmenEingaben& ein) {
  // Checked before any parsing, so for another canton even an amount out of range is not reported.
  if (ein.kanton != QLatin1String("AI")) return AiFirmenErgebnis{};
  return Kalk_Kap(ein, ein.holding ? kAiSatzKapitalStatus : kAiSatzKapital);
}

}  // namespace canton::ai
