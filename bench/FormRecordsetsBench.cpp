#include "core/Currency.h"
#include "core/Felder.h"
#include "core/FormRecordsets.h"
#include "core/FormRows.h"
#include "core/SchemaFormData.h"
#include "core/Scrambler.h"
#include "platform/Database.h"
#include "platform/Transaction.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

constexpr std::int32_t kReturn = 1234;
constexpr int kGroups = 150;

const QStringList kPageTables = {QStringLiteral("FORMULARE"), QStringLiteral("UEBERGABE"), QStringLiteral("ZUSTAND")};

QString group(int i) { return QStringLiteral("G%1").arg(i, 2, 36, QLatin1Char('0')).toUpper(); }

// A form-data database whose return 1234 has 150 form groups on each of the pages A to D in
// the three page tables, with a second return's rows in between; the return is open on it.
struct OpenReturn {
  QTemporaryDir dir;
  std::optional<platform::Database> db;

  OpenReturn() {
    db.emplace(core::schema::createFormDataDb(dir.path() + QStringLiteral("/GE15J.MDB")).value());
    auto transaction = platform::Transaction::begin(*db);
    const QString value = core::fnEnDeCr(QString(400, QLatin1Char('x')));
    for (const QString& table : kPageTables)
      for (const QChar letter : QStringLiteral("ABCD"))
        for (int i = 0; i < kGroups; ++i)
          for (const std::int32_t id : {kReturn, kReturn + 1})
            (void)db->execute(QStringLiteral("INSERT INTO %1 (Kunde_Nr, DBField, GUI, Wert) VALUES (?, ?, ?, ?)").arg(table),
                              {core::kundeNr(letter, id), group(i), QString(32, QLatin1Char('0')), value});
    (void)transaction.value().commit();
    core::gFelder().Add(QStringLiteral("SteuerPfVlID"), core::Currency::fromInt(kReturn));
    core::setFormDataDatabase([this] { return &*db; });
    (void)core::OpenFormRecordsets(*db, kReturn);
  }
  ~OpenReturn() {
    core::resetFormRecordsets();
    core::gFelder() = core::Felder{};
  }
};

// Opening a return: the caches of its four pages in the three tables.
void FormRecordsetsOpen(benchmark::State& state) {
  OpenReturn open;
  for (auto _ : state) benchmark::DoNotOptimize(core::OpenFormRecordsets(*open.db, kReturn).ok());
}
BENCHMARK(FormRecordsetsOpen)->Unit(benchmark::kMillisecond);

// Loading a page: its stored value string, read from the cache of page C.
void FormRecordsetsReadPage(benchmark::State& state) {
  OpenReturn open;
  int i = 0;
  for (auto _ : state) {
    auto value = core::ReadRecForm(QStringLiteral("C"), group(i++ % kGroups), QStringLiteral("FORMULARE"));
    if (!value.ok() || value.value().isEmpty()) return state.SkipWithError("a stored page was not found");
    benchmark::DoNotOptimize(value.value());
  }
}
BENCHMARK(FormRecordsetsReadPage);

// Saving a page as the value store does: its three rows in one transaction.
void FormRecordsetsSavePage(benchmark::State& state) {
  OpenReturn open;
  const QString value = core::fnEnDeCr(QString(400, QLatin1Char('y')));
  int i = 0;
  for (auto _ : state) {
    const QString name = group(i++ % kGroups);
    auto transaction = core::FormDataTransaction::begin(*open.db);
    for (const QString& table : kPageTables) {
      std::int32_t id = 0;
      if (core::SaveRecForm(QStringLiteral("C"), table, value, name, id)) return state.SkipWithError("a row failed");
    }
    if (!transaction.value().commit().ok()) return state.SkipWithError("the commit failed");
  }
}
BENCHMARK(FormRecordsetsSavePage)->Unit(benchmark::kMicrosecond);

}  // namespace
