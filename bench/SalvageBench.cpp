/*
 * Compares salvageDatabase with SQLite's VACUUM INTO on client databases built by the same recipe.
 * ClientDb creates, fills and closes the file before the timing begins, and the benchmarks then
 * work on its two paths.
 */
#include "platform/Database.h"
#include "platform/Salvage.h"
#include "platform/Transaction.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

using namespace platform;

// A client database with 5000 extension requests, indexed, as the repair meets it.
struct ClientDb {
  QTemporaryDir dir;
  QString path = dir.path() + QStringLiteral("/fiskaroJur.MDB");
  QString work = dir.path() + QStringLiteral("/fiskarojur_work.mdb");

  ClientDb() {
    // db is local, so it is gone when the constructor ends and the benchmarks meet a file this
    // struct no longer holds open.
    auto db = Database::create(path).value();
    (void)db.createTable({QStringLiteral("A_Frist"),
                          {{QStringLiteral("FristID"), ColumnType::AutoNumber, 0},
                           {QStringLiteral("SteuerPflVID"), ColumnType::Long, 0},
                           {QStringLiteral("Eingereicht"), ColumnType::Date, 0},
                           {QStringLiteral("GrundFrist"), ColumnType::Text, 255}},
                          {}});
    (void)db.createIndex(QStringLiteral("A_Frist"), {QStringLiteral("SteuerPflVID"), {QStringLiteral("SteuerPflVID")}, false});
    auto transaction = Transaction::begin(db);
    // The indexed column repeats 300 values; the days run from 01 to 28 (i = 27 gives 28, i = 28
    // gives 01 again).
    for (int i = 0; i < 5000; ++i)
      (void)db.execute(QStringLiteral("INSERT INTO A_Frist (SteuerPflVID, Eingereicht, GrundFrist) VALUES (?, ?, ?)"),
                       {i % 300, QStringLiteral("2015-03-%1 00:00:00").arg(1 + i % 28, 2, 10, QLatin1Char('0')),
                        QString(80, QLatin1Char('a' + i % 26))});
    (void)transaction.value().commit();
  }
};

void Pair_Salvage_Ours(benchmark::State& state) {
  ClientDb db;
  // The first two arguments are the same path, so a later round starts from the file as the round
  // before left it.
  for (auto _ : state) benchmark::DoNotOptimize(salvageDatabase(db.path, db.path, db.work).ok());
}
BENCHMARK(Pair_Salvage_Ours)->Unit(benchmark::kMillisecond);

// SQLite's own copy of the whole file, which a damaged file stops at the first bad page.
void Pair_Salvage_Baseline(benchmark::State& state) {
  ClientDb db;
  {
    // The inner block ends raw and its queries before removeDatabase, which must not run while an
    // object still uses the connection.
    QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("salvage-baseline"));
    raw.setDatabaseName(db.path);
    raw.open();
    for (auto _ : state) {
      QSqlQuery vacuum(raw);
      vacuum.prepare(QStringLiteral("VACUUM INTO ?"));
      vacuum.addBindValue(db.work);
      benchmark::DoNotOptimize(vacuum.exec());
      vacuum.finish();
      // VACUUM INTO refuses a target that already holds data, so the copy must go before the next
      // round.
      QFile::remove(db.work);
    }
    raw.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("salvage-baseline"));
}
BENCHMARK(Pair_Salvage_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
