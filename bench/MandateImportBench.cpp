/*
 * Times the import of a list of company lines into a client database, once through
 * clients::ImportMandateList and once through hand-written SQLite statements. The fixture builds
 * the template database and the list before the timed loop, and each pass starts from a new copy
 * of the template, so rows of an earlier pass cannot affect it. The import works on the global
 * core::gKundeDB(), which is opened before the call; the baseline opens a handle of its own.
 * Copying and opening happen while the timer is paused.
 */
#include "clients/MandateImport.h"
#include "core/DbState.h"
#include "core/Projekt.h"
#include "core/SchemaClientDb.h"
#include "platform/Database.h"
#include "platform/Transaction.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <optional>

namespace {

constexpr int kLines = 2000;
constexpr int kGemeinden = 45;

// A client database with the cantons, districts, municipalities and return types the lines
// name, kept as a template that every run copies; and a list of 2,000 company lines.
struct Fixture {
  QTemporaryDir dir;
  QString templatePath;
  QString workPath;
  QByteArray list;

  Fixture() {
    templatePath = dir.path() + QStringLiteral("/template.MDB");
    workPath = dir.path() + QStringLiteral("/fiskaroJur.MDB");
    auto db = core::schema::createClientDb(templatePath, 2015).value();
    auto transaction = platform::Transaction::begin(db);
    auto run = [&](const char* sql, const QVariantList& params = {}) { (void)db.execute(QString::fromLatin1(sql), params); };
    run("INSERT INTO Jahr (JahrID, Steuerjahr) VALUES (3, 2014)");
    run("INSERT INTO Sprache (SpracheID, SpracheBez) VALUES (2, 'Français')");
    run("INSERT INTO A_Sachbearbeiter (SachbID) VALUES (1)");
    run("INSERT INTO A_Mandatsleiter (SachbID) VALUES (1)");
    const QStringList kantone = {QStringLiteral("GE"), QStringLiteral("VD"), QStringLiteral("ZH")};
    for (int k = 0; k < kantone.size(); ++k) {
      run("INSERT INTO Kanton (KantonID, KantonBez) VALUES (?, ?)", {k + 1, kantone[k]});
      run("INSERT INTO Bezirk (BezirkID, KantonID) VALUES (?, ?)", {k + 1, k + 1});
      run("INSERT INTO SteTyp (SteTypID, JahrID, KantonID, SpracheID, StPflTypID, SteTypName, InterneBez)"
          " VALUES (?, 3, ?, 2, 14, 'Sociétés', ?)",
          {k + 21, k + 1, QStringLiteral("2014-%1---J-K").arg(kantone[k])});
      // Steps of 100 keep the cantons' ids apart, so VD's Commune 4 is 1104. The postcodes start
      // at 1200 in each canton, so a lookup needs the canton as well.
      for (int g = 0; g < kGemeinden; ++g)
        run("INSERT INTO VGemeinde (VGmdID, BezirkID, PLZ, GmdName) VALUES (?, ?, ?, ?)",
            {1000 + k * 100 + g, k + 1, 1200 + g, QStringLiteral("Commune %1").arg(g)});
    }
    (void)transaction.value().commit();

    list = "MANDATE.MANDATE_NR;TAX_MANDATE.TAXTOWN_STATE;0;0\r\n";
    for (int i = 0; i < kLines; ++i) {
      // Numbers 45 to 49 have no row in the database, which makes 200 of the 2,000 lines miss; i =
      // 52 gives g = 2 and names VD, 1202 and Commune 2.
      const int g = i % (kGemeinden + 5);  // some municipalities are unknown
      list += QStringLiteral("%1;%2;0;0;;Société %1;%3;CHE-%1;;;;;;;;;;;;;c/o Fidu;;Rue %1;12%4;Ville;%5;Commune %6\r\n")
                  .arg(i + 1)
                  .arg(kantone[i % 3])
                  .arg(i % 7 == 0 ? QStringLiteral("AG") : QStringLiteral("Holding"))
                  .arg(g, 2, 10, QLatin1Char('0'))
                  .arg(1200 + g)
                  .arg(g)
                  .toUtf8();
    }
  }

