#pragma once

#include <QString>

#include <array>

// The regional settings the program's input and output rely on: point as decimal separator,
// apostrophe for thousands, dates as "dd.MM.yyyy", semicolon as list separator.
namespace shell {

struct RegionalValue {
  const char* name;
  const char* value;
};

// The required values in the order they are written.
extern const std::array<RegionalValue, 32> kRegionalValues;

// The number of leading values that live in WIN.INI on Windows 95, 98 and ME.
inline constexpr std::size_t kWinIniValues = 18;

// Brings the current user's regional settings to the required values unless "SpracheRegion"
// of the product key turns the check off. True only when WIN.INI was changed and Windows must
// restart.
bool SpracheRegion();

}  // namespace shell
