#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace core {
class CantonLayer;
}

namespace platform {
class Database;
}

namespace demodata {

// One schedule of a demo return: its key, its columns and its lines (cells separated by tabs).
struct DemoSchedule {
  const char* key;
  int columns;
  QStringList lines;
};

// Stores the lines of one schedule of the return in the open form-data database as a schedule
// window leaves them (edited today), each padded to the schedule's columns, and hands its state
// to the pages it fills through the build's layer. Throws core::Error.
void storeDemoSchedule(const char* key, int columns, const QStringList& lines, std::int32_t returnId,
                       core::CantonLayer& layer);

// Stores the schedules as storeDemoSchedule does and answers the questions yes, in the open
// form-data database. Throws core::Error.
void storeDemoSchedules(platform::Database& db, const std::vector<DemoSchedule>& schedules,
                        const QStringList& answeredYes, std::int32_t returnId, core::CantonLayer& layer);

// The stored schedules of the demo company's return in the open form-data database: the five
// result sources of TR (more than its table holds), three provisions of SJ and three securities
// of WJ, saved as a schedule window leaves them (edited today, still to be moved into the
// forms). The failure, if any.
std::optional<QString> writeDemoSchedules(std::int32_t returnId);

}  // namespace demodata
