#pragma once

#include "schedules/Aufstellung.h"

#include <cstdint>

// Inserting and deleting an entry (a block of lines) of a schedule from its form table: the
// page is saved first, the content shifted and stamped edited, then the form is read again
// and recalculated so that the table shows the shifted entries. Nothing for a locked return.
namespace schedules {

// Inserts an empty entry after entry `after` (0: before the first).
void InsertScheduleEntry(Aufstellung& schedule, std::int32_t after);
// Removes entry `entry` (from 1).
void DeleteScheduleEntry(Aufstellung& schedule, std::int32_t entry);

}  // namespace schedules
