/*
 * Times the import of 300 clients from an export file into a client database, once through
 * clientimport::ClientImport and once through plain SQLite statements, as a pair to compare. Each
 * benchmark builds one Fixture, which holds a template database on disk and the export text in
 * memory. Every iteration copies the template over the work file, so no run meets the clients of
 * the run before; the copy and the opening of the database are kept out of the measured time. Both
 * sides then work on the same bytes and collect log lines, and the number of those lines tells
 * whether the import went through.
 */
#include "core/SchemaClientDb.h"
#include "core/Scrambler.h"
#include "import/ClientImport.h"
#include "import/ExportFile.h"
#include "import/ImportRun.h"
#include "platform/Database.h"
#include "platform/Transaction.h"

#include <QBuffer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>

namespace {

// The communes, the export text and the least number of log lines (20 per client, so 6,000) all
// follow from this count.
constexpr int kClients = 300;

// Builds one line of length-prefixed values without separators, numbered from 1. A number missing
// from the map becomes an empty value, so {3: "Ab"} gives "000000002Ab": two empty values, then
// length 002 and the text. The map's ascending order is what lets one counter fill the gaps.
QString valueLine(const std::map<int, QString>& values) {
  QString line;
  int n = 1;
  for (const auto& [number, value] : values) {
    for (; n < number; ++n) line += QStringLiteral("000");
    // Three digits is a minimum width, not a limit: a value of 1,000 characters or more would get
    // a longer prefix and shift everything after it. The values below stay far under that.
    line += QStringLiteral("%1").arg(value.size(), 3, 10, QLatin1Char('0')) + value;
    ++n;
  }
  return line;
}

// A client database whose WGemeinde places every client, kept as a template that every run
// copies, and an export file of 300 clients with about 20 values each.
struct Fixture {
  // Deletes the folder with both databases when the fixture goes out of scope.
  QTemporaryDir dir;
  QString templatePath;
  QString workPath;
  QByteArray file;

  Fixture() {
    templatePath = dir.path() + QStringLiteral("/template.mdb");
    workPath = dir.path() + QStringLiteral("/FISKARO.mdb");
    auto db = core::schema::createClientDb(templatePath, 2015).value();
    // One transaction around all inserts, so the 300 communes cost one commit instead of one each.
    auto transaction = platform::Transaction::begin(db);
    auto run = [&](const char* sql, const QVariantList& params = {}) { (void)db.execute(QString::fromLatin1(sql), params); };
    run("INSERT INTO A_Sachbearbeiter (SachbID) VALUES (1)");
    run("INSERT INTO Kanton (KantonID, KantonBez) VALUES (8, 'GE')");
    run("INSERT INTO SteTyp (SteTypID, JahrID, KantonID, SpracheID, StPflTypID) VALUES (41, 3, 8, 2, 13)");
    // Every postcode is used once, and the index row of the same client repeats it with the place
    // name: i = 42 gives WGmdID 43, VGmdID 6042, "Ort 42" and postcode 1042. A lookup by postcode
    // therefore has one match.
    for (int i = 0; i < kClients; ++i)
      run("INSERT INTO WGemeinde (WGmdID, VGmdID, WGmdName, PLZ) VALUES (?, ?, ?, ?)",
          {i + 1, 6000 + i, QStringLiteral("Ort %1").arg(i), 1000 + i});
    (void)transaction.value().commit();

    QString text = QStringLiteral("Index Mandanten\n");
    // The numbered markers are filled in order, every %1 with i + 1, then %2 with the postcode and
    // %3 with i. After the leading 2003 a row has 16 tab-separated fields; the name is the third,
    // the postcode the eleventh and the place the twelfth.
    for (int i = 0; i < kClients; ++i)
      text += QStringLiteral("2003\t%1\t\tName%1\tVorname%1\t756.61.345.%1\t1961-08-14\t\t\tGE\t\t%2\tOrt %3\t\t\t\t\n")
                  .arg(i + 1)
                  .arg(1000 + i)
                  .arg(i);
    text += QStringLiteral("Ende Index Mandanten\n");
    // The blocks follow in the same order as the index rows, which the baseline relies on when it
    // counts clients instead of reading their numbers. Names here end in i, not i + 1, so the
    // first client is "Name1" in the index and "Name0" in its block.
    for (int i = 0; i < kClients; ++i) {
      text += QStringLiteral("Beginn Mandant %1\nTabelle STADR\nFelder\n").arg(i + 1);
      text += valueLine({{3, QStringLiteral("Name%1").arg(i)}, {4, QStringLiteral("Strasse %1").arg(i)},
                         {5, QStringLiteral("022 %1").arg(i)}, {6, QStringLiteral("079 %1").arg(i)},
                         {8, QStringLiteral("Vorname%1").arg(i)}});
      text += QStringLiteral("\nEnde Tabelle STADR\nTabelle STNUP\nFelder\n");
      text += valueLine({{1, QStringLiteral("756.61.545.%1").arg(i)}, {2, QStringLiteral("756.62.345.%1").arg(i)},
                         {8, QStringLiteral("Genf")}, {9, QStringLiteral("Bern")}, {10, QStringLiteral("CH")},
                         {11, QStringLiteral("CH")}, {14, QStringLiteral("Name%1").arg(i)},
                         {15, QStringLiteral("Partner%1").arg(i)}, {18, QStringLiteral("CHE-%1").arg(i)},
                         {26, QStringLiteral("Vorname%1").arg(i)}, {27, QStringLiteral("Anna")},
                         {29, QStringLiteral("1961-08-14")}, {30, QStringLiteral("1962-08-14")},
                         {34, QStringLiteral("1")}, {35, QStringLiteral("0")}, {38, QStringLiteral("1")},
                         {39, QStringLiteral("1")}});
      text += QStringLiteral("\nEnde Tabelle STNUP\n");
    }
    // One byte per character, matching the fromLatin1 with which the baseline reads the lines
    // back.
    file = text.toLatin1();
  }

