#include "core/FormRecordsets.h"

#include "core/DbState.h"
#include "core/TaxForms.h"

#include <algorithm>

namespace core {
namespace {

struct State {
  FormRecordsets recordsets;
  std::function<platform::Database*()> database;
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

platform::DbResult<void> OpenFormRecordsets(platform::Database& db, std::int32_t returnId) {
  FormRecordsets& open = formRecordsets();
  for (PageRecordsets* sets : {&open.gFormulareRs, &open.gZustandRs, &open.gUebergabeRs}) *sets = PageRecordsets{};
  FormRecordsets opened;
  for (int i = 0; i < kPageRows; ++i) {
    const QString kunde = kundeNr(QChar(u'A' + i), returnId);
    for (auto [table, slot] : {std::pair{QStringLiteral("FORMULARE"), &opened.gFormulareRs},
                               std::pair{QStringLiteral("ZUSTAND"), &opened.gZustandRs},
                               std::pair{QStringLiteral("UEBERGABE"), &opened.gUebergabeRs}}) {
      auto cache = RecordCache::load(db, table, kDBField, QStringLiteral("Kunde_Nr"), kunde);
      if (!cache.ok()) return cache.error();
      (*slot)[static_cast<std::size_t>(i)].emplace(std::move(cache).value());
    }
  }
  open.gFormulareRs = std::move(opened.gFormulareRs);
  open.gZustandRs = std::move(opened.gZustandRs);
  open.gUebergabeRs = std::move(opened.gUebergabeRs);
  return {};
}

platform::DbResult<void> OpenReturnRecordsets(platform::Database& db, std::int32_t returnId) {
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
  gFragenRs().reset();
}

platform::DbResult<FormDataTransaction> FormDataTransaction::begin(platform::Database& db) {
  auto transaction = platform::Transaction::begin(db);
  if (!transaction.ok()) return transaction.error();
  FormDataTransaction::HandOver handOver;
  const TaxForms& forms = gUebergabeForms();
  for (int i = 1; i <= forms.Count(); ++i) handOver.emplace_back(forms.Item(i).key, forms.Item(i).Uebergabe);
  return FormDataTransaction(std::move(transaction).value(), formRecordsets(), gFragenRs(), std::move(handOver));
}

FormDataTransaction::FormDataTransaction(platform::Transaction transaction, FormRecordsets caches,
                                         std::optional<RecordCache> fragen, HandOver handOver)
    : transaction_(std::move(transaction)),
      caches_(std::move(caches)),
      fragen_(std::move(fragen)),
      handOver_(std::move(handOver)) {}

FormDataTransaction::FormDataTransaction(FormDataTransaction&& other) noexcept
    : transaction_(std::exchange(other.transaction_, std::nullopt)),
      caches_(std::move(other.caches_)),
      fragen_(std::move(other.fragen_)),
      handOver_(std::move(other.handOver_)) {}

FormDataTransaction::~FormDataTransaction() {
  if (!transaction_) return;
  transaction_.reset();
  formRecordsets() = std::move(caches_);
  gFragenRs() = std::move(fragen_);
  TaxForms& forms = gUebergabeForms();
  const auto kept = [this](const QString& key) {
    return std::any_of(handOver_.begin(), handOver_.end(),
                       [&key](const auto& entry) { return entry.first.compare(key, Qt::CaseInsensitive) == 0; });
  };
  for (int i = forms.Count(); i >= 1; --i)
    if (!kept(forms.Item(i).key)) forms.Remove(i);
  for (const auto& [key, record] : handOver_) {
    TaxForm* entry = forms.Item(key);
    if (!entry) entry = &forms.Add(key);
    entry->Uebergabe = record;
  }
}

platform::DbResult<void> FormDataTransaction::commit() {
  if (!transaction_) return platform::dbError(platform::DbErrorKind::Other, QStringLiteral("Die Transaktion ist nicht mehr offen."));
  if (auto committed = transaction_->commit(); !committed.ok()) return committed;
  transaction_.reset();
  return {};
}

platform::Database* formDataDatabase() {
  if (state().database) return state().database();
  auto& projDb = gProjDB();
  return projDb ? &*projDb : nullptr;
}

void setFormDataDatabase(std::function<platform::Database*()> accessor) { state().database = std::move(accessor); }

void resetFormRecordsets() { state() = State{}; }

}  // namespace core
