/*
 * Times the transfer of tax returns between databases in four pairs: listing them, exporting them
 * to an archive, importing them from one and carrying last year's over. In each pair the program's
 * own code runs beside plain SQL that does comparable work on the same data. TransferBase makes
 * the seed databases, from which ImportBase and CarryOverBase derive templates; each is built on
 * first use and kept for the run. TransferScope sets up the global project and client database and
 * resets them at its end. Import and carry-over start each pass from fresh file copies, made while
 * the clock is paused.
 */
#include "bench/RawSql.h"
#include "core/DbState.h"
#include "core/Environment.h"
#include "core/Guid.h"
#include "core/Projekt.h"
#include "core/SchemaClientDb.h"
#include "core/SchemaFormData.h"
#include "core/SchemaTypes.h"
#include "core/Scrambler.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "tests/support/QuietDialogs.h"
#include "tools/demodata/DemoClientDb.h"
#include "core/Zip.h"
#include "transfer/ExportFile.h"
#include "transfer/frmDatenUebernahme.h"
#include "transfer/ImportReturns.h"
#include "transfer/TransferGrid.h"
#include "transfer/TransferLayout.h"
#include "transfer/TransferList.h"

#include <QCheckBox>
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
  // `folder` and `path` are built from `dir`, so the three must stay declared in this order.
  // QTemporaryDir deletes the folder with its contents when the object goes.
  QTemporaryDir dir;
  QString folder = dir.path() + QLatin1Char('/');
  QString path = folder + QStringLiteral("fiskaroJur.MDB");

  explicit TransferBase(int clients) {
    // The loop below reaches tables by position: seeds[11] is A_SteuerPfl, seeds[12] A_SteuerPflV
    // and seeds[13] A_Frist. A table inserted before them shifts these numbers and sends the rows
    // to the wrong table.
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
        // The 2014 returns take the numbers 1 to `clients` and the 2013 returns follow. With 1000
        // clients, client 7 owns return 7 of 2014 (type 21) and return 1007 of 2013 (type 11). The
        // export, import and carry-over code below counts on this numbering.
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
      // These 34 rows split into 20 for FORMULARE, 10 for UEBERGABE and 4 for ZUSTAND; with 3 in
      // FRAGEN, 2 in ASSISTENT and 1 in AUFSTELLUNG a return has 40. The first three tables key a
      // row by a letter and the return number, such as "A12" or "B12", the others by the number
      // alone.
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

// Built on the first call, which the benchmarks make before their timing loop, and then shared.
// The export baseline writes stamps into this database, so later users find the same returns but
// not untouched rows. The list benchmarks check for 1000 rows, which is this client count.
TransferBase& transferBase() {
  static std::unique_ptr<TransferBase> base;
  if (!base) base = std::make_unique<TransferBase>(1000);
  return *base;
}

// A French user of the Geneva build of 2015 without user mode, the client database open.
struct TransferScope {
  // The program's code takes its settings from global objects, so a scope has to be alive while it
  // runs. Scopes must not nest, since the inner one's destructor would reset the project and close
  // the client database under the outer one.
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
    // RestoreFilters yields a count that has to be 1000, one return of 2013 for each client; a
    // wrong seed or filter thus ends the benchmark instead of timing a shorter list.
    if (transfer::RestoreFilters(grid, QString()) != 1000) return state.SkipWithError("returns missing");
  }
}
BENCHMARK(Pair_TransferList_Ours)->Unit(benchmark::kMillisecond);

