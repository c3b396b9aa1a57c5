/*
 * Reads, writes, empties and copies single rows of the form-data tables by way of the page caches.
 * A call turns table name and page letter into a RecordCache; the save routines then compare its
 * filter value with the wanted Kunde_Nr and write either through that cache or through one loaded
 * for the call. SaveRecForm passes rows of other returns on to SaveRecForm_Alt, and both write
 * with storeRow. For UEBERGABE, clearing and copying also update the hand-over cache, after the
 * row write has succeeded.
 */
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

// Reported both when no form-data database is open and when a page's recordset is not.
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
  // The size test comes first so that letter[0] exists. Only upper case counts: "C" gives 2, while
  // "c", "" and "AB" give nothing.
  if (letter.size() != 1 || letter[0] < QLatin1Char('A') || letter[0] > QLatin1Char('D')) return std::nullopt;
  return letter[0].unicode() - u'A';
}

// The open return's id from the master data; nothing while none is open.
std::optional<std::int32_t> openReturnId() {
  QString text;
  try {
    // A blank or non-numeric text fails toInt below, so it counts as no open return, just like a
    // field that cannot be read.
    text = trimBlanks(feldText(QStringLiteral("SteuerPfVlID")));
  } catch (const Error&) {
    return std::nullopt;
  }
  bool ok = false;
  const std::int32_t id = text.toInt(&ok);
  return ok ? std::optional(id) : std::nullopt;
}

// The kind of the database error is lost here; callers of the save routines see only number and
// description.
Error errorOf(const platform::DbError& error) { return Error(error.number, error.description()); }

platform::DbError noDatabase() {
  return platform::dbError(platform::DbErrorKind::Other,
                           QStringLiteral("Object variable or With block variable not set"), kObjectNotSet);
}

// The action log is a record, not a precondition: a log that cannot be written must not
// stop a save.
void logAction(const QString& text, const QString& number, const QString& description) {
  try {
    LogAction(text, number, description);
  } catch (const Error&) {
  }
}

// The cache of a table's page, when it is open.
RecordCache* cacheOf(const QString& table, const QString& letter) {
  // The result points into the shared recordsets, so it holds only as long as the page's recordset
  // stays open.
  PageRecordsets* sets = recordsetsOf(table);
  const auto page = pageOf(letter);
  if (!sets || !page) return nullptr;
  std::optional<RecordCache>& cache = (*sets)[static_cast<std::size_t>(*page)];
  return cache ? &*cache : nullptr;
}

// A cache covers the rows of one Kunde_Nr, its filter value; case is ignored, so "a17" matches
// "A17".
bool holdsKunde(const RecordCache& cache, const QString& kunde) {
  return cache.filterValue().toString().compare(kunde, Qt::CaseInsensitive) == 0;
}

// Writes Wert of the group's row through the cache; a missing row is added with a new GUI.
platform::DbResult<void> storeRow(RecordCache& cache, const QString& group, const QString& value) {
  platform::Database* db = formDataDatabase();
  if (!db) return noDatabase();
  // Only Wert is passed for an existing row, which therefore keeps its GUI.
  if (cache.contains(group)) return cache.write(*db, group, {{kWert, value}});
  return cache.write(*db, group, {{kWert, value}}, {{kGUI, NewGUID()}});
}

// The stored (scrambled) Wert of the group's row; "" when there is none.
platform::DbResult<QString> storedWert(const RecordCache& cache, const QString& group) {
  // A failed lookup is an error, but a successful one that finds no row is not.
  auto stored = cache.value(group, kWert);
  if (!stored.ok()) return stored.error();
  return stored.value() ? stored.value()->toString() : QString();
}

}  // namespace

std::optional<Error> SaveRecForm(const QString& pageLetter, const QString& table, const QString& value,
                                 const QString& group, std::int32_t& returnId) {
  // The caller's variable is filled before the table name is checked, so the id is handed back
  // even when nothing gets written. Any id other than 0 is used as given, without asking whether a
  // return is open.
  if (returnId == 0) {
    const auto open = openReturnId();
    if (!open) return std::nullopt;
    returnId = *open;
  }
  PageRecordsets* sets = recordsetsOf(table);
  if (!sets) return std::nullopt;

  // Errors coming back from SaveRecForm_Alt do not pass through here, because that routine has
  // already logged them.
  auto failed = [&](const Error& error) {
    logAction(QStringLiteral("SaveRecForm ") + group + QLatin1Char(' ') + table, QString::number(error.number()),
              error.description());
    return std::optional(error);
  };
  const auto page = pageOf(pageLetter);
  // A bad page letter or a closed page is an error when saving, whereas reading, clearing and
  // copying quietly do nothing.
  if (!page) return failed(Error(errc::kSubscriptOutOfRange, QStringLiteral("Subscript out of range")));
  std::optional<RecordCache>& cache = (*sets)[static_cast<std::size_t>(*page)];
  if (!cache) return failed(Error(kObjectNotSet, QStringLiteral("Object variable or With block variable not set")));

  const QString kunde = kundeNr(pageLetter[0], returnId);
  const auto stored = cache->value(group, kKundeNr);
  if (!stored.ok()) return failed(errorOf(stored.error()));
  // The found row's own Kunde_Nr is tested, not the cache's filter. A missing row passes this test
  // and is judged by holdsKunde below.
  if (stored.value() && stored.value()->toString().compare(kunde, Qt::CaseInsensitive) != 0) {
    const QString wrong = QStringLiteral("Falsche Kundennummer");
    logAction(QStringLiteral("SaveRecForm  ") + group + QLatin1Char(' ') + table, QStringLiteral("0"), wrong);
    // The write comes before the message box, and its result is kept, so the message does not
    // change what the caller gets.
    auto error = SaveRecForm_Alt(pageLetter, table, value, group, returnId);
    if (runState().gInternalMode)
      platform::dialogs().msgBoxVLM(
          QStringLiteral("SaveRecForm ") + group + QLatin1Char(' ') + table + QStringLiteral(" 0 ") + wrong, 0,
          QString());
    return error;
  }
  // A new row of another return than the cached one belongs in the table, not in this cache.
  if (!holdsKunde(*cache, kunde)) return SaveRecForm_Alt(pageLetter, table, value, group, returnId);
  // Reached only when the cache's filter is this Kunde_Nr, for found and new rows alike.
  if (auto written = storeRow(*cache, group, value); !written.ok()) return failed(errorOf(written.error()));
  return std::nullopt;
}

