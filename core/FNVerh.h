#pragma once

#include <cstdint>

namespace core {

// The client of the open return has a partner (HasSpouse), as a flag: -1 true, 0 false.
std::int16_t FNVerh();

}  // namespace core
