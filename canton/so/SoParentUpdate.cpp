#include "canton/so/SoCantonLayer.h"

#include "canton/common/CertificateListUpdate.h"

namespace canton::so {

// A saved sheet BS brings its parent form BL (page A) up to date in storage.
void SoCantonLayer::ParentFormUpdate(const QString& formCode, const QString&) {
  UpdateCertificateList(*this, formCode, QStringLiteral("A---"));
}

}  // namespace canton::so
