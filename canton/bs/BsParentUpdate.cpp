#include "canton/bs/BsCantonLayer.h"

#include "canton/common/KeptOpenPage.h"
#include "core/Error.h"
#include "core/Speichern.h"
#include "platform/Dialogs.h"

namespace canton::bs {

// A saved later sheet of the participations (AB1 to AB3) brings the first sheet up to date in
// storage: read, computed and saved with its hand-over record, that save updating no further
// parent. The open page is put back afterwards; a failure is reported and the saved sheet
// stays saved.
void BsCantonLayer::ParentFormUpdate(const QString& formCode, const QString& group) {
  if (formCode.left(2) != QLatin1String("AB") || group == QLatin1String("ABA")) return;
  try {
    const KeptOpenPage kept;
    KantonLesen(QStringLiteral("ABA AB"), QStringLiteral("AB--"));
    KalkFormAB();
    core::Speichern(false, QStringLiteral("AB"), QStringLiteral("ABA"), QStringLiteral("AB--"), false, true, false, false);
  } catch (const core::Error& error) {
    platform::dialogs().msgBoxVLM(
        error.description() + QLatin1Char(' ') + QString::number(error.number()) + QStringLiteral(" ParentFormUpdate"), 0,
        QString());
  }
}

}  // namespace canton::bs
