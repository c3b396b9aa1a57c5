/*
 * Holds two pairs of benchmarks: building a schedule grid and reading its content back against
 * splitting and joining the same text, and the municipality list of a canton against its own SQL
 * query. The grid pair works on text in memory from wideSchedule. The list pair needs the
 * Municipalities fixture, which fills a client database and places it in the global
 * core::gKundeDB() for as long as the fixture lives.
 */
#include "bench/RawSql.h"
#include "core/DbState.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/SchemaClientDb.h"
#include "platform/Transaction.h"
#include "schedules/CellLists.h"
#include "schedules/ScheduleGridBuilder.h"
#include "schedules/ScheduleGridOps.h"

#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

const QChar kItem(0xA6);

// A schedule of ten columns, a designation and nine amounts, with `lines` lines.
schedules::Aufstellung wideSchedule(int lines) {
  schedules::Aufstellung a;
  a.key = QStringLiteral("TRLTRAVX000");
  a.Breite = QStringLiteral("24¦12¦12¦12¦12¦12¦12¦12¦12¦12¦");
  a.Caption = QStringLiteral("1¦Source¦M1¦M2¦M3¦M4¦M5¦M6¦M7¦M8¦M9¦");
  a.Datentyp = QStringLiteral("8¦6¦6¦6¦6¦6¦6¦6¦6¦6¦");
  a.MaxLength = QStringLiteral("¦n¦n¦n¦n¦n¦n¦n¦n¦n¦");
  a.Data = QStringLiteral("0¦10¦¦A002¦N050¦N051¦N053¦N054¦N055¦N056¦N057¦N058¦N059¦");
  QString content = QString::number(lines) + kItem + kItem;
  for (int k = 1; k <= lines; ++k) {
    content += QStringLiteral("Source %1").arg(k);
    for (int c = 1; c <= 9; ++c) content += QLatin1Char('\t') + QString::number(k * c);
    content += kItem;
  }
  a.Inhalt = content;
  return a;
}

void Pair_ScheduleGrid_Ours(benchmark::State& state) {
  const schedules::Aufstellung source = wideSchedule(static_cast<int>(state.range(0)));
  schedules::BuildOptions options;
  options.inhaltGeladen = true;
  for (auto _ : state) {
    // A fresh copy each round, so nothing the building may change in the schedule reaches the next
    // round; the copy is part of the time.
    schedules::Aufstellung a = source;
    schedules::ScheduleGrids grids;
    schedules::BuildScheduleGrid(a, grids, options);
    benchmark::DoNotOptimize(schedules::ScheduleGridContent(grids.data, a));
  }
}
BENCHMARK(Pair_ScheduleGrid_Ours)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The same content split into rows and cells and joined again with plain QString.
void Pair_ScheduleGrid_Baseline(benchmark::State& state) {
  const QString content = wideSchedule(static_cast<int>(state.range(0))).Inhalt;
  for (auto _ : state) {
    const QStringList parts = content.split(kItem);
    std::vector<QStringList> rows;
    rows.reserve(static_cast<size_t>(parts.size()));
    // Item 0 is the count, item 1 is empty and the last is the empty rest after the closing bar.
    // 2000 lines thus split into 2003 items, of which 2 to 2001 are rows.
    for (qsizetype i = 2; i < parts.size() - 1; ++i) rows.push_back(parts[i].split(QLatin1Char('\t')));
    QString joined = parts.value(0) + kItem + kItem;
    // Puts back the bars and tabs that the splits removed, so joined equals content again.
    for (const QStringList& row : rows) joined += row.join(QLatin1Char('\t')) + kItem;
    benchmark::DoNotOptimize(joined);
  }
}
BENCHMARK(Pair_ScheduleGrid_Baseline)->Arg(2000)->Unit(benchmark::kMicrosecond);

// A client database with `count` municipalities of Geneva.
struct Municipalities {
  QTemporaryDir dir;
  QString path = dir.path() + QStringLiteral("/fiskaroJur.MDB");
  explicit Municipalities(int count) {
    core::gProjekt().setKanton(QStringLiteral("GE"));
    auto db = core::schema::createClientDb(path, 2015).value();
    (void)db.execute(QStringLiteral("INSERT INTO Kanton (KantonID, KantonBez) VALUES (1, 'GE')"));
    (void)db.execute(QStringLiteral("INSERT INTO Bezirk (BezirkID, KantonID) VALUES (10, 1)"));
    {
      // The inner block ends the transaction while db is still in place, before db is moved into
      // the global below.
      auto transaction = platform::Transaction::begin(db).value();
      // The numbers are padded to five digits so that sorting by name, as the baseline query does,
      // gives the numeric order. All rows hang on district 10, which belongs to canton 1, "GE".
      for (int i = 1; i <= count; ++i)
        (void)db.execute(QStringLiteral("INSERT INTO VGemeinde (VGmdID, BezirkID, PLZ, GmdName, BFSNr) VALUES (?, 10, ?, ?, ?)"),
                         {i, 1200 + i % 100, QStringLiteral("Commune %1").arg(i, 5, 10, QLatin1Char('0')), 6000 + i});
      (void)transaction.commit();
    }
    core::gKundeDB().emplace(std::move(db));
  }
  // Runs before the members are destroyed, so the database is closed before dir removes its
  // folder.
  ~Municipalities() { core::gKundeDB().reset(); }
};

void Pair_MunicipalityBfsList_Ours(benchmark::State& state) {
  Municipalities fixture(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(schedules::lists::FillMunicipalityBfsList(QStringLiteral("GE")));
}
BENCHMARK(Pair_MunicipalityBfsList_Ours)->Arg(2000)->Unit(benchmark::kMicrosecond);

void Pair_MunicipalityBfsList_Baseline(benchmark::State& state) {
  Municipalities fixture(static_cast<int>(state.range(0)));
  // A second connection to the file the fixture still holds open; declared after the fixture, it
  // is closed first.
  bench::RawConnection raw(fixture.path);
  for (auto _ : state) {
    QSqlQuery query(raw.db());
    query.prepare(QStringLiteral(
        "SELECT VGemeinde.BFSNr, VGemeinde.GmdName FROM VGemeinde INNER JOIN Bezirk ON VGemeinde.BezirkID = Bezirk.BezirkID "
        "INNER JOIN Kanton ON Bezirk.KantonID = Kanton.KantonID WHERE Kanton.KantonBez = ? ORDER BY VGemeinde.GmdName"));
    query.addBindValue(QStringLiteral("GE"));
    query.exec();
    // The list opens with a blank entry, then takes number, character 0xFF, name and a bar per
    // row; the first row adds 6001 and "Commune 00001".
    QString list = QStringLiteral(" |");
    while (query.next()) list += query.value(0).toString() + QChar(0xFF) + query.value(1).toString() + QLatin1Char('|');
    benchmark::DoNotOptimize(list);
  }
}
BENCHMARK(Pair_MunicipalityBfsList_Baseline)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
