#include "core/FormRows.h"

#include "core/ActionLog.h"
#include "core/Blanks.h"
#include "core/FeldValues.h"
#include "core/FormRecordsets.h"
#include "core/Globals.h"
#include "core/Guid.h"
#include "core/HandOver.h"
#include "core/Scrambler.h"
#include "platform/Dialogs.h"

namespace core {
namespace {

constexpr int kObjectNotSet = 91;

const QString kKundeNr = QStringLiteral("Kunde_Nr");
const QString kDBField = QStringLiteral("DBField");
const QString kGUI = QStringLiteral("GUI");
const QString kWert = QStringLiteral("Wert");

// The recordsets of a table, or none for a name that is no form-data table.
PageRecordsets* recordsetsOf(const QString& table) {
  const QString name = table.toUpper();
  FormRecordsets& rs = formRecordsets();
  if (name == QLatin1String("FORMULARE")) return &rs.gFormulareRs;
  if (name == QLatin1String("UEBERGABE")) return &rs.gUebergabeRs;
  if (name == QLatin1String("ZUSTAND")) return &rs.gZustandRs;
  return nullptr;
}

bool isUebergabe(const QString& table) { return table.toUpper() == QLatin1String("UEBERGABE"); }

// The recordset index of a page letter "A" to "D", or nothing.
std::optional<int> pageOf(const QString& letter) {
  if (letter.size() != 1 || letter[0] < QLatin1Char('A') || letter[0] > QLatin1Char('D')) return std::nullopt;
  return letter[0].unicode() - u'A';
}

// The open return's id from the master data; nothing while none is open.
std::optional<std::int32_t> openReturnId() {
  QString text;
  try {
    text = trimBlanks(feldText(QStringLiteral("SteuerPfVlID")));
  } catch (const Error&) {
    return std::nullopt;
  }
  bool ok = false;
  const std::int32_t id = text.toInt(&ok);
  return ok ? std::optional(id) : std::nullopt;
}

Error errorOf(const platform::DbError& error) { return Error(error.number, error.description()); }

// The action log is a record, not a precondition: a log that cannot be written must not
// stop a save.
void logAction(const QString& text, const QString& number, const QString& description) {
  try {
    LogAction(text, number, description);
  } catch (const Error&) {
  }
}

// Sets the columns of a row being edited or added and stores it; the first failure.
platform::DbResult<void> storeRow(platform::RowSet& rs, bool add, const QString& kunde, const QString& group,
                                  const QString& value) {
  if (auto started = add ? rs.addNew() : rs.edit(); !started.ok()) return started;
  if (add) {
    for (const auto& [column, text] :
         {std::pair{kKundeNr, kunde}, std::pair{kDBField, group}, std::pair{kGUI, NewGUID()}})
      if (auto set = rs.setValue(column, text); !set.ok()) return set;
  }
  if (auto set = rs.setValue(kWert, value); !set.ok()) return set;
  return rs.update();
}

}  // namespace

std::optional<Error> SaveRecForm(const QString& pageLetter, const QString& table, const QString& value,
                                 const QString& group, std::int32_t& returnId) {
  if (returnId == 0) {
    const auto open = openReturnId();
    if (!open) return std::nullopt;
    returnId = *open;
  }
  PageRecordsets* sets = recordsetsOf(table);
  if (!sets) return std::nullopt;

  auto failed = [&](const Error& error) {
    logAction(QStringLiteral("SaveRecForm ") + group + QLatin1Char(' ') + table, QString::number(error.number()),
              error.description());
    return std::optional(error);
  };
  const auto page = pageOf(pageLetter);
  if (!page) return failed(Error(errc::kSubscriptOutOfRange, QStringLiteral("Subscript out of range")));
  std::optional<platform::RowSet>& rs = (*sets)[static_cast<std::size_t>(*page)];
  if (!rs) return failed(Error(kObjectNotSet, QStringLiteral("Object variable or With block variable not set")));

  const QString kunde = kundeNr(pageLetter[0], returnId);
  const auto found = rs->findFirst(kDBField, group);
  if (!found.ok()) return failed(errorOf(found.error()));
  if (found.value()) {
    const auto stored = rs->value(kKundeNr);
    if (!stored.ok()) return failed(errorOf(stored.error()));
    if (stored.value().toString().compare(kunde, Qt::CaseInsensitive) != 0) {
      const QString wrong = QStringLiteral("Falsche Kundennummer");
      logAction(QStringLiteral("SaveRecForm  ") + group + QLatin1Char(' ') + table, QStringLiteral("0"), wrong);
      auto error = SaveRecForm_Alt(pageLetter, table, value, group, returnId);
      if (runState().gInternalMode)
        platform::dialogs().msgBoxVLM(
            QStringLiteral("SaveRecForm ") + group + QLatin1Char(' ') + table + QStringLiteral(" 0 ") + wrong, 0,
            QString());
      return error;
    }
  }
  if (auto stored = storeRow(*rs, !found.value(), kunde, group, value); !stored.ok())
    return failed(errorOf(stored.error()));
  return std::nullopt;
}

std::optional<Error> SaveRecForm_Alt(const QString& pageLetter, const QString& table, const QString& value,
                                     const QString& group, std::int32_t returnId) {
  if (!recordsetsOf(table)) return std::nullopt;
  auto failed = [&](const Error& error) {
    logAction(QStringLiteral("SaveRecForm_Alt ") + group, QString::number(error.number()), error.description());
    return std::optional(error);
  };
  platform::Database* db = formDataDatabase();
  if (!db) return failed(Error(kObjectNotSet, QStringLiteral("Object variable or With block variable not set")));
  const QString kunde = pageLetter + QString::number(returnId);
  auto rs = platform::RowSet::open(*db, table.toUpper(), {{kKundeNr, kunde}, {kDBField, group}});
  if (!rs.ok()) return failed(errorOf(rs.error()));
  if (auto stored = storeRow(rs.value(), rs->eof(), kunde, group, value); !stored.ok())
    return failed(errorOf(stored.error()));
  return std::nullopt;
}

platform::DbResult<QString> ReadRecForm(const QString& pageLetter, const QString& group, const QString& table) {
  PageRecordsets* sets = recordsetsOf(table);
  const auto page = pageOf(pageLetter);
  if (!openReturnId() || !sets || !page) return QString();
  std::optional<platform::RowSet>& rs = (*sets)[static_cast<std::size_t>(*page)];
  if (!rs) return QString();
  const auto found = rs->findFirst(kDBField, group);
  if (!found.ok()) return found.error();
  if (!found.value()) return QString();
  const auto stored = rs->value(kWert);
  if (!stored.ok()) return stored.error();
  return fnEnDeCr(stored.value());
}

platform::DbResult<void> ClearRecForm(const QString& pageLetter, const QString& table, const QString& group) {
  PageRecordsets* sets = recordsetsOf(table);
  const auto page = pageOf(pageLetter);
  if (!openReturnId() || !sets || !page) return {};
  std::optional<platform::RowSet>& rs = (*sets)[static_cast<std::size_t>(*page)];
  if (!rs) return {};
  const auto found = rs->findFirst(kDBField, group);
  if (!found.ok()) return found.error();
  if (found.value()) {
    if (auto edited = rs->edit(); !edited.ok()) return edited;
    if (auto set = rs->setValue(kWert, QString()); !set.ok()) return set;
    if (auto updated = rs->update(); !updated.ok()) return updated;
  }
  if (isUebergabe(table)) setCachedUebergabe(group, pageLetter, QString());
  return {};
}

platform::DbResult<void> CopyRecForm(const QString& targetLetter, const QString& table, const QString& targetGroup,
                                     const QString& sourceGroup, const QString& sourceLetter) {
  const QString fromLetter = sourceLetter.isEmpty() ? targetLetter : sourceLetter;
  PageRecordsets* sets = recordsetsOf(table);
  const auto id = openReturnId();
  const auto target = pageOf(targetLetter);
  const auto source = pageOf(fromLetter);
  if (!id || !sets || !target || !source) return {};
  std::optional<platform::RowSet>& from = (*sets)[static_cast<std::size_t>(*source)];
  std::optional<platform::RowSet>& to = (*sets)[static_cast<std::size_t>(*target)];
  if (!from || !to) return {};

  QString raw;
  const auto found = from->findFirst(kDBField, sourceGroup);
  if (!found.ok()) return found.error();
  if (found.value()) {
    const auto stored = from->value(kWert);
    if (!stored.ok()) return stored.error();
    raw = stored.value().toString();
  }
  const auto existing = to->findFirst(kDBField, targetGroup);
  if (!existing.ok()) return existing.error();
  if (auto stored = storeRow(*to, !existing.value(), kundeNr(targetLetter[0], *id), targetGroup, raw); !stored.ok())
    return stored;
  if (isUebergabe(table)) setCachedUebergabe(targetGroup, targetLetter, fnEnDeCr(raw));
  return {};
}

}  // namespace core
