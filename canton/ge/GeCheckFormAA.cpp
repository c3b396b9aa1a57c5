#include "canton/ge/GeCantonLayer.h"

#include "canton/ge/GeChecks.h"
#include "canton/ge/GeHandOverRecord.h"

#include "core/Blanks.h"
#include "core/PageMessages.h"

namespace canton::ge {

using namespace checks;

// The three schedules of the provisions form, four row messages each.
void GeCantonLayer::CheckFormAA() {
  loadMessages("AA");
  setRowLines(ScanRowsAA(QStringLiteral("AALAAAVX000")), 0);
  setRowLines(ScanRowsAA(QStringLiteral("AALAAAVX001")), 4);
  setRowLines(ScanRowsAA(QStringLiteral("AALAAAVX002")), 8);
}

}  // namespace canton::ge
