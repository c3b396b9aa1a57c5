#pragma once

#include "core/RecordCache.h"
#include "core/ValueArrays.h"
#include "platform/Database.h"
#include "platform/DbResult.h"
#include "platform/Transaction.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The open return's rows of the form-data tables, loaded once when the return opens: of
// FORMULARE, ZUSTAND and UEBERGABE one cache per table and page letter, index 0 for "A" to 3
// for "D", over the rows whose Kunde_Nr is the page letter followed by the return id ("A1234"),
// found by DBField. The value store reads a page's row from them and writes through them.
namespace core {

using PageRecordsets = std::array<std::optional<RecordCache>, kPageRows>;

// The column of FORMULARE that stamps each stored page with its version (RecordCache), added
// to an older database when a return opens on it.
inline const QString kPageVersionColumn = QStringLiteral("Stand");

struct FormRecordsets {
  PageRecordsets gFormulareRs;
  PageRecordsets gZustandRs;
  PageRecordsets gUebergabeRs;
  // The return's rows of AUFSTELLUNG and ASSISTENT (KUNDE_NR = the id as a number), found by
  // Key; those of FRAGEN are gFragenRs (DbState.h).
  std::optional<RecordCache> gAufstellungRs;
  std::optional<RecordCache> gAssistentRs;
};

FormRecordsets& formRecordsets();

// Loads the caches of a return's pages: for each page letter A to D those of FORMULARE,
// ZUSTAND and UEBERGABE, in this order. On a failure none is left open.
platform::DbResult<void> OpenFormRecordsets(platform::Database& db, std::int32_t returnId);
// Loads the caches of the return's schedules, questions and guided-input steps:
// gAufstellungRs, gFragenRs and gAssistentRs. On a failure none of them is left open.
platform::DbResult<void> OpenReturnRecordsets(platform::Database& db, std::int32_t returnId);
// Closes every cache of the open return, gFragenRs included.
void CloseFormRecordsets();

// A transaction on the form-data database that keeps the caches in step with it: when it
// ends without a commit, the database rolls back and the caches hold again what they held
// when it began, the hand-over cache gUebergabeForms included. Inside a FormDataBatch it is a
// savepoint of the batch's transaction: its end without a commit takes back its own changes
// alone, and its commit reaches the disk with the batch's.
class FormDataTransaction {
 public:
  // A transaction already open on the database is refused, unless it is a batch that no
  // other FormDataTransaction has joined.
  static platform::DbResult<FormDataTransaction> begin(platform::Database& db);
  // Whether begin() on the database would join an open batch.
  static bool joinsBatch(const platform::Database& db);

  FormDataTransaction(FormDataTransaction&& other) noexcept;
  FormDataTransaction& operator=(FormDataTransaction&&) = delete;
  ~FormDataTransaction();

  // A failed commit leaves the transaction open; it rolls back when it ends.
  platform::DbResult<void> commit();

 private:
  // The hand-over cache: each entry's key and record.
  using HandOver = std::vector<std::pair<QString, QString>>;
  FormDataTransaction(std::optional<platform::Transaction> transaction, std::optional<platform::Savepoint> savepoint);
  // Ends the transaction or savepoint; true when it was still open.
  bool end();

  std::optional<platform::Transaction> transaction_;
  std::optional<platform::Savepoint> savepoint_;
  FormRecordsets caches_;
  std::optional<RecordCache> fragen_;
  HandOver handOver_;
};

// One transaction on the form-data database around a run of saves (building a document that
// stores several forms on the way), so that the database reaches the disk once, at its
// commit, instead of at every save. Each FormDataTransaction begun meanwhile joins it as a
// savepoint. When it ends without a commit, everything rolls back and the caches hold again
// what they held when it began.
class FormDataBatch {
 public:
  // A transaction already open on the database is refused.
  static platform::DbResult<FormDataBatch> begin(platform::Database& db);

  FormDataBatch(FormDataBatch&& other) noexcept;
  FormDataBatch& operator=(FormDataBatch&&) = delete;
  ~FormDataBatch();

  // A failed commit leaves the batch open; it rolls back when it ends.
  platform::DbResult<void> commit();

 private:
  FormDataBatch(FormDataTransaction transaction, platform::Database& db);
  void close();

  std::optional<FormDataTransaction> transaction_;
  platform::Database* db_ = nullptr;
};

// The Kunde_Nr of a page of a return: page letter and the id in decimal, "A1234".
QString kundeNr(QChar pageLetter, std::int32_t returnId);

// The open return's form-data database (gProjDB unless replaced), or none while none is open.
platform::Database* formDataDatabase();
// Replaces where that database comes from (tests); an empty function restores gProjDB.
void setFormDataDatabase(std::function<platform::Database*()> accessor);

// Closed caches and no form-data database (closing a return, and between tests).
void resetFormRecordsets();

}  // namespace core
