/*
 * Tries the window itself before its descendants; a child of the right name that lacks the
 * interface still yields null.
 */
#include "core/ScheduleGridAccess.h"

#include <QWidget>

namespace core {

ScheduleGridAccess* scheduleGridOf(QWidget* window) {
  if (window == nullptr) return nullptr;
  if (auto* grid = dynamic_cast<ScheduleGridAccess*>(window)) return grid;
  return dynamic_cast<ScheduleGridAccess*>(window->findChild<QWidget*>(QStringLiteral("VSFlexGrid1")));
}

}  // namespace core
