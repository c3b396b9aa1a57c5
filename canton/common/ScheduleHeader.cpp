#include "canton/common/ScheduleHeader.h"

#include "core/Felder.h"
#include "core/FeldValues.h"
#include "core/LetterAddress.h"

namespace canton {
namespace {

QString registerNumber() {
  const QString registerColumn = QStringLiteral("RegisterNr");
  return core::gFelder().Contains(registerColumn) ? core::feldText(registerColumn) : QString();
}

}  // namespace

void AufstellungKopfzeile(core::ReportTexts& report) {
  QString address = core::Adr1();
  if (!core::Adr2().trimmed().isEmpty()) address += QStringLiteral(", ") + core::Adr2();
  address += QStringLiteral(", ") + core::Adr3();
  if (!core::Adr4().trimmed().isEmpty()) address += QStringLiteral(", ") + core::Adr4();
  report.header += QStringLiteral("{\\par }Reg.-Nr.: ") + registerNumber();
  report.header += QStringLiteral("{\\par }") + address;
}

void AufstellungKopfzeileEinzeilig(core::ReportTexts& report) {
  report.header += QStringLiteral("{\\par }Reg.-Nr.: ") + registerNumber();
  report.header += QStringLiteral("{\\par }") + core::AdrOneLine();
}

}  // namespace canton
