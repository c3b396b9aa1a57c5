#include "canton/common/CertificateListUpdate.h"

#include "canton/common/KeptOpenPage.h"
#include "core/Error.h"
#include "core/FederalForms.h"
#include "core/Speichern.h"
#include "platform/Dialogs.h"

namespace canton {

void UpdateCertificateList(core::CantonLayer& layer, const QString& formCode, const QString& pages) {
  if (formCode.left(2) != QLatin1String("BS")) return;
  try {
    const KeptOpenPage kept;
    layer.KantonLesen(QStringLiteral("BLA BL"), pages);
    core::federalForms().CalcFederalForm(QStringLiteral("BL"));
    core::Speichern(false, QStringLiteral("BL"), QStringLiteral("BLA"), pages, false, true, false, true);
  } catch (const core::Error& error) {
    platform::dialogs().msgBoxVLM(
        error.description() + QLatin1Char(' ') + QString::number(error.number()) + QStringLiteral(" ParentFormUpdate"), 0,
        QString());
  }
}

}  // namespace canton
