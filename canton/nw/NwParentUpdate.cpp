// After a save: page A of the list form BL after a salary sheet BS, the first participation
// sheet after a later one. The schedule header names the register number.
#include "canton/nw/NwCantonLayer.h"

#include "canton/common/CertificateListUpdate.h"
#include "canton/common/ScheduleHeader.h"

namespace canton::nw {

void NwCantonLayer::ParentFormUpdate(const QString& formCode, const QString& group) {
  UpdateCertificateListOrParticipations(*this, formCode, group);
}

void NwCantonLayer::AufstellungKopfzeile(core::ReportTexts& report) { AufstellungKopfzeileEinzeilig(report); }

}  // namespace canton::nw
