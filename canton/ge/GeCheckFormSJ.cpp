#include "canton/ge/GeCantonLayer.h"

#include "canton/ge/GeChecks.h"
#include "canton/ge/GeHandOverRecord.h"

#include "core/Blanks.h"
#include "core/PageMessages.h"

namespace canton::ge {

using namespace checks;

// Unnamed rows of the four schedules of the year's result; negative amounts of the last one.
// Line 3 belongs to no check.
void GeCantonLayer::CheckFormSJ() {
  loadMessages("SJ");
  setRowLine(ScanRowsSJ(QStringLiteral("SJVSJAVA002"), false).at(0), 0);
  setRowLine(ScanRowsSJ(QStringLiteral("SJVSJAVA032"), false).at(0), 1);
  setRowLine(ScanRowsSJ(QStringLiteral("SJVSJAVA062"), false).at(0), 2);
  const RowLists last = ScanRowsSJ(QStringLiteral("SJVSJAVA092"), true);
  setRowLine(last.at(0), 4);
  setRowLine(last.at(1), 5);
}

}  // namespace canton::ge
