// After a save: a follow-up sheet of the securities list (WJ1 to WJ3) brings the first sheet
// up to date in storage, its totals over the follow-up sheets and its records; a salary sheet
// BS the list form BL. The first sheet's own save reloads nothing. The schedule header names
// the PID.
#include "canton/sz/SzCantonLayer.h"

#include "canton/common/CertificateListUpdate.h"
#include "canton/common/ScheduleHeader.h"

namespace canton::sz {

void SzCantonLayer::ParentFormUpdate(const QString& formCode, const QString& group) {
  if (formCode == QLatin1String("WJ")) {
    if (group.trimmed().endsWith(QLatin1Char('0'))) return;
    UpdateParentForm(*this, {QStringLiteral("WJ"), QStringLiteral("WJ0"), QStringLiteral("AB--")},
                     [this] { KalkForm(QStringLiteral("WJ")); });
    return;
  }
  UpdateCertificateList(*this, formCode, QStringLiteral("AB--"));
}

void SzCantonLayer::AufstellungKopfzeile(core::ReportTexts& report) { AufstellungKopfzeilePidNr(report); }

}  // namespace canton::sz
