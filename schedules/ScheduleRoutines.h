#pragma once

#include "core/ScheduleHooks.h"

namespace schedules {

// The schedule routines that loading and saving a form and opening a return call.
class ScheduleRoutines final : public core::ScheduleHooks {
 public:
  void RecalcFormSchedules(core::TaxForm& page, bool force) override;
  void AddScheduleLinkedFields(const QString& pageCode) override;
  void SavePageSchedules(core::TaxForm& page, std::int32_t returnId, bool& unchanged, bool force) override;
  void ResetReturnContents() override;
};

}  // namespace schedules
