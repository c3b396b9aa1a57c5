#include "canton/so/SoCantonLayer.h"

#include "canton/common/KeptOpenPage.h"
#include "core/Error.h"
#include "core/FederalForms.h"
#include "core/Speichern.h"
#include "platform/Dialogs.h"

namespace canton::so {

// A saved sheet BS brings its parent form BL up to date in storage, also when BL was never
// opened; the open page is put back afterwards. The sheet itself stays saved.
void SoCantonLayer::ParentFormUpdate(const QString& formCode, const QString&) {
  if (formCode.left(2) != QLatin1String("BS")) return;
  try {
    const KeptOpenPage kept;
    KantonLesen(QStringLiteral("BLA BL"), QStringLiteral("A---"));
    core::federalForms().CalcFederalForm(QStringLiteral("BL"));
    core::Speichern(false, QStringLiteral("BL"), QStringLiteral("BLA"), QStringLiteral("A---"), false, true, false, true);
  } catch (const core::Error& error) {
    platform::dialogs().msgBoxVLM(
        error.description() + QLatin1Char(' ') + QString::number(error.number()) + QStringLiteral(" ParentFormUpdate"), 0,
        QString());
  }
}

}  // namespace canton::so
