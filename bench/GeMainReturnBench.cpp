#include "canton/ge/GeFormFields.h"
#include "canton/ge/GeHiddenEquity.h"
#include "canton/ge/GeMainReturn.h"
#include "canton/ge/GeTaxForms.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"

#include <QHash>
#include <QStringList>

#include "bench/GeValueFill.h"
#include "bench/WrittenFields.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace {

using bench::flags;
using bench::set;

using bench::record;

// The company of the main return, its tax form and annex G with the annexes' records:
// business year 2014, municipality 6691 with the multiplier 44.73.
struct Company {
  core::ValueArrays gh = core::ValueStore().mainForm;
  core::ValueArrays ib = core::ValueStore().pages;
  core::ValueArrays hj = core::ValueStore().pages;
  QHash<QString, QString> records;
  QHash<QString, QString> master{{QStringLiteral("BeginnGJahr"), QStringLiteral("01.01.2014")},
                                 {QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014")},
                                 {QStringLiteral("NameSt"), QStringLiteral("Atelier Lumen SA")}};
  canton::ge::GeCalcInputs in;
  canton::ge::GeTaxSteps steps;

  Company() {
    core::gProjekt().setYear(2015);
    set(gh, {{"AVA031", "01.01.2014"}, {"AVA032", "31.12.2014"}, {"AVA046", "Co"}, {"BVN000", "500000"},
             {"BVN002", "20000"}, {"BVN028", "30000"}, {"BVN052", "60"}, {"CVN000", "100000"}, {"CVN002", "50000"},
             {"CVN042", "30"}, {"DVN000", "10000"}, {"AVD000", "0"}, {"AVD001", "0"}, {"DVD009", "0"}});
    flags(gh.VD, 1, 0, 34);
    flags(gh.VD, 2, 1, 28);
    flags(gh.VD, 3, 1, 8);
    set(hj, {{"AVN000", "100000"}, {"AVN014", "200000"}, {"AVN098", "400000"}, {"AVN123", "500000"}});
    flags(hj.VD, 0, 0, 40);
    flags(hj.VD, 0, 58, 74);
    for (int page = 1; page <= 3; ++page) flags(hj.VD, page, 0, 43);
    for (int page = 0; page <= 3; ++page) flags(ib.VD, page, 0, 19);
    records = {{QStringLiteral("WJV A"), record({"120000", "200000", "", "", "", "", "", ""})},
               {QStringLiteral("AAL A"), record({"600000", "", "", ""})},
               {QStringLiteral("SJV A"), record({"550000", "", "", "", "30000", "", ""})},
               {QStringLiteral("H00 A"), record({"", "", "2000000", "-1000", "500000"})}};
    in.item = [this](const QString& group, int page, int n) { return bench::recordItem(records, group, page, n); };
    in.master = [this](const QString& column) { return master.value(column); };
    in.address = [](int) { return QString(); };
    in.bfsNumber = QStringLiteral("6691");
    in.municipality = QStringLiteral("Valmont-sur-Rhône");
    in.multiplier = [](const QString&) { return QStringLiteral("44.73"); };
    in.year = 2015;
  }

  // Main return of the tax form's IB-2 figures: profit 5000, capital 1000000 split 30/70.
  core::ValueArrays ibMainReturn() const {
    core::ValueArrays main = core::ValueStore().mainForm;
    set(main, {{"AVA031", "01.01.2014"}, {"AVA032", "31.12.2014"}, {"BVR006", "5000"}, {"BVR011", "5000"},
               {"CVN047", "1000000"}, {"CVR005", "1000000"}, {"CVN035", "300000"}, {"CVN036", "700000"}});
    return main;
  }
};

void Pair_GeMainReturn_Ours(benchmark::State& state) {
  Company company;
  const core::ValueArrays ibMain = company.ibMainReturn();
  for (auto _ : state) {
    core::ValueArrays gh = company.gh;
    benchmark::DoNotOptimize(canton::ge::KalkHauptformularOn(gh, company.in, company.steps));
    core::ValueArrays ib = company.ib;
    core::ValueArrays main = ibMain;
    benchmark::DoNotOptimize(canton::ge::KalkIBOn(ib, main, company.in, company.steps));
    core::ValueArrays hj = company.hj;
    canton::ge::KalkHJOn(hj, company.gh, company.in);
    benchmark::DoNotOptimize(hj.VN(3, 15));
  }
}
BENCHMARK(Pair_GeMainReturn_Ours);

using bench_fields::writtenFields;

// The same copies of the arrays and, for every field the routines write, two field reads, a
// sum and a write, with QString::toDouble and QString::number.
void Pair_GeMainReturn_Baseline(benchmark::State& state) {
  Company company;
  const core::ValueArrays ibMain = company.ibMainReturn();
  core::ValueArrays gh = company.gh;
  canton::ge::KalkHauptformularOn(gh, company.in, company.steps);
  core::ValueArrays ib = company.ib;
  core::ValueArrays main = ibMain;
  canton::ge::KalkIBOn(ib, main, company.in, company.steps);
  core::ValueArrays hj = company.hj;
  canton::ge::KalkHJOn(hj, company.gh, company.in);
  const auto ghFields = writtenFields(company.gh, gh);
  const auto ibFields = writtenFields(company.ib, ib);
  const auto hjFields = writtenFields(company.hj, hj);
  for (auto _ : state) {
    core::ValueArrays ghWork = company.gh;
    bench_fields::touch(ghWork, ghFields);
    core::ValueArrays ibWork = company.ib;
    core::ValueArrays mainWork = ibMain;
    bench_fields::touch(ibWork, ibFields);
    core::ValueArrays hjWork = company.hj;
    bench_fields::touch(hjWork, hjFields);
    benchmark::DoNotOptimize(hjWork.VN(3, 15));
    benchmark::DoNotOptimize(mainWork.VN(0, 0));
  }
}
BENCHMARK(Pair_GeMainReturn_Baseline);

}  // namespace
