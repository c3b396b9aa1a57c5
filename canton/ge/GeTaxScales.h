#pragma once

#include "core/Currency.h"

// The progressive scales of the cantonal tax of associations and foundations.
namespace canton::ge {

// The profit tax on a at the average rate of the scale at b; 0 when b is not above 0.
core::Currency profitScaleTax(core::Currency a, core::Currency b);
// The capital tax on a at the average rate of the scale at b, that rate rounded to seven
// decimals (half to even) on the exact quotient; 0 when b is not above 0.
core::Currency capitalScaleTax(core::Currency a, core::Currency b);

}  // namespace canton::ge
