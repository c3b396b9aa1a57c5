#include "bench/RawSql.h"
#include "core/DbState.h"
#include "core/Environment.h"
#include "core/Guid.h"
#include "core/Projekt.h"
#include "core/SchemaClientDb.h"
#include "core/SchemaFormData.h"
#include "core/SchemaTypes.h"
#include "core/Scrambler.h"
#include "core/Texts.h"
#include "platform/Clock.h"
#include "tools/demodata/DemoClientDb.h"
#include "transfer/ExportFile.h"
#include "transfer/TransferGrid.h"
#include "transfer/TransferLayout.h"
#include "transfer/TransferList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <zip.h>

#include <map>
#include <memory>

namespace {

using demodata::SeedTable;
using V = demodata::SeedValues;

// A client database of `clients` Geneva companies, each with returns of 2013 and 2014, and a
// form-data database with 40 rows per return of 2014 of which the first `exported` have two
// extension requests each. Made once for the run.
struct TransferBase {
  QTemporaryDir dir;
  QString folder = dir.path() + QLatin1Char('/');
  QString path = folder + QStringLiteral("fiskaroJur.MDB");

  explicit TransferBase(int clients) {
    std::vector<SeedTable> seeds = {
        {"Sprache", {V{{"SpracheID", "1"}}, V{{"SpracheID", "2"}}, V{{"SpracheID", "3"}}}},
        {"Jahr", {V{{"JahrID", "2"}, {"Steuerjahr", "2013"}}, V{{"JahrID", "3"}, {"Steuerjahr", "2014"}}}},
        {"Kanton", {V{{"KantonID", "8"}, {"KantonBez", "GE"}}}},
        {"AttrTyp", {V{{"AttrTypID", "1"}}}},
        {"Attribut", {V{{"AttributID", "14"}, {"AttrTypID", "1"}}}},
        {"AttrBez", {V{{"AttributID", "14"}, {"SpracheID", "2"}, {"AttrBez", "Personnes morales"}}}},
        {"SteTyp",
         {V{{"SteTypID", "11"}, {"JahrID", "2"}, {"KantonID", "8"}, {"SpracheID", "2"}, {"StPflTypID", "14"},
            {"SteTypName", "Sociétés 2013"}, {"InterneBez", "2013-GE---J-K"}},
          V{{"SteTypID", "21"}, {"JahrID", "3"}, {"KantonID", "8"}, {"SpracheID", "2"}, {"StPflTypID", "14"},
            {"SteTypName", "Sociétés 2014"}, {"InterneBez", "2014-GE---J-K"}}}},
        {"Bezirk", {V{{"BezirkID", "80"}, {"KantonID", "8"}}}},
        {"VGemeinde", {V{{"VGmdID", "6600"}, {"BezirkID", "80"}, {"GmdName", "Genève"}, {"PLZ", "1204"}, {"BFSNr", "6621"}}}},
        {"A_Sachbearbeiter", {V{{"SachbID", "1"}, {"SachbKurzBez", ""}}, V{{"SachbID", "2"}, {"SachbKurzBez", "MV"}}}},
        {"A_Mandatsleiter", {V{{"SachbID", "1"}, {"SachbKurzBez", ""}}}},
        {"A_SteuerPfl", {}},
        {"A_SteuerPflV", {}},
        {"A_Frist", {}},
    };
    for (int i = 1; i <= clients; ++i) {
      seeds[11].rows.push_back(V{{"SteuerPflID", QString::number(i)}, {"STEID", QString::number(i)},
                                 {"STPflNummer", QString::number(10000 + i)},
                                 {"NameSt", QStringLiteral("Société %1 SA").arg(i)}, {"VornameSt", "Holding"},
                                 {"KelvOID", "0"}, {"VertecID", "0"}});
      for (int year = 0; year < 2; ++year) {
        const int id = year == 0 ? i : clients + i;
        seeds[12].rows.push_back(V{{"SteuerPfVlID", QString::number(id)}, {"SteuerPflID", QString::number(i)},
                                   {"SteTypID", year == 0 ? "21" : "11"}, {"VGmdID", "6600"}, {"SachbeID", "2"},
                                   {"MandatID", "1"}, {"Zeit", "100"}, {"RollstuhlEG", "false"},
                                   {"KurzBez", QStringLiteral("S%1").arg(i)}, {"PLZ", QString::number(1200 + i % 45)},
                                   {"Ort", QStringLiteral("Genève")}, {"Modified", "12.03.2015 09:30:00"},
                                   {"Uebernahme", "05.01.2015"}});
      }
      if (i <= 100)
        for (int f = 0; f < 2; ++f)
          seeds[13].rows.push_back(V{{"FristID", QString::number(2 * i + f)}, {"SteuerPflVID", QString::number(i)},
                                     {"Eingereicht", "15.01.2015"}, {"Folge", QString::number(f + 1)}});
    }
    (void)core::schema::createDatabase(path, core::schema::clientDbTables(2015), demodata::seedStatements(seeds).value())
        .value();
    QDir().mkpath(folder + QStringLiteral("GE"));
    auto forms = core::schema::createFormDataDb(folder + QStringLiteral("GE/GE15J.mdb")).value();
    (void)forms.execute(QStringLiteral("BEGIN")).value();
    for (int i = 1; i <= 100; ++i) {
      const QString id = QString::number(i);
      for (int r = 0; r < 34; ++r)
        (void)forms
            .execute(QStringLiteral("INSERT INTO %1 (Kunde_Nr, DBField, GUI, Wert) VALUES (?, ?, ?, ?)")
                         .arg(r < 20 ? "FORMULARE" : r < 30 ? "UEBERGABE" : "ZUSTAND"),
                     {QLatin1Char(r % 2 ? 'A' : 'B') + id, QStringLiteral("F%1").arg(r), core::NewGUID(),
                      core::fnEnDeCr(QStringLiteral("Wert %1").arg(r))})
            .value();
      for (int r = 0; r < 3; ++r)
        (void)forms.execute(QStringLiteral("INSERT INTO FRAGEN (Kunde_Nr, key, GUI, Value) VALUES (?, ?, ?, -1)"),
                            {i, QStringLiteral("Q%1").arg(r), core::NewGUID()})
            .value();
      for (int r = 0; r < 2; ++r)
        (void)forms.execute(QStringLiteral("INSERT INTO ASSISTENT (Kunde_Nr, key, GUI, Status) VALUES (?, ?, ?, 'ok')"),
                            {i, QStringLiteral("S%1").arg(r), core::NewGUID()})
            .value();
      (void)forms.execute(QStringLiteral("INSERT INTO AUFSTELLUNG (KUNDE_NR, Key, GUI, Wert) VALUES (?, 'WS', ?, 'x')"),
                          {i, core::NewGUID()})
          .value();
    }
    (void)forms.execute(QStringLiteral("COMMIT")).value();
  }
};

TransferBase& transferBase() {
  static std::unique_ptr<TransferBase> base;
  if (!base) base = std::make_unique<TransferBase>(1000);
  return *base;
}

// A French user of the Geneva build of 2015 without user mode, the client database open.
struct TransferScope {
  explicit TransferScope(const TransferBase& base) {
    core::Projekt& p = core::gProjekt();
    p.NatJur = QStringLiteral("J");
    p.setKanton(QStringLiteral("GE"));
    p.setYear(2015);
    p.Sprachwahl = 2;
    p.Version = QStringLiteral("15.1.3");
    p.Pfad = QStringLiteral(FISKARO_PROGRAM_DIR);
    p.DbPfad = base.folder;
    p.User = false;
    core::gKundeDB() = platform::Database::open(base.path).value();
  }
  ~TransferScope() {
    core::gKundeDB().reset();
    core::resetSprachTexts();
    core::resetProjekt();
  }
};

// The browser's fill in mode 6: the returns of 2013 with their per-row lookups, into the grid
// with its filters applied.
void Pair_TransferList_Ours(benchmark::State& state) {
  const TransferScope scope(transferBase());
  transfer::TransferGrid grid;
  transfer::ListRequest request;
  request.mode = 6;
  request.filterjahr = 2013;
  for (auto _ : state) {
    transfer::TransferListing listing = transfer::LoadTransferList(*core::gKundeDB(), request);
    grid.setRows(std::move(listing.rows));
    if (transfer::RestoreFilters(grid, QString()) != 1000) return state.SkipWithError("returns missing");
  }
}
BENCHMARK(Pair_TransferList_Ours)->Unit(benchmark::kMillisecond);

// The same joined query, unscrambling and lookups in plain bound SQL into plain vectors.
void Pair_TransferList_Baseline(benchmark::State& state) {
  const TransferScope scope(transferBase());
  const bench::RawConnection raw(transferBase().path);
  const QString sql = QStringLiteral(
      "SELECT p.\"SteuerPflID\", v.\"SteuerPfVlID\", p.\"STPflNummer\", v.\"KurzBez\", p.\"NameSt\", p.\"VornameSt\","
      " v.\"PLZ\", v.\"Ort\", j.\"Steuerjahr\", k.\"KantonBez\", t.\"SteTypName\", v.\"Exportiert\", v.\"Importiert\","
      " s.\"SachbKurzBez\", v.\"Inaktiv\", v.\"Modified\", v.\"Modified\", v.\"Selektion\", v.\"NebenDomizil\""
      " FROM \"A_SteuerPfl\" p INNER JOIN \"A_SteuerPflV\" v ON v.\"SteuerPflID\" = p.\"SteuerPflID\""
      " INNER JOIN \"SteTyp\" t ON t.\"SteTypID\" = v.\"SteTypID\" INNER JOIN \"Jahr\" j ON j.\"JahrID\" = t.\"JahrID\""
      " INNER JOIN \"Kanton\" k ON k.\"KantonID\" = t.\"KantonID\""
      " INNER JOIN \"Attribut\" a ON a.\"AttributID\" = t.\"StPflTypID\""
      " INNER JOIN \"AttrBez\" b ON b.\"AttributID\" = a.\"AttributID\""
      " INNER JOIN \"A_Sachbearbeiter\" s ON s.\"SachbID\" = v.\"SachbeID\""
      " WHERE b.\"SpracheID\" = ? AND j.\"Steuerjahr\" = ? AND k.\"KantonBez\" = ? AND v.\"BGRuppe\" IS NULL"
      " ORDER BY k.\"KantonBez\", v.\"PLZ\", p.\"NameSt\", p.\"VornameSt\", p.\"SteuerPflID\"");
  QSqlQuery takeover(raw.db());
  takeover.prepare(QStringLiteral("SELECT \"Uebernahme\" FROM \"A_SteuerPflV\" WHERE \"SteuerPfVlID\" = ?"));
  // The client's return of 2014, read in one pass keyed by client as the browser does.
  const QString currentYear = QStringLiteral(
      "SELECT v.\"SteuerPflID\", v.\"Modified\" FROM \"A_SteuerPflV\" v INNER JOIN \"SteTyp\" t ON t.\"SteTypID\" = v.\"SteTypID\""
      " INNER JOIN \"Jahr\" j ON j.\"JahrID\" = t.\"JahrID\" WHERE j.\"Steuerjahr\" = ? ORDER BY v.\"SteuerPfVlID\"");
  const auto lookup = [](QSqlQuery& query, const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i) query.bindValue(i, values.at(i));
    query.exec();
    const QString found = query.next() ? query.value(0).toString() : QString();
    query.finish();
    return found;
  };
  for (auto _ : state) {
    std::map<qlonglong, QString> modified;
    for (const auto& row : raw.rows(currentYear, {2014})) modified.try_emplace(row.at(0).toLongLong(), row.at(1).toString());
    auto rows = raw.rows(sql, {2, 2013, QStringLiteral("GE")});
    std::vector<std::vector<QString>> cells;
    cells.reserve(rows.size());
    for (const auto& row : rows) {
      std::vector<QString>& out = cells.emplace_back();
      for (const QVariant& v : row) out.push_back(v.toString());
      for (int c : {2, 3, 4, 5, 6, 7, 17}) out[c] = core::fnEnDeCr(out[c]);
      out[11] = lookup(takeover, {row.at(1)}).left(10);
      const auto found = modified.find(row.at(0).toLongLong());
      out[15] = found == modified.end() ? QString() : found->second.left(10);
      out[16] = out[16].left(10);
    }
    if (cells.size() != 1000) return state.SkipWithError("returns missing");
    benchmark::DoNotOptimize(cells);
  }
}
BENCHMARK(Pair_TransferList_Baseline)->Unit(benchmark::kMillisecond);

