#pragma once

#include "canton/common/FormFields.h"

#include <span>
#include <utility>

// Amounts shown without sign beside a one-character sign field that holds "-" for a negative
// amount. The calculations apply the signs first, compute with signed amounts and split them
// off again at the end, so a second run finds the same fields.
namespace canton::lu {

// A sign field's code and its amount's code ("BVA013", "BVN000").
using SignPair = std::pair<const char*, const char*>;

// Each amount whose sign field holds "-" becomes minus its magnitude, a whole number
// (towards minus infinity); "-30000" beside "-" stays -30000.
void VorzeichenAnwenden(FormFields& fields, std::span<const SignPair> pairs);
// Each negative amount becomes its magnitude as a whole number with "-" in its sign field;
// every other sign field becomes blank and its amount stays.
void VorzeichenAbtrennen(FormFields& fields, std::span<const SignPair> pairs);

}  // namespace canton::lu
