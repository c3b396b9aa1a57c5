#include "core/Projekt.h"
#include "platform/PdfPrinter.h"
#include "printing/ReportDocument.h"
#include "printing/ReportLayout.h"
#include "printing/SchedulePrint.h"
#include "schedules/ScheduleGridBuilder.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 2000;
const QChar kBar(0x00A6);

// A securities list of 2000 rows: number, designation, four amounts, a code, a reference.
schedules::Aufstellung securities() {
  schedules::Aufstellung a;
  a.key = QStringLiteral("WJVWJAVN065");
  a.Typ = QStringLiteral("W") + kBar + QStringLiteral("12000") + kBar;
  const QStringList widths = {"2", "6", "3", "3", "3", "3", "2", "2"};
  const QStringList captions = {"1", "Nombre", "Désignation", "Début", "Achats", "Ventes", "Fin", "Code", "Réf."};
  a.Breite = widths.join(kBar) + kBar;
  a.Caption = captions.join(kBar) + kBar;
  a.Datentyp = QStringList{"5", "8", "6", "6", "6", "6", "8", "8"}.join(kBar) + kBar;
  a.Kalk = QStringList{"", "", "T", "T", "T", "T", "", ""}.join(kBar) + kBar;
  a.MaxLength = QStringList{"", "", "n", "n", "n", "n", "", ""}.join(kBar) + kBar;
  a.Data = QStringLiteral("0") + kBar + QStringLiteral("8") + kBar + kBar;
  QString content = QString::number(kRows) + kBar + kBar;
  for (int r = 0; r < kRows; ++r)
    content += QStringLiteral("%1\tTitre %2\t%3\t%4\t%5\t%6\tCH\t%7").arg(r).arg(r).arg(r * 7).arg(r * 3).arg(r * 2).arg(r * 8).arg(1000 + r) + kBar;
  a.Inhalt = content;
  return a;
}

// The Geneva build's print layout of securities while it lives.
struct GenevaLayout {
  QString previous = core::gProjekt().Kanton();
  GenevaLayout() { core::gProjekt().setKanton(QStringLiteral("GE")); }
  ~GenevaLayout() { core::gProjekt().setKanton(previous); }
  GenevaLayout(const GenevaLayout&) = delete;
  GenevaLayout& operator=(const GenevaLayout&) = delete;
};

// The grids as the securities window holds them, printed through the report engine (the print
// layout of the grids, the table layout) to the PDF printer.
void Pair_SchedulePrint_Ours(benchmark::State& state) {
  const GenevaLayout geneva;
  QTemporaryDir dir;
  schedules::Aufstellung a = securities();
  schedules::BuildOptions options;
  options.inhaltGeladen = true;
  for (auto _ : state) {
    state.PauseTiming();
    schedules::ScheduleGrids grids;
    schedules::BuildScheduleGrid(a, grids, options);
    state.ResumeTiming();
    platform::setPendingPdfFile(dir.path() + QStringLiteral("/ours.pdf"));
    platform::PdfPrinter printer;
    printing::ReportDocument doc;
    doc.StartDoc();
    printing::PrintScheduleGrid(doc, a, grids);
    doc.EndDoc();
    if (doc.print(printer)) return state.SkipWithError("the document failed");
    state.counters["pages"] = doc.PageCount();
  }
}
BENCHMARK(Pair_SchedulePrint_Ours)->Unit(benchmark::kMillisecond);

// The same cells as the print shows drawn with plain QPainter calls at a fixed row height onto
// a QPdfWriter.
void Pair_SchedulePrint_Baseline(benchmark::State& state) {
  QTemporaryDir dir;
  schedules::Aufstellung a = securities();
  schedules::ScheduleGrids grids;
  schedules::BuildOptions options;
  options.inhaltGeladen = true;
  schedules::BuildScheduleGrid(a, grids, options);
  const schedules::ScheduleGridModel& data = grids.data;
  for (auto _ : state) {
    QPdfWriter writer(dir.path() + QStringLiteral("/baseline.pdf"));
    constexpr int dpi = 1200;
    writer.setResolution(dpi);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(), QPageLayout::Millimeter);
    QPainter painter(&writer);
    painter.setFont(printing::reportFont(printing::ReportFont(), dpi));
    const double scale = dpi / 1440.0;
    const double rowHeight = 270 * scale;
    const double top = 2150 * scale;
    const double bottom = (16838 - 1440) * scale;
    double y = top;
    for (int r = 1; r < data.Rows() - 1; ++r) {
      if (y + rowHeight > bottom) {
        writer.newPage();
        y = top;
      }
      double x = 500 * scale;
      // The columns the Geneva securities print shows: all but the number and the two codes.
      for (int c = 2; c < data.Cols(); ++c) {
        if (c == data.Cols() - 2 || c == data.Cols() - 3) continue;
        const double width = data.column(c).width * scale;
        painter.drawText(QRectF(x + 60 * scale, y, width - 120 * scale, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         data.displayText(r, c));
        x += width;
      }
      y += rowHeight;
    }
    painter.end();
  }
}
BENCHMARK(Pair_SchedulePrint_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
