#pragma once

#include "core/Currency.h"

// The tax of one kind in the company computations of the builds.
namespace canton {

// With a factor of 1 or more the amount is first rounded down to a multiple of it (never
// below 0); an amount below the threshold gives 0; otherwise the amount less the deduction
// (in percent) at the rate, as an amount. Beyond the amount's range: core::Error.
core::Currency Einfache_Steuer(core::Currency amount, double rate, core::Currency threshold, double factor,
                               double deduction);

// A share of a simple tax at a multiplier, rounded to 0.05 with at most nine whole places; 0
// for none. Beyond the amount's range: core::Error.
core::Currency Steueranteil(core::Currency einfach, double faktor);

}  // namespace canton