// Needs no open page and takes the id as it is: 0 does not stand for the open return here.
std::optional<Error> SaveRecForm_Alt(const QString& pageLetter, const QString& table, const QString& value,
                                     const QString& group, std::int32_t returnId) {
  if (!recordsetsOf(table)) return std::nullopt;
  auto failed = [&](const Error& error) {
    logAction(QStringLiteral("SaveRecForm_Alt ") + group, QString::number(error.number()), error.description());
    return std::optional(error);
  };
  platform::Database* db = formDataDatabase();
  if (!db) return failed(errorOf(noDatabase()));
  // Page letter "B" and id 17 give "B17".
  const QString kunde = pageLetter + QString::number(returnId);
  // The open return's own rows are written through its cache, which then stays in step.
  if (RecordCache* cache = cacheOf(table, pageLetter); cache && holdsKunde(*cache, kunde)) {
    if (auto written = storeRow(*cache, group, value); !written.ok()) return failed(errorOf(written.error()));
    return std::nullopt;
  }
  // This cache lives only for the call. Loading the rows of the one Kunde_Nr lets storeRow tell an
  // update from a new row; the shared page caches do not see the change.
  auto rows = RecordCache::load(*db, table.toUpper(), kDBField, kKundeNr, kunde);
  if (!rows.ok()) return failed(errorOf(rows.error()));
  if (auto written = storeRow(rows.value(), group, value); !written.ok()) return failed(errorOf(written.error()));
  return std::nullopt;
}

platform::DbResult<QString> ReadRecForm(const QString& pageLetter, const QString& group, const QString& table) {
  // Having nothing to read is a success with an empty text, so only ok() tells it from a failure.
  if (!openReturnId()) return QString();
  const RecordCache* cache = cacheOf(table, pageLetter);
  if (!cache) return QString();
  auto stored = storedWert(*cache, group);
  if (!stored.ok()) return stored.error();
  return fnEnDeCr(stored.value());
}

platform::DbResult<void> ClearRecForm(const QString& pageLetter, const QString& table, const QString& group) {
  if (!openReturnId()) return {};
  RecordCache* cache = cacheOf(table, pageLetter);
  if (!cache) return {};
  // Clearing adds no row when the group has none, but the hand-over entry below is emptied either
  // way.
  if (cache->contains(group)) {
    platform::Database* db = formDataDatabase();
    if (!db) return noDatabase();
    if (auto written = cache->write(*db, group, {{kWert, QString()}}); !written.ok()) return written;
  }
  // A failed write has returned by now, leaving the cached record as it was. The entry is kept
  // with an empty text, so Ueb_Read answers from it instead of going back to the table.
  if (isUebergabe(table)) setCachedUebergabe(group, pageLetter, QString());
  return {};
}

platform::DbResult<void> CopyRecForm(const QString& targetLetter, const QString& table, const QString& targetGroup,
                                     const QString& sourceGroup, const QString& sourceLetter) {
  if (!openReturnId()) return {};
  // With an empty source letter both pointers name the same cache, which allows a copy between two
  // groups of one page.
  const RecordCache* from = cacheOf(table, sourceLetter.isEmpty() ? targetLetter : sourceLetter);
  RecordCache* to = cacheOf(table, targetLetter);
  if (!from || !to) return {};
  // The value is taken out as a text of its own before the write, which may change the same cache.
  const auto raw = storedWert(*from, sourceGroup);
  if (!raw.ok()) return raw.error();
  // A missing source row yields an empty text that is still written, so the target is emptied or
  // added empty.
  if (auto written = storeRow(*to, targetGroup, raw.value()); !written.ok()) return written;
  if (isUebergabe(table)) setCachedUebergabe(targetGroup, targetLetter, fnEnDeCr(raw.value()));
  return {};
}

}  // namespace core
