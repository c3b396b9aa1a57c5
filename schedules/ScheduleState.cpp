/*
 * Holds the one set of loaded definitions that the schedule code shares, created on first use.
 */
#include "schedules/ScheduleState.h"

#include "core/Error.h"

namespace schedules {
namespace {

ScheduleState& state() {
  static ScheduleState current;
  return current;
}

}  // namespace

Aufstellung& Aufstellungen::Add(const QString& key) {
  auto item = std::make_unique<Aufstellung>();
  item->key = key;
  return items_.add(std::move(item), key);
}

Aufstellung* Aufstellungen::Item(const QString& key) const {
  Aufstellung* found = items_.find(key);
  // Raised on a miss and not lowered by a later hit, so a caller who tests it must clear it first.
  if (!found) scheduleState().gAufstellungNotFound = true;
  return found;
}

ScheduleState& scheduleState() { return state(); }

// Destroys the definitions held, so pointers from Item become invalid.
void resetScheduleState() { state() = ScheduleState{}; }

}  // namespace schedules
