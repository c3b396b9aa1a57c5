/*
 * Prepares the input for two benchmark pairs and leaves the timing loops to shared templates.
 * Company fills the main form's arrays and answers the calculation's questions from its own cached
 * records and master data, so the first pair needs no opened return. The second pair takes the
 * canton layer and one table of writers. Both halves of a pair get the same arguments, which keeps
 * their times comparable.
 */
#include "canton/sh/ShCantonLayer.h"
#include "canton/sh/ShMainReturn.h"
#include "core/ValueStore.h"

#include <QHash>
#include <QStringList>

#include "bench/GeValueFill.h"
#include "bench/HandOverWriters.h"
#include "bench/WrittenFields.h"

#include <benchmark/benchmark.h>

#include <optional>

// The Schaffhausen main return and hand-over writers beside their plain baselines.
namespace {

using bench::flags;
using bench::set;

using bench::record;

// A filled main return of a Schaffhausen company with a representative, the loss years of both
// columns, the other cantons' shares and participations cached, every switch on.
struct Company {
  // Copied from a fresh store, so the arrays have the program's own dimensions before the
  // constructor fills them.
  core::ValueArrays gh = core::ValueStore().mainForm;
  QHash<QString, QString> records{{QStringLiteral("AB0 B"), record({"24000", "", "12.5"})},
                                  {QStringLiteral("MVA A"), record({"15000"})},
                                  {QStringLiteral("S00 A"), record({"4000", "3500", "90000"})},
                                  {QStringLiteral("S02 A"), record({"1000", "800", "12000"})}};
  // A column that is not listed here reads as an empty string, since QHash::value returns a
  // default for an unknown key.
  QHash<QString, QString> master{{QStringLiteral("PID"), QStringLiteral("928")},
                                 {QStringLiteral("BeginnGJahr"), QStringLiteral("01.01.2014")},
                                 {QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014")},
                                 {QStringLiteral("VerName"), QStringLiteral("Treuhand Lindental AG")},
                                 {QStringLiteral("VerAdresse"), QStringLiteral("Kirchgasse 5")},
                                 {QStringLiteral("VerPLZ"), QStringLiteral("8227")},
                                 {QStringLiteral("VerOrt"), QStringLiteral("Lindental")}};
  canton::sh::ShCalcInputs in;

  Company() {
    for (int page = 0; page < core::kPageRows; ++page) flags(gh.VD, page, 0, 110);
    set(gh, {{"AVA005", "x"}, {"BVN000", "250000"}, {"BVN003", "18500"}, {"BVN007", "1200"}, {"BVN036", "4000"},
             {"BVN058", "3000"}, {"CVN000", "100000"}, {"CVN013", "500000"}, {"CVN015", "240000"}, {"CVN020", "1000"},
             {"CVN032", "80000"}, {"DVN000", "-40000"}, {"DVN001", "15000"}, {"DVN002", "-8000"}, {"DVN003", "30000"},
             {"DVA014", "Rheinau am Randen"}});
    // The functions capture this and read the records and master data of the object they were made
    // in. A copied Company would still read from the first one, so it has to be built where it is
    // used.
    in.item = [this](const QString& group, int page, int n) { return bench::recordItem(records, group, page, n); };
    in.master = [this](const QString& column) { return master.value(column); };
    in.markMitarbeit = [] {};
    in.address = [](int line) { return QStringLiteral("Zeile %1").arg(line); };
    // An empty optional stands for no case worker, so the calculation runs without one.
    in.caseWorker = [] { return std::optional<canton::sh::ShCaseWorker>(); };
  }
};

void Pair_ShMainReturn_Ours(benchmark::State& state) {
  bench_fields::mainReturnOurs<Company>(state, canton::sh::KalkHauptformularOn);
}
BENCHMARK(Pair_ShMainReturn_Ours);

// The same array copies and, for every field the routine writes, two field reads, a sum and
// a write, with QString::toDouble and QString::number.
void Pair_ShMainReturn_Baseline(benchmark::State& state) {
  // The routine is passed to the baseline as well, because the baseline works on the very fields
  // that routine writes.
  bench_fields::mainReturnBaseline<Company>(state, canton::sh::KalkHauptformularOn);
}
BENCHMARK(Pair_ShMainReturn_Baseline);

// Both hand-over benchmarks read this one table, so an entry added or removed here changes both
// sides alike.
const bench_handover::Writer kWriters[] = {{"AB", "AB0"}, {"KB", "K05"}, {"VJ", "VJS"}, {"MV", "MVA"},
                                           {"SJ", "SJV"}, {"WJ", "WJV"}, {"SS", "S01"}};

void Pair_ShHandOverWriters_Ours(benchmark::State& state) {
  bench_handover::writersOurs<canton::sh::ShCantonLayer>(state, kWriters);
}
BENCHMARK(Pair_ShHandOverWriters_Ours);

void Pair_ShHandOverWriters_Baseline(benchmark::State& state) {
  bench_handover::writersBaseline<canton::sh::ShCantonLayer>(state, kWriters);
}
BENCHMARK(Pair_ShHandOverWriters_Baseline);

}  // namespace
