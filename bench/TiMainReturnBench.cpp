#include "canton/ti/TiMainReturn.h"
#include "core/ValueStore.h"

#include <QHash>
#include <QStringList>

#include "bench/GeValueFill.h"
#include "bench/WrittenFields.h"

#include <benchmark/benchmark.h>

namespace {

using bench::flags;
using bench::record;
using bench::set;

// A filled Modulo A of a Ticino company with the records of Allegati 3, 4, 6, 7 and 8 cached,
// every link on: losses over seven years, both profit columns and the capital.
struct Company {
  core::ValueArrays gh = core::ValueStore().mainForm;
  QHash<QString, QString> records{{QStringLiteral("A00 A"), record({"1000", "200", "30"})},
                                  {QStringLiteral("A03 A"), record({"500", "", "20"})},
                                  {QStringLiteral("A00 B"), record({"400", "100", "7", "8", "9"})},
                                  {QStringLiteral("B00 A"), record({"40.000", "35.000", "", "", ""})},
                                  {QStringLiteral("B02 B"), record({"250000"})}};
  QHash<QString, QString> master{{QStringLiteral("RegisterNr"), QStringLiteral("CH-501.3.037.037-7")},
                                 {QStringLiteral("BeginnGJahr"), QStringLiteral("01.01.2014")},
                                 {QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014")},
                                 {QStringLiteral("UID"), QStringLiteral("CHE-000.000.937")},
                                 {QStringLiteral("VerName"), QStringLiteral("Fiduciaria Sorengo SA")}};
  canton::ti::TiCalcInputs in;

  Company() {
    for (int page = 0; page < core::kPageRows; ++page) flags(gh.VD, page, 0, 40);
    set(gh, {{"DVN000", "-10000"}, {"DVN001", "4000"}, {"DVN002", "9000"}, {"DVN003", "-2000"}, {"BVN000", "180000"},
             {"BVN003", "5000"}, {"BVN015", "12000"}, {"BVN023", "1000"}, {"CVN000", "500000"}, {"CVN027", "500000"},
             {"CVN030", "20000"}, {"CVN040", "1000"}, {"DVA023", "Pontevecchio"}});
    in.item = [this](const QString& group, int page, int n) { return bench::recordItem(records, group, page, n); };
    in.master = [this](const QString& column) { return master.value(column); };
    in.address = [](int line) { return QStringLiteral("Riga %1").arg(line); };
    in.municipality = [] { return QStringLiteral("Pontevecchio"); };
  }
};

void Pair_TiMainReturn_Ours(benchmark::State& state) { bench_fields::mainReturnOurs<Company>(state, canton::ti::KalkHauptformularOn); }
BENCHMARK(Pair_TiMainReturn_Ours);

// The same array copies and, for every field the routine writes, two field reads, a sum and
// a write, with QString::toDouble and QString::number.
void Pair_TiMainReturn_Baseline(benchmark::State& state) {
  bench_fields::mainReturnBaseline<Company>(state, canton::ti::KalkHauptformularOn);
}
BENCHMARK(Pair_TiMainReturn_Baseline);

}  // namespace
