#include "bench/GeValueFill.h"
#include "bench/HandOverWriters.h"
#include "bench/MunicipalityCanton.h"
#include "bench/WrittenFields.h"
#include "canton/common/frmBerechnung.h"
#include "canton/zh/ZhCantonLayer.h"
#include "canton/zh/ZhFirmenBerechnung.h"
#include "canton/zh/ZhMainReturn.h"
#include "core/ValueStore.h"

#include <QHash>
#include <QStandardItemModel>
#include <QStringList>


#include <benchmark/benchmark.h>

// The Zurich main return, hand-over writers and municipality list beside their plain baselines.
namespace {

using bench::flags;
using bench::set;
using bench_gemeinden::kGemeinden;

using bench::record;

// A filled main return of a Zurich company with a representative, both profit columns, the
// capital, the allocation and participation records cached, every switch on.
struct Company {
  core::ValueArrays gh = core::ValueStore().mainForm;
  QHash<QString, QString> records{{QStringLiteral("SAA C"), record({"", "300000", "350000", "", "", "0.5"})},
                                  {QStringLiteral("SAA B"), record({"900000"})},
                                  {QStringLiteral("ABA B"), record({"12.5"})},
                                  {QStringLiteral("BEA A"), record({"30.125"})}};
  QHash<QString, QString> master{{QStringLiteral("UID"), QStringLiteral("CHE-000.000.824")},
                                 {QStringLiteral("RegisterNr"), QStringLiteral("CH-020.3.024.024-4")},
                                 {QStringLiteral("BeginnGJahr"), QStringLiteral("01.01.2014")},
                                 {QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014")},
                                 {QStringLiteral("VerName"), QStringLiteral("Treuhand Limmat AG")},
                                 {QStringLiteral("VerAdresse"), QStringLiteral("Bahnhofstrasse 10")},
                                 {QStringLiteral("VerPLZ"), QStringLiteral("8001")},
                                 {QStringLiteral("VerOrt"), QStringLiteral("Zürich")}};
  canton::SheetInputs in;

  Company() {
    for (int page = 0; page < core::kPageRows; ++page) flags(gh.VD, page, 0, 60);
    set(gh, {{"BVN021", "420000"}, {"BVN022", "15000.5"}, {"BVN034", "30000"}, {"BVN036", "2000"}, {"BVN044", "10000"},
             {"BVN049", "500"}, {"CVN000", "300000"}, {"CVN002", "50000"}, {"CVN028", "1000500"}, {"CVN047", "1000"},
             {"CVN048", "2000"}, {"DVA020", "Seeweid"}});
    in.item = [this](const QString& group, int page, int n) { return bench::recordItem(records, group, page, n); };
    in.master = [this](const QString& column) { return master.value(column); };
    in.masterIsTrue = [](const QString&) { return true; };
    in.address = [](int line) { return QStringLiteral("Zeile %1").arg(line); };
    in.municipality = QStringLiteral("Seeweid");
    in.group = QStringLiteral("GHS");
    in.formCode = QStringLiteral("GH");
  }
};

void Pair_ZhMainReturn_Ours(benchmark::State& state) {
  bench_fields::mainReturnOurs<Company>(state, canton::zh::KalkHauptformularOn);
}
BENCHMARK(Pair_ZhMainReturn_Ours);

// The same array copies and, for every field the routine writes, two field reads, a sum and
// a write, with QString::toDouble and QString::number.
void Pair_ZhMainReturn_Baseline(benchmark::State& state) {
  bench_fields::mainReturnBaseline<Company>(state, canton::zh::KalkHauptformularOn);
}
BENCHMARK(Pair_ZhMainReturn_Baseline);

const bench_handover::Writer kWriters[] = {{"D2", "DA2"}, {"SA", "SAA"}, {"HJ", "HJ0"}, {"AI", "AI0"}, {"EA", "EAA"},
                                           {"BE", "BEA"}, {"VJ", "VJS"}, {"SL", "SL0"}};

void Pair_ZhHandOverWriters_Ours(benchmark::State& state) {
  bench_handover::writersOurs<canton::zh::ZhCantonLayer>(state, kWriters);
}
BENCHMARK(Pair_ZhHandOverWriters_Ours);

void Pair_ZhHandOverWriters_Baseline(benchmark::State& state) {
  bench_handover::writersBaseline<canton::zh::ZhCantonLayer>(state, kWriters);
}
BENCHMARK(Pair_ZhHandOverWriters_Baseline);

// Zurich with 500 municipalities in five districts, each with its multipliers of types 4 and
// 8 for 2014, another type and one of 2013, and the cantonal multiplier.
const bench_gemeinden::CantonDb& zurich() {
  static const bench_gemeinden::CantonDb made(QStringLiteral("26"), QStringLiteral("ZH"), 3000,
                                              {{4, 14, "119"}, {8, 14, "10"}, {20, 14, "95"}, {4, 13, "120"}},
                                              QStringLiteral("100"));
  return made;
}

// The Zurich window's loader: the cantonal multiplier, the municipalities with types 4 and 8
// in one joined query, the combo filled, preselected and captioned.
void Pair_ZhGemeindenLaden_Ours(benchmark::State& state) {
  const bench_gemeinden::ReturnScope scope(zurich(), QStringLiteral("ZH"), 3250);
  canton::frmBerechnung w;
  const canton::zh::ZhFirmenBerechnung berechnung;
  for (auto _ : state) {
    berechnung.GemeindenLaden(w);
    if (w.CmboModel->rowCount() != kGemeinden) return state.SkipWithError("municipalities missing");
  }
}
BENCHMARK(Pair_ZhGemeindenLaden_Ours)->Unit(benchmark::kMillisecond);

// The same rows with one plain bound join, read into vectors.
void Pair_ZhGemeindenLaden_Baseline(benchmark::State& state) {
  bench_gemeinden::plainMunicipalityRows(state, zurich(), QStringLiteral("ZH"), {4, 8});
}
BENCHMARK(Pair_ZhGemeindenLaden_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