  // The old work file has to go first, because QFile::copy does not overwrite an existing file. No
  // connection should still be open on it at this point.
  void freshCopy() {
    QFile::remove(workPath);
    QFile::copy(templatePath, workPath);
  }
};

// Answers a commune question with an empty choice, so the benchmark never waits for a user.
class NoChooser final : public clientimport::CommuneChooser {
 public:
  clientimport::CommuneChoice choose(const clientimport::CommuneQuestion&) override { return {}; }
};

// Ours: the run from the file's bytes to the last commit, the log lines into a list.
void Pair_ClientImport_Ours(benchmark::State& state) {
  Fixture fixture;
  for (auto _ : state) {
    state.PauseTiming();
    fixture.freshCopy();
    auto db = platform::Database::open(fixture.workPath);
    QStringList log;
    state.ResumeTiming();
    // A new buffer for each run starts at the first byte again. It reads the fixture's array in
    // place, so the array must outlive it.
    QBuffer buffer(&fixture.file);
    buffer.open(QIODevice::ReadOnly);
    clientimport::Wildcards wildcards;
    NoChooser chooser;
    clientimport::ClientImport run(db.value(), wildcards, chooser,
                                   [&log](const QString& text) { log << clientimport::logLine(text); });
    clientimport::readExportFile(buffer, run);
    // finish() is evaluated before the log is counted, and a true result from it counts as
    // failure. The count catches a run that ended early without reporting an error.
    if (run.finish() || log.size() < kClients * 20) state.SkipWithError("import failed");
  }
}
BENCHMARK(Pair_ClientImport_Ours)->Unit(benchmark::kMillisecond);

// Owns one prepared statement and finalizes it on destruction. A copy would finalize the same
// handle twice, so the code below keeps each one as a local or behind a unique_ptr. Parameters are
// counted from 1, result columns from 0, as in SQLite itself.
struct Statement {
  sqlite3_stmt* handle = nullptr;
  Statement(sqlite3* db, const QByteArray& sql) { sqlite3_prepare_v2(db, sql.constData(), -1, &handle, nullptr); }
  ~Statement() { sqlite3_finalize(handle); }
  void text(int index, const QString& value) {
    const QByteArray bytes = value.toLatin1();
    // SQLITE_TRANSIENT makes SQLite take its own copy; the local byte array is gone before the
    // statement is stepped.
    sqlite3_bind_text(handle, index, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
  }
  void number(int index, sqlite3_int64 value) { sqlite3_bind_int64(handle, index, value); }
  // True only when a row is ready. A plain UPDATE that succeeds ends with SQLITE_DONE and gives
  // false, so the callers ignore the result there.
  bool step() { return sqlite3_step(handle) == SQLITE_ROW; }
  sqlite3_int64 column(int index) { return sqlite3_column_int64(handle, index); }
  void reset() {
    // A reset alone keeps the old parameter values; clearing them as well sets them to NULL for
    // the next use.
    sqlite3_reset(handle);
    sqlite3_clear_bindings(handle);
  }
};

QString scrambled(const QString& value) { return core::fnEnDeCr(QVariant(value.trimmed())); }

// The baseline: the same lines read, the same values cut by their prefixes, scrambled, and
// written with plain bound statements in the same transactions, the same log lines formatted.
void Pair_ClientImport_Baseline(benchmark::State& state) {
  Fixture fixture;
  // tag -> client record?, column, log label
  const std::map<QString, std::tuple<bool, QByteArray, QString>> columns = {
      {QStringLiteral("STADR-3"), {true, "NameSt", QStringLiteral(" / Name: ")}},
      {QStringLiteral("STADR-4"), {false, "Strasse", QStringLiteral(" / Strasse und Hausnummer: ")}},
      {QStringLiteral("STADR-5"), {false, "TelGSt", QStringLiteral(" / Telefon Geschäft: ")}},
      {QStringLiteral("STADR-6"), {false, "TelPrivat", QStringLiteral(" / Telefon Privat: ")}},
      {QStringLiteral("STADR-8"), {true, "VornameSt", QStringLiteral(" / Vorname: ")}},
      {QStringLiteral("STNUP-1"), {true, "AHVNrSt", QStringLiteral(" / AHV Nummer: ")}},
      {QStringLiteral("STNUP-2"), {false, "AHVNrEG", QStringLiteral(" / AHV Nummer Partner: ")}},
      {QStringLiteral("STNUP-8"), {true, "HeimatST", QStringLiteral(" / Heimatstadt: ")}},
      {QStringLiteral("STNUP-9"), {false, "HeimatEG", QStringLiteral(" / Heimatstadt Partner: ")}},
      {QStringLiteral("STNUP-10"), {false, "NationalSt", QStringLiteral(" / Nationalität: ")}},
      {QStringLiteral("STNUP-11"), {false, "NationalEG", QStringLiteral(" / Nationalität Partner: ")}},
      {QStringLiteral("STNUP-14"), {true, "NameSt", QStringLiteral(" / Name: ")}},
      {QStringLiteral("STNUP-15"), {false, "NameEG", QStringLiteral(" / Name Partner: ")}},
      {QStringLiteral("STNUP-18"), {false, "RegisterNr", QStringLiteral(" / Register NR.: ")}},
      {QStringLiteral("STNUP-26"), {true, "VornameSt", QStringLiteral(" / Vorname: ")}},
      {QStringLiteral("STNUP-27"), {false, "VornameEG", QStringLiteral(" / Vorname Partner: ")}},
      {QStringLiteral("STNUP-29"), {true, "GeburtsDSt", QStringLiteral(" / Geburtsdatum: ")}},
      {QStringLiteral("STNUP-30"), {false, "GeburtsDEG", QStringLiteral(" / Geburtsdatum Partner: ")}},
      {QStringLiteral("STNUP-34"), {false, "KonfStID", QStringLiteral(" / Konfession: ")}},
      {QStringLiteral("STNUP-35"), {false, "KonfEGID", QStringLiteral(" / Konfession Partner: ")}},
      {QStringLiteral("STNUP-38"), {false, "SteTypID", QStringLiteral(" / Formular: Kanton ")}},
      {QStringLiteral("STNUP-39"), {false, "ZivilstandID", QStringLiteral(" / Zivilstand: ")}},
      {QStringLiteral("Index Mandanten-3"), {true, "NameSt", QStringLiteral(" / Name: ")}},
      {QStringLiteral("Index Mandanten-4"), {true, "VornameSt", QStringLiteral(" / Vorname: ")}},
      {QStringLiteral("Index Mandanten-5"), {true, "AHVNrSt", QStringLiteral(" / AHV Nummer: ")}},
      {QStringLiteral("Index Mandanten-6"), {true, "GeburtsDSt", QStringLiteral(" / Geburtsdatum: ")}},
      {QStringLiteral("Index Mandanten-11"), {false, "PLZ", QStringLiteral(" / Postleitzahl: ")}},
      {QStringLiteral("Index Mandanten-12"), {false, "Ort", QStringLiteral(" / Ortschaft: ")}},
  };
  for (auto _ : state) {
    state.PauseTiming();
    fixture.freshCopy();
    sqlite3* db = nullptr;
    sqlite3_open(fixture.workPath.toUtf8().constData(), &db);
    QStringList log;
    state.ResumeTiming();
    {
      // The inner block ends before sqlite3_close, so every statement is finalized by then. With
      // one left over, sqlite3_close would refuse and leave the connection open.
      std::map<QByteArray, std::unique_ptr<Statement>> updates;
      // Prepares the UPDATE for a column on first use and hands out the same statement afterwards.
      // The prefix "A." or "V." keeps the two tables apart in the key. References stay valid while
      // the map grows, since its entries only point to the statements.
      const auto update = [&](bool client, const QByteArray& column) -> Statement& {
        auto& s = updates[(client ? "A." : "V.") + column];
        if (!s)
          s = std::make_unique<Statement>(db, "UPDATE " + QByteArray(client ? "A_SteuerPfl" : "A_SteuerPflV") + " SET " +
                                                  column + " = ? WHERE " +
                                                  (client ? "SteuerPflID" : "SteuerPfVlID") + " = ?");
        return *s;
      };
      Statement findClient(db, "SELECT SteuerPflID FROM A_SteuerPfl WHERE AlteKNr = ? ORDER BY SteuerPflID DESC LIMIT 1");
      Statement addClient(db, "INSERT INTO A_SteuerPfl (AlteKNr, STPflNummer, NameSt, VornameSt, GeschlechtID)"
                              " VALUES (?, ?, '', '', 7) RETURNING SteuerPflID");
      Statement addReturn(db, "INSERT INTO A_SteuerPflV (SteuerPflID, SachbeID, ZivilstandID, VGmdID)"
                              " VALUES (?, 1, 9, 3008) RETURNING SteuerPfVlID");
      Statement place(db, "SELECT VGmdID FROM WGemeinde WHERE PLZ = ?");
      // Client number to the IDs of its client row and its return row. The number is the position
      // in the file, counted from 1, so an index row and the block of the same client share one
      // entry.
      std::map<int, std::pair<sqlite3_int64, sqlite3_int64>> ids;
      // Stores one value: the first value of a client creates both of its rows, later ones find
      // the IDs in the map. The tag, such as "STNUP-8", then selects table, column and log label.
      const auto write = [&](const QString& tag, const QString& value, int client) {
        auto& id = ids[client];
        if (id.first == 0) {
          const QString number = QString::number(client);
          findClient.text(1, number);
          const bool found = findClient.step();
          // Reset at once, so the finished lookup does not stay open as a reader while the inserts
          // run.
          findClient.reset();
          if (!found) {
            addClient.text(1, number);
            addClient.text(2, scrambled(number));
            // SQLite carries out the whole INSERT in the first step and then returns the RETURNING
            // row, so one step is enough. The new ID must be read before the reset.
            addClient.step();
            id.first = addClient.column(0);
            addClient.reset();
            log << clientimport::logLine(QStringLiteral("Mandant ") + number + QStringLiteral(" wurde erstellt."));
            addReturn.number(1, id.first);
            addReturn.step();
            id.second = addReturn.column(0);
            addReturn.reset();
            log << clientimport::logLine(QStringLiteral("Steuererklärung zu Mandant ") + number +
                                         QStringLiteral(" wurde erstellt."));
          }
        }
        const auto it = columns.find(tag);
        // Values without a column are dropped without a log line, such as the client number (Index
        // Mandanten-1) and the canton (Index Mandanten-9). The client's rows have been created by
        // then all the same.
        if (it == columns.end()) return;
        const auto& [isClient, column, label] = it->second;
        Statement& s = update(isClient, column);
        s.text(1, scrambled(value));
        s.number(2, isClient ? id.first : id.second);
        s.step();
        s.reset();
        log << clientimport::logLine(QStringLiteral("Datenimport zu Mandant ") + QString::number(client) + label + value);
      };
      QBuffer buffer(&fixture.file);
      buffer.open(QIODevice::ReadOnly);
      bool inIndex = false;
      int k = 0, block = 0;
      sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
      while (!buffer.atEnd()) {
        // readLine keeps the line feed and chopped(1) removes it. Each line of the file must end
        // in one, the last included, or a real character would be lost.
        QString line = QString::fromLatin1(buffer.readLine()).chopped(1);
        if (inIndex) {
          // Removes the year and its tab. Left in, it would move every field up by one and the
          // name would no longer be field 3.
          if (line.startsWith(QLatin1String("2003\t"))) line.remove(0, 5);
          if (line == QLatin1String("Ende Index Mandanten")) {
            inIndex = false;
          } else {
            ++k;
            const QStringList fields = line.split(QLatin1Char('\t'));
            // Field numbers start at 1 and the list at 0. Empty fields are skipped but still
            // counted, so the numbers of the later ones hold.
            for (int n = 1; n <= 16 && n <= fields.size(); ++n)
              if (!fields[n - 1].isEmpty()) write(QStringLiteral("Index Mandanten-%1").arg(n), fields[n - 1], k);
            // The client's values are committed before its commune is looked up, and the commune
            // then gets a short transaction of its own. A new transaction is opened at the end, so
            // the next row again finds one running.
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            place.number(1, fields.value(10).toLongLong());
            if (place.step()) {
              Statement& s = update(false, "VGmdID");
              s.number(1, place.column(0));
              s.number(2, ids[k].second);
              sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
              s.step();
              s.reset();
              sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            }
            place.reset();
            log << clientimport::logLine(QStringLiteral("Datenimport zu Mandant %1 / Steuergemeinde: ").arg(k) +
                                         fields.value(11));
            sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
          }
        }
        // Tested after the index branch, so the heading itself is not taken for the first client.
        if (line == QLatin1String("Index Mandanten")) inIndex = true;
        if (line.startsWith(QLatin1String("Beginn Mandant"))) {
          // Counts blocks as k counts index rows: the first "Beginn Mandant" gives 1 and leads to
          // the IDs stored for the first index row.
          ++block;
          sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
          sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        }
        // "Ende Tabelle STADR" does not start with this word, so only opening lines match. The
        // name begins after the 8 characters of "Tabelle ".
        if (line.startsWith(QLatin1String("Tabelle"))) {
          const QString table = line.mid(8);
          // Skips the "Felder" line; the values are all on the line after it.
          buffer.readLine();
          const QString values = QString::fromLatin1(buffer.readLine()).chopped(1);
          QStringView rest(values);
          // Undoes valueLine: three digits give the length, then that many characters are the
          // value. "000000006Name42" yields two empty values and then number 3 with "Name42".
          for (int n = 1; rest.size() >= 3; ++n) {
            const int length = rest.left(3).toInt();
            const QString value = rest.mid(3, length).toString();
            rest = rest.mid(3 + length);
            if (!value.isEmpty()) write(table + QLatin1Char('-') + QString::number(n), value, block);
          }
        }
      }
      sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    state.PauseTiming();
    sqlite3_close(db);
    // A complete run logs 31 lines per client: 2 for the new rows, 6 index values, 1 commune, 5
    // values from STADR and 17 from STNUP. That makes 9,300, well above the 6,000 asked for.
    if (log.size() < kClients * 20) state.SkipWithError("baseline failed");
    state.ResumeTiming();
  }
}
BENCHMARK(Pair_ClientImport_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
