#include "canton/ur/UrMainReturn.h"
#include "core/ValueStore.h"

#include <QHash>

#include "bench/GeValueFill.h"
#include "bench/WrittenFields.h"

#include <benchmark/benchmark.h>

namespace {

using bench::flags;
using bench::record;
using bench::set;

// A filled main return of a Uri company with its loss years, equity columns and the first
// participation sheet's record cached, every switch on.
struct Company {
  core::ValueArrays gh = core::ValueStore().mainForm;
  QHash<QString, QString> records{{QStringLiteral("ABA A"), record({"500000", "800000", "9500", "3.958", "3.167"})}};
  QHash<QString, QString> master{{QStringLiteral("PID"), QStringLiteral("945")},
                                 {QStringLiteral("BeginnGJahr"), QStringLiteral("01.01.2014")},
                                 {QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014")},
                                 {QStringLiteral("VerName"), QStringLiteral("Treuhand Gotthardau AG")}};
  canton::SheetInputs in;

  Company() {
    for (int page = 0; page < core::kPageRows; ++page) flags(gh.VD, page, 0, 60);
    for (int page = 0; page < core::kPageRows; ++page) flags(gh.VD, page, 150, 151);
    set(gh, {{"BVN001", "320000"}, {"BVN003", "15000"}, {"BVN029", "60000"}, {"CVN000", "1200000"}, {"CVN002", "700000"},
             {"CVN027", "500000"}, {"DVN000", "-50000"}, {"DVN001", "20000"}, {"DVN002", "-10000"}, {"DVN003", "15000"},
             {"DVA023", "Reussfeld"}});
    in.group = QStringLiteral("GHS");
    in.formCode = QStringLiteral("GH");
    in.item = [this](const QString& group, int page, int n) { return bench::recordItem(records, group, page, n); };
    in.master = [this](const QString& column) { return master.value(column); };
    in.address = [](int line) { return QStringLiteral("Zeile %1").arg(line); };
    in.municipality = QStringLiteral("Reussfeld");
  }
};

canton::ur::UrMainReturnResult calculate(core::ValueArrays& gh, const canton::SheetInputs& in) {
  return canton::ur::KalkHauptformularOn(gh, in, [](const QString&) {});
}

void Pair_UrMainReturn_Ours(benchmark::State& state) { bench_fields::mainReturnOurs<Company>(state, calculate); }
BENCHMARK(Pair_UrMainReturn_Ours);

// The same array copies and, for every field the routine writes, two field reads, a sum and a
// write, with QString::toDouble and QString::number.
void Pair_UrMainReturn_Baseline(benchmark::State& state) { bench_fields::mainReturnBaseline<Company>(state, calculate); }
BENCHMARK(Pair_UrMainReturn_Baseline);

}  // namespace
