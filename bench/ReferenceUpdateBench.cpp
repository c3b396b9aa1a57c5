/*
 * Times the import of 138 XML reference files into the client database, through
 * UpdateReferenceData and through plain libxml2 with bound inserts. ReferenceFolder generates the
 * files and databases once, and both benchmarks share it. Each pass therefore empties the tables
 * first, with the clock paused. UpdateScope points the project at that folder and opens the client
 * database for the UpdateReferenceData side only; the baseline uses a connection of its own. Both
 * end by counting the import records of the last pass.
 */
#include "bench/RawSql.h"
#include "core/DbState.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ReferenceFiles.h"
#include "core/SchemaClientDb.h"
#include "core/SchemaFormData.h"
#include "core/SchemaTypes.h"
#include "core/Texts.h"
#include "core/UpdateReferenceData.h"
#include "platform/Dialogs.h"
#include "tests/support/QuietDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <set>

namespace {

// Also the number both benchmarks expect in DB_Update2015 at the end, so a shorter reference list
// makes them report an error.
constexpr int kFiles = 138;
constexpr int kRows = 20;

// A Geneva 2015 data and program folder with 138 reference files of 20 rows each, the first
// 138 of the list; a file's table has a key, a text, a number and a change date. Files whose
// lists fill the same table have keys of their own.
struct ReferenceFolder {
  QTemporaryDir dir;
  // Ends in a slash, so paths are formed by appending to it directly. It is built from dir and
  // must be declared after it.
  QString folder = dir.path() + QLatin1Char('/');
  QStringList listNames;
  // Runs parallel to listNames: the table at index f belongs to the file at index f, and a name
  // can occur more than once.
  QStringList tables;  // of each file
  // Holds a shared table once, so that it is created and emptied a single time.
  std::set<QString> distinctTables;

  ReferenceFolder() {
    QDir().mkpath(folder + QStringLiteral("dbXml_jur15"));
    QDir().mkpath(folder + QStringLiteral("BackUp"));
    QDir().mkpath(folder + QStringLiteral("FiskaroLog"));
    QDir().mkpath(folder + QStringLiteral("GE"));
    QFile::copy(QStringLiteral(FISKARO_PROGRAM_DIR "SprachWahl.xml"), folder + QStringLiteral("SprachWahl.xml"));
    listNames = core::ReferenceFileList(2015).mid(0, kFiles);
    for (int f = 0; f < listNames.size(); ++f) {
      const QString table = core::ReferenceTargetTable(listNames[f], 2015);
      tables << table;
      distinctTables.insert(table);
      QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<dataroot xmlns:od=\"urn:schemas-microsoft-com:officedata\">\n";
      // IDs start at f * 100 + 1, so file 2 has 201 to 220 and its fifth row reads ID 205 with
      // Wert 28.25. More than 100 rows per file would make the ranges of neighbouring files
      // overlap.
      for (int r = 0; r < kRows; ++r)
        xml += QStringLiteral("<%1><ID>%2</ID><Bez>Bezeichnung %2 für %1</Bez><Wert>%3.25</Wert>"
                              "<Modified>31.01.2015 10:22:33</Modified></%1>\n")
                   .arg(table)
                   .arg(f * 100 + r + 1)
                   .arg(r * 7)
                   .toUtf8();
      xml += "</dataroot>\n";
      QFile file(folder + QStringLiteral("dbXml_jur15/") + listNames[f] + QStringLiteral(".xml"));
      if (file.open(QIODevice::WriteOnly)) file.write(xml);
    }

    namespace schema = core::schema;
    std::vector<schema::TableSchema> layout = schema::clientDbTables(2015);
    // Takes the regular layout of the target tables out, because the simple four-column one is
    // added below and a table can be created only once under a name.
    std::erase_if(layout, [&](const schema::TableSchema& t) { return distinctTables.count(t.table.name) > 0; });
    for (const QString& table : distinctTables)
      layout.push_back({{table,
                         {{QStringLiteral("ID"), platform::ColumnType::Long, 0},
                          {QStringLiteral("Bez"), platform::ColumnType::Text, 100},
                          {QStringLiteral("Wert"), platform::ColumnType::Double, 0},
                          {QStringLiteral("Modified"), platform::ColumnType::Date, 0}},
                         {}},
                        {}});
    (void)schema::createDatabase(clientDb(), layout).value();
    (void)schema::createFormDataDb(folder + QStringLiteral("GE/GE15J.MDB")).value();
  }

  QString clientDb() const { return folder + QStringLiteral("fiskaroJur.MDB"); }

  // Empty tables and no import recorded.
  void clear(platform::Database& db) const {
    // The table name is put into the statement as a quoted identifier, since SQL parameters can
    // stand for values but not for names.
    for (const QString& table : distinctTables) (void)db.execute(QStringLiteral("DELETE FROM \"%1\"").arg(table));
    (void)db.execute(QStringLiteral("DELETE FROM DB_Update2015"));
  }
};

ReferenceFolder& referenceFolder() {
  // Built on the first call and kept until the program ends, so the cost of generating the files
  // falls outside the timed loops.
  static ReferenceFolder folder;
  return folder;
}

// The Geneva build's state over the folder, its dialogs without a user.
struct UpdateScope {
  std::unique_ptr<platform::Dialogs> previous;

