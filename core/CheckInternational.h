#pragma once

#include <cstdint>

namespace core {

// Whether the regional settings use the forms the program relies on: kind 0 the date form
// (points as 3rd and 6th character of today's short date), kind 1 the number form (1000 with a
// thousands separator "'", "," or blank as 2nd and a decimal point as 6th character); true
// for any other kind.
bool CheckInternational(std::int16_t kind);

}  // namespace core
