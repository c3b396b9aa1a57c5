// After a save: page A of the list form BL after a salary sheet BS, the first participation
// sheet after a later one. The schedule header names the register number in the user's
// language.
#include "canton/vs/VsCantonLayer.h"

#include "canton/common/CertificateListUpdate.h"
#include "canton/common/ScheduleHeader.h"
#include "core/Projekt.h"

namespace canton::vs {

void VsCantonLayer::ParentFormUpdate(const QString& formCode, const QString& group) {
  UpdateCertificateListOrParticipations(*this, formCode, group);
}

void VsCantonLayer::AufstellungKopfzeile(core::ReportTexts& report) {
  const QString caption =
      core::gProjekt().Sprachwahl == 1 ? QStringLiteral("Register-Nr.: ") : QStringLiteral("N° contribuable: ");
  AufstellungKopfzeileEinzeilig(report, caption, QStringLiteral("RegisterNr"));
}

}  // namespace canton::vs
