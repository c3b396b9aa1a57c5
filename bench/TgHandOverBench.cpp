#include "bench/StoredHandOver.h"
#include "canton/tg/TgCantonLayer.h"
#include "core/Globals.h"

namespace {

const QChar kSep(0xFF);

// The Thurgau writers of their own: the participation form, the out-of-canton return and the
// hidden equity.
const bench_handover::Writer kWriters[] = {{"AB", "ABA"}, {"GA", "GAS"}, {"BV", "BVA"}};

// The form-data database whose return holds the hand-over rows of the writers' sheets, open on
// it, and the filled pages in the common arrays.
struct StoredRecords : bench_handover::StoredRecords<canton::tg::TgCantonLayer> {
  StoredRecords() : bench_handover::StoredRecords<canton::tg::TgCantonLayer>("TG15J.MDB", kWriters) {
    core::runState().gNetProfit = QStringLiteral("185000");
  }
};

// Each writer as a save runs it, its filled records stored through the form rows, all in one
// transaction of the form-data database.
void Pair_TgHandOverWriters_Ours(benchmark::State& state) {
  StoredRecords stored;
  for (auto _ : state) bench_handover::writeAndStore(*stored.db, kWriters);
}
BENCHMARK(Pair_TgHandOverWriters_Ours)->Unit(benchmark::kMicrosecond);

// The same record strings built by plain concatenation from the same arrays and stored with
// plain bound statements in one transaction.
void Pair_TgHandOverWriters_Baseline(benchmark::State& state) {
  StoredRecords stored;
  bench::RawConnection raw(stored.path);
  const core::ValueArrays& p = core::valueStore().pages;
  const QString& netProfit = core::runState().gNetProfit;
  const auto put = [&raw](const char* sheet, QChar letter, const QString& record) {
    bench_handover::putRecord(raw, sheet, letter, record);
  };
  for (auto _ : state) {
    raw.db().transaction();
    put("ABA", QLatin1Char('C'), p.VR(2, 20).trimmed() + kSep + p.VR(2, 19).trimmed() + kSep);
    put("GAS", QLatin1Char('A'), p.VN(1, 23) + kSep + p.VN(1, 19) + kSep + kSep + p.VR(1, 4) + kSep + kSep + p.VR(1, 3) + kSep +
                                     p.VN(2, 23) + kSep);
    put("GAS", QLatin1Char('B'), netProfit + kSep);
    put("BVA", QLatin1Char('A'), p.VN(0, 48) + kSep + p.VN(0, 47) + kSep);
    raw.db().commit();
  }
}
BENCHMARK(Pair_TgHandOverWriters_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
