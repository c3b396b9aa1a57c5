#include "bench/RawSql.h"
#include "canton/common/frmBerechnung.h"
#include "canton/so/SoFirmenBerechnung.h"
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

// Solothurn with 500 municipalities in five districts, each with its multipliers of types 8
// and 20 for 2014, another type and one of 2013.
struct Solothurn {
  QTemporaryDir dir;
  QString path = dir.path() + QStringLiteral("/fiskaroJur.MDB");

  Solothurn() {
    std::vector<SeedTable> seeds = {
        {"Kanton", {V{{"KantonID", "11"}, {"KantonBez", "SO"}}, V{{"KantonID", "1"}, {"KantonBez", "BE"}}}},
        {"Jahr", {V{{"JahrID", "13"}, {"Steuerjahr", "2013"}}, V{{"JahrID", "14"}, {"Steuerjahr", "2014"}}}},
        {"Bezirk", {}},
        {"VGemeinde", {}},
        {"Fuss_VGmd", {}},
    };
    for (int b = 0; b < 5; ++b) seeds[2].rows.push_back(V{{"BezirkID", QString::number(50 + b)}, {"KantonID", "11"}});
    int id = 0;
    for (int g = 0; g < kGemeinden; ++g) {
      const QString gmd = QString::number(2000 + g);
      seeds[3].rows.push_back(V{{"VGmdID", gmd}, {"BezirkID", QString::number(50 + g % 5)},
                                {"GmdName", QStringLiteral("Gemeinde %1").arg((g * 7919) % kGemeinden, 3, 10, QLatin1Char('0'))}});
      for (const auto& [typ, jahr, wert] : {std::tuple{8, 14, "118"}, {20, 14, "95"}, {4, 14, "60"}, {8, 13, "120"}})
        seeds[4].rows.push_back(V{{"FussVGmdID", QString::number(++id)}, {"JahrID", QString::number(jahr)}, {"VGmdID", gmd},
                                  {"FussTypID", QString::number(typ)}, {"Steuerfuss", QString::fromLatin1(wert)}});
    }
    (void)core::schema::createDatabase(path, core::schema::clientDbTables(2015), demodata::seedStatements(seeds).value())
        .value();
  }
};

Solothurn& solothurn() {
  static std::unique_ptr<Solothurn> made;
  if (!made) made = std::make_unique<Solothurn>();
  return *made;
}

// An SO return of 2014 in municipality 2250, the client database open.
struct ReturnScope {
  ReturnScope() {
    core::gProjekt().Pfad = QStringLiteral(FISKARO_PROGRAM_DIR);
    core::gProjekt().setKanton(QStringLiteral("SO"));
    core::gKundeDB() = platform::Database::open(solothurn().path).value();
    clients::gKunde().Kanton = QStringLiteral("SO");
    clients::gKunde().Jahr = QStringLiteral("2014");
    core::gFelder().Add(QStringLiteral("VGmdID"), core::Currency::fromInt(2250));
  }
  ~ReturnScope() {
    core::gKundeDB().reset();
    clients::resetReturnContext();
    core::resetFelder();
    core::resetSprachTexts();
    core::resetProjekt();
  }
};

// The Solothurn window's loader: the municipalities with types 8 and 20 in one joined query,
// the combo filled and preselected.
void Pair_SoGemeindenLaden_Ours(benchmark::State& state) {
  const ReturnScope scope;
  canton::frmBerechnung w;
  const canton::so::SoFirmenBerechnung berechnung;
  for (auto _ : state) {
    berechnung.GemeindenLaden(w);
    if (w.CmboModel->rowCount() != kGemeinden) return state.SkipWithError("municipalities missing");
  }
}
BENCHMARK(Pair_SoGemeindenLaden_Ours)->Unit(benchmark::kMillisecond);

// The same rows with one plain bound join, read into vectors.
void Pair_SoGemeindenLaden_Baseline(benchmark::State& state) {
  const bench::RawConnection raw(solothurn().path);
  const QString sql = QStringLiteral(
      "SELECT g.\"VGmdID\", g.\"GmdName\", v.\"FussTypID\", v.\"Steuerfuss\" FROM \"VGemeinde\" g "
      "JOIN \"Bezirk\" b ON b.\"BezirkID\" = g.\"BezirkID\" "
      "JOIN \"Kanton\" k ON k.\"KantonID\" = b.\"KantonID\" "
      "LEFT JOIN (\"Fuss_VGmd\" v JOIN \"Jahr\" j ON j.\"JahrID\" = v.\"JahrID\" AND j.\"Steuerjahr\" = ?) "
      "ON v.\"VGmdID\" = g.\"VGmdID\" AND v.\"FussTypID\" IN (?, ?) "
      "WHERE k.\"KantonBez\" = ? ORDER BY g.\"GmdName\", g.\"VGmdID\"");
  for (auto _ : state) {
    auto rows = raw.rows(sql, {2014, 8, 20, QStringLiteral("SO")});
    if (rows.size() != 2 * kGemeinden) return state.SkipWithError("rows missing");
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(Pair_SoGemeindenLaden_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
