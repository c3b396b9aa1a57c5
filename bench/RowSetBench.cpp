#include "platform/Database.h"
#include "platform/RowSet.h"
#include "platform/Transaction.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

using namespace platform;

// A page's value table with 1000 rows of one return, the wanted group in the last one.
struct PageTable {
  QTemporaryDir dir;
  std::optional<Database> db;

  PageTable() {
    auto created = Database::create(dir.path() + QStringLiteral("/GE15J.MDB"));
    db.emplace(std::move(created).value());
    (void)db->createTable({QStringLiteral("FORMULARE"),
                           {{QStringLiteral("Kunde_Nr"), ColumnType::Text, 50},
                            {QStringLiteral("DBField"), ColumnType::Text, 3},
                            {QStringLiteral("GUI"), ColumnType::Text, 255},
                            {QStringLiteral("Wert"), ColumnType::Memo, 0}},
                           {}});
    auto transaction = Transaction::begin(*db);
    for (int i = 0; i < 1000; ++i)
      (void)db->execute(QStringLiteral("INSERT INTO FORMULARE VALUES (?, ?, ?, ?)"),
                        {QStringLiteral("A1234"), QStringLiteral("G%1").arg(i, 2, 36, QLatin1Char('0')).toUpper(),
                         QString(32, QLatin1Char('0')), QString(400, QLatin1Char('x'))});
    (void)transaction.value().commit();
  }
};

void RowSetFindFirstText(benchmark::State& state) {
  PageTable table;
  auto rows =
      RowSet::open(*table.db, QStringLiteral("FORMULARE"), {{QStringLiteral("Kunde_Nr"), QStringLiteral("A1234")}});
  const QString last = QStringLiteral("g%1").arg(999, 2, 36, QLatin1Char('0'));
  for (auto _ : state) benchmark::DoNotOptimize(rows.value().findFirst(QStringLiteral("DBField"), last).value());
}
BENCHMARK(RowSetFindFirstText);

void RowSetOpen(benchmark::State& state) {
  PageTable table;
  for (auto _ : state)
    benchmark::DoNotOptimize(
        RowSet::open(*table.db, QStringLiteral("FORMULARE"), {{QStringLiteral("Kunde_Nr"), QStringLiteral("A1234")}})
            .ok());
}
BENCHMARK(RowSetOpen);

}  // namespace
