// The Neuchâtel profit-tax rate of associations: flat in 2016 and 2017, in three bands in 2014
// and 2015 (6 % up to 10,000, a middle rate up to 40,000 and a top rate above).
#include "canton/ne/NeForms.h"

#include "canton/common/WindowNumbers.h"

#include <algorithm>

namespace canton::ne {
namespace {

struct Bands {
  double middle;
  double top;
};

// Each band's tax as a four-decimal amount, as the window's currency holds it.
core::Currency bandTax(double base, double rate) { return core::Currency::fromDouble(base * rate); }

}  // namespace

double SteuersatzVerein(core::Currency amount, std::int16_t year) {
  if (amount <= core::Currency()) return 0;
  if (year == 2016) return 0.06;
  if (year == 2017) return 0.05;
  if (year != 2014 && year != 2015) return 0;
  const Bands bands = year == 2015 ? Bands{0.073333333333, 0.07} : Bands{0.086666666666, 0.08};
  const double value = alsDouble(amount);
  const core::Currency tax = bandTax(std::min(value, 10000.0), 0.06) +
                             bandTax(std::clamp(value - 10000.0, 0.0, 30000.0), bands.middle) +
                             bandTax(std::max(value - 40000.0, 0.0), bands.top);
  return alsDouble(tax) / value;
}

}  // namespace canton::ne
