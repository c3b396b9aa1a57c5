#include "bench/HandOverWriters.h"
#include "canton/ar/ArCantonLayer.h"
#include "clients/StammChecks.h"
#include "core/Felder.h"
#include "core/ValueStore.h"

namespace {

// The Appenzell Ausserrhoden writers of their own: a benefits sheet's two names, the main
// return's IBAN and company kind into the master data.
const bench_handover::Writer kWriters[] = {{"AA", "A00"}, {"AA", "A07"}, {"GH", "GHS"}};

// The master-data columns the main return writes, and its page A and D filled.
void prepareMainReturn() {
  core::gFelder().Add(QStringLiteral("MitarbeitVoll"), false);
  core::gFelder().Add(QStringLiteral("IBANNr"), QString());
  core::ValueArrays& gh = core::valueStore().mainForm;
  gh.VA(0, 25) = QStringLiteral("CH93 0076 2011 6238 5295 7");
  gh.VA(3, 29) = QStringLiteral("ü");
}

void Pair_ArHandOverWriters_Ours(benchmark::State& state) {
  bench_handover::FilledSheets<canton::ar::ArCantonLayer> sheets;
  prepareMainReturn();
  for (auto _ : state) {
    for (const bench_handover::Writer& writer : kWriters) bench_handover::write(writer);
    benchmark::DoNotOptimize(core::valueStore().gUebergabePages[0]);
  }
}
BENCHMARK(Pair_ArHandOverWriters_Ours)->Unit(benchmark::kMicrosecond);

// The same records by plain concatenation, the IBAN checked and the three master-data values set
// by plain look-ups.
void Pair_ArHandOverWriters_Baseline(benchmark::State& state) {
  bench_handover::FilledSheets<canton::ar::ArCantonLayer> sheets;
  prepareMainReturn();
  const QChar sep(0xFF);
  const core::ValueArrays& p = core::valueStore().pages;
  const core::ValueArrays& gh = core::valueStore().mainForm;
  auto& stored = core::valueStore().gUebergabePages;
  core::Felder& felder = core::gFelder();
  for (auto _ : state) {
    for (int sheet = 0; sheet < 2; ++sheet) stored[0] = p.VA(0, 4) + sep + p.VA(0, 5) + sep;
    if (clients::CheckIBAN(gh.VA(0, 25))) felder.Item(QStringLiteral("IBANNr")).Wert = gh.VA(0, 25);
    const QString ticked = QStringLiteral("ü");
    felder.Item(QStringLiteral("Mitarbeit")).Wert = gh.VA(3, 28) == ticked;
    felder.Item(QStringLiteral("MitarbeitVoll")).Wert = gh.VA(3, 29) == ticked || gh.VA(3, 30) == ticked;
    benchmark::DoNotOptimize(stored[0]);
  }
}
BENCHMARK(Pair_ArHandOverWriters_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
