#include "bench/RawSql.h"
#include "canton/common/frmBerechnung.h"
#include "canton/common/frmBerechnungVerein.h"
#include "clients/Kunde.h"
#include "core/DbState.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/SchemaClientDb.h"
#include "core/Texts.h"
#include "tools/demodata/DemoClientDb.h"

#include <QStandardItemModel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using demodata::SeedTable;
using V = demodata::SeedValues;

constexpr int kGemeinden = 500;

// A test canton of 500 municipalities in five districts, each with multipliers of four types
// for the tax year 2014 and one of 2013, and the cantonal multiplier.
struct TestCanton {
  QTemporaryDir dir;
  QString path = dir.path() + QStringLiteral("/fiskaroJur.MDB");

  TestCanton() {
    std::vector<SeedTable> seeds = {
        {"Kanton", {V{{"KantonID", "5"}, {"KantonBez", "ZG"}}, V{{"KantonID", "1"}, {"KantonBez", "BE"}}}},
        {"Jahr", {V{{"JahrID", "13"}, {"Steuerjahr", "2013"}}, V{{"JahrID", "14"}, {"Steuerjahr", "2014"}}}},
        {"Bezirk", {}},
        {"VGemeinde", {}},
        {"Fuss_Kt", {V{{"FussKtID", "1"}, {"JahrID", "14"}, {"KantonID", "5"}, {"Steuerfuss", "82"}}}},
        {"Fuss_VGmd", {}},
    };
    for (int b = 0; b < 5; ++b)
      seeds[2].rows.push_back(V{{"BezirkID", QString::number(50 + b)}, {"KantonID", "5"}});
    int id = 0;
    for (int g = 0; g < kGemeinden; ++g) {
      const QString gmd = QString::number(1000 + g);
      seeds[3].rows.push_back(V{{"VGmdID", gmd}, {"BezirkID", QString::number(50 + g % 5)},
                                {"GmdName", QStringLiteral("Gemeinde %1").arg((g * 7919) % kGemeinden, 3, 10, QLatin1Char('0'))}});
      for (const auto& [typ, jahr, wert] : {std::tuple{4, 14, "60"}, {5, 14, "9.5"}, {6, 14, "1.25"}, {8, 14, "12"}, {4, 13, "61"}})
        seeds[5].rows.push_back(V{{"FussVGmdID", QString::number(++id)}, {"JahrID", QString::number(jahr)}, {"VGmdID", gmd},
                                  {"FussTypID", QString::number(typ)}, {"Steuerfuss", QString::fromLatin1(wert)}});
    }
    (void)core::schema::createDatabase(path, core::schema::clientDbTables(2015), demodata::seedStatements(seeds).value())
        .value();
  }
};

TestCanton& testCanton() {
  static std::unique_ptr<TestCanton> made;
  if (!made) made = std::make_unique<TestCanton>();
  return *made;
}

// A ZG return of 2014 in municipality 1250, the client database open.
struct ReturnScope {
  explicit ReturnScope(const TestCanton& canton) {
    core::gProjekt().Pfad = QStringLiteral(FISKARO_PROGRAM_DIR);
    core::gProjekt().setKanton(QStringLiteral("ZG"));
    core::gKundeDB() = platform::Database::open(canton.path).value();
    clients::gKunde().Kanton = QStringLiteral("ZG");
    clients::gKunde().Jahr = QStringLiteral("2014");
    core::gFelder().Add(QStringLiteral("VGmdID"), core::Currency::fromInt(1250));
  }
  ~ReturnScope() {
    core::gKundeDB().reset();
    clients::resetReturnContext();
    core::resetFelder();
    core::resetSprachTexts();
    core::resetProjekt();
  }
};

// The Zug loader: the cantonal multiplier, the municipalities with types 4, 5 and 6 in one
// joined query, the columns made and the combo filled and preselected.
void Pair_GemeindenLadenVereinZG_Ours(benchmark::State& state) {
  const ReturnScope scope(testCanton());
  canton::frmBerechnungVerein w;
  for (auto _ : state) {
    w.GemeindenLadenVereinZG();
    if (w.CmboModel->rowCount() != kGemeinden) return state.SkipWithError("municipalities missing");
  }
}
BENCHMARK(Pair_GemeindenLadenVereinZG_Ours)->Unit(benchmark::kMillisecond);

// The same rows with one plain bound join, read into vectors.
void Pair_GemeindenLadenVereinZG_Baseline(benchmark::State& state) {
  const bench::RawConnection raw(testCanton().path);
  const QString sql = QStringLiteral(
      "SELECT g.\"VGmdID\", g.\"GmdName\", v.\"FussTypID\", v.\"Steuerfuss\" FROM \"VGemeinde\" g "
      "JOIN \"Bezirk\" b ON b.\"BezirkID\" = g.\"BezirkID\" "
      "JOIN \"Kanton\" k ON k.\"KantonID\" = b.\"KantonID\" "
      "LEFT JOIN (\"Fuss_VGmd\" v JOIN \"Jahr\" j ON j.\"JahrID\" = v.\"JahrID\" AND j.\"Steuerjahr\" = ?) "
      "ON v.\"VGmdID\" = g.\"VGmdID\" AND v.\"FussTypID\" IN (?, ?, ?) "
      "WHERE k.\"KantonBez\" = ? ORDER BY g.\"GmdName\", g.\"VGmdID\"");
  for (auto _ : state) {
    auto rows = raw.rows(sql, {2014, 4, 5, 6, QStringLiteral("ZG")});
    if (rows.size() != 3 * kGemeinden) return state.SkipWithError("rows missing");
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(Pair_GemeindenLadenVereinZG_Baseline)->Unit(benchmark::kMillisecond);

// The company window's loader: the municipalities with the cantonal multiplier and types 4
// and 8 in one joined query, the combo filled and preselected.
void Pair_GemeindenLaden_Ours(benchmark::State& state) {
  const ReturnScope scope(testCanton());
  canton::frmBerechnung w;
  for (auto _ : state) {
    w.GemeindenLaden();
    if (w.CmboModel->rowCount() != kGemeinden) return state.SkipWithError("municipalities missing");
  }
}
BENCHMARK(Pair_GemeindenLaden_Ours)->Unit(benchmark::kMillisecond);

// The same rows with one plain bound join, read into vectors.
void Pair_GemeindenLaden_Baseline(benchmark::State& state) {
  const bench::RawConnection raw(testCanton().path);
  const QString sql = QStringLiteral(
      "SELECT g.\"VGmdID\", g.\"GmdName\", v.\"FussTypID\", v.\"Steuerfuss\" FROM \"VGemeinde\" g "
      "JOIN \"Bezirk\" b ON b.\"BezirkID\" = g.\"BezirkID\" "
      "JOIN \"Kanton\" k ON k.\"KantonID\" = b.\"KantonID\" "
      "LEFT JOIN (\"Fuss_VGmd\" v JOIN \"Jahr\" j ON j.\"JahrID\" = v.\"JahrID\" AND j.\"Steuerjahr\" = ?) "
      "ON v.\"VGmdID\" = g.\"VGmdID\" AND v.\"FussTypID\" IN (?, ?) "
      "WHERE k.\"KantonBez\" = ? ORDER BY g.\"GmdName\", g.\"VGmdID\"");
  for (auto _ : state) {
    auto rows = raw.rows(sql, {2014, 4, 8, QStringLiteral("ZG")});
    if (rows.size() != 2 * kGemeinden) return state.SkipWithError("rows missing");
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(Pair_GemeindenLaden_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
