#include "canton/ow/OwMainReturn.h"
#include "core/ValueStore.h"

#include <QHash>

#include "bench/GeValueFill.h"
#include "bench/WrittenFields.h"

#include <benchmark/benchmark.h>

namespace {

using bench::flags;
using bench::record;
using bench::set;

// A filled main return of an Obwalden company with its loss years, capital columns and the
// participations form's record cached, every switch on.
struct Company {
  core::ValueArrays gh = core::ValueStore().mainForm;
  QHash<QString, QString> records{{QStringLiteral("ABA B"), record({"12.5"})}};
  QHash<QString, QString> master{{QStringLiteral("PID"), QStringLiteral("941")},
                                 {QStringLiteral("BeginnGJahr"), QStringLiteral("01.01.2014")},
                                 {QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014")},
                                 {QStringLiteral("VerName"), QStringLiteral("Treuhand Sarnersee AG")}};
  canton::SheetInputs in;

  Company() {
    for (int page = 0; page < core::kPageRows; ++page) flags(gh.VD, page, 0, 30);
    set(gh, {{"BVN000", "180000"}, {"BVN003", "4000"}, {"BVN014", "20000"}, {"BVN024", "1000"}, {"CVN000", "300000"},
             {"CVN002", "5000"}, {"CVN030", "250000"}, {"DVN001", "-50000"}, {"DVN002", "20000"}, {"DVN003", "-10000"},
             {"DVN004", "15000"}, {"AVA013", "12.5.1987"}, {"DVA011", "Sarnaheim"}});
    in.group = QStringLiteral("GHS");
    in.formCode = QStringLiteral("GH");
    in.item = [this](const QString& group, int page, int n) { return bench::recordItem(records, group, page, n); };
    in.master = [this](const QString& column) { return master.value(column); };
    in.address = [](int line) { return QStringLiteral("Zeile %1").arg(line); };
    in.municipality = QStringLiteral("Sarnaheim");
  }
};

canton::ow::OwMainReturnResult calculate(core::ValueArrays& gh, const canton::SheetInputs& in) {
  return canton::ow::KalkHauptformularOn(gh, in, [](const QString&) {});
}

void Pair_OwMainReturn_Ours(benchmark::State& state) { bench_fields::mainReturnOurs<Company>(state, calculate); }
BENCHMARK(Pair_OwMainReturn_Ours);

// The same array copies and, for every field the routine writes, two field reads, a sum and
// a write, with QString::toDouble and QString::number.
void Pair_OwMainReturn_Baseline(benchmark::State& state) { bench_fields::mainReturnBaseline<Company>(state, calculate); }
BENCHMARK(Pair_OwMainReturn_Baseline);

}  // namespace
