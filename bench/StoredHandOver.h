#pragma once

// The pair of a build's hand-over writers with their records stored: a form-data database whose
// return holds the hand-over rows of the writers' sheets, the stored pass of ours (each writer
// as a save runs it, its records stored through the form rows in one transaction), and the put
// of the baseline (one plain bound statement a record).
#include "bench/HandOverWriters.h"
#include "bench/RawSql.h"
#include "core/Currency.h"
#include "core/FormRecordsets.h"
#include "core/FormRows.h"
#include "core/SchemaFormData.h"
#include "core/Scrambler.h"
#include "platform/Database.h"
#include "platform/Transaction.h"

#include <QTemporaryDir>

#include <cstdint>
#include <optional>
#include <span>

namespace bench_handover {

inline constexpr std::int32_t kStoredReturn = 1234;

// The database `file` whose return holds the hand-over rows of the writers' sheets on pages A to
// D, open as the program's form data, and the filled pages in the common arrays.
template <class Layer>
struct StoredRecords {
  FilledSheets<Layer> sheets;
  QTemporaryDir dir;
  QString path;
  std::optional<platform::Database> db;

  StoredRecords(const char* file, std::span<const Writer> writers) : path(dir.path() + QLatin1Char('/') + QLatin1String(file)) {
    db.emplace(core::schema::createFormDataDb(path).value());
    auto transaction = platform::Transaction::begin(*db);
    for (const Writer& writer : writers)
      for (const QChar letter : QStringLiteral("ABCD"))
        (void)db->execute(QStringLiteral("INSERT INTO UEBERGABE (Kunde_Nr, DBField, GUI, Wert) VALUES (?, ?, ?, ?)"),
                          {core::kundeNr(letter, kStoredReturn), QLatin1String(writer.sheet), QString(32, QLatin1Char('0')),
                           core::fnEnDeCr(QStringLiteral("old"))});
    (void)transaction.value().commit();
    core::gFelder().Add(QStringLiteral("SteuerPfVlID"), core::Currency::fromInt(kStoredReturn));
    core::setFormDataDatabase([this] { return &*db; });
    (void)core::OpenFormRecordsets(*db, kStoredReturn);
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
inline void writeAndStore(platform::Database& db, std::span<const Writer> writers) {
  auto& records = core::valueStore().gUebergabePages;
  auto transaction = core::FormDataTransaction::begin(db);
  for (const Writer& writer : writers) {
    records = {};
    write(writer);
    for (int page = 0; page < core::kPageRows; ++page) {
      const QString& record = records[static_cast<std::size_t>(page)];
      if (record.isEmpty()) continue;
      std::int32_t id = kStoredReturn;
      benchmark::DoNotOptimize(core::SaveRecForm(QString(QChar(u'A' + page)), QStringLiteral("UEBERGABE"),
                                                 core::fnEnDeCr(record), QLatin1String(writer.sheet), id));
    }
  }
  (void)transaction.value().commit();
}

// The baseline's store of one record: a plain bound update of the sheet's row on the page.
inline void putRecord(bench::RawConnection& raw, const char* sheet, QChar letter, const QString& record) {
  raw.run(QStringLiteral("UPDATE UEBERGABE SET Wert = ? WHERE Kunde_Nr = ? AND DBField = ?"),
          {core::fnEnDeCr(record), core::kundeNr(letter, kStoredReturn), QLatin1String(sheet)});
}

}  // namespace bench_handover
