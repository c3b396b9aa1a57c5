/*
 * Times a search without regard to case for the last row of a form-data table, once through
 * RowSet::findFirst and once as one plain SELECT, and also times opening a RowSet. PageTable fills
 * a fresh database in a temporary folder before the timed loop starts, so the filling stays out of
 * the figures. Both searches look for the same lowercased group at the same row counts, which lets
 * their times be compared pair by pair.
 */
#include "bench/RawSql.h"
#include "core/SchemaFormData.h"
#include "platform/Database.h"
#include "platform/RowSet.h"
#include "platform/Transaction.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

using namespace platform;

// Four padded base-36 digits: group(999) is "G00RR" and group(99999) is "G255R", so the groups
// stay distinct even in the largest table here.
QString group(int i) { return QStringLiteral("G%1").arg(i, 4, 36, QLatin1Char('0')).toUpper(); }

// The form-data table FORMULARE with the given number of rows of one return; the wanted group
// is in the last row.
struct PageTable {
  // The order matters: path is built from dir, and db, declared last, is destroyed before dir
  // removes the folder.
  QTemporaryDir dir;
  QString path = dir.path() + QStringLiteral("/GE15J.MDB");
  std::optional<Database> db;

  explicit PageTable(int rows) {
    db.emplace(core::schema::createFormDataDb(path).value());
    // One transaction spares a commit per INSERT; its commit also makes the rows visible to the
    // baseline's second connection.
    auto transaction = Transaction::begin(*db);
    for (int i = 0; i < rows; ++i)
      (void)db->execute(QStringLiteral("INSERT INTO FORMULARE (Kunde_Nr, DBField, GUI, Wert) VALUES (?, ?, ?, ?)"),
                        {QStringLiteral("A1234"), group(i), QString(32, QLatin1Char('0')), QString(400, QLatin1Char('x'))});
    (void)transaction.value().commit();
  }
};

// RowSet::findFirst without regard to case on a text column.
void Pair_FindRow_Ours(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  PageTable table(rows);
  auto set = RowSet::open(*table.db, QStringLiteral("FORMULARE"), {{QStringLiteral("Kunde_Nr"), QStringLiteral("A1234")}});
  // The stored groups are upper case, so "g00rr" is found only when case is ignored.
  const QString last = group(rows - 1).toLower();
  for (auto _ : state) {
    auto found = set.value().findFirst(QStringLiteral("DBField"), last);
    if (!found.ok() || !found.value()) return state.SkipWithError("the row was not found");
  }
}
BENCHMARK(Pair_FindRow_Ours)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The same search as one SELECT with COLLATE NOCASE.
void Pair_FindRow_Baseline(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  PageTable table(rows);
  const bench::RawConnection raw(table.path);
  const QString last = group(rows - 1).toLower();
  for (auto _ : state) {
    QSqlQuery query = raw.run(QStringLiteral("SELECT rowid, * FROM FORMULARE WHERE Kunde_Nr = ? COLLATE NOCASE "
                                             "AND DBField = ? COLLATE NOCASE ORDER BY rowid LIMIT 1"),
                              {QStringLiteral("A1234"), last});
    if (!query.next()) return state.SkipWithError("the row was not found");
    benchmark::DoNotOptimize(query.value(3));
  }
}
BENCHMARK(Pair_FindRow_Baseline)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void RowSetOpen(benchmark::State& state) {
  PageTable table(1000);
  for (auto _ : state)
    benchmark::DoNotOptimize(
        RowSet::open(*table.db, QStringLiteral("FORMULARE"), {{QStringLiteral("Kunde_Nr"), QStringLiteral("A1234")}})
            .ok());
}
BENCHMARK(RowSetOpen);

}  // namespace
