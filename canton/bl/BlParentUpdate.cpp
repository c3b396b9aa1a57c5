#include "canton/bl/BlCantonLayer.h"

#include "canton/common/CertificateListUpdate.h"
#include "core/FederalForms.h"

namespace canton::bl {

// A saved salary certificate brings EB 12 up to date in storage, also when EB 12 was never
// opened; a saved EB 08 sheet 2 to 4 the first EB 08 sheet, which totals all of them.
void BlCantonLayer::ParentFormUpdate(const QString& formCode, const QString& group) {
  if (formCode == QLatin1String("LA")) {
    UpdateParentForm(*this, {QStringLiteral("BL"), QStringLiteral("BLA"), QStringLiteral("AB--")},
                     [] { core::federalForms().CalcFederalForm(QStringLiteral("BL")); });
  } else if (formCode == QLatin1String("BE") && group.trimmed() != QLatin1String("BE0")) {
    UpdateParentForm(*this, {QStringLiteral("BE"), QStringLiteral("BE0"), QStringLiteral("AB--")}, [this] { KalkFormBE(); });
  }
}

}  // namespace canton::bl
