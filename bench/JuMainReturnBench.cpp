#include "canton/ju/JuMainReturn.h"
#include "core/ValueStore.h"

#include <QHash>

#include "bench/GeValueFill.h"
#include "bench/WrittenFields.h"

#include <benchmark/benchmark.h>

namespace {

using bench::flags;
using bench::record;
using bench::set;

// A filled main return of a Jura company with its loss years, page D's balance and the records
// of the depreciation table, form 117 and form 119 cached, every link on.
struct Company {
  core::ValueArrays gh = core::ValueStore().mainForm;
  QHash<QString, QString> records{{QStringLiteral("AAA A"), record({"12000"})},
                                  {QStringLiteral("CAA A"), record({"75.000"})},
                                  {QStringLiteral("ABA B"), record({"1.944", "1.944"})}};
  QHash<QString, QString> master{{QStringLiteral("RegisterNr"), QStringLiteral("CH-670.3.043.043-3")},
                                 {QStringLiteral("BeginnGJahr"), QStringLiteral("01.01.2014")},
                                 {QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014")},
                                 {QStringLiteral("VerName"), QStringLiteral("Fiduciaire Sorne SA")}};
  canton::SheetInputs in;

  Company() {
    for (int page = 0; page < core::kPageRows; ++page) flags(gh.VD, page, 0, 63);
    set(gh, {{"BVN000", "168000"}, {"BVN002", "15000"}, {"BVN034", "6000"}, {"CVN000", "300000"}, {"CVN002", "200000"},
             {"CVN038", "-50000"}, {"CVN039", "20000"}, {"CVN040", "-10000"}, {"CVN041", "15000"}, {"DVN024", "950000"},
             {"DVN025", "810000"}, {"DVA022", "Vorbourg-les-Prés"}, {"DVA023", "3.4.15"}});
    in.group = QStringLiteral("GHS");
    in.formCode = QStringLiteral("GH");
    in.year = 2015;
    in.item = [this](const QString& group, int page, int n) { return bench::recordItem(records, group, page, n); };
    in.master = [this](const QString& column) { return master.value(column); };
    in.address = [](int line) { return QStringLiteral("Ligne %1").arg(line); };
    in.municipality = QStringLiteral("Vorbourg-les-Prés");
  }
};

canton::ju::JuMainReturnResult calculate(core::ValueArrays& gh, const canton::SheetInputs& in) {
  return canton::ju::KalkHauptformularOn(gh, in);
}

void Pair_JuMainReturn_Ours(benchmark::State& state) { bench_fields::mainReturnOurs<Company>(state, calculate); }
BENCHMARK(Pair_JuMainReturn_Ours);

// The same array copies and, for every field the routine writes, two field reads, a sum and a
// write, with QString::toDouble and QString::number.
void Pair_JuMainReturn_Baseline(benchmark::State& state) { bench_fields::mainReturnBaseline<Company>(state, calculate); }
BENCHMARK(Pair_JuMainReturn_Baseline);

}  // namespace
