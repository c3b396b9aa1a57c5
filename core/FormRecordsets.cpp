#include "core/FormRecordsets.h"

#include "core/DbState.h"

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

}  // namespace

FormRecordsets& formRecordsets() { return state().recordsets; }

QString kundeNr(QChar pageLetter, std::int32_t returnId) { return pageLetter + QString::number(returnId); }

platform::DbResult<void> OpenFormRecordsets(platform::Database& db, std::int32_t returnId) {
  CloseFormRecordsets();
  FormRecordsets opened;
  for (int i = 0; i < kPageRows; ++i) {
    const std::vector<platform::FilterTerm> filter = {{QStringLiteral("Kunde_Nr"), kundeNr(QChar(u'A' + i), returnId)}};
    for (auto [table, slot] : {std::pair{QStringLiteral("FORMULARE"), &opened.gFormulareRs},
                               std::pair{QStringLiteral("ZUSTAND"), &opened.gZustandRs},
                               std::pair{QStringLiteral("UEBERGABE"), &opened.gUebergabeRs}}) {
      auto rs = platform::RowSet::open(db, table, filter);
      if (!rs.ok()) return rs.error();
      (*slot)[static_cast<std::size_t>(i)].emplace(std::move(rs).value());
    }
  }
  formRecordsets() = std::move(opened);
  return {};
}

void CloseFormRecordsets() { formRecordsets() = FormRecordsets{}; }

platform::Database* formDataDatabase() {
  if (state().database) return state().database();
  auto& projDb = gProjDB();
  return projDb ? &*projDb : nullptr;
}

void setFormDataDatabase(std::function<platform::Database*()> accessor) { state().database = std::move(accessor); }

void resetFormRecordsets() { state() = State{}; }

}  // namespace core
