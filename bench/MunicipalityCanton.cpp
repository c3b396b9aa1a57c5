/*
 * Seeds a client database for one canton, sets the program's global state to a return in it, and
 * reads its municipality rows with plain SQL for comparison. The database file written by CantonDb
 * serves both ways: ReturnScope opens it as the global client database, while
 * plainMunicipalityRows opens a connection of its own. A ReturnScope has to end before the
 * CantonDb it was given, whose temporary folder holds the file, and because it sets and resets
 * globals two of them must not overlap.
 */
#include "bench/MunicipalityCanton.h"

#include "bench/RawSql.h"
#include "clients/Kunde.h"
#include "core/DbState.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/SchemaClientDb.h"
#include "core/Texts.h"
#include "tools/demodata/DemoClientDb.h"

#include <QStringList>

namespace bench_gemeinden {

using demodata::SeedTable;
using V = demodata::SeedValues;

CantonDb::CantonDb(const QString& kantonId, const QString& kantonBez, int firstGmd,
                   const std::vector<Multiplier>& multipliers, const std::optional<QString>& cantonal) {
  SeedTable bezirke{"Bezirk", {}};
  SeedTable gemeinden{"VGemeinde", {}};
  SeedTable fuesse{"Fuss_VGmd", {}};
  for (int b = 0; b < 5; ++b) bezirke.rows.push_back(V{{"BezirkID", QString::number(50 + b)}, {"KantonID", kantonId}});
  int id = 0;
  for (int g = 0; g < kGemeinden; ++g) {
    const QString gmd = QString::number(firstGmd + g);
    // 7919 and 500 share no factor, so each name number from 000 to 499 occurs once but out of id
    // order: g = 1 becomes Gemeinde 419. The three digits make text order equal number order.
    gemeinden.rows.push_back(V{{"VGmdID", gmd}, {"BezirkID", QString::number(50 + g % 5)},
                               {"GmdName", QStringLiteral("Gemeinde %1").arg((g * 7919) % kGemeinden, 3, 10, QLatin1Char('0'))}});
    for (const Multiplier& m : multipliers)
      fuesse.rows.push_back(V{{"FussVGmdID", QString::number(++id)}, {"JahrID", QString::number(m.jahrId)}, {"VGmdID", gmd},
                              {"FussTypID", QString::number(m.type)}, {"Steuerfuss", QString::fromLatin1(m.value)}});
  }
  std::vector<SeedTable> seeds = {
      {"Kanton", {V{{"KantonID", kantonId}, {"KantonBez", kantonBez}}, V{{"KantonID", "1"}, {"KantonBez", "BE"}}}},
      {"Jahr", {V{{"JahrID", "13"}, {"Steuerjahr", "2013"}}, V{{"JahrID", "14"}, {"Steuerjahr", "2014"}}}},
      std::move(bezirke),
      std::move(gemeinden),
  };
  // 14 is the id of 2014 above; without a cantonal multiplier Fuss_Kt gets no row here.
  if (cantonal)
    seeds.push_back({"Fuss_Kt", {V{{"FussKtID", "1"}, {"JahrID", "14"}, {"KantonID", kantonId}, {"Steuerfuss", *cantonal}}}});
  seeds.push_back(std::move(fuesse));
  (void)core::schema::createDatabase(path, core::schema::clientDbTables(2015), demodata::seedStatements(seeds).value())
      .value();
}

ReturnScope::ReturnScope(const CantonDb& canton, const QString& kanton, int gmd) {
  core::gProjekt().Pfad = QStringLiteral(FISKARO_PROGRAM_DIR);
  core::gProjekt().setKanton(kanton);
  core::gKundeDB() = platform::Database::open(canton.path).value();
  clients::gKunde().Kanton = kanton;
  clients::gKunde().Jahr = QStringLiteral("2014");
  core::gFelder().Add(QStringLiteral("VGmdID"), core::Currency::fromInt(gmd));
}

ReturnScope::~ReturnScope() {
  core::gKundeDB().reset();
  clients::resetReturnContext();
  core::resetFelder();
  core::resetSprachTexts();
  core::resetProjekt();
}

void plainMunicipalityRows(benchmark::State& state, const CantonDb& canton, const QString& kanton,
                           const std::vector<int>& types) {
  const bench::RawConnection raw(canton.path);
  QStringList marks;
  QVariantList values{2014};
  // One placeholder per type, with the values in the order of the question marks in the SQL: year,
  // types, canton.
  for (const int type : types) {
    marks << QStringLiteral("?");
    values << type;
  }
  values << kanton;
  // The year is tested inside the joined part, so a municipality without a multiplier for 2014
  // still comes back, with nulls, instead of dropping out.
  const QString sql = QStringLiteral(
                          "SELECT g.\"VGmdID\", g.\"GmdName\", v.\"FussTypID\", v.\"Steuerfuss\" FROM \"VGemeinde\" g "
                          "JOIN \"Bezirk\" b ON b.\"BezirkID\" = g.\"BezirkID\" "
                          "JOIN \"Kanton\" k ON k.\"KantonID\" = b.\"KantonID\" "
                          "LEFT JOIN (\"Fuss_VGmd\" v JOIN \"Jahr\" j ON j.\"JahrID\" = v.\"JahrID\" AND j.\"Steuerjahr\" = ?) "
                          "ON v.\"VGmdID\" = g.\"VGmdID\" AND v.\"FussTypID\" IN (%1) "
                          "WHERE k.\"KantonBez\" = ? ORDER BY g.\"GmdName\", g.\"VGmdID\"")
                          .arg(marks.join(QStringLiteral(", ")));
  // Holds when every listed type has one multiplier for 2014: two types make 1,000 rows.
  const std::size_t expected = types.size() * kGemeinden;
  for (auto _ : state) {
    auto rows = raw.rows(sql, values);
    if (rows.size() != expected) return state.SkipWithError("rows missing");
    benchmark::DoNotOptimize(rows);
  }
}

}  // namespace bench_gemeinden
