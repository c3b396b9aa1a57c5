#include "canton/zh/ZhCantonLayer.h"

#include "canton/common/KeptOpenPage.h"
#include "core/Error.h"
#include "core/FederalForms.h"
#include "core/Speichern.h"
#include "platform/Dialogs.h"

namespace canton::zh {

// A saved salary certificate (form code LA) brings form 12 up to date in storage, also when
// it was never opened: read, computed by the federal form-12 calculation from the master data
// and the certificates, and saved with its calculation and hand-over record, that save
// updating no further parent. The open page is put back afterwards; a failure is reported and
// the certificate stays saved.
void ZhCantonLayer::ParentFormUpdate(const QString& formCode, const QString&) {
  if (formCode != QLatin1String("LA")) return;
  try {
    const KeptOpenPage kept;
    KantonLesen(QStringLiteral("BLA BL"), QStringLiteral("A---"));
    core::federalForms().CalcFederalForm(QStringLiteral("BL"));
    core::Speichern(false, QStringLiteral("BL"), QStringLiteral("BLA"), QStringLiteral("A---"), false, true, false, false);
  } catch (const core::Error& error) {
    platform::dialogs().msgBoxVLM(
        error.description() + QLatin1Char(' ') + QString::number(error.number()) + QStringLiteral(" ParentFormUpdate"), 0,
        QString());
  }
}

}  // namespace canton::zh