// The same joined query, unscrambling and lookups in plain bound SQL into plain vectors.
void Pair_TransferList_Baseline(benchmark::State& state) {
  const TransferScope scope(transferBase());
  const bench::RawConnection raw(transferBase().path);
  // The order of the columns matters, as the loop below addresses them by number: 0 and 1 are the
  // client and return keys, 11 is Exportiert, 15 and 16 are both Modified and 17 is Selektion.
  // Modified stands twice because column 15 is replaced by the 2014 return's date while 16 keeps
  // the row's own.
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
  // Returns the first column of the first row, or an empty string when nothing matches. finish()
  // releases the result so that the prepared query can be bound and run again for the next row.
  const auto lookup = [](QSqlQuery& query, const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i) query.bindValue(i, values.at(i));
    query.exec();
    const QString found = query.next() ? query.value(0).toString() : QString();
    query.finish();
    return found;
  };
  for (auto _ : state) {
    std::map<qlonglong, QString> modified;
    // try_emplace keeps the first row per client, and the query sorts by return number, so a
    // client with several returns of 2014 would show the lowest-numbered one.
    for (const auto& row : raw.rows(currentYear, {2014})) modified.try_emplace(row.at(0).toLongLong(), row.at(1).toString());
    auto rows = raw.rows(sql, {2, 2013, QStringLiteral("GE")});
    std::vector<std::vector<QString>> cells;
    cells.reserve(rows.size());
    for (const auto& row : rows) {
      std::vector<QString>& out = cells.emplace_back();
      for (const QVariant& v : row) out.push_back(v.toString());
      // fnEnDeCr is applied to stored text here and to plain text where rows are written, so one
      // function serves both directions. The columns are the client number, short name, name,
      // first name, postcode, town and Selektion.
      for (int c : {2, 3, 4, 5, 6, 7, 17}) out[c] = core::fnEnDeCr(out[c]);
      // Column 11 came from the query as the export stamp and is overwritten with the takeover
      // date. The first ten characters of a stamp are its date: "2015-03-20 14:05:09" becomes
      // "2015-03-20".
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
    // A result that tests true means failure here; a successful call yields one that tests false.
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
  // Builds "1,2,...,100" for the IN lists. One list serves client and return numbers alike,
  // because client i's 2014 return is also number i.
  for (int i = 1; i <= 100; ++i) ids += (i > 1 ? QStringLiteral(",") : QString()) + QString::number(i);
  // The order counts: the first seven tables are copied whole, while A_SteuerPfl and A_Frist are
  // created empty at first and later get just the rows of the exported returns.
  const QStringList tables = {"SteTyp", "Kanton", "Jahr", "Attribut", "AttrBez", "A_Sachbearbeiter", "A_Mandatsleiter",
                              "A_SteuerPfl", "A_Frist"};
  for (auto _ : state) {
    // A file left from an aborted pass would be attached as it is, and CREATE TABLE would then
    // fail on the tables it already holds.
    QFile::remove(temp);
    const bench::RawConnection raw(transferBase().path);
    raw.run(QStringLiteral("ATTACH DATABASE ? AS x"), {temp});
    raw.run(QStringLiteral("ATTACH DATABASE ? AS f"), {folder + QStringLiteral("GE/GE15J.mdb")});
    raw.run(QStringLiteral("BEGIN"));
    raw.run(QStringLiteral("CREATE TABLE x.tbl_Info ([Kanton] Text, [Version] Text, [Variante] Text)"));
    raw.run(QStringLiteral("INSERT INTO x.tbl_Info VALUES ('GE', '15.1.3', '0')"));
    for (const QString& table : tables) raw.run(QStringLiteral("CREATE TABLE x.%1 AS SELECT * FROM main.%1 WHERE 0").arg(table));
    // This table has an extra leading CustomerID, which is why its rows are later inserted with
    // SELECT 0, *; without the 0 the column counts would not match.
    raw.run(QStringLiteral("CREATE TABLE x.A_SteuerPflV AS SELECT 0 AS CustomerID, * FROM main.A_SteuerPflV WHERE 0"));
    for (const QString& table : tables.mid(0, 7)) raw.run(QStringLiteral("INSERT INTO x.%1 SELECT * FROM main.%1").arg(table));
    for (const char* staff : {"A_Sachbearbeiter", "A_Mandatsleiter"})
      raw.run(QStringLiteral("UPDATE x.%1 SET SachbID = NULL WHERE SachbID = 1").arg(QLatin1String(staff)));
    const QString guid = core::NewGUID();
    // Fills KundeID only where it is missing. Once a pass has set it, later passes scan the tables
    // but change nothing here.
    raw.run(QStringLiteral("UPDATE A_SteuerPfl SET KundeID = ? WHERE KundeID IS NULL OR KundeID = ''"), {guid});
    raw.run(QStringLiteral("UPDATE A_SteuerPflV SET KundeID = ? WHERE KundeID IS NULL OR KundeID = ''"), {guid});
    raw.run(QStringLiteral("UPDATE A_Frist SET KundeID = ? WHERE KundeID IS NULL OR KundeID = ''"), {guid});
    // The stamps have to precede the three inserts into x below, since those copy the rows as they
    // then stand. coalesce keeps an OldID that an earlier export set and takes the row's own
    // number otherwise.
    raw.run(QStringLiteral("UPDATE A_SteuerPflV SET Exportiert = ?, OldID = coalesce(OldID, SteuerPfVlID) WHERE SteuerPfVlID IN (%1)").arg(ids),
            {QStringLiteral("2015-03-20 14:05:09")});
    raw.run(QStringLiteral("UPDATE A_SteuerPfl SET OldID = coalesce(OldID, SteuerPflID) WHERE SteuerPflID IN (%1)").arg(ids));
    raw.run(QStringLiteral("UPDATE A_Frist SET OldID = coalesce(OldID, FristID) WHERE SteuerPflVID IN (%1)").arg(ids));
    raw.run(QStringLiteral("INSERT INTO x.A_SteuerPfl SELECT * FROM main.A_SteuerPfl WHERE SteuerPflID IN (%1)").arg(ids));
    raw.run(QStringLiteral("INSERT INTO x.A_SteuerPflV SELECT 0, * FROM main.A_SteuerPflV WHERE SteuerPfVlID IN (%1)").arg(ids));
    raw.run(QStringLiteral("INSERT INTO x.A_Frist SELECT * FROM main.A_Frist WHERE SteuerPflVID IN (%1)").arg(ids));
    for (const char* table : {"FORMULARE", "UEBERGABE", "ZUSTAND"}) {
      raw.run(QStringLiteral("CREATE TABLE x.GE%1 AS SELECT * FROM f.%1 WHERE 0").arg(QLatin1String(table)));
      // Kunde_Nr is a letter followed by the return number here: "B12" loses its first character
      // and casts to 12, which the list contains.
      raw.run(QStringLiteral("INSERT INTO x.GE%1 SELECT * FROM f.%1 WHERE CAST(substr(Kunde_Nr, 2) AS INTEGER) IN (%2)")
                  .arg(QLatin1String(table), ids));
    }
    for (const char* table : {"ASSISTENT", "AUFSTELLUNG", "FRAGEN"}) {
      raw.run(QStringLiteral("CREATE TABLE x.GE%1 AS SELECT * FROM f.%1 WHERE 0").arg(QLatin1String(table)));
      raw.run(QStringLiteral("INSERT INTO x.GE%1 SELECT * FROM f.%1 WHERE Kunde_Nr IN (%2)").arg(QLatin1String(table), ids));
    }
    raw.run(QStringLiteral("COMMIT"));
    // SQLite refuses to detach a database inside an open transaction, so COMMIT comes first. It
    // also completes the temp file before libzip reads it.
    raw.run(QStringLiteral("DETACH DATABASE x"));
    raw.run(QStringLiteral("DETACH DATABASE f"));
    int error = 0;
    QFile::remove(target);
    zip_t* archive = zip_open(QFile::encodeName(target).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // Start 0 and length -1 take the whole file. libzip reads it only in zip_close, so the temp
    // file must stay until then and is removed afterwards.
    zip_source_t* source = zip_source_file(archive, QFile::encodeName(temp).constData(), 0, -1);
    zip_file_add(archive, "Export.temp", source, ZIP_FL_ENC_UTF_8);
    if (zip_close(archive) != 0) return state.SkipWithError("zip failed");
    QFile::remove(temp);
  }
}
BENCHMARK(Pair_ExportReturns_Baseline)->Unit(benchmark::kMillisecond);

// The import's world, made once: the export file of returns 1 to 100 and a client database
// (with its form data) that holds returns 1 to 50 of it, copied afresh before each run.
struct ImportBase {
  QString exportFile;
  QString folder;
  explicit ImportBase(TransferBase& base) {
    // The export needs the globals, hence a scope of its own. The client database is copied after
    // the export, so the clients kept in the copy are the ones the export file was written from,
    // and the import can find them again by GUI.
    const TransferScope scope(base);
    exportFile = base.folder + QStringLiteral("import.Z15");
    (void)transfer::WriteExportFile(exportedReturns(), exportFile, {});
    folder = base.folder + QStringLiteral("import/");
    QDir().mkpath(folder + QStringLiteral("GE"));
    QFile::copy(base.path, folder + QStringLiteral("template.MDB"));
    QFile::copy(base.folder + QStringLiteral("GE/GE15J.mdb"), folder + QStringLiteral("GE/template.mdb"));
    // Cutting the clients above 50 makes the import take both paths: clients 1 to 50 are found and
    // updated, 51 to 100 have to be added.
    auto db = platform::Database::open(folder + QStringLiteral("template.MDB")).value();
    (void)db.execute(QStringLiteral("DELETE FROM A_SteuerPfl WHERE SteuerPflID > 50")).value();
    (void)db.execute(QStringLiteral("DELETE FROM A_Frist WHERE SteuerPflVID > 50")).value();
  }
  // Fresh copies of the client and form-data databases; the client database's path.
  QString fresh() const {
    const QString kunde = folder + QStringLiteral("fiskaroJur.MDB");
    // QFile::copy does not overwrite an existing file, so the old ones go first. The caller must
    // have closed its connections to both files before.
    QFile::remove(kunde);
    QFile::remove(folder + QStringLiteral("GE/GE15J.mdb"));
    QFile::copy(folder + QStringLiteral("template.MDB"), kunde);
    QFile::copy(folder + QStringLiteral("GE/template.mdb"), folder + QStringLiteral("GE/GE15J.mdb"));
    return kunde;
  }
};

ImportBase& importBase() {
  static std::unique_ptr<ImportBase> base;
  if (!base) base = std::make_unique<ImportBase>(transferBase());
  return *base;
}

// The 100 returns of the export file imported: unpacked, each found by GUI, updated or added
// with its client, its extension requests merged and its 40 form rows replaced.
void Pair_ImportReturns_Ours(benchmark::State& state) {
  // importBase() comes before the scope because its first call opens and closes a TransferScope
  // itself; called afterwards, it would reset the globals this benchmark relies on.
  ImportBase& base = importBase();
  const TransferScope scope(transferBase());
  // Overrides the folder the scope has set, so that the project points at the copies and not at
  // the shared base.
  core::gProjekt().DbPfad = base.folder;
  const QString temp = transfer::ExportTempPath();
  for (auto _ : state) {
    state.PauseTiming();
    // The old connection is closed before fresh() replaces its file, and the new one is opened on
    // the copy. Neither step belongs to the import, so the clock is stopped.
    core::gKundeDB().reset();
    core::gKundeDB() = platform::Database::open(base.fresh()).value();
    state.ResumeTiming();
    QFile::remove(temp);
    core::UnzipFiles(base.exportFile, core::GetTmpDir(), false, true, false, false, 0, {});
    auto source = platform::Database::open(temp, {.exclusive = false, .readOnly = true}).value();
    transfer::ImportSettings settings;
    transfer::ReturnImport import(*core::gKundeDB(), source, settings);
    for (int i = 1; i <= 100; ++i)
      if (import.ImportMandant(i) != transfer::ImportOutcome::Imported) return state.SkipWithError("import failed");
  }
}
BENCHMARK(Pair_ImportReturns_Ours)->Unit(benchmark::kMillisecond);

// The same unzip with libzip and the same lookups and writes in plain bound SQL, one
// transaction per return over the client and form-data databases.
void Pair_ImportReturns_Baseline(benchmark::State& state) {
  ImportBase& base = importBase();
  const TransferScope scope(transferBase());
  const QString temp = core::GetTmpDir() + QStringLiteral("/baseline-import.temp");
  for (auto _ : state) {
    state.PauseTiming();
    core::gKundeDB().reset();
    const QString kunde = base.fresh();
    state.ResumeTiming();
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(base.exportFile).constData(), ZIP_RDONLY, &error);
    zip_file_t* member = zip_fopen_index(archive, 0, 0);
    QFile out(temp);
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    char buffer[65536];
    // zip_fread gives the number of bytes read, 0 at the end and -1 on an error, so the loop stops
    // in both cases. A last part shorter than 64 KiB is written with its real length n.
    for (zip_int64_t n; (n = zip_fread(member, buffer, sizeof buffer)) > 0;) out.write(buffer, n);
    out.close();
    zip_fclose(member);
    zip_close(archive);
    const bench::RawConnection raw(kunde);
    raw.run(QStringLiteral("ATTACH DATABASE ? AS s"), {temp});
    raw.run(QStringLiteral("ATTACH DATABASE ? AS f"), {base.folder + QStringLiteral("GE/GE15J.mdb")});
    // Lists a table's columns in quotes, less those named in `skipped`. The keys are skipped
    // because the target database hands out its own, and the same list serves INSERT and SELECT so
    // that the columns line up.
    const auto columns = [&](const char* table, const QStringList& skipped) {
      QStringList names;
      for (const auto& row : raw.rows(QStringLiteral("SELECT name FROM main.pragma_table_info(?)"), {QLatin1String(table)}))
        if (!skipped.contains(row.at(0).toString())) names << QLatin1Char('"') + row.at(0).toString() + QLatin1Char('"');
      return names;
    };
    const QStringList returnCols = columns("A_SteuerPflV", {"SteuerPfVlID", "SteuerPflID", "SVEinagbe"});
    const QStringList clientCols = columns("A_SteuerPfl", {"SteuerPflID", "STEID"});
    const QStringList fristCols = columns("A_Frist", {"FristID", "SteuerPflVID"});
    // Turns each name into an assignment from the alias s, so "Ort" becomes "Ort" = s."Ort".
    const auto sets = [](const QStringList& names) {
      QStringList out;
      for (const QString& n : names) out << n + QStringLiteral(" = s.") + n;
      return out.join(QStringLiteral(", "));
    };
    for (int i = 1; i <= 100; ++i) {
      raw.run(QStringLiteral("BEGIN IMMEDIATE"));
      // Gives the return's GUI, the client's GUI and the client's number in the export file, in
      // this order. A record may have another number in the target database, so records are
      // matched by GUI.
      const auto gui = raw.rows(QStringLiteral("SELECT v.GUI, p.GUI, v.SteuerPflID FROM s.A_SteuerPflV v JOIN s.A_SteuerPfl p"
                                               " ON p.SteuerPflID = v.SteuerPflID WHERE v.SteuerPfVlID = ?"),
                                {i});
      const auto client = raw.rows(QStringLiteral("SELECT SteuerPflID FROM main.A_SteuerPfl WHERE GUI = ?"), {gui[0][1]});
      qlonglong clientKey = 0;
      if (client.empty()) {
        raw.run(QStringLiteral("INSERT INTO main.A_SteuerPfl (%1) SELECT %2 FROM s.A_SteuerPfl s WHERE SteuerPflID = ?")
                    .arg(clientCols.join(','), clientCols.join(',')),
                {gui[0][2]});
        // last_insert_rowid() reports the latest insert on this connection, so it must be read
        // before the next INSERT.
        clientKey = raw.rows(QStringLiteral("SELECT last_insert_rowid()"))[0][0].toLongLong();
      } else {
        clientKey = client[0][0].toLongLong();
        raw.run(QStringLiteral("UPDATE main.A_SteuerPfl SET %1 FROM (SELECT * FROM s.A_SteuerPfl WHERE SteuerPflID = ?) s"
                               " WHERE main.A_SteuerPfl.SteuerPflID = ?").arg(sets(clientCols)),
                {gui[0][2], clientKey});
      }
      const auto ret = raw.rows(QStringLiteral("SELECT SteuerPfVlID FROM main.A_SteuerPflV WHERE GUI = ?"), {gui[0][0]});
      qlonglong returnKey = 0;
      if (ret.empty()) {
        // The first placeholder is the client's number in the target database, found or created
        // above, so the new return does not point at the number its client had in the export file.
        raw.run(QStringLiteral("INSERT INTO main.A_SteuerPflV (SteuerPflID, %1) SELECT ?, %2 FROM s.A_SteuerPflV s WHERE SteuerPfVlID = ?")
                    .arg(returnCols.join(','), returnCols.join(',')),
                {clientKey, i});
        returnKey = raw.rows(QStringLiteral("SELECT last_insert_rowid()"))[0][0].toLongLong();
      } else {
        returnKey = ret[0][0].toLongLong();
        raw.run(QStringLiteral("UPDATE main.A_SteuerPflV SET %1 FROM (SELECT * FROM s.A_SteuerPflV WHERE SteuerPfVlID = ?) s"
                               " WHERE main.A_SteuerPflV.SteuerPfVlID = ?").arg(sets(returnCols)),
                {i, returnKey});
      }
      // Comes after the copy, since that brought in the source's values for these columns. The
      // Importiert stamp is also what the count after the loop relies on.
      raw.run(QStringLiteral("UPDATE main.A_SteuerPflV SET RollstuhlEG = 0, MandatID = 1, SachbeID = 1, Importiert = ?"
                             " WHERE SteuerPfVlID = ?"),
              {QStringLiteral("2015-03-20 14:05:09"), returnKey});
      raw.run(QStringLiteral("UPDATE main.A_SteuerPfl SET STEID = ? WHERE SteuerPflID = ?"), {returnKey, clientKey});
      for (const auto& frist : raw.rows(QStringLiteral("SELECT FristID, GUI FROM s.A_Frist WHERE SteuerPflVID = ?"), {i})) {
        const auto found = raw.rows(QStringLiteral("SELECT FristID FROM main.A_Frist WHERE GUI = ?"), {frist[1]});
        if (found.empty())
          raw.run(QStringLiteral("INSERT INTO main.A_Frist (SteuerPflVID, %1) SELECT ?, %2 FROM s.A_Frist s WHERE FristID = ?")
                      .arg(fristCols.join(','), fristCols.join(',')),
                  {returnKey, frist[0]});
        else
          raw.run(QStringLiteral("UPDATE main.A_Frist SET %1 FROM (SELECT * FROM s.A_Frist WHERE FristID = ?) s"
                                 " WHERE main.A_Frist.FristID = ?").arg(sets(fristCols)),
                  {frist[0], found[0][0]});
      }
      const QString key = QString::number(returnKey);
      for (const char* table : {"FORMULARE", "UEBERGABE", "ZUSTAND"}) {
        raw.run(QStringLiteral("DELETE FROM f.%1 WHERE substr(Kunde_Nr, 2) = ?").arg(QLatin1String(table)), {key});
        // Keeps the leading letter and swaps the return number: with i = 7 and a new number of
        // 1051, "A7" is stored as "A1051". For 7 the length has to be 2, one letter plus one
        // digit.
        raw.run(QStringLiteral("INSERT INTO f.%1 (Kunde_Nr, DBField, GUI, Wert) SELECT substr(Kunde_Nr, 1, 1) || ?, DBField,"
                               " GUI, Wert FROM s.GE%1 WHERE length(Kunde_Nr) = ? AND substr(Kunde_Nr, 2) = ?")
                    .arg(QLatin1String(table)),
                {key, QString::number(i).size() + 1, QString::number(i)});
      }
      for (const char* table : {"ASSISTENT", "AUFSTELLUNG", "FRAGEN"}) {
        // Both spellings of the key column are listed because contains() compares case and
        // AUFSTELLUNG is written with KUNDE_NR. The key is left out of the list because the INSERT
        // supplies the target's number for it.
        const QString cols = columns(table, {"Kunde_Nr", "KUNDE_NR"}).join(',').replace(QStringLiteral("\""), QString());
        raw.run(QStringLiteral("DELETE FROM f.%1 WHERE Kunde_Nr = ?").arg(QLatin1String(table)), {returnKey});
        raw.run(QStringLiteral("INSERT INTO f.%1 (Kunde_Nr, %2) SELECT ?, %2 FROM s.GE%1 WHERE Kunde_Nr = ?")
                    .arg(QLatin1String(table), cols),
                {returnKey, i});
      }
      raw.run(QStringLiteral("COMMIT"));
    }
    raw.run(QStringLiteral("DETACH DATABASE s"));
    raw.run(QStringLiteral("DETACH DATABASE f"));
    if (raw.rows(QStringLiteral("SELECT count(*) FROM main.A_SteuerPflV WHERE Importiert IS NOT NULL"))[0][0].toInt() != 100)
      return state.SkipWithError("returns missing");
  }
}
BENCHMARK(Pair_ImportReturns_Baseline)->Unit(benchmark::kMillisecond);

// Last year's 50 returns of Geneva companies with their pages in GE/GE14J.mdb: a four-page
// form, a two-page sheet, a one-page form with a schedule of 30 rows and a form on two pages;
// the client database and both form-data databases copied fresh for every run.
struct CarryOverBase {
  static constexpr int kReturns = 50;
  QTemporaryDir dir;
  QString folder = dir.path() + QLatin1Char('/');
  QString templates = folder + QStringLiteral("templates/");

  CarryOverBase() {
    QDir().mkpath(templates + QStringLiteral("GE"));
    QDir().mkpath(folder + QStringLiteral("GE"));
    // Clients and returns come from the shared base, where 1001 to 1050 are returns of 2013. The
    // 2015 form file starts empty, and the 2014 one gets the pages to carry over.
    TransferBase& transfer = transferBase();
    QFile::copy(transfer.path, templates + QStringLiteral("fiskaroJur.MDB"));
    (void)core::schema::createFormDataDb(templates + QStringLiteral("GE/GE15J.mdb")).value();
    auto old = core::schema::createFormDataDb(templates + QStringLiteral("GE/GE14J.mdb")).value();
    (void)old.execute(QStringLiteral("BEGIN")).value();
    const QChar sep(0xFF);
    for (int i = 1; i <= kReturns; ++i) {
      const int id = 1000 + i;  // the returns of 2013
      for (const auto& [group, letters] : forms()) {
        for (const QChar letter : QString::fromLatin1(letters)) {
          // The header holds five counts, each closed by U+00FE, and the values follow, each
          // closed by the separator. The loop writes 354 values, 0 to 353: the first four counts
          // plus one each, 121 + 91 + 21 + 121, and none for the -1.
          QString value = QStringLiteral("120\u00FE90\u00FE20\u00FE120\u00FE-1\u00FE");
          for (int v = 0; v <= 120 + 90 + 20 + 120 + 3; ++v) value += QStringLiteral("W%1").arg(v % 17) + sep;
          (void)old.execute(QStringLiteral("INSERT INTO FORMULARE (Kunde_Nr, DBField, GUI, Wert) VALUES (?, ?, ?, ?)"),
                            {letter + QString::number(id), QLatin1String(group), core::NewGUID(), core::fnEnDeCr(value)})
              .value();
          (void)old.execute(QStringLiteral("INSERT INTO ZUSTAND (Kunde_Nr, DBField, GUI, Wert) VALUES (?, ?, ?, ?)"),
                            {letter + QString::number(id), QLatin1String(group), core::NewGUID(), core::fnEnDeCr(QStringLiteral("E"))})
              .value();
        }
      }
      // The row count, an empty part, then 30 rows, each closed by the bar and split by tabs into
      // six cells. Row 2 reads Titre 2, 01.01.2013, 6, 1000, 50, 7.
      QString rows = QStringLiteral("30\u00A6\u00A6");
      for (int r = 0; r < 30; ++r) rows += QStringLiteral("Titre %1\t01.01.2013\t%2\t1000\t50\t7\u00A6").arg(r).arg(r * 3);
      (void)old.execute(QStringLiteral("INSERT INTO AUFSTELLUNG (KUNDE_NR, Key, GUI, Wert) VALUES (?, 'ZIAZIAVN043', ?, ?)"),
                        {id, core::NewGUID(), core::fnEnDeCr(rows)})
          .value();
    }
    (void)old.execute(QStringLiteral("COMMIT")).value();
  }
  static std::vector<std::pair<const char*, const char*>> forms() {
    return {{"VJS", "ABCD"}, {"SJ0", "AB"}, {"ZIA", "A"}, {"BLA", "AB"}};
  }
  // Fresh copies into the data folder.
  void fresh() const {
    for (const char* file : {"fiskaroJur.MDB", "GE/GE15J.mdb", "GE/GE14J.mdb"}) {
      QFile::remove(folder + QLatin1String(file));
      QFile::copy(templates + QLatin1String(file), folder + QLatin1String(file));
    }
  }
};

CarryOverBase& carryOverBase() {
  static std::unique_ptr<CarryOverBase> base;
  if (!base) base = std::make_unique<CarryOverBase>();
  return *base;
}

// The browser rows of the 50 returns, all marked.
class CarryOverRows final : public clients::MarkedRows {
 public:
  // The grid starts with three rows that have no data; the first return is in row 3 and the last
  // in row 52.
  int rowCount() const override { return 3 + CarryOverBase::kReturns; }
  int columnCount() const override { return 20; }
  QString cell(int row, int column) const override {
    if (row < 3) return {};
    // Row 3 gives i = 1 and thus client 1, return 1001 and client number 10001, the same figures
    // the seed assigned.
    const int i = row - 2;
    switch (column) {
      case 0: return QStringLiteral("-1");
      case 1: return QString::number(i);
      case 2: return QString::number(1000 + i);
      case 3: return QString::number(10000 + i);
      case 10: return QStringLiteral("GE");
      default: return {};
    }
  }
  // Writes are dropped, so the rows stay marked for the next pass.
  void setCell(int, int, const QString&) override {}
  bool isHidden(int) const override { return false; }
};

void carryOverCatalogue() {
  for (const auto& [group, letters] : CarryOverBase::forms()) {
    const QString name = QString::fromLatin1(group).left(2);
    for (const QChar letter : QString::fromLatin1(letters)) {
      // Keys join group, name and letter: "VJS VJA" is the first page of VJS, "BLA BLB" the second
      // of BLA.
      core::TaxForm& form = core::gTaxForms().Add(QLatin1String(group) + QLatin1Char(' ') +
                                                  (QLatin1String(group) == QLatin1String("SJ0") ? QStringLiteral("SJ") : name) + letter);
      form.DBField = QLatin1String(group);
      form.Name = QLatin1String(group) == QLatin1String("SJ0") ? QStringLiteral("SJ") : name;
      // These counts are the same as in the header of the stored values: 120, 90, 20, 120 and -1.
      form.AnzVA = 120;
      form.AnzVN = 90;
      form.AnzVR = 20;
      form.AnzVD = 120;
      form.AnzFPF = -1;
      form.DatenUebernahme = 1;
      form.CaptionDU = QLatin1String(group);
    }
  }
  for (const char* sheet : {"SJ1", "SJ2", "SJ3"}) {
    for (const char* letter : {"A", "B"}) {
      core::TaxForm& form = core::gTaxForms().Add(QLatin1String(sheet) + QStringLiteral(" SJ") + QLatin1String(letter));
      form.DBField = QLatin1String(sheet);
      form.Name = QStringLiteral("SJ");
      form.AnzVA = 120;
      form.AnzVN = 90;
    }
  }
}

// The run over the 50 marked returns: each new return row, its four forms by the federal rules,
// the schedule through its mask, the notes, the marker and the old row's stamp, one
// transaction per return on each database.
void Pair_CarryOver_Ours(benchmark::State& state) {
  CarryOverBase& base = carryOverBase();
  const TransferScope scope(transferBase());
  core::gProjekt().DbPfad = base.folder;
  core::gProjekt().Proj_DB = base.folder + QStringLiteral("GE/GE15J.mdb");
  auto quiet = platform::setDialogs(std::make_unique<testing_support::QuietDialogs>());
  carryOverCatalogue();
  CarryOverRows rows;
  for (auto _ : state) {
    state.PauseTiming();
    // Both connections are closed before their files are replaced and opened again afterwards. The
    // window is also built anew with cleared flags, so that one pass does not hand its state to
    // the next.
    core::gKundeDB().reset();
    core::gProjDB().reset();
    base.fresh();
    core::gKundeDB() = platform::Database::open(base.folder + QStringLiteral("fiskaroJur.MDB")).value();
    core::gProjDB() = platform::Database::open(core::gProjekt().Proj_DB).value();
    transfer::carryOverFlags() = {};
    transfer::frmDatenUebernahme window(rows);
    window.Load();
    window.chkFaktura().setChecked(false);
    state.ResumeTiming();
    transfer::carryOverFlags().blnSuccessful = true;
    bool noForm = false;
    window.Uebernahme(noForm);
    state.PauseTiming();
    // The seed's 2013 returns have numbers from 1001, so this counts the new rows that name one of
    // them as their origin; there must be one for each marked return.
    const auto carried = core::gKundeDB()->select(QStringLiteral("SELECT count(*) FROM A_SteuerPflV WHERE OldSteuerPfVlIDLong > 1000"));
    if (!carried.ok() || carried->rows.front().at(0).toInt() != CarryOverBase::kReturns) return state.SkipWithError("returns missing");
    state.ResumeTiming();
  }
  // TransferScope resets the client database and the project, but not these globals, so they are
  // cleared here; a catalogue left full would reach later benchmarks.
  core::gProjDB().reset();
  core::resetTaxForms();
  platform::setDialogs(std::move(quiet));
}
BENCHMARK(Pair_CarryOver_Ours)->Unit(benchmark::kMillisecond);

// The same work in plain SQL: the old rows read, unscrambled and split, the same cells copied
// into stored values, scrambled and written, the schedule's masked columns emptied, new return
// rows added and old ones stamped, one transaction per return.
void Pair_CarryOver_Baseline(benchmark::State& state) {
  CarryOverBase& base = carryOverBase();
  const QChar sep(0xFF);
  const QChar bar(0x00A6);
  for (auto _ : state) {
    state.PauseTiming();
    base.fresh();
    state.ResumeTiming();
    const bench::RawConnection kunde(base.folder + QStringLiteral("fiskaroJur.MDB"));
    const bench::RawConnection proj(base.folder + QStringLiteral("GE/GE15J.mdb"));
    const bench::RawConnection old(base.folder + QStringLiteral("GE/GE14J.mdb"));
    const auto columns = kunde.rows(QStringLiteral("SELECT name FROM pragma_table_info('A_SteuerPflV')"));
    QStringList copied;
    for (const auto& row : columns) {
      const QString name = row.at(0).toString();
      // Left out are the key, which SQLite assigns, the columns that the INSERT sets itself, and
      // Uebernahme, which the new row does not inherit.
      if (name != QLatin1String("SteuerPfVlID") && name != QLatin1String("SteTypID") && name != QLatin1String("GUI") &&
          name != QLatin1String("OldSteuerPfVlIDLong") && name != QLatin1String("Uebernahme") && name != QLatin1String("Modified"))
        copied << QLatin1Char('"') + name + QLatin1Char('"');
    }
    // %1 is replaced in both places by the same list, so the columns line up. 21 is the seed's
    // return type for 2014, and the old row's number goes into OldSteuerPfVlIDLong.
    const QString insert = QStringLiteral("INSERT INTO A_SteuerPflV (%1, SteTypID, GUI, OldSteuerPfVlIDLong, Modified) "
                                          "SELECT %1, 21, ?, SteuerPfVlID, ? FROM A_SteuerPflV WHERE SteuerPfVlID = ?")
                               .arg(copied.join(QLatin1Char(',')));
    for (int i = 1; i <= CarryOverBase::kReturns; ++i) {
      const int oldId = 1000 + i;
      kunde.run(QStringLiteral("BEGIN IMMEDIATE"));
      proj.run(QStringLiteral("BEGIN IMMEDIATE"));
      kunde.run(insert, {core::NewGUID(), QStringLiteral("2015-03-20 14:05:09"), oldId});
      const QString newId = kunde.rows(QStringLiteral("SELECT last_insert_rowid()"))[0][0].toString();
      // The four keys cover the letters A to D, the widest set of pages that a form has here: for
      // return 1001 they are A1001 to D1001.
      for (const auto& row : old.rows(QStringLiteral("SELECT Kunde_Nr, DBField, Wert FROM FORMULARE WHERE Kunde_Nr IN (?, ?, ?, ?)"),
                                      {QStringLiteral("A%1").arg(oldId), QStringLiteral("B%1").arg(oldId),
                                       QStringLiteral("C%1").arg(oldId), QStringLiteral("D%1").arg(oldId)})) {
        const QString plain = core::fnEnDeCr(row.at(2));
        // Finds the end of the header, just after the last U+00FE, so that the counts stay as they
        // are and just the values are split.
        const int body = plain.lastIndexOf(QChar(0xFE)) + 1;
        QStringList cells = plain.mid(body).split(sep);
        // Empties every third cell but keeps its place, so the separators still number 354 and the
        // cells match the counts. The 354 values and the empty piece after the last separator make
        // 355 pieces, of which 119 are cleared.
        for (int c = 0; c < cells.size(); c += 3) cells[c].clear();
        const QString value = plain.left(body) + cells.join(sep);
        proj.run(QStringLiteral("INSERT INTO FORMULARE (Kunde_Nr, DBField, GUI, Wert) VALUES (?, ?, ?, ?)"),
                 {row.at(0).toString().left(1) + newId, row.at(1), core::NewGUID(), core::fnEnDeCr(value)});
      }
      for (const auto& row : old.rows(QStringLiteral("SELECT Key, Wert FROM AUFSTELLUNG WHERE KUNDE_NR = ?"), {oldId})) {
        QStringList lines = core::fnEnDeCr(row.at(1)).split(bar);
        // Parts 0 and 1 are the row count and the empty part, so the rows start at 2.
        for (int l = 2; l < lines.size(); ++l) {
          QStringList cells = lines[l].split(QLatin1Char('\t'));
          // The seed's rows have six cells, so 4 and 5 are emptied and 6 is passed over; the empty
          // part after the last bar has one cell and stays as it is.
          for (int c : {4, 5, 6})
            if (c < cells.size()) cells[c].clear();
          lines[l] = cells.join(QLatin1Char('\t'));
        }
        proj.run(QStringLiteral("INSERT INTO AUFSTELLUNG (KUNDE_NR, Key, GUI, Wert, Changed, Zustand) VALUES (?, ?, ?, ?, -1, ?)"),
                 {newId.toInt(), row.at(0), core::NewGUID(), core::fnEnDeCr(lines.join(bar)), core::fnEnDeCr(QStringLiteral("E 20.03.2015"))});
      }
      proj.run(QStringLiteral("INSERT INTO UEBERNAHME (Datum) VALUES ('20.03.2015')"));
      kunde.run(QStringLiteral("UPDATE A_SteuerPflV SET Uebernahme = ? WHERE SteuerPfVlID = ?"),
                {QStringLiteral("2015-03-20 14:05:09"), oldId});
      proj.run(QStringLiteral("COMMIT"));
      kunde.run(QStringLiteral("COMMIT"));
    }
  }
}
BENCHMARK(Pair_CarryOver_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
