// After a save: page A of the list form BL is read, computed and saved again after a salary
// sheet LA; the first participation sheet after one of its later sheets, so that its totals over
// the series and its record follow. The schedule header adds the PID and the one-line address.
#include "canton/ur/UrCantonLayer.h"

#include "canton/common/CertificateListUpdate.h"
#include "canton/common/ScheduleHeader.h"
#include "core/FederalForms.h"

namespace canton::ur {

void UrCantonLayer::ParentFormUpdate(const QString& formCode, const QString& group) {
  const QString code = formCode.left(2);
  if (code == QLatin1String("LA")) {
    UpdateParentForm(*this, {QStringLiteral("BL"), QStringLiteral("BLA"), QStringLiteral("A---")},
                     [] { core::federalForms().CalcFederalForm(QStringLiteral("BL")); });
  } else if (code == QLatin1String("AB") && group.trimmed() != QLatin1String("ABA")) {
    // The first sheet is read with a mask of five positions, which loads page A alone.
    UpdateParentForm(*this, {QStringLiteral("AB"), QStringLiteral("ABA"), QStringLiteral("A---")}, [this] { KalkFormAB(); },
                     QStringLiteral("A----"));
  }
}

void UrCantonLayer::AufstellungKopfzeile(core::ReportTexts& report) { AufstellungKopfzeilePidNr(report); }

}  // namespace canton::ur
