// After a save: only a salary sheet BS brings its list form up to date, and Thurgau has no BS,
// so no Thurgau form updates a parent. The schedule header names the register number.
#include "canton/tg/TgCantonLayer.h"

#include "canton/common/CertificateListUpdate.h"
#include "canton/common/ScheduleHeader.h"

namespace canton::tg {

void TgCantonLayer::ParentFormUpdate(const QString& formCode, const QString&) {
  UpdateCertificateList(*this, formCode, QStringLiteral("AB--"));
}

void TgCantonLayer::AufstellungKopfzeile(core::ReportTexts& report) { AufstellungKopfzeileEinzeilig(report); }

}  // namespace canton::tg
