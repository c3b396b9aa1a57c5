/*
 * Times filling the client browser's list against the same query run on a raw connection.
 * ClientBase writes a database with the requested number of companies, and clientBase keeps one
 * per size, so both sides read the same file. BrowserScope sets the global program state and opens
 * that database for the program's own loader, while the baseline goes without this state. Each
 * pass compares its row count with the number of companies, so a join that drops or doubles
 * returns stops the benchmark instead of giving a misleading time.
 */
#include "bench/RawSql.h"
#include "clients/BrowserGrid.h"
#include "clients/BrowserList.h"
#include "core/DbState.h"
#include "core/Projekt.h"
#include "core/SchemaClientDb.h"
#include "core/SchemaTypes.h"
#include "core/Texts.h"
#include "tools/demodata/DemoClientDb.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

using demodata::SeedTable;
using V = demodata::SeedValues;

// A client database of the given number of companies with one Geneva return each, written as
// the program stores them (names and addresses scrambled), with the reference rows the
// browser's joins need. Made once per size for the whole run.
struct ClientBase {
  // Declared before path, whose initialiser reads it. The directory is deleted together with this
  // object, so the database file lasts just as long as its ClientBase.
  QTemporaryDir dir;
  QString path = dir.path() + QStringLiteral("/fiskaroJur.MDB");

  explicit ClientBase(int clients) {
    // The loops below fill tables by position: 8 is VGemeinde, 11 A_SteuerPfl and 12 A_SteuerPflV.
    // Inserting or moving an entry here means changing those indices too.
    std::vector<SeedTable> seeds = {
        {"Sprache", {V{{"SpracheID", "1"}}, V{{"SpracheID", "2"}}, V{{"SpracheID", "3"}}}},
        {"Jahr", {V{{"JahrID", "3"}, {"Steuerjahr", "2014"}}}},
        {"Kanton", {V{{"KantonID", "8"}, {"KantonBez", "GE"}}}},
        {"AttrTyp", {V{{"AttrTypID", "1"}}}},
        {"Attribut", {V{{"AttributID", "14"}, {"AttrTypID", "1"}}}},
        {"AttrBez", {V{{"AttributID", "14"}, {"SpracheID", "2"}, {"AttrBez", "Personnes morales"}}}},
        {"SteTyp",
         {V{{"SteTypID", "21"}, {"JahrID", "3"}, {"KantonID", "8"}, {"SpracheID", "2"}, {"StPflTypID", "14"},
            {"SteTypName", "Sociétés 2014"}, {"InterneBez", "2014-GE---J-K"}}}},
        {"Bezirk", {V{{"BezirkID", "80"}, {"KantonID", "8"}}}},
        {"VGemeinde", {}},
        {"A_Sachbearbeiter", {V{{"SachbID", "1"}, {"SachbKurzBez", "MV"}, {"SachbName", "Marc Verrier"}}}},
        {"A_Mandatsleiter", {V{{"SachbID", "1"}, {"SachbKurzBez", "CR"}, {"SachbName", "Claire Ravanel"}}}},
        {"A_SteuerPfl", {}},
        {"A_SteuerPflV", {}},
    };
    // The identifiers run from 6600 to 6644, the range that 6600 + i % 45 picks from below, so
    // each return finds its municipality in the inner join.
    for (int g = 0; g < 45; ++g)
      seeds[8].rows.push_back(V{{"VGmdID", QString::number(6600 + g)}, {"BezirkID", "80"},
                                {"GmdName", QStringLiteral("Commune %1").arg(g)}, {"PLZ", QString::number(1200 + g)},
                                {"BFSNr", QString::number(6600 + g)}});
    // One company and one return share the number i, which is why the expected row count equals
    // clients. Return 100 gets municipality 6610, since 100 % 45 is 10, and with it the postcode
    // 1210.
    for (int i = 1; i <= clients; ++i) {
      seeds[11].rows.push_back(V{{"SteuerPflID", QString::number(i)}, {"STEID", QString::number(i)},
                                 {"STPflNummer", QString::number(10000 + i)},
                                 {"NameSt", QStringLiteral("Société %1 SA").arg(i)}, {"VornameSt", "Holding"},
                                 {"KelvOID", "0"}, {"VertecID", "0"}});
      seeds[12].rows.push_back(V{{"SteuerPfVlID", QString::number(i)}, {"SteuerPflID", QString::number(i)},
                                 {"SteTypID", "21"}, {"VGmdID", QString::number(6600 + i % 45)}, {"SachbeID", "1"},
                                 {"MandatID", "1"}, {"Zeit", "100"}, {"RollstuhlEG", "false"},
                                 {"KurzBez", QStringLiteral("S%1").arg(i)}, {"PLZ", QString::number(1200 + i % 45)},
                                 {"Ort", QStringLiteral("Genève")}, {"RegisterNr", QStringLiteral("CH-660.%1").arg(i)},
                                 {"Strasse", QStringLiteral("Rue du Rhône %1").arg(i)},
                                 {"Kommentar", QStringLiteral("Bilan reçu")}});
    }
    (void)core::schema::createDatabase(path, core::schema::clientDbTables(2015),
                                       demodata::seedStatements(seeds).value())
        .value();
  }
};

