#include "canton/vs/VsMainReturn.h"
#include "core/ValueStore.h"

#include <QHash>

#include "bench/GeValueFill.h"
#include "bench/WrittenFields.h"

#include <benchmark/benchmark.h>

namespace {

using bench::flags;
using bench::record;
using bench::set;

// A filled main return of a Valais company: loss years in both columns of page D, page B, page C
// and the intercantonal sheet's record cached, every link on.
struct Company {
  core::ValueArrays gh = core::ValueStore().mainForm;
  QHash<QString, QString> records{{QStringLiteral("SAA A"), record({"600000", "150000", "200000", "50000"})}};
  QHash<QString, QString> master{{QStringLiteral("RegisterNr"), QStringLiteral("CH-621.3.072.072-2")},
                                 {QStringLiteral("UID"), QStringLiteral("CHE-123.456.789")},
                                 {QStringLiteral("BeginnGJahr"), QStringLiteral("01.01.2014")},
                                 {QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014")},
                                 {QStringLiteral("VerName"), QStringLiteral("Fiduciaire du Rhône SA")}};
  canton::SheetInputs in;

  Company() {
    for (int page = 0; page < core::kPageRows; ++page) flags(gh.VD, page, 0, 30);
    set(gh, {{"BVN000", "210000"}, {"BVN001", "450000"}, {"BVN005", "15000"}, {"BVN016", "20000"}, {"BVN024", "5000"},
             {"CVN000", "500000"}, {"CVN015", "100000"}, {"DVN000", "500000"}, {"DVN003", "50000"}, {"DVN019", "-50000"},
             {"DVN020", "20000"}, {"DVN021", "40000"}, {"DVA008", "Sion"}});
    in.group = QStringLiteral("GHS");
    in.formCode = QStringLiteral("GH");
    in.item = [this](const QString& group, int page, int n) { return bench::recordItem(records, group, page, n); };
    in.master = [this](const QString& column) { return master.value(column); };
    in.address = [](int line) { return QStringLiteral("Ligne %1").arg(line); };
  }
};

canton::vs::VsMainReturnResult calculate(core::ValueArrays& gh, const canton::SheetInputs& in) {
  return canton::vs::KalkHauptformularOn(gh, in);
}

void Pair_VsMainReturn_Ours(benchmark::State& state) { bench_fields::mainReturnOurs<Company>(state, calculate); }
BENCHMARK(Pair_VsMainReturn_Ours);

// The same array copies and, for every field the routine writes, two field reads, a sum and a
// write, with QString::toDouble and QString::number.
void Pair_VsMainReturn_Baseline(benchmark::State& state) { bench_fields::mainReturnBaseline<Company>(state, calculate); }
BENCHMARK(Pair_VsMainReturn_Baseline);

}  // namespace
