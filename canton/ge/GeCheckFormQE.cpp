#include "canton/ge/GeCantonLayer.h"

#include "canton/ge/GeChecks.h"
#include "canton/ge/GeHandOverRecord.h"

#include "core/Blanks.h"
#include "core/PageMessages.h"

namespace canton::ge {

using namespace checks;

// Rows of the list whose first three cells are all empty.
void GeCantonLayer::CheckFormQE() {
  loadMessages("QE");
  const RowLists lists = scanRows(QStringLiteral("QEAQEAVX000"), {[](const ScheduleRows& r, int i) {
                                    return core::trimBlanks(r.cell(i, 1) + r.cell(i, 2) + r.cell(i, 3)).isEmpty();
                                  }});
  setRowLine(lists.at(0), 0);
}

}  // namespace canton::ge
