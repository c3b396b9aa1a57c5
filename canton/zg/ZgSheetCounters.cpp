// The page numbers of printed Zug schedule sheets and the Code 128 band at their foot: each
// form has its own counter, which continues after the form's own pages (the main return and
// the associations' return have four), and the band carries the sheet's page code.
#include "canton/zg/ZgCantonLayer.h"

#include "core/Projekt.h"
#include "core/Texts.h"
#include "forms/Barcodes.h"
#include "forms/PageGlobals.h"
#include "forms/PrintRun.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "schedules/ScheduleState.h"

#include <QHash>

namespace canton::zg {
namespace {

const QString kCodePicture = QStringLiteral("CODE1281.WMF");
constexpr int kExclamation = 48;

// The counter of a schedule's page code (characters 4 to 6 of its key); 0 for any other.
int counterOf(const QString& pageCode) {
  static const QHash<QString, int> counters = {
      {"GHA", 1}, {"GHB", 1}, {"GHC", 1}, {"GHD", 1}, {"BLB", 2}, {"VJA", 3}, {"VJB", 3}, {"VJC", 3},
      {"VJD", 3}, {"BLC", 4}, {"WJA", 5}, {"WJC", 6}, {"WJD", 7}, {"BLD", 8},
  };
  return counters.value(pageCode, 0);
}

bool isAllocationWindow(const QString& aufForm) {
  return aufForm == QLatin1String("frmAusscheidung") || aufForm == QLatin1String("frmAusscheidungGrossUp");
}

}  // namespace

std::int16_t ZgSheetCounters::next(const QString& pageCode) {
  const int counter = counterOf(pageCode);
  std::int16_t& value = values_[static_cast<std::size_t>(counter)];
  if (value == 0) value = counter == 1 || counter == 3 ? 4 : 1;
  return ++value;
}

void ZgSheetCounters::reset() { values_.fill(0); }

void ZgCantonLayer::DruckLaufStart(bool beforePasses) {
  sheetCounters().reset();
  if (beforePasses || SachbearbeiterErfasst()) return;
  platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("msgZgSachbearbeitungLeer")) + QLatin1Char('\n') +
                                    core::GetSprachText(QStringLiteral("msgZgSachbearbeiterErfassen")),
                                kExclamation, core::gProjekt().Caption);
}

ZgSheetCounters& sheetCounters() {
  static ZgSheetCounters counters;
  return counters;
}

void ZgCantonLayer::BerichtKopfzeile(const QString& aufForm, core::ReportControl& report) {
  forms::PrintRun& run = forms::printRun();
  if (run.gA3SheetMode || run.gA3Paper) return;
  if (run.gPrintTimestamp.trimmed().isEmpty())
    run.gPrintTimestamp = platform::clock::now().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
  const QString pageCode = schedules::scheduleState().gAufstellung.mid(3, 3);
  const std::int16_t pageNumber = sheetCounters().next(pageCode);

  QString content;
  if (isAllocationWindow(aufForm))
    content = forms::barcodeRoutines().Code128Content(kCodePicture, 1, QStringLiteral("IAA"));
  else
    content = BarcodeFormNummer(kCodePicture, pageNumber, pageCode);
  forms::pageGlobals().gCode128Content = content;
  if (content.isEmpty()) return;

  const double size = report.FontSize();
  const bool bold = report.FontBold();
  forms::barcodeRoutines().DrawCode128(kCodePicture, false, false, QString());
  const double top = run.gOrientation == 2 ? 183.5 : 270.5;
  report.DrawPicture(forms::Code128WmfPath(kCodePicture), 18, top, 37, 9.5);
  report.setFontSize(size);
  report.setFontBold(bold);
}

}  // namespace canton::zg
