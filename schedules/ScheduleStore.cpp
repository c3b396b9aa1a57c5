/*
 * Moves schedule contents between the definitions in memory and the AUFSTELLUNG table, where the
 * texts are kept scrambled. Loading reads the row cache of the open return. Saving goes through
 * that cache for the open return and by direct SQL for another one, and afterwards updates the
 * states of the page and of the supplementary sheets. Writes run inside a transaction that puts
 * the memory back when it fails. The plain texts remembered for comparison belong to the open
 * return and must be dropped when another is opened, which ResetReturnContents does.
 */
#include "schedules/ScheduleStore.h"

#include "schedules/ObjectNotSet.h"
#include "schedules/ScheduleLayout.h"
#include "schedules/ScheduleState.h"

#include "core/ActionLog.h"
#include "core/CantonLayer.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/FormRecordsets.h"
#include "core/FormRows.h"
#include "core/Guid.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "platform/Clock.h"

#include <QHash>

#include <vector>

namespace schedules {
namespace {

const QChar kItem(0xA6);
const QString kTable = QStringLiteral("AUFSTELLUNG");

// A column of a cached row; nothing when the row or column is missing.
std::optional<QVariant> cached(const core::RecordCache& cache, const QString& key, const QString& column) {
  auto value = cache.value(key, column);
  // A failed lookup is folded into nothing as well, so callers cannot tell it from a missing
  // value.
  return value.ok() ? value.value() : std::nullopt;
}

// An invalid variant is what stores NULL.
QVariant nullText() { return QVariant(); }
// True is stored as -1, not 1.
int storedBool(bool value) { return value ? -1 : 0; }

void logLine(const QString& text, const QString& number, const QString& description) {
  try {
    core::LogAction(text, number, description);
  } catch (const core::Error&) {
    // A log that cannot be written must not stop the save it reports on.
  }
}

// Logs first, because the throw leaves the function. Being noreturn, it lets take go on to the
// value without a further branch.
[[noreturn]] void fail(const QString& what, int number, const QString& description) {
  logLine(what, QString::number(number), description);
  throw core::Error(number, description);
}

template <typename T>
T take(platform::DbResult<T> result, const QString& what) {
  // Past this check the result holds a value, which is moved out instead of copied.
  if (!result.ok()) fail(what, result.error().number, result.error().description());
  return std::move(result).value();
}

void check(const platform::DbResult<void>& result, const QString& what) {
  if (!result.ok()) fail(what, result.error().number, result.error().description());
}

platform::Database& database() {
  platform::Database* db = core::formDataDatabase();
  // A missing database is raised as an error here, so callers can use the reference without a
  // test.
  if (!db) throw objectNotSet();
  return *db;
}

// AddScheduleStateRow relies on this form: the letter 'E', then a date of exactly ten characters.
QString todayStamp() { return QStringLiteral("E ") + platform::clock::today().toString(QStringLiteral("dd.MM.yyyy")); }

// A text is a content string when it holds "¦¦" and its first item is a whole number.
bool isContentString(const QString& text) {
  const qsizetype head = text.indexOf(kItem);
  if (head < 0 || !text.contains(QString(kItem) + kItem)) return false;
  const QString count = text.left(head).trimmed();
  // Needed because the loop below would accept an empty count: "0¦¦" is a content string, "¦¦" is
  // not.
  if (count.isEmpty()) return false;
  for (const QChar c : count)
    if (!c.isDigit()) return false;
  return true;
}

// The content properties of every definition and the answers of every question, as they
// were before a save.
class ContentSnapshot {
 public:
  // Entries carry no key; restore matches them by position. Both methods must therefore walk the
  // same collections in the same order, and no definition may be added or removed in between.
  ContentSnapshot() {
    ScheduleState& s = scheduleState();
    for (Aufstellungen* collection : {&s.gAufstellungen, &s.gEingabeDefs, &s.gZifferDefs})
      for (const Aufstellung& a : *collection) contents_.push_back({a.Inhalt, a.Status, a.Zustand, a.Changed, a.Gelesen});
    for (core::Fragen* collection : {&s.gAufFragen, &s.gZifferFragen})
      for (const core::Frage& q : *collection) answers_.push_back({q.Value, q.ValueEF, q.Changed});
  }

