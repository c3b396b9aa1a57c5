/*
 * Scans six lists, three with ScanRowsWJ1 and three with ScanRowsWJ2, into consecutive message
 * lines.
 */
#include "canton/ge/GeCantonLayer.h"

#include "canton/ge/GeChecks.h"
#include "canton/ge/GeHandOverRecord.h"

#include "core/Blanks.h"
#include "core/PageMessages.h"

namespace canton::ge {

using namespace checks;

// The securities lists and the three depot lists.
void GeCantonLayer::CheckFormWJ() {
  loadMessages("WJ");
  setRowLines(ScanRowsWJ1(QStringLiteral("WJVWJAVA002")), 0);
  setRowLines(ScanRowsWJ1(QStringLiteral("WJVWJAVA017")), 3);
  setRowLines(ScanRowsWJ1(QStringLiteral("WJVWJAVA026")), 6);
  setRowLines(ScanRowsWJ2(QStringLiteral("WJVWJAVN065")), 9);
  setRowLines(ScanRowsWJ2(QStringLiteral("WJVWJAVN105")), 13);
  setRowLines(ScanRowsWJ2(QStringLiteral("WJVWJAVN145")), 17);
}

}  // namespace canton::ge
