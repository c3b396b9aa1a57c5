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
  FormRecordsets& open = formRecordsets();
  for (PageRecordsets* sets : {&open.gFormulareRs, &open.gZustandRs, &open.gUebergabeRs}) *sets = PageRecordsets{};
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
  open.gFormulareRs = std::move(opened.gFormulareRs);
  open.gZustandRs = std::move(opened.gZustandRs);
  open.gUebergabeRs = std::move(opened.gUebergabeRs);
  return {};
}

platform::DbResult<void> OpenReturnRecordsets(platform::Database& db, std::int32_t returnId) {
  std::array<std::optional<platform::RowSet>, 3> opened;
  const std::array<QString, 3> tables = {QStringLiteral("AUFSTELLUNG"), QStringLiteral("FRAGEN"),
                                         QStringLiteral("ASSISTENT")};
  for (std::size_t i = 0; i < tables.size(); ++i) {
    auto rs = platform::RowSet::open(db, tables[i], {{QStringLiteral("KUNDE_NR"), returnId}});
    if (!rs.ok()) return rs.error();
    opened[i].emplace(std::move(rs).value());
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

platform::Database* formDataDatabase() {
  if (state().database) return state().database();
  auto& projDb = gProjDB();
  return projDb ? &*projDb : nullptr;
}

void setFormDataDatabase(std::function<platform::Database*()> accessor) { state().database = std::move(accessor); }

void resetFormRecordsets() { state() = State{}; }

}  // namespace core
