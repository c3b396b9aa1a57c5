#pragma once

#include "forms/PageSchedules.h"

namespace schedules {

// What the page window asks of the loaded definitions: whether a field owns a schedule, and
// a schedule's kind and layout.
class DefinitionPageSchedules : public forms::PageSchedules {
 public:
  // Clears gAufstellungNotFound and sets the pending field attribute to "#OL" when a schedule
  // is defined under the field key.
  void ScheduleFieldAttribute(const QString& fieldKey) override;
  std::optional<QString> AufstellungTyp(const QString& key) override;
  std::optional<QString> Data(const QString& key) override;
  void DeleteScheduleEntry(const QString& key, std::int32_t entry) override;
  void InsertScheduleEntry(const QString& key, std::int32_t after) override;
  void OpenSchedule(const QString& key, bool& ohneNavigation, bool& seiteBehalten, bool& beiblatt) override;
  void GotoAssistantStep(const QString& key, bool first, bool second) override;
};

// Installs the loader as the start-up's definition service, the guided input's steps, the
// file-name suffix rule, the page window's schedule questions and the schedule
// routines of loading and saving a form.
void installSchedules();

}  // namespace schedules
