#pragma once

#include "schedules/frmAufstellung.h"

#include <QString>

// The securities window: the schedule window under the securities rules, wide and resizable,
// with the export button.
namespace schedules {

// The window's width in twips: the grid width + 300, at most the main window's width − 100
// (no main window: no limit), at least the build's minimum.
int SecuritiesWindowWidth(int gridWidth, int mainWidth, const QString& canton);

// In the ZG build the definition whose contents a securities schedule copies when it closes;
// "" for none.
QString SecuritiesCopyTarget(const QString& canton, const QString& key);

class frmWertschriften final : public frmAufstellung {
 public:
  frmWertschriften(Aufstellung& schedule, const BuildOptions& options, QWidget* parent = nullptr);
};

}  // namespace schedules
