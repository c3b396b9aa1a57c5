#pragma once

#include "schedules/Aufstellungen.h"

#include "core/Fragen.h"

#include <QString>

namespace schedules {

// The loaded definitions: schedules, inputs, captions, figure definitions and the three kinds
// of question. A load replaces them whole, so callers keep keys across a load, never
// references.
struct ScheduleState {
  Aufstellungen gAufstellungen;
  Aufstellungen gEingabeDefs;
  Aufstellungen gCaptionDefs;
  Aufstellungen gZifferDefs;
  core::Fragen gFragen;
  core::Fragen gAufFragen;
  core::Fragen gZifferFragen;
  // The key of the schedule shown, printed or exported at the moment.
  QString gAufstellung;
  bool gAufstellungNotFound = false;
};

ScheduleState& scheduleState();
// Empty collections and flags (a new load, and between tests).
void resetScheduleState();

}  // namespace schedules
