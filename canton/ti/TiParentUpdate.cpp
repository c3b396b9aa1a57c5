#include "canton/ti/TiCantonLayer.h"

#include "canton/common/CertificateListUpdate.h"

namespace canton::ti {

// A saved salary certificate brings Allegato 5 up to date in storage, also when it was never
// opened; a saved later sheet of Allegato 6 or 8 the first sheet, which totals all of them.
// The parent's save starts no further update.
void TiCantonLayer::ParentFormUpdate(const QString& formCode, const QString& group) {
  const QString sheet = group.trimmed();
  if (formCode == QLatin1String("LA")) {
    UpdateParentForm(*this, {QStringLiteral("BL"), QStringLiteral("BLA"), QStringLiteral("A---")}, [this] { KalkFormBL(); });
  } else if (formCode == QLatin1String("B2") && sheet != QLatin1String("B00")) {
    UpdateParentForm(*this, {QStringLiteral("B2"), QStringLiteral("B00"), QStringLiteral("A---")}, [this] { KalkFormB2(); });
  } else if (formCode == QLatin1String("SA") && sheet != QLatin1String("SA0")) {
    UpdateParentForm(*this, {QStringLiteral("SA"), QStringLiteral("SA0"), QStringLiteral("AB--")}, [this] { KalkFormSA(); });
  }
}

}  // namespace canton::ti
