#include "schedules/frmLiegenschaften.h"

namespace schedules {

frmLiegenschaften::frmLiegenschaften(Aufstellung& schedule, const BuildOptions& options, QWidget* parent)
    : frmAufstellung(schedule, options, GridRules::RealEstate, parent) {}

}  // namespace schedules