ClientBase& clientBase(int clients) {
  // The library may call a benchmark function several times while it settles the iteration count.
  // Keeping the databases here saves writing up to 100000 companies again for each call, and they
  // stay until the program ends.
  static std::map<int, std::unique_ptr<ClientBase>> made;
  auto& base = made[clients];
  if (!base) base = std::make_unique<ClientBase>(clients);
  return *base;
}

// The browser's program state: a French user without user mode in the Geneva build of 2015,
// the client database open.
struct BrowserScope {
  // The base must outlive the scope, as the open database lies in its temporary directory.
  explicit BrowserScope(const ClientBase& base) {
    core::Projekt& p = core::gProjekt();
    p.NatJur = QStringLiteral("J");
    p.setKanton(QStringLiteral("GE"));
    p.setYear(2015);
    // Language 2 is the only one with an AttrBez row in the seed, so another choice would find no
    // caption to join.
    p.Sprachwahl = 2;
    p.Pfad = QStringLiteral(FISKARO_PROGRAM_DIR);
    core::gKundeDB() = platform::Database::open(base.path).value();
  }
  // The globals are shared by the whole process, so they are put back here, the database first, to
  // keep this state out of benchmarks that run later.
  ~BrowserScope() {
    core::gKundeDB().reset();
    core::resetSprachTexts();
    core::resetProjekt();
  }
};

// Loading the browser's list: the query, the cells unscrambled and the grid model filled.
void Pair_Browser_Ours(benchmark::State& state) {
  const int clients = static_cast<int>(state.range(0));
  // Built before the loop, so writing and opening the database are not timed. It is also declared
  // before the grid and therefore outlives it.
  const BrowserScope scope(clientBase(clients));
  clients::BrowserGrid grid;
  for (auto _ : state) {
    // The same grid is refilled on each pass, so the count below would also catch rows piling up
    // from one pass to the next.
    grid.setRows(clients::LoadBrowserList(0, clients::AllEntry()));
    if (grid.rowCount() != clients) return state.SkipWithError("returns missing");
  }
}
BENCHMARK(Pair_Browser_Ours)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same SQL with the same joins and bound values, rows read into plain vectors.
void Pair_Browser_Baseline(benchmark::State& state) {
  const int clients = static_cast<int>(state.range(0));
  const bench::RawConnection raw(clientBase(clients).path);
  // The joins are all inner ones, so a return missing any reference row would vanish from the
  // result. The language condition keeps one caption per attribute, where several languages would
  // otherwise repeat the return.
  const QString sql = QStringLiteral(
      "SELECT b.\"AttrBez\", p.\"SteuerPflID\", v.\"SteuerPfVlID\", p.\"STPflNummer\", v.\"RegisterNr\","
      " v.\"PID\", v.\"KurzBez\", p.\"NameSt\", p.\"VornameSt\", v.\"PLZ\", v.\"Ort\", j.\"Steuerjahr\","
      " k.\"KantonBez\", t.\"SteTypName\", g.\"GmdName\", s.\"SachbKurzBez\", v.\"Modified\","
      " v.\"FormErhalten\", v.\"Erledigt\", v.\"Inaktiv\", v.\"Kommentar\", v.\"NebenDomizil\","
      " m.\"SachbKurzBez\", v.\"Laufkunde\""
      " FROM \"A_SteuerPflV\" v"
      " INNER JOIN \"A_SteuerPfl\" p ON p.\"SteuerPflID\" = v.\"SteuerPflID\""
      " INNER JOIN \"SteTyp\" t ON t.\"SteTypID\" = v.\"SteTypID\""
      " INNER JOIN \"Jahr\" j ON j.\"JahrID\" = t.\"JahrID\""
      " INNER JOIN \"Kanton\" k ON k.\"KantonID\" = t.\"KantonID\""
      " INNER JOIN \"Attribut\" a ON a.\"AttributID\" = t.\"StPflTypID\""
      " INNER JOIN \"AttrBez\" b ON b.\"AttributID\" = a.\"AttributID\""
      " INNER JOIN \"VGemeinde\" g ON g.\"VGmdID\" = v.\"VGmdID\""
      " INNER JOIN \"A_Sachbearbeiter\" s ON s.\"SachbID\" = v.\"SachbeID\""
      " INNER JOIN \"A_Mandatsleiter\" m ON m.\"SachbID\" = v.\"MandatID\""
      " WHERE b.\"SpracheID\" = ? AND j.\"Steuerjahr\" = ? AND v.\"BGRuppe\" IS NULL"
      " ORDER BY k.\"KantonBez\", g.\"GmdName\", v.\"PLZ\", p.\"NameSt\", p.\"VornameSt\", p.\"SteuerPflID\"");
  for (auto _ : state) {
    // The values bind in the order of the question marks: language 2, then tax year 2014, the year
    // of the seeded returns and not the program year 2015. The cells stay as stored, so
    // unscrambling and the grid model count only on the other side.
    auto rows = raw.rows(sql, {2, 2014});
    if (static_cast<int>(rows.size()) != clients) return state.SkipWithError("returns missing");
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(Pair_Browser_Baseline)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
