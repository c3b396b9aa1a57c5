#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace core {

// The file-name suffix of a return type (0: Projekt.STETyp): "_uj" for an intra-year return of
// a natural-person build, else empty. Until the schedules install their rule it is always empty,
// as it is in every legal-entity build.
QString ScheduleFileSuffix(std::int16_t steTypId = 0);

// Installs the schedules' rule; an empty function restores the empty suffix.
void setScheduleFileSuffix(std::function<QString(std::int16_t)> rule);

}  // namespace core
