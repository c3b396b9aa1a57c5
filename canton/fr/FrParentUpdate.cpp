#include "canton/fr/FrCantonLayer.h"

#include "canton/common/CertificateListUpdate.h"

namespace canton::fr {

// Only a saved certificate sheet BS updates a parent, its list BL; Fribourg's menu has no BS.
void FrCantonLayer::ParentFormUpdate(const QString& formCode, const QString&) {
  UpdateCertificateList(*this, formCode, QStringLiteral("A---"));
}

}  // namespace canton::fr