  void freshCopy() {
    // QFile::copy does not overwrite, so the copy of the previous pass has to go first.
    QFile::remove(workPath);
    QFile::copy(templatePath, workPath);
  }
};

// Ours: the import step of the command, from the file's bytes to the commit.
void Pair_MandateImport_Ours(benchmark::State& state) {
  Fixture fixture;
  core::Projekt& p = core::gProjekt();
  p.NatJur = QStringLiteral("J");
  p.setKanton(QStringLiteral("GE"));
  p.setYear(2015);
  for (auto _ : state) {
    state.PauseTiming();
    core::gKundeDB().reset();
    fixture.freshCopy();
    core::gKundeDB() = platform::Database::open(fixture.workPath).value();
    state.ResumeTiming();
    const clients::MandateImportResult result = clients::ImportMandateList(fixture.list);
    if (result.dbError || result.returns != kLines) state.SkipWithError("import failed");
  }
  // The fixture deletes its folder when it goes out of scope, so the database in it is let go
  // first.
  core::gKundeDB().reset();
}
BENCHMARK(Pair_MandateImport_Ours)->Unit(benchmark::kMillisecond);

struct Statement {
  sqlite3_stmt* handle = nullptr;
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &handle, nullptr); }
  ~Statement() { sqlite3_finalize(handle); }
  // Empty text is stored as NULL. SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed
  // because some callers pass temporaries that are gone before row() steps.
  void text(int index, const QByteArray& value) {
    if (value.isEmpty())
      sqlite3_bind_null(handle, index);
    else
      sqlite3_bind_text(handle, index, value.constData(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  }
  void number(int index, sqlite3_int64 value) { sqlite3_bind_int64(handle, index, value); }
  bool row() { return sqlite3_step(handle) == SQLITE_ROW; }
  sqlite3_int64 column(int index) { return sqlite3_column_int64(handle, index); }
  // sqlite3_reset keeps the bound values, so they are cleared too; otherwise a parameter left
  // unbound would keep the value of an earlier line.
  void reset() {
    sqlite3_reset(handle);
    sqlite3_clear_bindings(handle);
  }
};

// The baseline: the same lines split, the same three municipality lookups and the return
// type for each line, and the same two inserts, through prepared SQLite statements.
void Pair_MandateImport_Baseline(benchmark::State& state) {
  Fixture fixture;
  const QByteArray joined = "SELECT g.VGmdID FROM VGemeinde g JOIN Bezirk b ON b.BezirkID = g.BezirkID"
                            " JOIN Kanton k ON k.KantonID = b.KantonID WHERE k.KantonBez = ?1";
  for (auto _ : state) {
    state.PauseTiming();
    fixture.freshCopy();
    sqlite3* db = nullptr;
    sqlite3_open(fixture.workPath.toUtf8().constData(), &db);
    state.ResumeTiming();
    {
      // The statements live in a block of their own so that they are finalised before
      // sqlite3_close, which refuses to close while any is left.
      Statement both(db, joined + " AND g.PLZ = ?2 AND g.GmdName LIKE ?3 ESCAPE '\\' ORDER BY g.VGmdID LIMIT 1");
      Statement byPlz(db, joined + " AND g.PLZ = ?2 ORDER BY g.VGmdID LIMIT 1");
      Statement byName(db, joined + " AND g.GmdName LIKE ?3 ESCAPE '\\' ORDER BY g.VGmdID LIMIT 1");
      Statement type(db,
                     "SELECT t.SteTypID FROM SteTyp t JOIN Jahr j ON j.JahrID = t.JahrID JOIN Kanton k ON"
                     " k.KantonID = t.KantonID WHERE j.Steuerjahr = 2014 AND k.KantonBez = ?1 AND t.StPflTypID = 14");
      Statement client(db,
                       "INSERT INTO A_SteuerPfl (GUI, STPflNummer, NameSt, VornameSt, AHVNrSt, GeburtsDSt)"
                       " VALUES (?, ?, ?, ?, ?, ?) RETURNING SteuerPflID");
      Statement ret(db,
                    "INSERT INTO A_SteuerPflV (GUI, SteuerPflID, NebenDomizil, ZivilstandID, PLZ, Ort, RegisterNr,"
                    " Strasse, NameEG, VornameEG, GeburtsDEG, SachbeID, MandatID, Modified, SteTypID, VGmdID,"
                    " KonfSTID, KonfEGID, BerufSt, BerufEG, Adr1, Adr2, Adr3, AHVNrEG, NeueAHVNrST, NeueAHVNrEG)"
                    " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
      sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
      const QList<QByteArray> lines = fixture.list.split('\n');
      // Index 0 is the heading. The list ends in a line break, so the last piece is empty and
      // falls out at the field count below.
      for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> f = lines[i].trimmed().split(';');
        if (f.size() < 27) continue;
        // A prefix match: Commune 4% also fits Commune 40 to 44, and the lookups settle it by
        // postcode or by the lowest id.
        const QByteArray pattern = f[26] + '%';
        std::optional<sqlite3_int64> gemeinde;
        // From the strictest lookup to the loosest, ending at the first hit. Each is reset before
        // the break, so it is ready for the next line.
        for (Statement* lookup : {&both, &byPlz, &byName}) {
          lookup->text(1, f[1]);
          lookup->text(2, f[25]);
          lookup->text(3, pattern);
          if (lookup->row()) gemeinde = lookup->column(0);
          lookup->reset();
          if (gemeinde) break;
        }
        type.text(1, f[1]);
        const sqlite3_int64 steTyp = type.row() ? type.column(0) : 0;
        type.reset();
        client.text(1, QByteArray(32, '0'));
        client.text(2, f[0]);
        client.text(3, f[5]);
        client.text(4, f[6]);
        client.row();
        // RETURNING hands back the new key in the step that inserts; it has to be read before the
        // reset and links the return to its client.
        const sqlite3_int64 id = client.column(0);
        client.reset();
        ret.text(1, QByteArray(32, '0'));
        ret.number(2, id);
        ret.number(3, 0);
        ret.number(4, 8);
        ret.text(5, f[23]);
        ret.text(6, f[24]);
        ret.text(7, f[7]);
        ret.text(8, f[22]);
        // Parameters left out, here 9 to 11, go in as NULL.
        ret.number(12, 1);
        ret.number(13, 1);
        ret.text(14, "2015-03-15");
        ret.number(15, steTyp);
        // 3008 is used for lines that all three lookups miss, such as one naming Commune 45.
        ret.number(16, gemeinde.value_or(3008));
        ret.number(17, 5);
        ret.number(18, 5);
        ret.text(21, f[20]);
        ret.text(23, " ");
        ret.row();
        ret.reset();
      }
      sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    state.PauseTiming();
    sqlite3_close(db);
    state.ResumeTiming();
  }
}
BENCHMARK(Pair_MandateImport_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
