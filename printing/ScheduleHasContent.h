#pragma once

#include "schedules/ScheduleState.h"

namespace printing {

// Whether a schedule has lines that its form cannot take, so that the print dialog lists it
// for a supplementary sheet: more lines than the form holds, any line of a schedule listed
// whatever it holds, or text in a column of a full table that has no field on the form. A
// linked schedule is judged by the one it is linked to; a link to a schedule that is not
// loaded is written to the action log and the schedule is judged by itself.
bool AufstellungHatInhalt(const schedules::Aufstellung& schedule);

}  // namespace printing
