/*
 * Measures three jobs, opening a return's form caches, reading one page and saving one page, each
 * as a pair: the core calls against plain SQL and containers doing matching work. Every benchmark
 * builds its own OpenReturn, whose constructor fills a temporary database and opens return 1234 in
 * process-wide state, and whose destructor resets the caches and stores. The baselines reach the
 * same file through a raw connection. Their fixed indices rely on the order of tables and letters
 * in selectPages and on the order in which the groups were inserted.
 */
#include "bench/RawSql.h"
#include "core/Currency.h"
#include "core/Felder.h"
#include "core/FormRecordsets.h"
#include "core/FormRows.h"
#include "core/SchemaFormData.h"
#include "core/Scrambler.h"
#include "core/ValueStore.h"
#include "core/ValueString.h"
#include "platform/Database.h"
#include "platform/Transaction.h"

#include <QHash>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

constexpr std::int32_t kReturn = 1234;
constexpr int kGroups = 150;
// A letter's position is its offset within a table's block of four pages, so C is 2. Changing the
// letters or their order shifts the index 2 in the read baseline and t * 4 + 2 in the save
// baseline.
const QString kLetters = QStringLiteral("ABCD");

const QStringList kPageTables = {QStringLiteral("FORMULARE"), QStringLiteral("UEBERGABE"), QStringLiteral("ZUSTAND")};

// A page of 60 texts, 100 numbers, 30 computed and 10 hidden values and the 60 free-placed
// texts, as its value string.
const core::ValueCounts kCounts{59, 99, 29, 9, core::kAnzFPF};

// Writes the five counts, each closed by the header character, then the values, each closed by the
// separator, the last one included. The counts are highest indices and not lengths, hence the <=
// in the loops: 59 stands for 60 texts.
QString pageValues(const QString& variant) {
  const QChar header(0xFE), separator(0xFF);
  QString text;
  for (const int count : {kCounts.AnzVA, kCounts.AnzVN, kCounts.AnzVR, kCounts.AnzVD, kCounts.AnzFPF})
    text += QString::number(count) + header;
  for (int i = 0; i <= kCounts.AnzVA; ++i) text += QStringLiteral("Muster %1 %2").arg(variant).arg(i) + separator;
  // Index 1 gives 1000 + 17 and so the text 1017.50, which Pair_ReadPage_Ours expects after its
  // loop; change both together.
  for (int i = 0; i <= kCounts.AnzVN; ++i) text += QString::number(1000 + i * 17) + QStringLiteral(".50") + separator;
  for (int i = 0; i <= kCounts.AnzVR; ++i) text += QString::number(20000 + i) + separator;
  for (int i = 0; i <= kCounts.AnzVD; ++i) text += QStringLiteral("x") + separator;
  for (int i = 0; i <= kCounts.AnzFPF; ++i) text += separator;
  return text;
}

// Two base-36 digits padded with 0: 10 becomes G0A, and 149 becomes G45 because 4 * 36 + 5 = 149.
QString group(int i) { return QStringLiteral("G%1").arg(i, 2, 36, QLatin1Char('0')).toUpper(); }

// A form-data database whose return 1234 has 150 form groups on each of the pages A to D in
// the three page tables, with a second return's rows in between; the return is open on it.
struct OpenReturn {
  QTemporaryDir dir;
  // Built from dir, so it has to be declared after it. db comes last and is destroyed first, while
  // the directory still exists.
  QString path = dir.path() + QStringLiteral("/GE15J.MDB");
  std::optional<platform::Database> db;

  OpenReturn() {
    db.emplace(core::schema::createFormDataDb(path).value());
    // One transaction spans all 3600 inserts (3 tables, 4 pages, 150 groups, 2 returns), which
    // spares a commit per row. It ends before the return is opened on the same connection.
    auto transaction = platform::Transaction::begin(*db);
    const QString value = core::fnEnDeCr(pageValues(QStringLiteral("AG")));
    for (const QString& table : kPageTables)
      for (const QChar letter : kLetters)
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
    // The destructor body runs before the members go, so the caches are dropped while the database
    // they were opened on still exists.
    core::resetFormRecordsets();
    core::resetValueStore();
    core::gFelder() = core::Felder{};
  }
};

// The rows of one page table and page as the baselines hold them.
struct PlainRows {
  // The four vectors run in parallel: index r means the same row in each, so they must grow
  // together.
  std::vector<qint64> rowid;
  std::vector<QString> dbField;
  std::vector<QString> gui;
  std::vector<QString> wert;
};

// The same SELECTs as opening the return's caches, bound to Kunde_Nr, read into plain vectors.
std::vector<PlainRows> selectPages(const bench::RawConnection& raw) {
  std::vector<PlainRows> pages;
  for (const QString& table : kPageTables)
    for (const QChar letter : kLetters) {
      // Ordering by rowid returns the groups as they were inserted, so row r belongs to group(r).
      // Kunde_Nr, column 1, is fetched but not copied, which is why the value indices jump from 0
      // to 2.
      QSqlQuery query = raw.run(
          QStringLiteral("SELECT rowid, Kunde_Nr, DBField, GUI, Wert FROM %1 WHERE Kunde_Nr = ? COLLATE NOCASE ORDER BY rowid")
              .arg(table),
          {core::kundeNr(letter, kReturn)});
      PlainRows& rows = pages.emplace_back();
      while (query.next()) {
        rows.rowid.push_back(query.value(0).toLongLong());
        rows.dbField.push_back(query.value(2).toString());
        rows.gui.push_back(query.value(3).toString());
        rows.wert.push_back(query.value(4).toString());
      }
    }
  return pages;
}

