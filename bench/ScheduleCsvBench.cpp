/*
 * Measures what building a schedule's CSV text and writing it through WriteCsvFile costs against
 * writing ready bytes with one QFile. Both benchmarks fill the same grid before the loop.
 */
#include "schedules/ScheduleCsv.h"
#include "schedules/ScheduleGridModel.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 5000;
constexpr int kCols = 8;

// A securities list of 5000 rows: a designation (some with ";"), amounts and a check box.
void fillGrid(schedules::ScheduleGridModel& data, schedules::ScheduleGridModel& header) {
  // The two extra rows and the extra column leave row 0, the last row and column 0 unfilled; the
  // data sits in rows 1 to 5000 and columns 1 to 8.
  data.reset(kRows + 2, kCols + 1);
  header.reset(1, kCols + 1);
  for (int c = 1; c <= kCols; ++c) header.setTextMatrix(0, c, QStringLiteral("Spalte %1").arg(c));
  data.column(kCols).dataType = schedules::kTypeCheckBox;
  for (int r = 1; r <= kRows; ++r) {
    // Row 10 becomes "Obligation 10; 1.5 %", whose semicolon lies inside a cell's text.
    data.setTextMatrix(r, 1, r % 10 == 0 ? QStringLiteral("Obligation %1; 1.5 %").arg(r) : QStringLiteral("Aktie %1").arg(r));
    for (int c = 2; c < kCols; ++c) data.setTextMatrix(r, c, QString::number(r * c));
    data.cell(r, kCols).checked = r % 2 == 0;
  }
}

// The grid's file built and written through the temporary file renamed over the target.
void Pair_ScheduleCsv_Ours(benchmark::State& state) {
  QTemporaryDir dir;
  schedules::ScheduleGridModel data;
  schedules::ScheduleGridModel header;
  fillGrid(data, header);
  const QString path = dir.path() + QStringLiteral("/ours.csv");
  for (auto _ : state) {
    // A true result means failure here, so the round ends with an error.
    if (schedules::WriteCsvFile(path, schedules::GridCsvText(data, header))) return state.SkipWithError("not written");
  }
}
BENCHMARK(Pair_ScheduleCsv_Ours)->Unit(benchmark::kMillisecond);

// The same bytes written with one plain QFile.
void Pair_ScheduleCsv_Baseline(benchmark::State& state) {
  QTemporaryDir dir;
  schedules::ScheduleGridModel data;
  schedules::ScheduleGridModel header;
  fillGrid(data, header);
  // Built once before the loop, so the baseline's time holds only opening, writing and closing;
  // the file closes at the end of the round.
  const QByteArray bytes = schedules::GridCsvText(data, header);
  const QString path = dir.path() + QStringLiteral("/baseline.csv");
  for (auto _ : state) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
      return state.SkipWithError("not written");
  }
}
BENCHMARK(Pair_ScheduleCsv_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
