#pragma once

#include "schedules/frmAufstellung.h"

// The real-estate window: the schedule window under the real-estate rules, a fixed number of
// rows whose entries move as whole blocks.
namespace schedules {

// The window's width in twips: with a grid width from the definition that width + 300, at most
// the main window's width − 100 (no main window: no limit); without one the designed 9840.
int PropertyWindowWidth(int typWidth, int mainWidth);

class frmLiegenschaften final : public frmAufstellung {
 public:
  frmLiegenschaften(Aufstellung& schedule, const BuildOptions& options, QWidget* parent = nullptr);
};

}  // namespace schedules
