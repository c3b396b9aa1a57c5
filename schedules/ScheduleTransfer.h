#pragma once

#include "core/TaxForms.h"

#include <QString>

// Schedules, inputs and question answers into the fields of their pages: while a schedule's
// lines fit, its table shows them as free input fields; otherwise the table shows a note and
// the column totals and its fields are linked to the schedule.
namespace schedules {

// The page's figure questions, schedule questions, schedules and inputs into its fields; the
// page's AssistentGelesen becomes true. A key missing from its collection is skipped.
void RecalcFormSchedules(core::TaxForm& page, bool force);
// One schedule into its form table, then saved without page state. In the Zug build the parts
// of a schedule's lists are counted in 32 bits and a cell whose field lies beyond its page's
// counts is skipped and noted in the action log; the other cells, the note and the totals
// still reach the form.
void RecalcScheduleTotals(const QString& key, bool pageRead, bool force);
// A changed input's values into its fields, then saved without page state.
void InputToForm(const QString& key, bool pageRead);
// While one lives, a page that is read gets its changed schedules and inputs as usual, but
// they stay marked as changed: for a caller that reads forms without saving them, so that the
// rows are not marked as taken over by a page that never stores them.
class KeepPendingTransfers {
 public:
  KeepPendingTransfers();
  ~KeepPendingTransfers();
  KeepPendingTransfers(const KeepPendingTransfers&) = delete;
  KeepPendingTransfers& operator=(const KeepPendingTransfers&) = delete;

 private:
  bool previous_;
};
// A changed figure question's answer into its field.
void FigureQuestionToForm(const QString& key);
// A changed schedule question's two answers into their fields.
void ScheduleQuestionToForm(const QString& key);
// The links of the schedule cells of the page being loaded ("TRA": form code and letter).
// A field that already has a link keeps it.
void AddScheduleLinkedFields(const QString& pageCode);

}  // namespace schedules
