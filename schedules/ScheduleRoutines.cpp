/*
 * Passes the schedule hooks of the core on to the free functions of the same names.
 */
#include "schedules/ScheduleRoutines.h"

#include "schedules/PageScheduleSave.h"
#include "schedules/ScheduleStore.h"
#include "schedules/ScheduleTransfer.h"

namespace schedules {

// The prefix schedules:: is needed here and below: without it the name would find the method
// itself, which would call itself without end.
void ScheduleRoutines::RecalcFormSchedules(core::TaxForm& page, bool force) { schedules::RecalcFormSchedules(page, force); }

void ScheduleRoutines::AddScheduleLinkedFields(const QString& pageCode) { schedules::AddScheduleLinkedFields(pageCode); }

void ScheduleRoutines::SavePageSchedules(core::TaxForm& page, std::int32_t returnId, bool& unchanged, bool force) {
  schedules::SavePageSchedules(page, returnId, unchanged, force);
}

void ScheduleRoutines::ResetReturnContents() { schedules::ResetReturnContents(); }

}  // namespace schedules
