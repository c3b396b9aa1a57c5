#include "bench/HandOverWriters.h"
#include "bench/RawSql.h"
#include "canton/sz/SzCantonLayer.h"
#include "core/Currency.h"
#include "core/FormRecordsets.h"
#include "core/FormRows.h"
#include "core/SchemaFormData.h"
#include "core/Scrambler.h"
#include "platform/Database.h"
#include "platform/Transaction.h"

#include <QTemporaryDir>

#include <optional>

namespace {

constexpr std::int32_t kReturn = 1234;
const QChar kSep(0xFF);

// The Schwyz writers: depreciation, the association return, the sector accounts and a sheet of
// the securities list.
const bench_handover::Writer kWriters[] = {{"AA", "AAA"}, {"VJ", "VJS"}, {"SR", "SRA"}, {"WJ", "WJ1"}};

// A form-data database whose return holds the hand-over rows of the three forms on pages A to D,
// open on it, and the filled pages in the common arrays.
struct StoredRecords {
  bench_handover::FilledSheets<canton::sz::SzCantonLayer> sheets;
  QTemporaryDir dir;
  QString path = dir.path() + QStringLiteral("/SZ15J.MDB");
  std::optional<platform::Database> db;

  StoredRecords() {
    db.emplace(core::schema::createFormDataDb(path).value());
    auto transaction = platform::Transaction::begin(*db);
    for (const bench_handover::Writer& writer : kWriters)
      for (const QChar letter : QStringLiteral("ABCD"))
        (void)db->execute(QStringLiteral("INSERT INTO UEBERGABE (Kunde_Nr, DBField, GUI, Wert) VALUES (?, ?, ?, ?)"),
                          {core::kundeNr(letter, kReturn), QLatin1String(writer.sheet), QString(32, QLatin1Char('0')),
                           core::fnEnDeCr(QStringLiteral("old"))});
    (void)transaction.value().commit();
    core::gFelder().Add(QStringLiteral("SteuerPfVlID"), core::Currency::fromInt(kReturn));
    core::setFormDataDatabase([this] { return &*db; });
    (void)core::OpenFormRecordsets(*db, kReturn);
  }
  StoredRecords(const StoredRecords&) = delete;
  StoredRecords& operator=(const StoredRecords&) = delete;
  ~StoredRecords() {
    core::resetFormRecordsets();
    core::setFormDataDatabase({});
  }
};

// Each writer as a save runs it, its filled records stored through the form rows, all in one
// transaction of the form-data database.
void Pair_SzHandOverWriters_Ours(benchmark::State& state) {
  StoredRecords stored;
  auto& records = core::valueStore().gUebergabePages;
  for (auto _ : state) {
    auto transaction = core::FormDataTransaction::begin(*stored.db);
    for (const bench_handover::Writer& writer : kWriters) {
      records = {};
      bench_handover::write(writer);
      for (int page = 0; page < core::kPageRows; ++page) {
        const QString& record = records[static_cast<std::size_t>(page)];
        if (record.isEmpty()) continue;
        std::int32_t id = kReturn;
        benchmark::DoNotOptimize(core::SaveRecForm(QString(QChar(u'A' + page)), QStringLiteral("UEBERGABE"),
                                                   core::fnEnDeCr(record), QLatin1String(writer.sheet), id));
      }
    }
    (void)transaction.value().commit();
  }
}
BENCHMARK(Pair_SzHandOverWriters_Ours)->Unit(benchmark::kMicrosecond);

// The same record strings built by plain concatenation from the same arrays and stored with
// plain bound statements in one transaction.
void Pair_SzHandOverWriters_Baseline(benchmark::State& state) {
  StoredRecords stored;
  bench::RawConnection raw(stored.path);
  const core::ValueArrays& p = core::valueStore().pages;
  const auto put = [&raw](const char* group, QChar letter, const QString& record) {
    raw.run(QStringLiteral("UPDATE UEBERGABE SET Wert = ? WHERE Kunde_Nr = ? AND DBField = ?"),
            {core::fnEnDeCr(record), core::kundeNr(letter, kReturn), QLatin1String(group)});
  };
  for (auto _ : state) {
    raw.db().transaction();
    put("AAA", QLatin1Char('B'), p.VR(1, 2) + kSep + p.VR(1, 3) + kSep + p.VR(1, 6) + kSep + p.VR(1, 7) + kSep);
    put("VJS", QLatin1Char('A'), p.VN(1, 45) + kSep + p.VN(1, 44) + kSep + p.VR(2, 7) + kSep + p.VA(3, 6) + kSep + p.VR(1, 11) +
                                     kSep + p.VR(2, 5) + kSep);
    put("SRA", QLatin1Char('B'), p.VR(1, 14) + kSep);
    put("WJ1", QLatin1Char('A'), p.VR(0, 0) + kSep + p.VR(0, 1) + kSep + p.VR(0, 2) + kSep);
    put("WJ1", QLatin1Char('B'), p.VR(1, 0) + kSep + p.VR(1, 1) + kSep + p.VR(1, 2) + kSep);
    raw.db().commit();
  }
}
BENCHMARK(Pair_SzHandOverWriters_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
