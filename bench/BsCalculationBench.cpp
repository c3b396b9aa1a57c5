/*
 * Times two parts of the Basel-Stadt code, the main return's calculation and the hand-over
 * writers, each beside a plain baseline. Company bundles the filled arrays with the callbacks
 * through which the calculation asks for records, master data and addresses, so no database is set
 * up here. The shared bench templates hold the timing loops, and the functions here pass them the
 * Company type and the routine, or the canton layer and the table of writers.
 */
#include "canton/bs/BsCantonLayer.h"
#include "canton/bs/BsMainReturn.h"
#include "core/ValueStore.h"

#include <QHash>
#include <QStringList>

#include "bench/GeValueFill.h"
#include "bench/HandOverWriters.h"
#include "bench/WrittenFields.h"

#include <benchmark/benchmark.h>

#include <map>

// The Basel-Stadt main return and hand-over writers beside their plain baselines.
namespace {

using bench::flags;
using bench::set;

using bench::record;

// A filled main return of a Basel-Stadt company with a representative, losses of earlier
// years, a short year, the real-estate and participation records cached, every switch on.
struct Company {
  core::ValueArrays gh = core::ValueStore().mainForm;
  // The keys are the group, a space and the page letter, with A for page 0.
  QHash<QString, QString> records{{QStringLiteral("HJA A"), record({"36000", "450000"})},
                                  {QStringLiteral("ABA A"), record({"45.123", "40.500"})}};
  // The business year runs from 1 July to 31 December 2014, which is 184 days, so the return
  // covers less than a full year.
  QHash<QString, QString> master{{QStringLiteral("PID"), QStringLiteral("720")},
                                 {QStringLiteral("BeginnGJahr"), QStringLiteral("01.07.2014")},
                                 {QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014")},
                                 {QStringLiteral("VerName"), QStringLiteral("Treuhand Birsmatt AG")},
                                 {QStringLiteral("VerPLZ"), QStringLiteral("4128")},
                                 {QStringLiteral("VerOrt"), QStringLiteral("Birsmatt")}};
  canton::bs::BsInputs in;

  Company() {
    for (int page = 0; page < core::kPageRows; ++page) flags(gh.VD, page, 0, 130);
    set(gh, {{"BVA010", "180"}, {"BVN000", "600000"}, {"BVN003", "185000"}, {"BVN005", "12000"}, {"BVN016", "4000"},
             {"BVN058", "30000"}, {"BVN059", "25000"}, {"BVN060", "2000"}, {"BVN061", "500"}, {"BVN062", "-30000"},
             {"BVN063", "8000"}, {"BVN026", "1000"}, {"CVN013", "500000"}, {"CVN014", "240000"}, {"CVN047", "1000"},
             {"CVN099", "5000"}, {"CVA021", "12.5%"}, {"DVN001", "100000"}, {"DVA037", "Rheinhalden"}});
    // This callback and the master one hold the address of this Company, so it must stay where it
    // was built: a copy would read the original's records.
    in.item = [this](const QString& group, int page, int n) { return bench::recordItem(records, group, page, n); };
    in.master = [this](const QString& column) { return master.value(column); };
    // Answers true for whatever column is asked, so no branch is skipped for want of a master
    // switch.
    in.masterIsTrue = [](const QString&) { return true; };
    in.address = [](int line) { return QStringLiteral("Zeile %1").arg(line); };
    in.municipality = QStringLiteral("Rheinhalden");
    in.group = QStringLiteral("GHS");
    in.formCode = QStringLiteral("GH");
  }
};

void Pair_BsMainReturn_Ours(benchmark::State& state) {
  bench_fields::mainReturnOurs<Company>(state, canton::bs::KalkHauptformularOn);
}
BENCHMARK(Pair_BsMainReturn_Ours);

// The same array copies and, for every field the routine writes, two field reads, a sum and
// a write, with QString::toDouble and QString::number.
void Pair_BsMainReturn_Baseline(benchmark::State& state) {
  // The routine is handed over here too because the baseline's work follows the fields it writes:
  // a routine that writes more fields also makes the baseline longer.
  bench_fields::mainReturnBaseline<Company>(state, canton::bs::KalkHauptformularOn);
}
BENCHMARK(Pair_BsMainReturn_Baseline);

// Each entry pairs a form code with its sheet group. Both benchmarks below take this one table, so
// an added writer counts on both sides and the pair stays comparable.
const bench_handover::Writer kWriters[] = {{"AB", "ABA"}, {"GL", "GL0"}, {"HV", "HV0"}, {"HJ", "HJA"},
                                           {"WJ", "WJ0"}, {"VV", "VV0"}, {"VA", "VAA"}, {"VJ", "VJS"}};

void Pair_BsHandOverWriters_Ours(benchmark::State& state) {
  bench_handover::writersOurs<canton::bs::BsCantonLayer>(state, kWriters);
}
// With no Unit call, the times are reported in nanoseconds, the library's default.
BENCHMARK(Pair_BsHandOverWriters_Ours);

void Pair_BsHandOverWriters_Baseline(benchmark::State& state) {
  bench_handover::writersBaseline<canton::bs::BsCantonLayer>(state, kWriters);
}
BENCHMARK(Pair_BsHandOverWriters_Baseline);

}  // namespace
