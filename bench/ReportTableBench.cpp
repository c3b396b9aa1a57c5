#include "platform/PdfPrinter.h"
#include "printing/ReportDocument.h"
#include "printing/ReportLayout.h"

#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 2000;
const QString kFormat = QStringLiteral("<2200|<1800|>1500|>1500|>1200|>1200");

// Six cells a row: two texts and four amounts, as a list of a schedule prints them.
QStringList tableRows() {
  QStringList rows;
  for (int r = 0; r < kRows; ++r)
    rows << QStringLiteral("Position %1|Konto %2|%3.50|%4.00|%5.25|%6.75").arg(r).arg(1000 + r).arg(r * 13).arg(r * 7).arg(r * 3).arg(r);
  return rows;
}

// The table laid out by the report engine (wrapping, events, page breaks with the header row)
// and printed to the PDF printer.
void Pair_ReportTable_Ours(benchmark::State& state) {
  QTemporaryDir dir;
  const QStringList rows = tableRows();
  for (auto _ : state) {
    platform::setPendingPdfFile(dir.path() + QStringLiteral("/ours.pdf"));
    platform::PdfPrinter printer;
    printing::ReportDocument doc;
    doc.Footer = QStringLiteral("||Seite %d");
    doc.StartDoc();
    doc.AddTable(kFormat, QStringLiteral("Text|Konto|Betrag|Vorjahr|Steuer|Rest"), rows);
    doc.EndDoc();
    if (doc.print(printer)) return state.SkipWithError("the document failed");
    state.counters["pages"] = doc.PageCount();
  }
}
BENCHMARK(Pair_ReportTable_Ours)->Unit(benchmark::kMillisecond);

// The same cells drawn with plain QPainter calls at a fixed row height onto a QPdfWriter,
// a new page whenever the next row does not fit.
void Pair_ReportTable_Baseline(benchmark::State& state) {
  QTemporaryDir dir;
  const QStringList rows = tableRows();
  const auto columns = printing::ParseColumnFormat(kFormat);
  for (auto _ : state) {
    QPdfWriter writer(dir.path() + QStringLiteral("/baseline.pdf"));
    constexpr int dpi = 1200;
    writer.setResolution(dpi);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(), QPageLayout::Millimeter);
    QPainter painter(&writer);
    const QFont font = printing::reportFont(printing::ReportFont(), dpi);
    painter.setFont(font);
    const double scale = dpi / 1440.0;
    const double rowHeight = 270 * scale;
    const double top = 1440 * scale;
    const double bottom = (16838 - 1440) * scale;
    double y = top;
    for (const QString& row : rows) {
      if (y + rowHeight > bottom) {
        writer.newPage();
        y = top;
      }
      const QStringList cells = row.split(QLatin1Char('|'));
      double x = 1440 * scale;
      for (qsizetype c = 0; c < cells.size(); ++c) {
        const double width = columns[static_cast<std::size_t>(c)].width * scale;
        painter.drawText(QRectF(x + 60 * scale, y, width - 120 * scale, rowHeight),
                         int(columns[static_cast<std::size_t>(c)].alignment) | Qt::AlignVCenter, cells[c]);
        x += width;
      }
      y += rowHeight;
    }
    painter.end();
  }
}
BENCHMARK(Pair_ReportTable_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