  // The folder's paths are copied into the project. The client database is opened last, after
  // kunde_DB has been set, because the path is read back from there.
  explicit UpdateScope(const ReferenceFolder& folder)
      : previous(platform::setDialogs(std::make_unique<testing_support::QuietDialogs>())) {
    core::Projekt& p = core::gProjekt();
    p.NatJur = QStringLiteral("J");
    p.setKanton(QStringLiteral("GE"));
    p.setYear(2015);
    p.Sprachwahl = 1;
    p.Pfad = folder.folder;
    p.DbPfad = folder.folder;
    p.kunde_DB = folder.clientDb();
    p.Proj_DB = folder.folder + QStringLiteral("GE/GE15J.MDB");
    core::gKundeDB() = platform::Database::open(p.kunde_DB).value();
  }
  // The databases are closed before the project state is reset, and the earlier dialogs come back
  // last, so the quiet ones still cover the teardown.
  ~UpdateScope() {
    core::gKundeDB().reset();
    core::gProjDB().reset();
    core::resetRunState();
    core::resetSprachTexts();
    core::resetProjekt();
    platform::setDialogs(std::move(previous));
  }
};

// UpdateReferenceData importing every file into empty tables.
void Pair_ReferenceUpdate_Ours(benchmark::State& state) {
  const ReferenceFolder& folder = referenceFolder();
  const UpdateScope scope(folder);
  for (auto _ : state) {
    state.PauseTiming();
    folder.clear(*core::gKundeDB());
    // Both flags are set again along with the emptied tables, so that every pass enters the import
    // in the same state.
    core::runState().gForceRefUpdate = true;
    core::runState().gRefImported = false;
    state.ResumeTiming();
    core::UpdateReferenceData();
  }
  // The import can leave the shared database empty, so this is tested before the query below
  // dereferences it.
  if (!core::gKundeDB()) return state.SkipWithError("the client database was not opened again");
  auto rows = core::gKundeDB()->select(QStringLiteral("SELECT COUNT(*) FROM DB_Update2015"));
  if (!rows.ok() || rows->rows.front().at(0).toInt() != kFiles) state.SkipWithError("a file was not imported");
}
BENCHMARK(Pair_ReferenceUpdate_Ours)->Unit(benchmark::kMillisecond);

// The same rows parsed with plain libxml2 and inserted with bound INSERTs, one transaction per
// file with its record.
void Pair_ReferenceUpdate_Baseline(benchmark::State& state) {
  const ReferenceFolder& folder = referenceFolder();
  const bench::RawConnection raw(folder.clientDb());
  for (auto _ : state) {
    state.PauseTiming();
    for (const QString& table : folder.distinctTables) raw.run(QStringLiteral("DELETE FROM \"%1\"").arg(table));
    raw.run(QStringLiteral("DELETE FROM DB_Update2015"));
    state.ResumeTiming();
    for (int f = 0; f < folder.listNames.size(); ++f) {
      QFile file(folder.folder + QStringLiteral("dbXml_jur15/") + folder.listNames[f] + QStringLiteral(".xml"));
      if (!file.open(QIODevice::ReadOnly)) return state.SkipWithError("a file is missing");
      const QByteArray bytes = file.readAll();
      // The encoding comes from the XML declaration, as none is passed. XML_PARSE_NONET keeps the
      // parser from loading anything over the network.
      xmlDoc* doc = xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), nullptr, nullptr, XML_PARSE_NONET);
      if (!doc) return state.SkipWithError("a file did not parse");
      const QByteArray table = folder.tables[f].toUtf8();
      raw.db().transaction();
      const QString insert = QStringLiteral("INSERT INTO \"%1\" (ID, Bez, Wert, Modified) VALUES (?, ?, ?, ?)")
                                 .arg(folder.tables[f]);
      for (xmlNode* row = xmlDocGetRootElement(doc)->children; row; row = row->next) {
        // The line breaks between rows appear as text nodes among the children and are skipped.
        // xmlStrcmp returns non-zero for a different name, so those elements are passed over too.
        if (row->type != XML_ELEMENT_NODE || xmlStrcmp(row->name, reinterpret_cast<const xmlChar*>(table.constData())))
          continue;
        QVariantList values;
        for (xmlNode* cell = row->children; cell; cell = cell->next) {
          if (cell->type != XML_ELEMENT_NODE) continue;
          xmlChar* text = xmlNodeGetContent(cell);
          // Copies the text into a QString before the buffer is released; xmlNodeGetContent
          // allocates it, and the caller has to free it.
          values << QString::fromUtf8(reinterpret_cast<const char*>(text));
          xmlFree(text);
        }
        // Values are bound by position, so the cells must come in the order ID, Bez, Wert,
        // Modified, which is how ReferenceFolder writes them.
        raw.run(insert, values);
      }
      // Recorded before the commit, so the file's rows and its import record are stored together.
      raw.run(QStringLiteral("INSERT INTO DB_Update2015 (xmlFile, Datum) VALUES (?, ?)"),
              {folder.listNames[f], QStringLiteral("31.01.2015 10:22:33")});
      raw.db().commit();
      // The tree can go here because the bound values are copies. Without this call, each file of
      // each pass would leak its document.
      xmlFreeDoc(doc);
    }
  }
  QSqlQuery count = raw.run(QStringLiteral("SELECT COUNT(*) FROM DB_Update2015"));
  if (!count.next() || count.value(0).toInt() != kFiles) state.SkipWithError("a file was not imported");
}
BENCHMARK(Pair_ReferenceUpdate_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
