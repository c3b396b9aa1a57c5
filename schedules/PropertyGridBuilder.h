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
void BuildPropertyGrid(Aufstellung& schedule, ScheduleGrids& grids, QStringList& rowsBeyond, const BuildOptions& options);

// The Status after closing: "-1" when no grid line holds text, "0" when a line with text has
// an empty mandatory cell, else "1". The mandatory marks are removed.
QString PropertyStatus(ScheduleGridModel& grid, const Aufstellung& schedule, bool spouse);

// Writes the grid into the contents as closing does, followed by the stored rows beyond the
// grid unchanged; nothing for a locked return. True when the contents changed.
bool StorePropertyGrid(const ScheduleGridModel& grid, const QStringList& rowsBeyond, Aufstellung& schedule, bool locked);

// The contents with the entry ending at grid row r taken from the grid and every other row as
// stored; marks the schedule edited and stores it.
void WriteBackPropertyEntry(int r, const ScheduleGridModel& grid, Aufstellung& schedule);

}  // namespace schedules