void Pair_OpenReturn_Ours(benchmark::State& state) {
  OpenReturn open;
  // The constructor has already opened the return, so each pass times opening it again.
  for (auto _ : state)
    if (!core::OpenFormRecordsets(*open.db, kReturn).ok()) return state.SkipWithError("opening failed");
}
BENCHMARK(Pair_OpenReturn_Ours)->Unit(benchmark::kMillisecond);

void Pair_OpenReturn_Baseline(benchmark::State& state) {
  OpenReturn open;
  const bench::RawConnection raw(open.path);
  for (auto _ : state) {
    auto pages = selectPages(raw);
    if (pages[0].wert.size() != kGroups) return state.SkipWithError("rows missing");
    benchmark::DoNotOptimize(pages);
  }
}
BENCHMARK(Pair_OpenReturn_Baseline)->Unit(benchmark::kMillisecond);

// Reading a page: its stored row out of the cache of page C into the page's value arrays.
void Pair_ReadPage_Ours(benchmark::State& state) {
  OpenReturn open;
  const QString separator = core::valueStore().gFieldSep;
  int i = 0;
  for (auto _ : state) {
    auto value = core::ReadRecForm(QStringLiteral("C"), group(i++ % kGroups), QStringLiteral("FORMULARE"));
    if (!value.ok() || value.value().isEmpty()) return state.SkipWithError("a stored page was not found");
    core::Parse(value.value(), separator, 3, kCounts, core::valueArrays(false));
  }
  // Page C goes into Parse as 3 and is found here in row 2. Checking after the loop keeps the
  // comparison out of the measured time.
  if (core::valueArrays(false).VN(2, 1) != QStringLiteral("1017.50")) state.SkipWithError("the page was not read");
}
BENCHMARK(Pair_ReadPage_Ours)->Unit(benchmark::kMicrosecond);

// The same row found by its key in plain vectors, unscrambled and split into its values.
void Pair_ReadPage_Baseline(benchmark::State& state) {
  OpenReturn open;
  const bench::RawConnection raw(open.path);
  // Index 2 is page C of FORMULARE, the page that Pair_ReadPage_Ours asks for.
  const PlainRows page = selectPages(raw)[2];
  QHash<QString, std::size_t> byKey;
  for (std::size_t r = 0; r < page.dbField.size(); ++r) byKey.insert(page.dbField[r], r);
  const QChar header(0xFE), separator(0xFF);
  std::vector<QString> values;
  int i = 0;
  for (auto _ : state) {
    // The function that scrambled the text also turns it back. A key missing from byKey would
    // yield 0 and thus silently the first row; wrapping at kGroups keeps each lookup on a stored
    // group.
    const QString plain = core::fnEnDeCr(page.wert[byKey.value(group(i++ % kGroups))]);
    values.clear();
    qsizetype start = 0;
    // Each step moves start just behind the next header character, so after five it stands on the
    // first value.
    for (int h = 0; h < 5; ++h) start = plain.indexOf(header, start) + 1;
    // Stops when no separator is left, which loses nothing because the last value has one too.
    // Neighbouring separators give an empty value, as for the free-placed texts.
    for (qsizetype end; (end = plain.indexOf(separator, start)) >= 0; start = end + 1)
      values.push_back(plain.mid(start, end - start));
    benchmark::DoNotOptimize(values);
  }
  // 60 + 100 + 30 + 10 + 60 = 260, empty values included.
  if (values.size() != 260) state.SkipWithError("the page was not read");
}
BENCHMARK(Pair_ReadPage_Baseline)->Unit(benchmark::kMicrosecond);

// Saving a page as the value store does: its three rows in one transaction.
void Pair_SavePage_Ours(benchmark::State& state) {
  OpenReturn open;
  // Scrambled once before the loop, so that work stays out of the timing. The text differs from
  // the stored one, so the first save of each group really changes its rows.
  const QString value = core::fnEnDeCr(pageValues(QStringLiteral("GmbH")));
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
BENCHMARK(Pair_SavePage_Ours)->Unit(benchmark::kMicrosecond);

// The same three UPDATEs in one transaction.
void Pair_SavePage_Baseline(benchmark::State& state) {
  OpenReturn open;
  const bench::RawConnection raw(open.path);
  // Read once for the whole run: updating Wert leaves the rowids as they are.
  const std::vector<PlainRows> pages = selectPages(raw);
  const QString value = core::fnEnDeCr(pageValues(QStringLiteral("GmbH")));
  int i = 0;
  for (auto _ : state) {
    const std::size_t row = static_cast<std::size_t>(i++ % kGroups);
    if (!raw.db().transaction()) return state.SkipWithError("no transaction");
    for (std::size_t t = 0; t < 3; ++t) {
      // With four pages per table, t = 1 gives 1 * 4 + 2 = 6, page C of UEBERGABE. The table name
      // goes into the text because SQL cannot bind identifiers; value and rowid are bound.
      QSqlQuery update = raw.run(QStringLiteral("UPDATE %1 SET Wert = ? WHERE rowid = ?").arg(kPageTables[static_cast<qsizetype>(t)]),
                                 {value, pages[t * 4 + 2].rowid[row]});
      if (update.numRowsAffected() != 1) return state.SkipWithError("a row failed");
    }
    if (!raw.db().commit()) return state.SkipWithError("the commit failed");
  }
}
BENCHMARK(Pair_SavePage_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
