#include "canton/nw/NwMainReturn.h"
#include "core/ValueStore.h"

#include <QHash>

#include "bench/GeValueFill.h"
#include "bench/WrittenFields.h"

#include <benchmark/benchmark.h>

namespace {

using bench::flags;
using bench::record;
using bench::set;

// A filled main return of a Nidwalden company: loss years in both columns of page D, both profit
// columns of page B with form AB's record cached, page C, every link on.
struct Company {
  core::ValueArrays gh = core::ValueStore().mainForm;
  QHash<QString, QString> records{{QStringLiteral("ABA B"), record({"100000", "30000"})}};
  QHash<QString, QString> master{{QStringLiteral("RegisterNr"), QStringLiteral("CH-150.3.075.075-5")},
                                 {QStringLiteral("PID"), QStringLiteral("975")},
                                 {QStringLiteral("BeginnGJahr"), QStringLiteral("01.01.2014")},
                                 {QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014")}};
  canton::SheetInputs in;

  Company() {
    for (int page = 0; page < core::kPageRows; ++page) flags(gh.VD, page, 0, 40);
    set(gh, {{"BVN000", "420000"}, {"BVN001", "35000"}, {"BVN009", "15000"}, {"BVN033", "5000"}, {"BVN037", "2000"},
             {"CVN000", "1800000"}, {"CVN003", "50000"}, {"CVN012", "500000"}, {"CVN039", "20000"}, {"DVN000", "-250000"},
             {"DVN001", "60000"}, {"DVN002", "80000"}, {"DVN003", "-40000"}, {"DVN004", "30000"}, {"DVA009", "Stans"}});
    in.group = QStringLiteral("GHS");
    in.formCode = QStringLiteral("GH");
    in.item = [this](const QString& group, int page, int n) { return bench::recordItem(records, group, page, n); };
    in.master = [this](const QString& column) { return master.value(column); };
    in.address = [](int line) { return QStringLiteral("Zeile %1").arg(line); };
  }
};

canton::nw::NwMainReturnResult calculate(core::ValueArrays& gh, const canton::SheetInputs& in) {
  return canton::nw::KalkHauptformularOn(gh, in);
}

void Pair_NwMainReturn_Ours(benchmark::State& state) { bench_fields::mainReturnOurs<Company>(state, calculate); }
BENCHMARK(Pair_NwMainReturn_Ours);

// The same array copies and, for every field the routine writes, two field reads, a sum and a
// write, with QString::toDouble and QString::number.
void Pair_NwMainReturn_Baseline(benchmark::State& state) { bench_fields::mainReturnBaseline<Company>(state, calculate); }
BENCHMARK(Pair_NwMainReturn_Baseline);

}  // namespace
