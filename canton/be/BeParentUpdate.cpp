// After a save: a saved D2 form brings the securities list WJ up to date in storage, a saved
// salary certificate BS the list form BL; every Bern form changes no parent. The schedule
// header adds the register number and the client's address.
#include "canton/be/BeCantonLayer.h"

#include "canton/common/CertificateListUpdate.h"
#include "canton/common/ScheduleHeader.h"
#include "core/FederalForms.h"

namespace canton::be {

void BeCantonLayer::ParentFormUpdate(const QString& formCode, const QString&) {
  if (formCode == QLatin1String("D2")) {
    UpdateParentForm(*this, {QStringLiteral("WJ"), QStringLiteral("WJ0"), QStringLiteral("AB--")},
                     [] { core::federalForms().CalcFederalForm(QStringLiteral("WJ")); });
    return;
  }
  UpdateCertificateList(*this, formCode, QStringLiteral("A---"));
}

void BeCantonLayer::AufstellungKopfzeile(core::ReportTexts& report) {
  canton::AufstellungKopfzeileEinzeilig(report, QStringLiteral("Register-Nr.: "), QStringLiteral("RegisterNr"));
}

}  // namespace canton::be
