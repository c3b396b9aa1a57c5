#include "canton/gl/GlMainReturn.h"
#include "core/ValueStore.h"

#include <QHash>

#include "bench/GeValueFill.h"
#include "bench/WrittenFields.h"

#include <benchmark/benchmark.h>

namespace {

using bench::flags;
using bench::record;
using bench::set;

// A filled main return of a Glarus company with its loss years, both columns of pages B and C
// and the first participation sheet's record cached, every switch on.
struct Company {
  core::ValueArrays gh = core::ValueStore().mainForm;
  QHash<QString, QString> records{{QStringLiteral("ABA B"), record({"7.25", "800000", "9500"})}};
  QHash<QString, QString> master{{QStringLiteral("PID"), QStringLiteral("955")},
                                 {QStringLiteral("RegisterNr"), QStringLiteral("CH-160.3.055.055-5")},
                                 {QStringLiteral("BeginnGJahr"), QStringLiteral("01.01.2014")},
                                 {QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014")},
                                 {QStringLiteral("VerName"), QStringLiteral("Treuhand Sernftal AG")}};
  canton::SheetInputs in;

  Company() {
    for (int page = 0; page < core::kPageRows; ++page) flags(gh.VD, page, 0, 60);
    for (int page = 0; page < core::kPageRows; ++page) flags(gh.VD, page, 150, 151);
    set(gh, {{"BVN000", "410000"}, {"BVN001", "25000"}, {"BVN014", "180000"}, {"BVN015", "35000"}, {"CVN000", "900000"},
             {"CVN002", "60000"}, {"CVN027", "500000"}, {"CVN028", "400000"}, {"DVN000", "-40000"}, {"DVN001", "20000"},
             {"DVN002", "-10000"}, {"DVN003", "15000"}, {"DVN024", "2500000"}, {"DVN025", "2100000"}, {"DVA021", "Näfels"}});
    in.group = QStringLiteral("GHS");
    in.formCode = QStringLiteral("GH");
    in.item = [this](const QString& group, int page, int n) { return bench::recordItem(records, group, page, n); };
    in.master = [this](const QString& column) { return master.value(column); };
    in.address = [](int line) { return QStringLiteral("Zeile %1").arg(line); };
    in.municipality = QStringLiteral("Glarus Nord / Näfels");
  }
};

canton::gl::GlMainReturnResult calculate(core::ValueArrays& gh, const canton::SheetInputs& in) {
  return canton::gl::KalkHauptformularOn(gh, in);
}

void Pair_GlMainReturn_Ours(benchmark::State& state) { bench_fields::mainReturnOurs<Company>(state, calculate); }
BENCHMARK(Pair_GlMainReturn_Ours);

// The same array copies and, for every field the routine writes, two field reads, a sum and a
// write, with QString::toDouble and QString::number.
void Pair_GlMainReturn_Baseline(benchmark::State& state) { bench_fields::mainReturnBaseline<Company>(state, calculate); }
BENCHMARK(Pair_GlMainReturn_Baseline);

}  // namespace
