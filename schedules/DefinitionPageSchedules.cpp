#include "schedules/DefinitionPageSchedules.h"

#include "schedules/AssistentLesen.h"
#include "schedules/ScheduleState.h"

#include "core/ScheduleFileSuffix.h"
#include "forms/PageGlobals.h"
#include "shell/GuidedInput.h"
#include "shell/StartupServices.h"

namespace schedules {

void DefinitionPageSchedules::ScheduleFieldAttribute(const QString& fieldKey) {
  ScheduleState& state = scheduleState();
  state.gAufstellungNotFound = false;
  if (state.gAufstellungen.Item(fieldKey)) forms::pageGlobals().gFieldAttribute = QStringLiteral("#OL");
}

std::optional<QString> DefinitionPageSchedules::AufstellungTyp(const QString& key) {
  if (const Aufstellung* found = scheduleState().gAufstellungen.Item(key)) return found->Typ;
  return std::nullopt;
}

std::optional<QString> DefinitionPageSchedules::Data(const QString& key) {
  if (const Aufstellung* found = scheduleState().gAufstellungen.Item(key)) return found->Data;
  return std::nullopt;
}

void installSchedules() {
  shell::startupServices().AssistentLesen = [] {
    AssistentLesen();
    // The guided-input steps are read from the same file once their reader exists.
    shell::ReadGuidedInputSteps();
  };
  core::setScheduleFileSuffix(&scheduleFileSuffixRule);
  forms::setPageSchedules(std::make_unique<DefinitionPageSchedules>());
}

}  // namespace schedules
