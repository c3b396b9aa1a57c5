#include "canton/common/ScheduleHeader.h"

#include "core/Felder.h"
#include "core/FeldValues.h"
#include "core/LetterAddress.h"

namespace canton {

void AufstellungKopfzeile(core::ReportTexts& report) {
  QString address = core::Adr1();
  if (!core::Adr2().trimmed().isEmpty()) address += QStringLiteral(", ") + core::Adr2();
  address += QStringLiteral(", ") + core::Adr3();
  if (!core::Adr4().trimmed().isEmpty()) address += QStringLiteral(", ") + core::Adr4();
  const QString registerColumn = QStringLiteral("RegisterNr");
  const QString registerNumber = core::gFelder().Contains(registerColumn) ? core::feldText(registerColumn) : QString();
  report.header += QStringLiteral("{\\par }Reg.-Nr.: ") + registerNumber;
  report.header += QStringLiteral("{\\par }") + address;
}

}  // namespace canton
