/*
 * Times packing two generated SQLite databases into one zip archive, first through
 * office::ZipDatabases() and then with direct SQLite and libzip calls. Databases creates the files
 * and leaves them open in the globals core::gKundeDB() and core::gProjDB(); ZipDatabases() takes
 * no arguments, so this program state must stand before the loop starts. Both loops delete their
 * archive inside the timed part.
 */
#include "core/DbState.h"
#include "core/Projekt.h"
#include "office/ErrorReportSend.h"
#include "platform/Database.h"
#include "platform/Transaction.h"
#include "tests/support/CoreFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <zip.h>

namespace {

// A client database of about 20 MB and a form-data database of about 5 MB, open as the
// program holds them.
struct Databases {
  // Declared first because the two paths below are built from it. It is also destroyed last of the
  // three.
  QTemporaryDir dir;
  QString client = dir.path() + QStringLiteral("/fiskaroJur.MDB");
  QString formData = dir.path() + QStringLiteral("/GE15J.MDB");

  static platform::Database make(const QString& path, int megabytes) {
    auto db = platform::Database::create(path).value();
    (void)db.execute(QStringLiteral("CREATE TABLE Werte (ID INTEGER PRIMARY KEY, Text TEXT(255))"));
    // One transaction spans all the inserts; without it SQLite would commit after each row.
    auto transaction = platform::Transaction::begin(db);
    // 20 gives 20 * 1048576 / 260 = 80659 rows, 5 gives 20164.
    const int rows = megabytes * 1024 * 1024 / 260;
    for (int i = 0; i < rows; ++i)
      (void)db.execute(QStringLiteral("INSERT INTO Werte (Text) VALUES (?)"),
                       {QStringLiteral("%1 Wert %2 ").arg(i).arg(i * 7919 % 100003).repeated(12).left(240)});
    (void)transaction.value().commit();
    return db;
  }
  Databases() {
    testing_support::resetProgramState();
    core::Projekt& p = core::gProjekt();
    p.NatJur = QStringLiteral("J");
    p.setKanton(QStringLiteral("GE"));
    p.setYear(2015);
    core::gKundeDB() = make(client, 20);
    core::gProjDB() = make(formData, 5);
  }
  // The globals outlive this object, so their connections are closed in the destructor body,
  // before dir is destroyed and removes the files.
  ~Databases() {
    core::gKundeDB().reset();
    core::gProjDB().reset();
  }
};

void Pair_SupportArchive_Ours(benchmark::State& state) {
  Databases dbs;
  for (auto _ : state) {
    const std::optional<QString> archive = office::ZipDatabases();
    benchmark::DoNotOptimize(archive);
    if (archive) QFile::remove(*archive);
  }
}
BENCHMARK(Pair_SupportArchive_Ours)->Unit(benchmark::kMillisecond);

// The same two copies with SQLite's backup on plain connections, zipped with plain libzip.
void Pair_SupportArchive_Baseline(benchmark::State& state) {
  Databases dbs;
  QTemporaryDir out;
  sqlite3* client = nullptr;
  sqlite3* formData = nullptr;
  sqlite3_open_v2(QFile::encodeName(dbs.client).constData(), &client, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_open_v2(QFile::encodeName(dbs.formData).constData(), &formData, SQLITE_OPEN_READWRITE, nullptr);
  const QString copies[2] = {out.path() + QStringLiteral("/fiskarojur.mdb"), out.path() + QStringLiteral("/GE15J.MDB")};
  const QByteArray archive = QFile::encodeName(out.path() + QStringLiteral("/ErrReport.zip"));
  for (auto _ : state) {
    sqlite3* sources[2] = {client, formData};
    for (int i = 0; i < 2; ++i) {
      sqlite3* to = nullptr;
      sqlite3_open(QFile::encodeName(copies[i]).constData(), &to);
      sqlite3_backup* backup = sqlite3_backup_init(to, "main", sources[i], "main");
      // -1 copies all remaining pages in a single step.
      sqlite3_backup_step(backup, -1);
      sqlite3_backup_finish(backup);
      sqlite3_close(to);
    }
    int error = 0;
    zip_t* zip = zip_open(archive.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const QString& copy : copies) {
      // The source only refers to the file: libzip reads it during zip_close(), so the copies may
      // be removed only after that call. Start 0 with length -1 takes the whole file.
      zip_source_t* source = zip_source_file(zip, QFile::encodeName(copy).constData(), 0, -1);
      // The entry is named by the part after the last slash, such as GE15J.MDB, so no temporary
      // path enters the archive.
      const zip_int64_t index = zip_file_add(zip, QFile::encodeName(copy.section(QLatin1Char('/'), -1)).constData(), source, 0);
      zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0);
    }
    benchmark::DoNotOptimize(zip_close(zip));
    for (const QString& copy : copies) QFile::remove(copy);
    QFile::remove(QFile::decodeName(archive));
  }
  sqlite3_close(client);
  sqlite3_close(formData);
}
BENCHMARK(Pair_SupportArchive_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
