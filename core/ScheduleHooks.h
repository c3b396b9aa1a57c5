#pragma once

#include "core/TaxForms.h"

#include <cstdint>
#include <memory>

// The schedule routines that loading and saving a form call. The schedules install their
// implementation; until then, and in tests, the defaults do nothing. A failure is thrown as
// core::Error.
namespace core {

class ScheduleHooks {
 public:
  virtual ~ScheduleHooks() = default;

  // Writes the totals of the page's schedules, questions and inputs into its fields.
  virtual void RecalcFormSchedules(TaxForm& page, bool force);
  // Adds the links of the page's schedules ("GHA") to the link table.
  virtual void AddScheduleLinkedFields(const QString& pageCode);
  // Writes the page's entries back into its schedules and questions and saves them
  // (return id 0: the open return).
  virtual void SavePageSchedules(TaxForm& page, std::int32_t returnId, bool& unchanged, bool force);
  // Forgets the schedule contents and answers held for a return and takes the answers of the
  // return now open (a return was opened, after its recordsets were loaded, or closed).
  virtual void ResetReturnContents();
};

ScheduleHooks& scheduleHooks();
// Installs the schedule routines (none: the defaults); returns the previous ones.
std::unique_ptr<ScheduleHooks> setScheduleHooks(std::unique_ptr<ScheduleHooks> hooks);

}  // namespace core
