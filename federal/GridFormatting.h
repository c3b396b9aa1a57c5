#pragma once

#include "core/ScheduleGridAccess.h"

#include <QString>

// The derived columns and amount formats of the federal schedule grids.
namespace federal {

// Salary-certificate sheets L00 … L15 ("L03LAAVN002"): the count and the computed amount of
// each line; share schedules of forms 103 and 102 ("VSAVSAVA015", "PGAPGAVA015"): grouped
// amounts and, when their question is answered yes, corrected kind texts with their title
// kind codes. Other keys: nothing.
void formatFederalGrid(const QString& key, core::ScheduleGridAccess& grid);

}  // namespace federal
