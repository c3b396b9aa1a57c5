#include "canton/zg/ZgCantonLayer.h"

#include "canton/common/KeptOpenPage.h"
#include "core/Error.h"
#include "core/Speichern.h"
#include "platform/Dialogs.h"

namespace canton::zg {

// Saving the main return, a salary certificate or a participations sheet AB1 to AB3 brings
// form BL up to date in storage, also when it was never opened: read, computed from the
// master data, the certificates and the participations, and saved with its hand-over
// records, that save updating no further parent. The open page is put back afterwards; a
// failure is reported and the form that was saved stays saved.
void ZgCantonLayer::ParentFormUpdate(const QString& formCode, const QString& group) {
  const bool sheet = formCode == QLatin1String("AB") && group.trimmed() != QLatin1String("ABA");
  if (formCode != QLatin1String("GH") && formCode != QLatin1String("LA") && !sheet) return;
  try {
    const KeptOpenPage kept;
    KantonLesen(QStringLiteral("BLA BL"), QStringLiteral("ABCD"));
    KalkBL();
    core::Speichern(false, QStringLiteral("BL"), QStringLiteral("BLA"), QStringLiteral("ABCD"), false, true, false, false);
  } catch (const core::Error& error) {
    platform::dialogs().msgBoxVLM(
        error.description() + QLatin1Char(' ') + QString::number(error.number()) + QStringLiteral(" ParentFormUpdate"), 0,
        QString());
  }
}

}  // namespace canton::zg
