/*
 * Loads the open return's rows into caches and keeps those caches in step with database
 * transactions. Loaders fill local caches first and publish them when all have loaded.
 * FormDataTransaction copies the caches at its start and puts the copies back if it ends
 * uncommitted. FormDataBatch wraps one such transaction and registers its database in the shared
 * State, where a later FormDataTransaction finds it and joins as a savepoint. One may be joined at
 * a time.
 */
#include "core/FormRecordsets.h"

#include "core/DbState.h"
#include "core/TaxForms.h"

#include <algorithm>

namespace core {
namespace {

struct State {
  FormRecordsets recordsets;
  std::function<platform::Database*()> database;
  // The database of the open batch, and whether a FormDataTransaction has joined it.
  const platform::Database* batch = nullptr;
  // Set while a savepoint is open in the batch; it bars a second one from joining and the batch
  // from committing.
  bool batchJoined = false;
};

State& state() {
  static State instance;
  return instance;
}

const QString kDBField = QStringLiteral("DBField");
const QString kKey = QStringLiteral("Key");

}  // namespace

FormRecordsets& formRecordsets() { return state().recordsets; }

QString kundeNr(QChar pageLetter, std::int32_t returnId) { return pageLetter + QString::number(returnId); }

namespace {

bool hasColumn(const platform::TableDef& table, const QString& column) {
  return std::any_of(table.columns.begin(), table.columns.end(),
                     [&](const platform::ColumnDef& c) { return c.name.compare(column, Qt::CaseInsensitive) == 0; });
}

// The stored pages carry a version stamp; a database made before it had one gets the column,
// empty in every row, in one transaction. A database that cannot take it (read-only) is used
// without the stamp, as before.
bool stampStoredPages(platform::Database& db) {
  auto table = db.tableDef(QStringLiteral("FORMULARE"));
  if (!table.ok()) return false;
  if (hasColumn(table.value(), kPageVersionColumn)) return true;
  auto transaction = platform::Transaction::begin(db);
  if (!transaction.ok()) return false;
  if (!db.addColumn(QStringLiteral("FORMULARE"), {kPageVersionColumn, platform::ColumnType::Long, 0}).ok()) return false;
  return transaction->commit().ok();
}

}  // namespace

platform::DbResult<void> OpenFormRecordsets(platform::Database& db, std::int32_t returnId) {
  FormRecordsets& open = formRecordsets();
  // The old caches go first, so a load that fails further down leaves none of them open.
  for (PageRecordsets* sets : {&open.gFormulareRs, &open.gZustandRs, &open.gUebergabeRs}) *sets = PageRecordsets{};
  // Adding the column needs a transaction of its own, so inside an open one the pages are loaded
  // without versions.
  const bool stamped = !db.inTransaction() && stampStoredPages(db);
  FormRecordsets opened;
  for (int i = 0; i < kPageRows; ++i) {
    // Row 0 is page "A": for return 1234 the four rows look for "A1234" to "D1234".
    const QString kunde = kundeNr(QChar(u'A' + i), returnId);
    for (auto [table, slot] : {std::pair{QStringLiteral("FORMULARE"), &opened.gFormulareRs},
                               std::pair{QStringLiteral("ZUSTAND"), &opened.gZustandRs},
                               std::pair{QStringLiteral("UEBERGABE"), &opened.gUebergabeRs}}) {
      auto cache = RecordCache::load(db, table, kDBField, QStringLiteral("Kunde_Nr"), kunde);
      if (!cache.ok()) return cache.error();
      // Comparing the slot's address picks out FORMULARE, the one table of the three with the
      // version column.
      if (stamped && slot == &opened.gFormulareRs) {
        if (auto versioned = cache->setVersionColumn(kPageVersionColumn); !versioned.ok()) return versioned.error();
      }
      (*slot)[static_cast<std::size_t>(i)].emplace(std::move(cache).value());
    }
  }
  open.gFormulareRs = std::move(opened.gFormulareRs);
  open.gZustandRs = std::move(opened.gZustandRs);
  open.gUebergabeRs = std::move(opened.gUebergabeRs);
  return {};
}

platform::DbResult<void> OpenReturnRecordsets(platform::Database& db, std::int32_t returnId) {
  // Positions here match those in the table list. The caches are handed over together at the end,
  // so a failed load cannot leave a mix of two returns.
  std::array<std::optional<RecordCache>, 3> opened;
  const std::array<QString, 3> tables = {QStringLiteral("AUFSTELLUNG"), QStringLiteral("FRAGEN"),
                                         QStringLiteral("ASSISTENT")};
  for (std::size_t i = 0; i < tables.size(); ++i) {
    auto cache = RecordCache::load(db, tables[i], kKey, QStringLiteral("KUNDE_NR"), returnId);
    if (!cache.ok()) return cache.error();
    opened[i].emplace(std::move(cache).value());
  }
  formRecordsets().gAufstellungRs = std::move(opened[0]);
  gFragenRs() = std::move(opened[1]);
  formRecordsets().gAssistentRs = std::move(opened[2]);
  return {};
}

void CloseFormRecordsets() {
  formRecordsets() = FormRecordsets{};
  // gFragenRs lives outside FormRecordsets and needs its own reset.
  gFragenRs().reset();
}

platform::DbResult<FormDataTransaction> FormDataTransaction::begin(platform::Database& db) {
  std::optional<platform::Transaction> transaction;
  std::optional<platform::Savepoint> savepoint;
  // A batch open on this database is joined through a savepoint; otherwise a full transaction is
  // started. batchJoined is set once the savepoint exists, so a failed start leaves the batch free
  // to be joined.
  if (joinsBatch(db)) {
    auto started = platform::Savepoint::begin(db);
    if (!started.ok()) return started.error();
    savepoint.emplace(std::move(started).value());
    state().batchJoined = true;
  } else {
    auto started = platform::Transaction::begin(db);
    if (!started.ok()) return started.error();
    transaction.emplace(std::move(started).value());
  }
  return FormDataTransaction(std::move(transaction), std::move(savepoint));
}

bool FormDataTransaction::joinsBatch(const platform::Database& db) {
  return state().batch == &db && !state().batchJoined && db.inTransaction();
}

// Copies the caches as they are now, after the transaction has started but before the caller
// changes anything. Of the hand-over forms, the key and Uebergabe are kept.
FormDataTransaction::FormDataTransaction(std::optional<platform::Transaction> transaction,
                                         std::optional<platform::Savepoint> savepoint)
    : transaction_(std::move(transaction)), savepoint_(std::move(savepoint)), caches_(formRecordsets()), fragen_(gFragenRs()) {
  const TaxForms& forms = gUebergabeForms();
  handOver_.reserve(static_cast<std::size_t>(forms.Count()));
  for (int i = 1; i <= forms.Count(); ++i) handOver_.emplace_back(forms.Item(i).key, forms.Item(i).Uebergabe);
}

// A moved-from optional still counts as filled, so both handles are exchanged for nullopt.
// Otherwise the source's destructor would see an open transaction and write its emptied copies
// over the live caches.
FormDataTransaction::FormDataTransaction(FormDataTransaction&& other) noexcept
    : transaction_(std::exchange(other.transaction_, std::nullopt)),
      savepoint_(std::exchange(other.savepoint_, std::nullopt)),
      caches_(std::move(other.caches_)),
      fragen_(std::move(other.fragen_)),
      handOver_(std::move(other.handOver_)) {}

// Resetting an uncommitted handle rolls it back. After a commit or a move both are empty, and the
// false result tells the destructor to leave the caches alone.
bool FormDataTransaction::end() {
  if (!transaction_ && !savepoint_) return false;
  if (savepoint_) state().batchJoined = false;
  savepoint_.reset();
  transaction_.reset();
  return true;
}

FormDataTransaction::~FormDataTransaction() {
  if (!end()) return;
  formRecordsets() = std::move(caches_);
  gFragenRs() = std::move(fragen_);
  TaxForms& forms = gUebergabeForms();
  const auto kept = [this](const QString& key) {
    return std::any_of(handOver_.begin(), handOver_.end(),
                       [&key](const auto& entry) { return entry.first.compare(key, Qt::CaseInsensitive) == 0; });
  };
  // Entries added since the start are removed from the last to the first, so a removal does not
  // shift the positions still to be visited.
  for (int i = forms.Count(); i >= 1; --i)
    if (!kept(forms.Item(i).key)) forms.Remove(i);
  // Entries that still exist get their old record back in place; ones removed meanwhile are added
  // again.
  for (const auto& [key, record] : handOver_) {
    TaxForm* entry = forms.Item(key);
    if (!entry) entry = &forms.Add(key);
    entry->Uebergabe = record;
  }
}

platform::DbResult<void> FormDataTransaction::commit() {
  if (savepoint_) {
    // On failure savepoint_ stays filled, so the destructor still rolls back and restores the
    // caches.
    if (auto released = savepoint_->release(); !released.ok()) return released;
    savepoint_.reset();
    state().batchJoined = false;
    return {};
  }
  if (!transaction_) return platform::dbError(platform::DbErrorKind::Other, QStringLiteral("Die Transaktion ist nicht mehr offen."));
  // The batch's own transaction takes this path and must wait until the savepoint inside it has
  // ended.
  if (state().batch && state().batchJoined)
    return platform::dbError(platform::DbErrorKind::Other, QStringLiteral("Eine Transaktion des Stapels ist noch offen."));
  if (auto committed = transaction_->commit(); !committed.ok()) return committed;
  transaction_.reset();
  return {};
}

platform::DbResult<FormDataBatch> FormDataBatch::begin(platform::Database& db) {
  if (db.inTransaction())
    return platform::dbError(platform::DbErrorKind::Other, QStringLiteral("Auf der Datenbank ist bereits eine Transaktion offen."));
  auto transaction = FormDataTransaction::begin(db);
  if (!transaction.ok()) return transaction.error();
  return FormDataBatch(std::move(transaction).value(), db);
}

// The database is registered after the batch's own transaction has begun, so that transaction is a
// full one and cannot join itself.
FormDataBatch::FormDataBatch(FormDataTransaction transaction, platform::Database& db)
    : transaction_(std::move(transaction)), db_(&db) {
  state().batch = db_;
}

// With db_ cleared in the source, its destructor does not unregister the batch that now belongs to
// this object.
FormDataBatch::FormDataBatch(FormDataBatch&& other) noexcept
    : transaction_(std::exchange(other.transaction_, std::nullopt)), db_(std::exchange(other.db_, nullptr)) {}

void FormDataBatch::close() {
  if (db_ && state().batch == db_) state().batch = nullptr;
  db_ = nullptr;
}

FormDataBatch::~FormDataBatch() {
  // The batch is unregistered before the rollback, so nothing can join a transaction that is
  // ending. The reset then runs the FormDataTransaction destructor, which restores the caches.
  close();
  transaction_.reset();
}

platform::DbResult<void> FormDataBatch::commit() {
  if (!transaction_) return platform::dbError(platform::DbErrorKind::Other, QStringLiteral("Die Transaktion ist nicht mehr offen."));
  // A failure returns before close(), so the batch stays registered and can still be joined or
  // committed again.
  if (auto committed = transaction_->commit(); !committed.ok()) return committed;
  close();
  transaction_.reset();
  return {};
}

platform::Database* formDataDatabase() {
  if (state().database) return state().database();
  auto& projDb = gProjDB();
  return projDb ? &*projDb : nullptr;
}

void setFormDataDatabase(std::function<platform::Database*()> accessor) { state().database = std::move(accessor); }

// Replaces the whole State, so the batch registration and the accessor go too and
// formDataDatabase() falls back to gProjDB. gFragenRs is not part of State and is not touched
// here.
void resetFormRecordsets() { state() = State{}; }

}  // namespace core
