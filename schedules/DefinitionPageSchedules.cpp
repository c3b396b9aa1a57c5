/*
 * Answers the page window's questions from the schedules in scheduleState() and passes its
 * commands on to the free functions of this namespace. Lookups that find no schedule give an empty
 * optional or do nothing. installSchedules connects these answers, the guided input and the form
 * routines to the other layers, so it must run before they ask for them.
 */
#include "schedules/DefinitionPageSchedules.h"

#include "schedules/AssistentLesen.h"
#include "schedules/ScheduleEntries.h"
#include "schedules/ScheduleRoutines.h"
#include "schedules/ScheduleState.h"

#include "core/Error.h"
#include "core/ScheduleFileSuffix.h"
#include "core/ScheduleHooks.h"
#include "forms/PageGlobals.h"
#include "schedules/GuidedInput.h"
#include "schedules/ScheduleWindows.h"
#include "platform/Dialogs.h"
#include "shell/StartupServices.h"

#include <functional>

namespace schedules {

void DefinitionPageSchedules::ScheduleFieldAttribute(const QString& fieldKey) {
  ScheduleState& state = scheduleState();
  state.gAufstellungNotFound = false;
  // Without a schedule the pending attribute stays as it was; it is not cleared.
  if (state.gAufstellungen.Item(fieldKey)) forms::pageGlobals().gFieldAttribute = QStringLiteral("#OL");
}

// An empty optional means that no schedule has the key, which a caller can tell from a schedule
// whose kind is empty.
std::optional<QString> DefinitionPageSchedules::AufstellungTyp(const QString& key) {
  if (const Aufstellung* found = scheduleState().gAufstellungen.Item(key)) return found->Typ;
  return std::nullopt;
}

std::optional<QString> DefinitionPageSchedules::Data(const QString& key) {
  if (const Aufstellung* found = scheduleState().gAufstellungen.Item(key)) return found->Data;
  return std::nullopt;
}

namespace {

// Runs an entry move of the schedule under the key; its failure is shown and the form keeps
// what was stored before.
void moveEntry(const QString& key, const std::function<void(Aufstellung&)>& move) {
  // The pointer leads to the stored schedule itself, so the move changes it in place. An unknown
  // key is ignored without a message.
  Aufstellung* schedule = scheduleState().gAufstellungen.Item(key);
  if (!schedule) return;
  try {
    move(*schedule);
  } catch (const core::Error& error) {
    platform::dialogs().msgBoxVLM(QString::number(error.number()) + QLatin1Char(' ') + error.description(), 48, QString());
  }
}

}  // namespace

void DefinitionPageSchedules::DeleteScheduleEntry(const QString& key, std::int32_t entry) {
  // The namespace must be written out: inside the class the bare name means this method, which
  // hides the free function.
  moveEntry(key, [entry](Aufstellung& schedule) { schedules::DeleteScheduleEntry(schedule, entry); });
}

void DefinitionPageSchedules::InsertScheduleEntry(const QString& key, std::int32_t after) {
  moveEntry(key, [after](Aufstellung& schedule) { schedules::InsertScheduleEntry(schedule, after); });
}

void DefinitionPageSchedules::OpenSchedule(const QString& key, bool& ohneNavigation, bool& seiteBehalten, bool& beiblatt) {
  // The three flags go on by reference, so what the free function sets in them reaches the page
  // window.
  schedules::OpenSchedule(key, ohneNavigation, seiteBehalten, beiblatt);
}

void DefinitionPageSchedules::GotoAssistantStep(const QString& key, bool first, bool second) {
  schedules::GotoAssistantStep(key, first, second);
}

void installSchedules() {
  // The two lambdas do their work when the start-up calls them, not here.
  shell::startupServices().AssistentLesen = [] { AssistentLesen(); };
  shell::startupServices().BuildAssistantMenu = [] { BuildAssistantMenu(); };
  core::setScheduleFileSuffix(&scheduleFileSuffixRule);
  forms::setPageSchedules(std::make_unique<DefinitionPageSchedules>());
  core::setScheduleHooks(std::make_unique<ScheduleRoutines>());
}

}  // namespace schedules