std::vector<transfer::ExportReturn> exportedReturns() {
  std::vector<transfer::ExportReturn> returns;
  for (int i = 1; i <= 100; ++i) returns.push_back({i, QStringLiteral("GE")});
  return returns;
}

// 100 returns with their form-data rows and extension requests exported into a .Z15.
void Pair_ExportReturns_Ours(benchmark::State& state) {
  const TransferScope scope(transferBase());
  const QString target = transferBase().folder + QStringLiteral("ours.Z15");
  const std::vector<transfer::ExportReturn> returns = exportedReturns();
  for (auto _ : state) {
    if (transfer::WriteExportFile(returns, target, {})) return state.SkipWithError("export failed");
  }
}
BENCHMARK(Pair_ExportReturns_Ours)->Unit(benchmark::kMillisecond);

// The same tables and rows written with plain SQLite, the same stamps in one transaction and
// the same archive made with libzip.
void Pair_ExportReturns_Baseline(benchmark::State& state) {
  const TransferScope scope(transferBase());
  const QString folder = transferBase().folder;
  const QString temp = core::GetTmpDir() + QStringLiteral("/baseline.temp");
  const QString target = folder + QStringLiteral("baseline.Z15");
  QString ids;
  for (int i = 1; i <= 100; ++i) ids += (i > 1 ? QStringLiteral(",") : QString()) + QString::number(i);
  const QStringList tables = {"SteTyp", "Kanton", "Jahr", "Attribut", "AttrBez", "A_Sachbearbeiter", "A_Mandatsleiter",
                              "A_SteuerPfl", "A_Frist"};
  for (auto _ : state) {
    QFile::remove(temp);
    const bench::RawConnection raw(transferBase().path);
    raw.run(QStringLiteral("ATTACH DATABASE ? AS x"), {temp});
    raw.run(QStringLiteral("ATTACH DATABASE ? AS f"), {folder + QStringLiteral("GE/GE15J.mdb")});
    raw.run(QStringLiteral("BEGIN"));
    raw.run(QStringLiteral("CREATE TABLE x.tbl_Info ([Kanton] Text, [Version] Text, [Variante] Text)"));
    raw.run(QStringLiteral("INSERT INTO x.tbl_Info VALUES ('GE', '15.1.3', '0')"));
    for (const QString& table : tables) raw.run(QStringLiteral("CREATE TABLE x.%1 AS SELECT * FROM main.%1 WHERE 0").arg(table));
    raw.run(QStringLiteral("CREATE TABLE x.A_SteuerPflV AS SELECT 0 AS CustomerID, * FROM main.A_SteuerPflV WHERE 0"));
    for (const QString& table : tables.mid(0, 7)) raw.run(QStringLiteral("INSERT INTO x.%1 SELECT * FROM main.%1").arg(table));
    for (const char* staff : {"A_Sachbearbeiter", "A_Mandatsleiter"})
      raw.run(QStringLiteral("UPDATE x.%1 SET SachbID = NULL WHERE SachbID = 1").arg(QLatin1String(staff)));
    const QString guid = core::NewGUID();
    raw.run(QStringLiteral("UPDATE A_SteuerPfl SET KundeID = ? WHERE KundeID IS NULL OR KundeID = ''"), {guid});
    raw.run(QStringLiteral("UPDATE A_SteuerPflV SET KundeID = ? WHERE KundeID IS NULL OR KundeID = ''"), {guid});
    raw.run(QStringLiteral("UPDATE A_Frist SET KundeID = ? WHERE KundeID IS NULL OR KundeID = ''"), {guid});
    raw.run(QStringLiteral("UPDATE A_SteuerPflV SET Exportiert = ?, OldID = coalesce(OldID, SteuerPfVlID) WHERE SteuerPfVlID IN (%1)").arg(ids),
            {QStringLiteral("2015-03-20 14:05:09")});
    raw.run(QStringLiteral("UPDATE A_SteuerPfl SET OldID = coalesce(OldID, SteuerPflID) WHERE SteuerPflID IN (%1)").arg(ids));
    raw.run(QStringLiteral("UPDATE A_Frist SET OldID = coalesce(OldID, FristID) WHERE SteuerPflVID IN (%1)").arg(ids));
    raw.run(QStringLiteral("INSERT INTO x.A_SteuerPfl SELECT * FROM main.A_SteuerPfl WHERE SteuerPflID IN (%1)").arg(ids));
    raw.run(QStringLiteral("INSERT INTO x.A_SteuerPflV SELECT 0, * FROM main.A_SteuerPflV WHERE SteuerPfVlID IN (%1)").arg(ids));
    raw.run(QStringLiteral("INSERT INTO x.A_Frist SELECT * FROM main.A_Frist WHERE SteuerPflVID IN (%1)").arg(ids));
    for (const char* table : {"FORMULARE", "UEBERGABE", "ZUSTAND"}) {
      raw.run(QStringLiteral("CREATE TABLE x.GE%1 AS SELECT * FROM f.%1 WHERE 0").arg(QLatin1String(table)));
      raw.run(QStringLiteral("INSERT INTO x.GE%1 SELECT * FROM f.%1 WHERE CAST(substr(Kunde_Nr, 2) AS INTEGER) IN (%2)")
                  .arg(QLatin1String(table), ids));
    }
    for (const char* table : {"ASSISTENT", "AUFSTELLUNG", "FRAGEN"}) {
      raw.run(QStringLiteral("CREATE TABLE x.GE%1 AS SELECT * FROM f.%1 WHERE 0").arg(QLatin1String(table)));
      raw.run(QStringLiteral("INSERT INTO x.GE%1 SELECT * FROM f.%1 WHERE Kunde_Nr IN (%2)").arg(QLatin1String(table), ids));
    }
    raw.run(QStringLiteral("COMMIT"));
    raw.run(QStringLiteral("DETACH DATABASE x"));
    raw.run(QStringLiteral("DETACH DATABASE f"));
    int error = 0;
    QFile::remove(target);
    zip_t* archive = zip_open(QFile::encodeName(target).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    zip_source_t* source = zip_source_file(archive, QFile::encodeName(temp).constData(), 0, -1);
    zip_file_add(archive, "Export.temp", source, ZIP_FL_ENC_UTF_8);
    if (zip_close(archive) != 0) return state.SkipWithError("zip failed");
    QFile::remove(temp);
  }
}
BENCHMARK(Pair_ExportReturns_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
