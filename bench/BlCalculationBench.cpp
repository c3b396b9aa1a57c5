#include "bench/GeValueFill.h"
#include "bench/MunicipalityCanton.h"
#include "bench/WrittenFields.h"
#include "canton/bl/BlFirmenBerechnung.h"
#include "canton/bl/BlMainReturn.h"
#include "canton/common/frmBerechnung.h"
#include "core/ValueStore.h"

#include <QHash>
#include <QStandardItemModel>
#include <QStringList>

#include <benchmark/benchmark.h>

// The Basel-Landschaft main return and the company window's municipality list beside their
// plain baselines.
namespace {

const QString kSep(QChar(0xFF));

using bench::flags;
using bench::record;
using bench::set;
using bench_gemeinden::kGemeinden;

// A filled main return of a short year with a representative, the loss table, every sheet's
// record and the allocation, every switch on.
struct Company {
  QHash<QString, QString> records;
  QHash<QString, QStringList> split;
  QHash<QString, QString> master{{QStringLiteral("RegisterNr"), QStringLiteral("CH-280.3.033.033-3")},
                                 {QStringLiteral("PID"), QStringLiteral("933")},
                                 {QStringLiteral("BeginnGJahr"), QStringLiteral("01.07.2014")},
                                 {QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014")},
                                 {QStringLiteral("VerName"), QStringLiteral("Treuhand Ergolzau AG")},
                                 {QStringLiteral("VerVorname"), QStringLiteral("Marco Gysin")},
                                 {QStringLiteral("VerAdresse"), QStringLiteral("Bahnhofweg 7")},
                                 {QStringLiteral("VerPLZ"), QStringLiteral("4415")},
                                 {QStringLiteral("VerOrt"), QStringLiteral("Ergolzau")}};
  canton::bl::BlCalcInputs in;
  core::ValueArrays gh = core::ValueStore().mainForm;

  Company() {
    // The records split once, as the program's record cache reads an item without splitting
    // the record again.
    in.item = [this](const QString& group, int page, int n) {
      const QString key = group + QLatin1Char(' ') + QLatin1Char(char('A' + page));
      auto found = split.find(key);
      if (found == split.end()) found = split.insert(key, records.value(key).split(kSep));
      return n <= found->size() - 1 ? found->at(n - 1) : QString();
    };
    in.master = [this](const QString& column) { return master.value(column); };
    in.address = [](int line) { return QStringLiteral("Zeile %1").arg(line); };
    in.liabilityDays = [](const QString&, const QString&) { return 184; };
    in.municipality = QStringLiteral("Birsmatt");
    records = {{QStringLiteral("E10 A"), record({"12000", "3000"})}, {QStringLiteral("E11 A"), record({"-2000", "500"})},
               {QStringLiteral("E20 A"), record({"40000", "6000"})}, {QStringLiteral("E40 A"), record({"8000", "1500"})},
               {QStringLiteral("E6A A"), record({"1000", "20000"})}, {QStringLiteral("E6A B"), record({"500", "5000"})},
               {QStringLiteral("BE0 A"), record({"12.5", "11.25"})}, {QStringLiteral("SA0 A"), record({"", "180000", "900000", "175000"})}};
    for (int page = 0; page < core::kPageRows; ++page) flags(gh.VD, page, 0, 102);
    set(gh, {{"AVA055", "x"},        {"BVN024", "250000"}, {"BVN027", "4000"},   {"BVN031", "3000"},  {"BVN039", "1500"},
             {"BVN040", "2500"},     {"CVN000", "100000"}, {"CVN002", "20000"},  {"CVN010", "800000"}, {"CVN012", "50000"},
             {"CVN014", "30000"},    {"DVN017", "-40000"}, {"DVN019", "15000"},  {"DVN021", "-10000"}, {"DVN023", "30000"},
             {"DVA016", "Birsmatt"}, {"DVA023", "15.04.2015"}});
  }
};

void Pair_BlMainReturn_Ours(benchmark::State& state) {
  bench_fields::mainReturnOurs<Company>(state, canton::bl::KalkHauptformularOn);
}
BENCHMARK(Pair_BlMainReturn_Ours);

// The same array copies and, for every field the routine writes, two field reads, a sum and
// a write, with QString::toDouble and QString::number.
void Pair_BlMainReturn_Baseline(benchmark::State& state) {
  bench_fields::mainReturnBaseline<Company>(state, canton::bl::KalkHauptformularOn);
}
BENCHMARK(Pair_BlMainReturn_Baseline);

// Basel-Landschaft with 500 municipalities in five districts, each with its profit and capital
// rates (kinds 10 and 11) for 2014, another kind and one of 2013.
const bench_gemeinden::CantonDb& baselLand() {
  static const bench_gemeinden::CantonDb made(QStringLiteral("5"), QStringLiteral("BL"), 4000,
                                              {{10, 14, "5"}, {11, 14, "2"}, {8, 14, "60"}, {10, 13, "6"}});
  return made;
}

// The Basel-Landschaft window's loader: the municipalities with kinds 10 and 11 in one joined
// query, the combo filled, captioned and preselected.
void Pair_BlGemeindenLaden_Ours(benchmark::State& state) {
  const bench_gemeinden::ReturnScope scope(baselLand(), QStringLiteral("BL"), 4250);
  canton::frmBerechnung w;
  const canton::bl::BlFirmenBerechnung berechnung;
  for (auto _ : state) {
    berechnung.GemeindenLaden(w);
    if (w.CmboModel->rowCount() != kGemeinden) return state.SkipWithError("municipalities missing");
  }
}
BENCHMARK(Pair_BlGemeindenLaden_Ours)->Unit(benchmark::kMillisecond);

// The same rows with one plain bound join, read into vectors.
void Pair_BlGemeindenLaden_Baseline(benchmark::State& state) {
  bench_gemeinden::plainMunicipalityRows(state, baselLand(), QStringLiteral("BL"), {10, 11});
}
BENCHMARK(Pair_BlGemeindenLaden_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