  void restore() const {
    ScheduleState& s = scheduleState();
    std::size_t i = 0;
    for (Aufstellungen* collection : {&s.gAufstellungen, &s.gEingabeDefs, &s.gZifferDefs})
      for (Aufstellung& a : *collection) {
        // More definitions than saved entries end the restore here, which leaves out the answers
        // below as well.
        if (i >= contents_.size()) return;
        const Content& c = contents_[i++];
        a.Inhalt = c.Inhalt;
        a.Status = c.Status;
        a.Zustand = c.Zustand;
        a.Changed = c.Changed;
        a.Gelesen = c.Gelesen;
      }
    std::size_t j = 0;
    for (core::Fragen* collection : {&s.gAufFragen, &s.gZifferFragen})
      for (core::Frage& q : *collection) {
        if (j >= answers_.size()) return;
        const Answer& a = answers_[j++];
        q.Value = a.Value;
        q.ValueEF = a.ValueEF;
        q.Changed = a.Changed;
      }
  }

 private:
  struct Content {
    QString Inhalt, Status, Zustand;
    bool Changed, Gelesen;
  };
  struct Answer {
    std::int16_t Value, ValueEF;
    bool Changed;
  };
  std::vector<Content> contents_;
  std::vector<Answer> answers_;
};

// The page state of the key's page, unless it is the open page's group, which writes its own.
void writePageState(const QString& key, const QString& state, std::int32_t returnId) {
  // The open page's group is recognised by the first three characters of the key.
  if (core::gProjekt().FB && key.left(3) == core::gTaxForm().DBField) return;
  std::int32_t id = returnId;
  // The key supplies both the group and the page letter: "WHVWHBVN072" addresses group "WHV", page
  // "B".
  if (auto error = core::SaveRecForm(key.mid(5, 1), QStringLiteral("ZUSTAND"), state, key.left(3), id))
    throw core::Error(error->number(), error->description());
}

// Unlike writePageState this writes page "A" of the group whichever page the schedule is on, and
// does not pass over the open page. An empty state clears the stored one.
void writeSheetState(const QString& group, const QString& state, std::int32_t returnId) {
  std::int32_t id = returnId;
  if (auto error = core::SaveRecForm(QStringLiteral("A"), QStringLiteral("ZUSTAND"), state, group, id))
    throw core::Error(error->number(), error->description());
}

// The group's sheet is in use when the referenced schedule has more lines than the limit; exactly
// the limit still fits.
struct SheetRule {
  const char* reference;
  int limit;
  const char* group;
};

// One schedule can govern several sheets through rules with rising limits. In "ZH", 20 lines of
// WHBVN072 exceed 12 and set "WMA" but clear "WOA", whose limit is 24; 25 lines set both.
std::vector<SheetRule> sheetRules(const QString& kanton) {
  if (kanton == QLatin1String("GR")) return {{"WJVWJAVN039", 48, "WMA"}};
  if (kanton == QLatin1String("LU")) return {{"D40D4BVD122", 30, "DMA"}, {"WH0WHBVN150", 30, "WMA"}};
  if (kanton == QLatin1String("NW")) return {{"WH0WHBVN086", 14, "WMA"}};
  if (kanton == QLatin1String("SH")) return {{"WH0WHBVN072", 12, "WMA"}, {"WH0WHBVN072", 10, "WOA"}};
  if (kanton == QLatin1String("SO")) return {{"WH0WHBVN045", 14, "WMA"}, {"D10D1BVN092", 23, "DMA"}};
  if (kanton == QLatin1String("SZ"))
    return {{"D10D1AVN080", 30, "DMA"}, {"WH0WHBVN049", 21, "WMA"}, {"WH0WHBVN049", 33, "WOA"}};
  if (kanton == QLatin1String("TG")) return {{"WH0WHBVN072", 11, "WMA"}, {"D10D1BVN154", 22, "DMA"}};
  if (kanton == QLatin1String("ZH"))
    return {{"WH0WHBVN072", 12, "WMA"},
            {"WH0WHBVN072", 24, "WOA"},
            {"D10D1BVN152", 19, "DMA"},
            {"DA2D2BVN170", 24, "DAA"},
            {"D3AD3BVN072", 24, "DXA"}};
  return {};
}

// An unknown key counts as 0 lines, but the lookup also raises gAufstellungNotFound.
int linesOf(const QString& key) {
  const Aufstellung* found = scheduleState().gAufstellungen.Item(key);
  return found ? contentLineCount(found->Inhalt) : 0;
}

// The stored Wert of a row of another return (and whether the row exists).
struct DirectRow {
  bool exists = false;
  QString wert;
};

DirectRow directRow(platform::Database& db, std::int32_t returnId, const QString& key, const QString& what) {
  const auto rows = take(db.select(QStringLiteral("SELECT \"Wert\" FROM \"AUFSTELLUNG\" WHERE \"KUNDE_NR\" = ? AND \"Key\" = ?"),
                                   {returnId, key}),
                         what);
  if (rows.rows.empty()) return {};
  // A NULL Wert comes back as an empty text, so exists is what tells an empty row from a missing
  // one.
  return {true, rows.rows.front().at(0).toString()};
}

// Writes the columns of a row of another return, adding it with a new GUI when missing.
void writeDirect(platform::Database& db, std::int32_t returnId, const QString& key, bool exists,
                 const core::ColumnValues& values, const QString& what) {
  QStringList names;
  QVariantList params;
  // Names and parameters are gathered in step, since the placeholders are bound by position.
  for (const auto& [column, value] : values) {
    names << QLatin1Char('"') + column + QLatin1Char('"');
    params << value;
  }
  if (exists) {
    QStringList sets;
    for (const QString& name : names) sets << name + QStringLiteral(" = ?");
    // The return and the key go last, because their placeholders stand in the WHERE clause behind
    // those of SET.
    params << returnId << key;
    take(db.execute(QStringLiteral("UPDATE \"AUFSTELLUNG\" SET %1 WHERE \"KUNDE_NR\" = ? AND \"Key\" = ?")
                        .arg(sets.join(QStringLiteral(", "))),
                    params),
         what);
    return;
  }
  // A new row must also carry the columns that identify it, which an update leaves alone.
  names << QStringLiteral("\"KUNDE_NR\"") << QStringLiteral("\"Key\"") << QStringLiteral("\"GUI\"");
  params << returnId << key << core::NewGUID();
  QStringList marks;
  for (qsizetype i = 0; i < names.size(); ++i) marks << QStringLiteral("?");
  take(db.execute(QStringLiteral("INSERT INTO \"AUFSTELLUNG\" (%1) VALUES (%2)").arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                  params),
       what);
}

// The plain text of each stored Wert of the open return that was read or written, so that
// an unchanged content is recognised without scrambling it again.
struct KnownContent {
  QString wert;
  QString plain;
};

// Holds texts of the open return alone, since the key has no return in it. An entry counts just as
// long as its wert still equals the stored one.
QHash<QString, KnownContent>& knownContents() {
  static QHash<QString, KnownContent> known;
  return known;
}

void remember(const QString& key, const QString& wert, const QString& plain) {
  knownContents().insert(key.toUpper(), {wert, plain});
}

bool contentUnchanged(const QString& key, const QString& inhalt, const QString& storedWert) {
  // The counterpart of wertOf, which stores both forms of an empty schedule as NULL: with nothing
  // stored, either of them is no change.
  if (storedWert.isEmpty()) return inhalt.isEmpty() || inhalt == QStringLiteral("0¦¦");
  const auto known = knownContents().constFind(key.toUpper());
  // When the stored text is the one remembered, the plain texts are compared directly; otherwise
  // the new content is scrambled and compared with the stored form.
  if (known != knownContents().constEnd() && known->wert == storedWert) return inhalt == known->plain;
  try {
    return core::fnEnDeCr(inhalt) == storedWert;
  } catch (const core::Error&) {
    // A content that cannot be scrambled counts as unchanged, so AufstellungSpeichern does not try
    // to write its Wert.
    return true;
  }
}

// An empty schedule ("" or "0¦¦") is stored as Null.
QVariant wertOf(const QString& inhalt) {
  return inhalt.isEmpty() || inhalt == QStringLiteral("0¦¦") ? nullText() : QVariant(core::fnEnDeCr(inhalt));
}

// Steps after a write: the page state and the sheet states when the content changed.
void writeStates(const Aufstellung& schedule, std::int32_t returnId, bool unchanged) {
  if (unchanged) return;
  const QString state = core::fnEnDeCr(todayStamp());
  writePageState(schedule.key, state, returnId);
  UpdateSheetStates(schedule, state, returnId);
}

void load(Aufstellung& schedule, bool raw) {
  // The defaults are set before any early return, so a schedule without a row ends up empty, with
  // status "-1" and marked as read.
  schedule.Inhalt.clear();
  schedule.Status = QStringLiteral("-1");
  schedule.Gelesen = true;
  schedule.Changed = false;
  const TableLayout layout = tableLayout(schedule);
  // For a type-flag schedule on the open page, an empty hidden field in VD is preset to "1"; a
  // value already there is kept. A raw load leaves the field alone.
  if (!raw && layout.typeFlag && core::gProjekt().FB && schedule.key.left(3) == core::gTaxForm().curDBField) {
    core::ValueArray& hidden = core::valueArrays(schedule.GH).VD;
    if (hidden.contains(layout.page, schedule.IndexOfVD) && hidden(layout.page, schedule.IndexOfVD).isEmpty())
      hidden(layout.page, schedule.IndexOfVD) = QStringLiteral("1");
  }
  const auto& cache = core::formRecordsets().gAufstellungRs;
  if (!cache || !cache->contains(schedule.key)) return;
  const auto wert = cached(*cache, schedule.key, QStringLiteral("Wert"));
  if (!wert) return;
  const QString content = core::fnEnDeCr(*wert);
  // Remembered as read, before the content is checked or padded, because a later save compares
  // with what is in the store.
  remember(schedule.key, wert->toString(), content);
  if (!content.isEmpty()) {
    // A text that is no content string is logged and not taken over; Inhalt stays empty and the
    // remaining columns are not read.
    if (!raw && !isContentString(content)) {
      logLine(QStringLiteral("LoadScheduleContent ") + schedule.key, QString::number(openReturnId()),
              QStringLiteral("Kein gültiger Inhalt"));
      return;
    }
    // A line of C cells has C - 1 TABs: with 4 columns each line is filled up to 3.
    schedule.Inhalt = raw ? content : PadScheduleCells(content, layout.columns - 1);
  }
  if (const auto changed = cached(*cache, schedule.key, QStringLiteral("Changed"))) schedule.Changed = changed->toBool();
  // A blank status does not replace the "-1" set above; AufstellungSpeichern counts on this when
  // it compares.
  if (const auto status = cached(*cache, schedule.key, QStringLiteral("Status")); status && !status->toString().isEmpty())
    schedule.Status = status->toString();
  if (raw) return;
  if (const auto zustand = cached(*cache, schedule.key, QStringLiteral("Zustand"))) schedule.Zustand = core::fnEnDeCr(*zustand);
}

}  // namespace

std::int32_t openReturnId() {
  try {
    const auto id = core::feldNumber(QStringLiteral("SteuerPfVlID"));
    // The number arrives as a scaled Currency, so dividing by the scale gives the whole id. A
    // missing or unreadable field gives 0.
    return id ? static_cast<std::int32_t>(id->raw() / core::Currency::kScale) : 0;
  } catch (const core::Error&) {
    return 0;
  }
}

// Callers return without an error when this is true, so the log line is the sole trace of a
// refused save. A setting that cannot be read counts as not locked.
bool refusedForLock(const QString& what) {
  bool locked = false;
  try {
    locked = core::feldIsTrue(QStringLiteral("RollstuhlEG"));
  } catch (const core::Error&) {
    locked = false;
  }
  if (locked) logLine(what, QStringLiteral("0"), QStringLiteral("Gesperrt"));
  return locked;
}

void runInTransaction(const std::function<void()>& save) {
  platform::Database& db = database();
  // Inside a caller's transaction the save is part of it; a batch is joined as a savepoint.
  if (db.inTransaction() && !core::FormDataTransaction::joinsBatch(db)) {
    save();
    return;
  }
  // Taken before anything can change, as save also alters definitions in memory, for example their
  // Changed and Zustand.
  const ContentSnapshot before;
  try {
    auto transaction = take(core::FormDataTransaction::begin(db), QStringLiteral("FormDataTransaction"));
    save();
    // A failed commit throws as well and so takes the same way back as a failed save.
    check(transaction.commit(), QStringLiteral("FormDataTransaction"));
  } catch (const core::Error&) {
    before.restore();
    // The remembered texts may describe writes that did not last. Without them the next comparison
    // scrambles again, which is slower but needs no memory of the store.
    knownContents().clear();
    throw;
  }
}

// True when no row exists and the fields still have their empty values, so that leaving the
// schedule unwritten loses nothing. A cached row gives false at once, whatever the schedule holds.
bool HoldsNothingUnstored(const Aufstellung& schedule) {
  const auto& cache = core::formRecordsets().gAufstellungRs;
  if (cache && cache->contains(schedule.key)) return false;
  return wertOf(schedule.Inhalt).isNull() && !schedule.Changed &&
         (schedule.Status.isEmpty() || schedule.Status == QLatin1String("-1")) && schedule.Zustand.isEmpty();
}

void LoadScheduleContent(Aufstellung& schedule) { load(schedule, false); }
void LoadScheduleContentRaw(Aufstellung& schedule) { load(schedule, true); }

void AufstellungSpeichern(Aufstellung& schedule, std::int32_t returnId, bool& unchanged, bool keepContent) {
  const QString what = QStringLiteral("AufstellungSpeichern ") + schedule.key;
  const std::int32_t open = openReturnId();
  if (returnId <= 0) returnId = open;
  if (refusedForLock(what)) return;
  auto& cache = core::formRecordsets().gAufstellungRs;
  // The cache serves one return, the one it was filtered for. AufstellungSpeichern_DS tests the
  // exact opposite before it hands a save back here, so the two cannot call each other in a
  // circle.
  if (returnId != open || !cache || cache->filterValue().toInt() != open) {
    AufstellungSpeichern_DS(schedule, returnId, unchanged);
    return;
  }
  runInTransaction([&] {
    // The linked schedule is marked in memory only; its row is not written by this save.
    if (schedule.key == QLatin1String("D1LD1AVN084"))
      if (Aufstellung* linked = scheduleState().gAufstellungen.Item(QStringLiteral("USLUSAVN027"))) linked->Changed = true;
    const bool exists = cache->contains(schedule.key);
    QString storedWert;
    if (exists)
      if (const auto stored = cached(*cache, schedule.key, QStringLiteral("Wert"))) storedWert = stored->toString();
    const bool same = contentUnchanged(schedule.key, schedule.Inhalt, storedWert);
    // The flag is raised here but not lowered. A caller who passes it in as true gets no page or
    // sheet states written.
    if (same) unchanged = true;
    core::ColumnValues values;
    QString wert;
    // With keepContent the stored Wert stays as it is, while the other columns are still compared
    // and written.
    if (!keepContent && !same) {
      const QVariant stored = wertOf(schedule.Inhalt);
      wert = stored.toString();
      values.emplace_back(QStringLiteral("Wert"), stored);
    }
    const QString zustand = core::fnEnDeCr(schedule.Zustand);
    auto differs = [&](const QString& column, const QVariant& value) {
      // Without a row nothing is stored, so each column counts as different and the new row gets
      // them all.
      const auto stored = exists ? cached(*cache, schedule.key, column) : std::nullopt;
      return !stored || *stored != value;
    };
    // A blank stored status loads as "-1": writing "-1" over it changes nothing.
    const auto storedStatus = exists ? cached(*cache, schedule.key, QStringLiteral("Status")) : std::nullopt;
    const bool statusKept = storedStatus && storedStatus->toString().isEmpty() && schedule.Status == QLatin1String("-1");
    if (differs(QStringLiteral("Changed"), schedule.Changed)) values.emplace_back(QStringLiteral("Changed"), storedBool(schedule.Changed));
    if (!statusKept && differs(QStringLiteral("Status"), schedule.Status)) values.emplace_back(QStringLiteral("Status"), schedule.Status);
    if (differs(QStringLiteral("Zustand"), zustand)) values.emplace_back(QStringLiteral("Zustand"), zustand);
    if (!exists || !values.empty()) {
      // The GUI is given just once, when the row is added; an existing row keeps its own.
      const core::ColumnValues added = exists ? core::ColumnValues{} : core::ColumnValues{{QStringLiteral("GUI"), core::NewGUID()}};
      check(cache->write(database(), schedule.key, values, added), what);
      // Done after the checked write, so that a failed one leaves no pair of texts that the store
      // does not hold.
      if (!keepContent && !same) remember(schedule.key, wert, schedule.Inhalt);
    }
    writeStates(schedule, returnId, unchanged);
  });
}

void AufstellungSpeichern_DS(Aufstellung& schedule, std::int32_t returnId, bool& unchanged) {
  const QString what = QStringLiteral("AufstellungSpeichern_DS ") + schedule.key;
  const std::int32_t open = openReturnId();
  if (returnId < 1) returnId = open;
  if (refusedForLock(what)) return;
  const auto& cache = core::formRecordsets().gAufstellungRs;
  if (returnId == open && cache && cache->filterValue().toInt() == open) {
    AufstellungSpeichern(schedule, returnId, unchanged, false);
    return;
  }
  runInTransaction([&] {
    platform::Database& db = database();
    const DirectRow row = directRow(db, returnId, schedule.key, what);
    // An empty key is passed on purpose: the remembered texts belong to the open return, so the
    // content of this one must be compared in scrambled form.
    if (contentUnchanged(QString(), schedule.Inhalt, row.wert)) unchanged = true;
    // All four columns are written here, even for an unchanged content; the comparison above
    // decides only about the states.
    writeDirect(db, returnId, schedule.key, row.exists,
                {{QStringLiteral("Wert"), wertOf(schedule.Inhalt)},
                 {QStringLiteral("Changed"), storedBool(schedule.Changed)},
                 {QStringLiteral("Status"), schedule.Status},
                 {QStringLiteral("Zustand"), core::fnEnDeCr(schedule.Zustand)}},
                what);
    writeStates(schedule, returnId, unchanged);
  });
}

void MarkScheduleEdited(Aufstellung& schedule, std::int32_t returnId, bool& unchanged) {
  if (refusedForLock(QStringLiteral("MarkScheduleEdited ") + schedule.key)) return;
  // The outer transaction covers the schedule and its linked ones, so an error in one of them
  // undoes the marks of all.
  runInTransaction([&] {
    // Taken once, so that linked schedules get the same date even when the day changes during the
    // save.
    const QString stamp = todayStamp();
    schedule.Zustand = stamp;
    schedule.Changed = true;
    AufstellungSpeichern(schedule, returnId, unchanged, false);
    for (Aufstellung& linked : scheduleState().gAufstellungen) {
      // Follows one step of links: a schedule linked to a linked one is not reached.
      if (linked.LinkedTo != schedule.key) continue;
      linked.Changed = true;
      linked.Zustand = stamp;
      linked.Status = schedule.Status;
      AufstellungSpeichern(linked, returnId, unchanged, false);
    }
  });
}

void SaveInputContent(const QString& key, std::int32_t returnId, bool noPageState) {
  const QString what = QStringLiteral("SaveInputContent ") + key;
  const std::int32_t open = openReturnId();
  if (returnId == 0) returnId = open;
  if (refusedForLock(what)) return;
  // An unknown key is an error here, unlike in linesOf, because there would be nothing to save.
  Aufstellung* input = scheduleState().gEingabeDefs.Item(key);
  if (!input) throw objectNotSet();
  runInTransaction([&] {
    // Inputs are written without Zustand and without comparing the content first.
    const core::ColumnValues values{{QStringLiteral("Wert"), wertOf(input->Inhalt)},
                                    {QStringLiteral("Changed"), storedBool(input->Changed)},
                                    {QStringLiteral("Status"), input->Status}};
    auto& cache = core::formRecordsets().gAufstellungRs;
    if (returnId == open && cache && cache->filterValue().toInt() == open) {
      const core::ColumnValues added =
          cache->contains(key) ? core::ColumnValues{} : core::ColumnValues{{QStringLiteral("GUI"), core::NewGUID()}};
      check(cache->write(database(), key, values, added), what);
    } else {
      platform::Database& db = database();
      writeDirect(db, returnId, key, directRow(db, returnId, key, what).exists, values, what);
    }
    // Unless the caller declines it, the page is stamped on each save, changed or not.
    if (!noPageState) writePageState(key, core::fnEnDeCr(todayStamp()), returnId);
  });
}

// Fills up short lines so that each has at least n TABs: for n = 3, "a" TAB "b" gets two more.
// Longer lines stay as they are, and a text without "¦¦" is returned untouched. The head is copied
// as stored, but lines beyond its count are dropped, as parse does not read them.
QString PadScheduleCells(const QString& content, int n) {
  const qsizetype head = content.indexOf(QString(kItem) + kItem);
  if (head < 0) return content;
  const ScheduleContent parsed = ScheduleContent::parse(content);
  QString out = content.left(head + 2);
  for (QString line : parsed.lines) {
    const qsizetype tabs = line.count(QLatin1Char('\t'));
    if (tabs < n) line += QString(n - tabs, QLatin1Char('\t'));
    out += line + kItem;
  }
  return out;
}

void UpdateSheetStates(const Aufstellung& schedule, const QString& state, std::int32_t returnId) {
  const QString& kanton = core::gProjekt().Kanton();
  if (kanton == QLatin1String("GE")) core::cantonLayer().AufstellungSeitenZustand(schedule.key, state, returnId);
  // The first three characters are left out of the comparison, so "WHVWHBVN072" and "WH0WHBVN072"
  // both meet the rule for WHBVN072.
  const QString tail = schedule.key.mid(3);
  const int lines = contentLineCount(schedule.Inhalt);
  for (const SheetRule& rule : sheetRules(kanton))
    if (tail == QLatin1String(rule.reference).mid(3))
      writeSheetState(QLatin1String(rule.group), lines > rule.limit ? state : QString(), returnId);
  if (kanton != QLatin1String("ZG")) return;
  const QString pageCode = schedule.key.mid(3, 3);
  if (pageCode != QLatin1String("WHB") && pageCode != QLatin1String("WHC")) return;
  const QString prefix = core::gProjekt().DruckKV ? QStringLiteral("WH0") : QStringLiteral("WHV");
  // Three schedules share this sheet, so a save of one must look at all of them. The counts come
  // from memory: a schedule whose content has not been loaded counts as 0 lines.
  const bool wanted = linesOf(prefix + QStringLiteral("WHBVN198")) > 30 || linesOf(prefix + QStringLiteral("WHCVA096")) > 0 ||
                      linesOf(prefix + QStringLiteral("WHCVA102")) > 0;
  writeSheetState(QStringLiteral("WOA"), wanted ? state : QString(), returnId);
}

void ResetReturnContents() {
  // Must happen when the return changes, because the remembered texts are found by schedule key
  // alone.
  knownContents().clear();
  ScheduleState& s = scheduleState();
  for (Aufstellungen* collection : {&s.gAufstellungen, &s.gEingabeDefs, &s.gZifferDefs})
    for (Aufstellung& a : *collection) {
      a.Inhalt.clear();
      // The definitions themselves stay; this marks their contents as not yet read for the new
      // return.
      a.Gelesen = false;
      a.Changed = false;
      a.Status = QStringLiteral("-1");
      a.Zustand.clear();
    }
  const auto& answers = core::gFragenRs();
  auto answer = [&](const QString& key, const QString& column) -> std::int16_t {
    // A question without a stored row, or with no recordset open, is answered with 0; a stored
    // true becomes -1.
    if (!answers || !answers->contains(key)) return 0;
    const auto value = cached(*answers, key, column);
    return value && value->toBool() ? -1 : 0;
  };
  for (core::Fragen* collection : {&s.gAufFragen, &s.gZifferFragen})
    for (core::Frage& q : *collection) {
      q.Value = answer(q.key, QStringLiteral("Value"));
      q.ValueEF = answer(q.key, QStringLiteral("ValueEG"));
      q.Changed = false;
    }
}

}  // namespace schedules
