/*
 * Checks the five rows of the form and turns the findings into three page messages that name the
 * rows concerned.
 */
#include "canton/ge/GeCantonLayer.h"

#include "canton/ge/GeChecks.h"
#include "canton/ge/GeHandOverRecord.h"

#include "core/Blanks.h"
#include "core/PageMessages.h"

namespace canton::ge {

using namespace handover;
using namespace checks;

// The five rows of the participations form: a value, a date and a sign each.
void GeCantonLayer::CheckFormB3() {
  loadMessages("B3");
  QStringList lists[3];
  for (int r = 0; r < 5; ++r) {
    const QString row = QString::number(r + 1);
    const bool named = !core::isBlank(va(kA, 5 * r + 3));
    // Value and date are tested only in rows whose first text cell is filled; a filled row 3
    // without a positive amount adds "1.3".
    if (named && amt(vd(kA, r + 12)) <= core::Currency()) lists[0] << QStringLiteral("1.") + row;
    if (named && core::isBlank(va(kA, 5 * r + 6))) lists[1] << QStringLiteral("2.") + row;
    if (amt(vn(kA, 14 * r + 7)) < core::Currency()) lists[2] << QStringLiteral("2.") + row;
  }
  for (int line = 0; line < 3; ++line) {
    const QStringList& list = lists[line];
    core::SetPageMessage(!list.isEmpty(), line, kA, false, {}, {},
                         list.isEmpty() ? QString() : QStringLiteral("Chiffre ") + list.join(QStringLiteral(", ")) + QLatin1Char(':'));
  }
  setLine(false, 3);
}

}  // namespace canton::ge
