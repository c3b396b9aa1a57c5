#include "schedules/frmLiegenschaften.h"

#include <algorithm>

namespace schedules {

int PropertyWindowWidth(int typWidth, int mainWidth) {
  if (typWidth <= 0) return 9840;
  return mainWidth > 0 ? std::min(typWidth + 300, mainWidth - 100) : typWidth + 300;
}

frmLiegenschaften::frmLiegenschaften(Aufstellung& schedule, const BuildOptions& options, QWidget* parent)
    : frmAufstellung(schedule, options, GridRules::RealEstate, parent) {}

}  // namespace schedules
