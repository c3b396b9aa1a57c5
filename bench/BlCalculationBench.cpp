#include "bench/GeValueFill.h"
#include "bench/MunicipalityCanton.h"
#include "bench/WrittenFields.h"
#include "canton/bl/BlFirmenBerechnung.h"
#include "canton/bl/BlMainReturn.h"
#include "canton/bl/BlSheets.h"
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


// The sheets: EB 07 on its first sheet with five other sheets' records, EB 08's first sheet with
// three continuation sheets' records and EB SR, every switch on.
struct Sheets {
  QHash<QString, QString> records;
  QHash<QString, QStringList> split;
  canton::SheetInputs in;
  core::ValueArrays allocation = core::ValueStore().pages;
  core::ValueArrays participations = core::ValueStore().pages;
  core::ValueArrays segments = core::ValueStore().pages;
  core::ValueArrays gh = core::ValueStore().mainForm;

  Sheets() {
    QStringList allocationItems;
    for (int i = 1; i <= 45; ++i) allocationItems << QString::number(i * 1000);
    QStringList lineItems;
    for (int i = 1; i <= 48; ++i) lineItems << QString::number(i * 500);
    for (int sheet = 1; sheet <= 5; ++sheet) {
      records.insert(QStringLiteral("SA%1 A").arg(sheet), record(allocationItems));
      records.insert(QStringLiteral("SA%1 B").arg(sheet), record(lineItems));
    }
    for (int sheet = 1; sheet <= 3; ++sheet)
      records.insert(QStringLiteral("BE%1 A").arg(sheet), record({"", "", "600000", "400000", "2500"}));
    // The records split once, as the program's record cache reads an item without splitting
    // the record again.
    in.item = [this](const QString& group, int page, int n) {
      const QString key = group + QLatin1Char(' ') + QLatin1Char(char('A' + page));
      auto found = split.find(key);
      if (found == split.end()) found = split.insert(key, records.value(key).split(kSep));
      return n <= found->size() - 1 ? found->at(n - 1) : QString();
    };
    in.master = [](const QString& column) { return column == QLatin1String("NameSt") ? QStringLiteral("Birsmatt Laborbedarf AG") : QString(); };
    in.address = [](int line) { return QStringLiteral("Zeile %1").arg(line); };
    in.mainForm = &gh;
    in.kapital = true;
    gh.VR(2, 5) = QStringLiteral("1000000");
    gh.VN(1, 51) = QStringLiteral("150000");
    for (core::ValueArrays* a : {&allocation, &participations, &segments})
      for (int page = 0; page < core::kPageRows; ++page) flags(a->VD, page, 0, 10);
    const char* codes[] = {"BL", "BL", "SO", "BL"};
    for (int c = 0; c < 4; ++c) {
      allocation.VA(0, 8 + c) = QLatin1String(codes[c]);
      for (int line = 0; line <= 15; ++line) allocation.VN(0, 6 + 4 * line + c) = QString::number((line + 1) * (c + 1) * 100);
      for (int line = 0; line <= 23; ++line) allocation.VN(1, 4 * line + c) = QString::number((line + 1) * (c + 2) * 50);
    }
    allocation.VA(0, 4) = QStringLiteral("x");
    for (int i = 0; i <= 4; ++i) {
      participations.VN(1, i) = QString::number(10000 * (i + 1));
      participations.VN(1, 25 + i) = QString::number(30000 * (i + 1));
      participations.VN(0, 22 + i) = QString::number(50000 * (i + 1));
      participations.VN(0, 27 + i) = QString::number(8000 * (i + 1));
    }
    participations.VN(0, 0) = QStringLiteral("600000");
    participations.VN(0, 1) = QStringLiteral("400000");
    participations.VN(0, 72) = QStringLiteral("20000");
    for (int i = 0; i <= 23; ++i) segments.VN(0, i) = QString::number((i + 1) * 1000);
    segments.VN(0, 36) = QStringLiteral("5000");
    segments.VN(0, 71) = QStringLiteral("50");
  }

  void run(core::ValueArrays& a, core::ValueArrays& b, core::ValueArrays& c) {
    in.group = QStringLiteral("SA0");
    in.formCode = QStringLiteral("SA");
    canton::runOnCopy(a, in, canton::bl::KalkFormSAOn);
    in.group = QStringLiteral("BE0");
    in.formCode = QStringLiteral("BE");
    canton::runOnCopy(b, in, [](canton::Sheet& s) { canton::bl::KalkFormBEOn(s, [] {}); });
    in.group = QStringLiteral("SRA");
    in.formCode = QStringLiteral("SR");
    canton::runOnCopy(c, in, canton::bl::KalkFormSROn);
  }
};

void Pair_BlSheets_Ours(benchmark::State& state) {
  Sheets sheets;
  for (auto _ : state) {
    core::ValueArrays a = sheets.allocation;
    core::ValueArrays b = sheets.participations;
    core::ValueArrays c = sheets.segments;
    sheets.run(a, b, c);
    benchmark::DoNotOptimize(a.VN(1, 92));
  }
}
BENCHMARK(Pair_BlSheets_Ours);

// The same copies and, for every field the routines write, two reads, a sum and a write.
void Pair_BlSheets_Baseline(benchmark::State& state) {
  Sheets sheets;
  core::ValueArrays a = sheets.allocation;
  core::ValueArrays b = sheets.participations;
  core::ValueArrays c = sheets.segments;
  sheets.run(a, b, c);
  const std::vector<bench_fields::Field> fa = bench_fields::writtenFields(sheets.allocation, a);
  const std::vector<bench_fields::Field> fb = bench_fields::writtenFields(sheets.participations, b);
  const std::vector<bench_fields::Field> fc = bench_fields::writtenFields(sheets.segments, c);
  for (auto _ : state) {
    core::ValueArrays wa = sheets.allocation;
    core::ValueArrays wb = sheets.participations;
    core::ValueArrays wc = sheets.segments;
    bench_fields::touch(wa, fa);
    bench_fields::touch(wb, fb);
    bench_fields::touch(wc, fc);
    benchmark::DoNotOptimize(wa.VN(1, 92));
  }
}
BENCHMARK(Pair_BlSheets_Baseline);

}  // namespace
