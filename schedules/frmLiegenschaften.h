#pragma once

#include "schedules/frmAufstellung.h"

// The real-estate window: the schedule window under the real-estate rules, a fixed number of
// rows whose entries move as whole blocks.
namespace schedules {

class frmLiegenschaften final : public frmAufstellung {
 public:
  frmLiegenschaften(Aufstellung& schedule, const BuildOptions& options, QWidget* parent = nullptr);
};

}  // namespace schedules
