/*
 * Supplies the one-line schedule header with the label "Personen-Nr.: " and the key "PID".
 */
#include "canton/common/ScheduleHeader.h"
#include "canton/so/SoCantonLayer.h"

namespace canton::so {

void SoCantonLayer::AufstellungKopfzeile(core::ReportTexts& report) {
  AufstellungKopfzeileEinzeilig(report, QStringLiteral("Personen-Nr.: "), QStringLiteral("PID"));
}

}  // namespace canton::so
