#include "bench/RawSql.h"
#include "bench/StartedBuild.h"

#include <QMainWindow>

#include <benchmark/benchmark.h>

#include <libxml/parser.h>

namespace {

using bench_start::StartFolders;
using bench_start::endBuild;
using bench_start::startBuild;
using bench_start::untilIdle;

void Pair_StartUp_Ours(benchmark::State& state) {
  const StartFolders folders;
  // The first start makes the form-data database; the pair measures the starts after it.
  if (!startBuild()) return state.SkipWithError("the main window was not shown");
  endBuild();
  for (auto _ : state) {
    if (!startBuild()) return state.SkipWithError("the main window was not shown");
    state.PauseTiming();
    endBuild();
    state.ResumeTiming();
  }
}
BENCHMARK(Pair_StartUp_Ours)->Unit(benchmark::kMillisecond);

// The two databases opened and read, the two XML files parsed with plain libxml2, and an
// empty main window shown until the loop is idle.
void Pair_StartUp_Baseline(benchmark::State& state) {
  const StartFolders folders;
  if (!startBuild()) return state.SkipWithError("the main window was not shown");
  endBuild();
  for (auto _ : state) {
    for (const QString& file : {QStringLiteral("fiskaroJur.MDB"), QStringLiteral("GE/GE15J.MDB")}) {
      const bench::RawConnection raw(folders.data + file);
      QSqlQuery schema = raw.run(QStringLiteral("SELECT count(*) FROM sqlite_master"));
      if (!schema.next()) return state.SkipWithError("a database did not open");
    }
    for (const QString& file : {QStringLiteral("SprachWahl.xml"), QStringLiteral("fiskaro2015.xml")}) {
      xmlDoc* doc = xmlReadFile((folders.program + file).toLocal8Bit().constData(), nullptr, XML_PARSE_NONET);
      if (!doc) return state.SkipWithError("an XML file did not parse");
      xmlFreeDoc(doc);
    }
    QMainWindow window;
    window.resize(1024, 768);
    window.show();
    untilIdle();
    if (!window.isVisible()) return state.SkipWithError("the window was not shown");
  }
}
BENCHMARK(Pair_StartUp_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
