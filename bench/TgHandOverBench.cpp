#include "bench/HandOverWriters.h"
#include "bench/RawSql.h"
#include "canton/tg/TgCantonLayer.h"
#include "core/Currency.h"
#include "core/FormRecordsets.h"
#include "core/FormRows.h"
#include "core/Globals.h"
#include "core/SchemaFormData.h"
#include "core/Scrambler.h"
#include "platform/Database.h"
#include "platform/Transaction.h"

#include <QTemporaryDir>

#include <optional>

namespace {

constexpr std::int32_t kReturn = 1234;
const QChar kSep(0xFF);

// The Thurgau writers of their own: the participation form, the out-of-canton return and the
// hidden equity.
const bench_handover::Writer kWriters[] = {{"AB", "ABA"}, {"GA", "GAS"}, {"BV", "BVA"}};

// A form-data database whose return holds the hand-over rows of the three forms on pages A to D,
// open on it, and the filled pages in the common arrays.
struct StoredRecords {
  bench_handover::FilledSheets<canton::tg::TgCantonLayer> sheets;
  QTemporaryDir dir;
  QString path = dir.path() + QStringLiteral("/TG15J.MDB");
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
    core::runState().gNetProfit = QStringLiteral("185000");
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
void Pair_TgHandOverWriters_Ours(benchmark::State& state) {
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
BENCHMARK(Pair_TgHandOverWriters_Ours)->Unit(benchmark::kMicrosecond);

// The same record strings built by plain concatenation from the same arrays and stored with
// plain bound statements in one transaction.
void Pair_TgHandOverWriters_Baseline(benchmark::State& state) {
  StoredRecords stored;
  bench::RawConnection raw(stored.path);
  const core::ValueArrays& p = core::valueStore().pages;
  const QString& netProfit = core::runState().gNetProfit;
  const auto put = [&raw](const char* group, QChar letter, const QString& record) {
    raw.run(QStringLiteral("UPDATE UEBERGABE SET Wert = ? WHERE Kunde_Nr = ? AND DBField = ?"),
            {core::fnEnDeCr(record), core::kundeNr(letter, kReturn), QLatin1String(group)});
  };
  for (auto _ : state) {
    raw.db().transaction();
    put("ABA", QLatin1Char('C'), p.VR(2, 20).trimmed() + kSep + p.VR(2, 19).trimmed() + kSep);
    put("GAS", QLatin1Char('A'), p.VN(1, 23) + kSep + p.VN(1, 19) + kSep + kSep + p.VR(1, 4) + kSep + kSep + p.VR(1, 3) + kSep +
                                     p.VN(2, 23) + kSep);
    put("GAS", QLatin1Char('B'), netProfit + kSep);
    put("BVA", QLatin1Char('A'), p.VN(0, 48) + kSep + p.VN(0, 47) + kSep);
    raw.db().commit();
  }
}
BENCHMARK(Pair_TgHandOverWriters_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
