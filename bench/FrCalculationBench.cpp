#include "canton/fr/FrMainReturn.h"
#include "canton/fr/FrSheets.h"
#include "core/ValueStore.h"

#include <QHash>

#include "bench/GeValueFill.h"
#include "bench/WrittenFields.h"

#include <benchmark/benchmark.h>

namespace {

using bench::flags;
using bench::record;
using bench::set;

// A filled main return of a Fribourg company with every link on and the records of two
// allocation sheets, the participations and two depreciation sheets cached.
struct Company {
  core::ValueArrays gh = core::ValueStore().mainForm;
  QHash<QString, QString> records{{QStringLiteral("IJA A"), record({"60.000", "120000", "50000", "20", "400"})},
                                  {QStringLiteral("I01 A"), record({"", "15000", "", "", "50"})},
                                  {QStringLiteral("ABA B"), record({"3.675"})},
                                  {QStringLiteral("AA0 A"), record({"40000", "25000", "60000", "12000"})},
                                  {QStringLiteral("AA1 A"), record({"10000", "5000", "", "3000"})}};
  QHash<QString, QString> master{{QStringLiteral("RegisterNr"), QStringLiteral("CH-217.3.048.048-8")},
                                 {QStringLiteral("VerName"), QStringLiteral("Fiduciaire Gruyerette SA")},
                                 {QStringLiteral("VerVorname"), QStringLiteral("Claire Dupasquier")}};
  canton::SheetInputs in;

  Company() {
    for (int page = 0; page < core::kPageRows; ++page) flags(gh.VD, page, 0, 28);
    set(gh, {{"CVN000", "250000"}, {"CVN002", "30000"}, {"CVN004", "12000"}, {"CVN020", "-40000"}, {"CVN022", "15000"},
             {"CVN024", "-8000"}, {"CVN041", "5000"}, {"CVN044", "2000"}, {"CVN049", "500000"}, {"CVN050", "500000"},
             {"CVN051", "200000"}, {"CVN052", "200000"}, {"DVN012", "900000"}, {"DVN013", "100000"}, {"DVN090", "800000"},
             {"DVN091", "120000"}, {"DVN094", "150000"}, {"DVA061", "Sarinemont"}});
    in.group = QStringLiteral("GHS");
    in.formCode = QStringLiteral("GH");
    in.year = 2015;
    in.item = [this](const QString& group, int page, int n) { return bench::recordItem(records, group, page, n); };
    in.master = [this](const QString& column) { return master.value(column); };
    in.address = [](int line) { return QStringLiteral("Ligne %1").arg(line); };
    in.municipality = QStringLiteral("Sarinemont");
  }
};

canton::fr::FrMainReturnResult mainReturn(core::ValueArrays& gh, const canton::SheetInputs& in) {
  return canton::fr::KalkHauptformularOn(gh, in);
}

void Pair_FrMainReturn_Ours(benchmark::State& state) { bench_fields::mainReturnOurs<Company>(state, mainReturn); }
BENCHMARK(Pair_FrMainReturn_Ours);

// The same array copies and, for every field the routine writes, two field reads, a sum and a
// write, with QString::toDouble and QString::number.
void Pair_FrMainReturn_Baseline(benchmark::State& state) { bench_fields::mainReturnBaseline<Company>(state, mainReturn); }
BENCHMARK(Pair_FrMainReturn_Baseline);

// A filled associations' return: page B's details, both columns of page C, page D's two capital
// blocks, every link on, the records of two allocation sheets cached. Its arrays are the open
// form's, named `gh` for the shared pair.
struct Association {
  core::ValueArrays gh = core::ValueStore().pages;
  QHash<QString, QString> records{{QStringLiteral("IJA A"), record({"60.000", "12000"})},
                                  {QStringLiteral("I01 A"), record({"", "3000"})}};
  QHash<QString, QString> master{{QStringLiteral("RegisterNr"), QStringLiteral("CH-217.6.049.049-9")},
                                 {QStringLiteral("Zustandig"), QStringLiteral("Anne Rossier")}};
  canton::SheetInputs in;

  Association() {
    for (int page = 0; page < core::kPageRows; ++page) flags(gh.VD, page, 0, 38);
    for (int i = 0; i <= 77; ++i) gh.VN(1, i) = QString::number(100 + 7 * i);
    for (int i = 0; i <= 25; ++i) gh.VN(2, i) = QString::number(i < 19 ? 1000 * (i + 1) : -500 * i);
    for (int i = 0; i <= 45; ++i) gh.VN(3, i) = QString::number(2000 + 11 * i);
    gh.VA(3, 7) = QStringLiteral("Broyeval");
    in.group = QStringLiteral("VEA");
    in.formCode = QStringLiteral("VE");
    in.year = 2015;
    in.item = [this](const QString& group, int page, int n) { return bench::recordItem(records, group, page, n); };
    in.master = [this](const QString& column) { return master.value(column); };
    in.address = [](int line) { return QStringLiteral("Ligne %1").arg(line); };
    in.municipality = QStringLiteral("Broyeval");
  }
};

QString associationReturn(core::ValueArrays& ve, const canton::SheetInputs& in) { return canton::fr::KalkFormVEOn(ve, in); }

void Pair_FrAssociationReturn_Ours(benchmark::State& state) {
  bench_fields::mainReturnOurs<Association>(state, associationReturn);
}
BENCHMARK(Pair_FrAssociationReturn_Ours);

void Pair_FrAssociationReturn_Baseline(benchmark::State& state) {
  bench_fields::mainReturnBaseline<Association>(state, associationReturn);
}
BENCHMARK(Pair_FrAssociationReturn_Baseline);

}  // namespace
