#pragma once

#include "core/Fragen.h"
#include "schedules/ScheduleState.h"

#include <QString>

namespace canton_testing {

// The schedule question of the key answered yes or no.
inline void answerScheduleQuestion(const char* key, bool yes) {
  core::Fragen& questions = schedules::scheduleState().gAufFragen;
  const QString name = QLatin1String(key);
  if (!questions.Contains(name)) questions.Add(name);
  questions.Item(name).Value = yes ? -1 : 0;
}

}  // namespace canton_testing
