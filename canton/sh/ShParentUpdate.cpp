#include "canton/sh/ShCantonLayer.h"

#include "canton/common/CertificateListUpdate.h"

namespace canton::sh {

// A saved sheet BS brings its parent form BL (pages A and B) up to date in storage.
void ShCantonLayer::ParentFormUpdate(const QString& formCode, const QString&) {
  UpdateCertificateList(*this, formCode, QStringLiteral("AB--"));
}

}  // namespace canton::sh
