// The identification of the client on printed Lucerne schedules: the person number and the
// one-line address under the title, and at the foot of every page the person number, the
// page within the run, the print time and the page's Code 128 form number.
#include "canton/common/ScheduleHeader.h"
#include "canton/lu/LuCantonLayer.h"

#include "core/Felder.h"
#include "core/FeldValues.h"
#include "forms/Barcodes.h"
#include "forms/PrintRun.h"
#include "platform/Clock.h"
#include "schedules/ScheduleState.h"

namespace canton::lu {
namespace {

const QString kCodePicture = QStringLiteral("CODE1281.WMF");
constexpr double kFootY = 272.5;

QString personNumber() {
  const QString key = QStringLiteral("PID");
  return core::gFelder().Contains(key) ? core::feldText(key) : QString();
}

QString pageText(const forms::PrintRun& run) {
  if (run.gSheetNo <= 0 || run.gSheetCount <= 0) return QStringLiteral("unverbindlicher Einzelblattdruck");
  return QStringLiteral("Seite %1 von %2").arg(run.gSheetNo).arg(run.gSheetCount);
}

}  // namespace

void LuCantonLayer::AufstellungKopfzeile(core::ReportTexts& report) { AufstellungKopfzeilePersId(report); }

void LuCantonLayer::BerichtKopfzeile(const QString& aufForm, core::ReportControl& report) {
  forms::PrintRun& run = forms::printRun();
  if (run.gA3Paper) return;
  if (run.gPrintTimestamp.trimmed().isEmpty())
    run.gPrintTimestamp = platform::clock::now().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
  ++run.gSchedulePageNo;

  const double size = report.FontSize();
  const bool bold = report.FontBold();
  report.setFontSize(9);
  report.TextAt(68, kFootY, personNumber());
  report.TextAt(110, kFootY, pageText(run));
  report.setFontSize(9);
  report.TextAt(160, kFootY, run.gPrintTimestamp.left(10) + QLatin1Char('/') + run.gPrintTimestamp.mid(11));
  report.setPenWidth(15);
  report.DrawLine(68, 270, 192, 270);
  report.setFontBold(false);

  if (!aufForm.trimmed().isEmpty()) {
    forms::BarcodeRoutines& codes = forms::barcodeRoutines();
    const QString form = schedules::scheduleState().gAufstellung.mid(3, 3);
    if (!codes.Code128Content(kCodePicture, static_cast<std::int16_t>(run.gSchedulePageNo), form).trimmed().isEmpty()) {
      codes.DrawCode128(kCodePicture, false, false, QString());
      report.setFontSize(10);
      report.DrawPicture(forms::Code128WmfPath(kCodePicture), 18, 270.5, 37, 9.5);
    }
  }

  report.setPenWidth(0);
  report.setFontSize(size);
  report.setFontBold(bold);
}

}  // namespace canton::lu
