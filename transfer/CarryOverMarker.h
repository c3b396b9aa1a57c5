#pragma once

#include "platform/Database.h"

#include <cstdint>

// The mark in the form-data database that a carry-over took place.
namespace transfer {

// Records in UEBERNAHME that a carry-over took place today: a first row without a date gets
// today, otherwise a row is added, so the first row keeps the date of the first carry-over. A
// database failure throws core::Error.
void WriteCarryOverMarker(platform::Database& proj);

// How many marks this program wrote so far: a carry-over whose canton layer stamped the date
// itself adds no second mark.
std::uint64_t CarryOverMarkersWritten();

}  // namespace transfer
