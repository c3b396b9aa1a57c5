#include "bench/StoredHandOver.h"
#include "canton/sz/SzCantonLayer.h"

namespace {

const QChar kSep(0xFF);

// The Schwyz writers: depreciation, the association return, the sector accounts and a sheet of
// the securities list.
const bench_handover::Writer kWriters[] = {{"AA", "AAA"}, {"VJ", "VJS"}, {"SR", "SRA"}, {"WJ", "WJ1"}};

// The form-data database whose return holds the hand-over rows of the writers' sheets, open on
// it, and the filled pages in the common arrays.
struct StoredRecords : bench_handover::StoredRecords<canton::sz::SzCantonLayer> {
  StoredRecords() : bench_handover::StoredRecords<canton::sz::SzCantonLayer>("SZ15J.MDB", kWriters) {}
};

// Each writer as a save runs it, its filled records stored through the form rows, all in one
// transaction of the form-data database.
void Pair_SzHandOverWriters_Ours(benchmark::State& state) {
  StoredRecords stored;
  for (auto _ : state) bench_handover::writeAndStore(*stored.db, kWriters);
}
BENCHMARK(Pair_SzHandOverWriters_Ours)->Unit(benchmark::kMicrosecond);

// The same record strings built by plain concatenation from the same arrays and stored with
// plain bound statements in one transaction.
void Pair_SzHandOverWriters_Baseline(benchmark::State& state) {
  StoredRecords stored;
  bench::RawConnection raw(stored.path);
  const core::ValueArrays& p = core::valueStore().pages;
  const auto put = [&raw](const char* sheet, QChar letter, const QString& record) {
    bench_handover::putRecord(raw, sheet, letter, record);
  };
  for (auto _ : state) {
    raw.db().transaction();
    put("AAA", QLatin1Char('B'), p.VR(1, 2) + kSep + p.VR(1, 3) + kSep + p.VR(1, 6) + kSep + p.VR(1, 7) + kSep);
    put("VJS", QLatin1Char('A'), p.VN(1, 45) + kSep + p.VN(1, 44) + kSep + p.VR(2, 7) + kSep + p.VA(3, 6) + kSep + p.VR(1, 11) +
                                     kSep + p.VR(2, 5) + kSep);
    put("SRA", QLatin1Char('B'), p.VR(1, 14) + kSep);
    put("WJ1", QLatin1Char('A'), p.VR(0, 0) + kSep + p.VR(0, 1) + kSep + p.VR(0, 2) + kSep);
    put("WJ1", QLatin1Char('B'), p.VR(1, 0) + kSep + p.VR(1, 1) + kSep + p.VR(1, 2) + kSep);
    raw.db().commit();
  }
}
BENCHMARK(Pair_SzHandOverWriters_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
