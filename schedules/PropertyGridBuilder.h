#pragma once

#include "schedules/Aufstellung.h"
#include "schedules/ScheduleGridBuilder.h"
#include "schedules/ScheduleGridModel.h"

#include <QString>
#include <QStringList>

// The grids of a real-estate schedule: a fixed number of data rows and no input row, link
// cells per row of the layout, and one entry written back into the contents.
namespace schedules {

// The stored rows that lie beyond the grid's fixed row count, kept unchanged for writing back.
struct PropertyGrid {
  ScheduleGrids grids;
  QStringList rowsBeyond;
};

// Fills the grids from the current definition; its contents are always loaded from the store.
void BuildPropertyGrid(Aufstellung& schedule, PropertyGrid& grid, const BuildOptions& options);

// The contents with the entry ending at grid row r taken from the grid and every other row as
// stored; marks the schedule edited and stores it.
void WriteBackPropertyEntry(int r, const ScheduleGridModel& grid, Aufstellung& schedule);

}  // namespace schedules
