#include "canton/ge/GeTaxScales.h"

#include "canton/ge/GeCantonLayer.h"
#include "canton/ge/GeSheetMath.h"

#include <algorithm>
#include <cstdint>

namespace canton::ge {
namespace {

using core::Currency;

struct Slice {
  std::int64_t upTo;  // francs; 0 for the open top slice
  std::int64_t rate;  // the profit scale in hundredths of a percent, the capital scale in
                      // hundredths of a per mille
};

constexpr Slice kProfitScale[] = {{40000, 500}, {70000, 550}, {100000, 600}, {200000, 700},
                                  {300000, 800}, {400000, 900}, {0, 1000}};
constexpr Slice kCapitalScale[] = {{50000, 75},    {150000, 100},   {300000, 125},   {500000, 150},  {750000, 175},
                                   {1050000, 225}, {1450000, 275}, {2000000, 325}, {0, 425}};

// Calls `slice` with each slice's part of b and its rate.
template <std::size_t N, typename F>
void slicesOf(const Slice (&scale)[N], Currency b, F slice) {
  Currency below;
  for (const Slice& s : scale) {
    const Currency top = s.upTo == 0 ? b : std::min(b, Currency::fromInt(s.upTo));
    if (top <= below) return;
    slice(top - below, s.rate);
    below = top;
  }
}

}  // namespace

Currency profitScaleTax(Currency a, Currency b) {
  if (b <= Currency()) return {};
  Currency tax;
  slicesOf(kProfitScale, b, [&tax](Currency part, std::int64_t rate) {
    tax += quotient(part, Currency::fromInt(rate), Currency::fromInt(10000), 4, Halves::AwayFromZero).value_or(Currency());
  });
  return quotient(a, tax, b, 4, Halves::AwayFromZero).value_or(Currency());
}

Currency capitalScaleTax(Currency a, Currency b) {
  if (b <= Currency()) return {};
  // The tax on b in ten-thousandths of a franc times 100000, exact.
  __int128 tax = 0;
  slicesOf(kCapitalScale, b, [&tax](Currency part, std::int64_t rate) { tax += static_cast<__int128>(part.raw()) * rate; });
  // The average rate in units of 1e-7: tax / (100000 × b) × 1e7, half to even.
  const __int128 numerator = tax * 100;
  const __int128 divisor = b.raw();
  __int128 rate = numerator / divisor;
  const __int128 rest = numerator % divisor;
  if (2 * rest > divisor || (2 * rest == divisor && rate % 2 != 0)) ++rate;
  // a × rate / 1e7, rounded to ten-thousandths, half away from zero.
  const __int128 product = static_cast<__int128>(a.raw()) * rate;
  constexpr __int128 kRateScale = 10000000;
  __int128 raw = product / kRateScale;
  const __int128 remainder = product % kRateScale;
  if (2 * (remainder < 0 ? -remainder : remainder) >= kRateScale) raw += product < 0 ? -1 : 1;
  return Currency::fromRaw(static_cast<std::int64_t>(raw));
}

Currency GeCantonLayer::GewinnsteuerStaffel(Currency profit, Currency rateProfit) {
  return profitScaleTax(profit, rateProfit);
}
Currency GeCantonLayer::KapitalsteuerStaffel(Currency capital, Currency rateCapital) {
  return capitalScaleTax(capital, rateCapital);
}

}  // namespace canton::ge
