// The identification lines at the foot of a printed Geneva schedule: the client and its
// register number, the program version, the page and the print date.
#include "canton/ge/GeCantonLayer.h"

#include "core/Felder.h"
#include "core/FeldValues.h"
#include "core/Names.h"
#include "core/Projekt.h"
#include "forms/PrintRun.h"
#include "platform/Clock.h"
#include "printing/PrintList.h"
#include "schedules/ScheduleState.h"

namespace canton::ge {

void GeCantonLayer::AufstellungFusszeile(core::ReportTexts& report) {
  forms::PrintRun& run = forms::printRun();
  if (run.gDruckAufOriginal) return;
  // The whole run shows the date of its first footer.
  if (run.gPrintTimestamp.trimmed().isEmpty())
    run.gPrintTimestamp = platform::clock::now().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
  report.headerFooterFontSize = 8;
  report.headerFooterBold = false;
  report.bodyFontSize = 8;
  report.bodyBold = false;

  const QString registerColumn = QStringLiteral("RegisterNr");
  const QString registerNumber = core::gFelder().Contains(registerColumn) ? core::feldText(registerColumn) : QString();
  const QString par = QStringLiteral("{\\par }");
  report.footer += par + core::NameVorname(false).trimmed() + QStringLiteral(", CTB ") + registerNumber + par +
                   QStringLiteral("Fiskaro version ") + core::gProjekt().VersionComplete() + QStringLiteral("||");
  const QString group = schedules::scheduleState().gAufstellung.left(3);
  if (!printing::IsPageOutsideNumbering(group) && run.gSheetNo > 0 && run.gSheetCount > 0)
    report.footer += par + QStringLiteral("Page %1/%2").arg(run.gSheetNo).arg(run.gSheetCount) + par +
                     QStringLiteral(" Imprimé le ");
  else
    report.footer += par + par + QStringLiteral("Imprimé le ");
  report.footer += run.gPrintTimestamp.left(10);
}

}  // namespace canton::ge
