#pragma once

#include "canton/common/TakeoverWalk.h"

#include <cstdint>
#include <span>

// The Schwyz previous-year takeover: per form, which values of the old sheets become values of
// the new ones, which sheets are read and which are stored.
namespace canton::sz {

// The rows of the takeover walk.
std::span<const TakeoverRow> szTakeoverTable();

// Depreciation and its three supplementary sheets: the texts, last year's remaining values as
// this year's opening values and, on AA, the loss table moved on by one year with last year's
// results (of the main return for a capital company, else of the association return) as its
// newest year. A sheet the old return lacks is stored empty. A failure is shown with "AA" and
// ends the routine.
void UebernahmeFormAA(core::TakeoverServices& services, std::int32_t oldReturnId, std::int32_t newReturnId);

}  // namespace canton::sz
