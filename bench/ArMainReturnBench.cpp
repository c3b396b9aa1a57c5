#include "canton/ar/ArMainReturn.h"
#include "core/ValueStore.h"

#include <QHash>

#include "bench/GeValueFill.h"
#include "bench/WrittenFields.h"

#include <benchmark/benchmark.h>

namespace {

using bench::flags;
using bench::record;
using bench::set;

// A filled main return of an Appenzell Ausserrhoden company with its loss years in both columns,
// both columns of page B, page C and the participation form's record cached, every switch on.
struct Company {
  core::ValueArrays gh = core::ValueStore().mainForm;
  QHash<QString, QString> records{{QStringLiteral("ABA B"), record({"7.25", "800000", "9500"})}};
  QHash<QString, QString> master{{QStringLiteral("RegisterNr"), QStringLiteral("CH-300.3.066.066-6")},
                                 {QStringLiteral("BeginnGJahr"), QStringLiteral("01.01.2014")},
                                 {QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014")},
                                 {QStringLiteral("VerName"), QStringLiteral("Treuhand Appenzellerland AG")}};
  canton::SheetInputs in;

  Company() {
    for (int page = 0; page < core::kPageRows; ++page) flags(gh.VD, page, 0, 60);
    for (int page = 0; page < core::kPageRows; ++page) flags(gh.VD, page, 128, 151);
    set(gh, {{"AVA025", "CH9300762011623852957"}, {"BVN001", "450000"}, {"BVN003", "15000"}, {"BVN029", "120000"},
             {"BVN031", "6000"}, {"CVN000", "100000"}, {"CVN002", "20000"}, {"CVN027", "1000000"}, {"CVN028", "250000"},
             {"DVN009", "-50000"}, {"DVN010", "-20000"}, {"DVN011", "30000"}, {"DVN012", "60000"}, {"DVA023", "Herisau"},
             {"DVA027", "15.03.1998"}});
    gh.VD(1, 152) = QStringLiteral("360");
    in.group = QStringLiteral("GHS");
    in.formCode = QStringLiteral("GH");
    in.item = [this](const QString& group, int page, int n) { return bench::recordItem(records, group, page, n); };
    in.master = [this](const QString& column) { return master.value(column); };
    in.address = [](int line) { return QStringLiteral("Zeile %1").arg(line); };
    in.municipality = QStringLiteral("Herisau");
  }
};

canton::ar::ArMainReturnResult calculate(core::ValueArrays& gh, const canton::SheetInputs& in) {
  return canton::ar::KalkHauptformularOn(gh, in);
}

void Pair_ArMainReturn_Ours(benchmark::State& state) { bench_fields::mainReturnOurs<Company>(state, calculate); }
BENCHMARK(Pair_ArMainReturn_Ours);

// The same array copies and, for every field the routine writes, two field reads, a sum and a
// write, with QString::toDouble and QString::number.
void Pair_ArMainReturn_Baseline(benchmark::State& state) { bench_fields::mainReturnBaseline<Company>(state, calculate); }
BENCHMARK(Pair_ArMainReturn_Baseline);

}  // namespace
