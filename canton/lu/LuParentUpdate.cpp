#include "canton/lu/LuCantonLayer.h"

#include "core/Speichern.h"

namespace canton::lu {

// A saved supplement AB1 to AB3 reloads page A of the main sheet of the participations,
// computes it and saves it with its hand-over record; that save updates no further parent.
// The value arrays hold the main sheet afterwards. Failures are the save's to report.
void LuCantonLayer::ParentFormUpdate(const QString& formCode, const QString& group) {
  if (formCode.left(2) != QLatin1String("AB") || group == QLatin1String("ABA")) return;
  KantonLesen(QStringLiteral("ABA AB"), QStringLiteral("A---"));
  KalkAB();
  core::Speichern(false, QStringLiteral("AB"), QStringLiteral("ABA"), QStringLiteral("A---"), false, true, false, true);
}

}  // namespace canton::lu
