/*
 * Reads a parent form through the canton layer, has it recalculated and saves it, so that it
 * follows a sheet just saved. The entry points choose the parent from the sheet's form code and
 * end in UpdateParentForm, whose read, calculation and save depend on that order.
 */
#include "canton/common/CertificateListUpdate.h"

#include "canton/common/KeptOpenPage.h"
#include "core/Error.h"
#include "core/FederalForms.h"
#include "core/Speichern.h"
#include "platform/Dialogs.h"

namespace canton {

void UpdateParentForm(core::CantonLayer& layer, const ParentForm& parent, const std::function<void()>& calculate,
                      const QString& readPages) {
  try {
    // Lives for the whole try block, so on an error it is destroyed before the handler shows its
    // message.
    const KeptOpenPage kept;
    layer.KantonLesen(parent.group + QLatin1Char(' ') + parent.formCode, readPages.isEmpty() ? parent.pages : readPages);
    calculate();
    core::Speichern(false, parent.formCode, parent.group, parent.pages, false, true, false, true);
  } catch (const core::Error& error) {
    platform::dialogs().msgBoxVLM(
        error.description() + QLatin1Char(' ') + QString::number(error.number()) + QStringLiteral(" ParentFormUpdate"), 0,
        QString());
  }
}

void UpdateCertificateList(core::CantonLayer& layer, const QString& formCode, const QString& pages) {
  // Only the first two characters count, so a longer code such as "BS1" passes too.
  if (formCode.left(2) != QLatin1String("BS")) return;
  UpdateParentForm(layer, {QStringLiteral("BL"), QStringLiteral("BLA"), pages},
                   [] { core::federalForms().CalcFederalForm(QStringLiteral("BL")); });
}

void UpdateCertificateListOrParticipations(core::CantonLayer& layer, const QString& formCode, const QString& group) {
  if (formCode == QLatin1String("AB")) {
    // ABA is itself the parent, so its own save has nothing to bring up to date.
    if (group.trimmed() == QLatin1String("ABA")) return;
    UpdateParentForm(layer, {QStringLiteral("AB"), QStringLiteral("ABA"), QStringLiteral("AB--")},
                     [] { core::federalForms().CalcFederalForm(QStringLiteral("AB")); });
    return;
  }
  UpdateCertificateList(layer, formCode, QStringLiteral("A---"));
}

}  // namespace canton
