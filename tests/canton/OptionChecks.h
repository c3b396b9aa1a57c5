#pragma once

#include <cstdint>

// A case of a build's option table: the directive its table gives a field of a sheet, or the
// federal table asked for it.
namespace canton_testing {

struct OptionCase {
  const char* sheet;  // the open sheet's key, or a page code as it stands
  const char* kind;
  std::int16_t index;
  const char* directive;  // nullptr: the federal table answers
};

}  // namespace canton_testing
