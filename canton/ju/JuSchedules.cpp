// The schedule header of the Jura build: the dossier number, then the client's address in one
// line; and the parent update of the shared builds, which no Jura form triggers.
#include "canton/ju/JuCantonLayer.h"

#include "canton/common/CertificateListUpdate.h"
#include "canton/common/ScheduleHeader.h"

namespace canton::ju {

void JuCantonLayer::AufstellungKopfzeile(core::ReportTexts& report) {
  canton::AufstellungKopfzeileEinzeilig(report, QString::fromUtf8("Dossier N°: "), QStringLiteral("RegisterNr"));
}

void JuCantonLayer::ParentFormUpdate(const QString& formCode, const QString&) {
  UpdateCertificateList(*this, formCode, QStringLiteral("AB--"));
}

}  // namespace canton::ju
