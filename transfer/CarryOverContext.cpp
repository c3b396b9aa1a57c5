/*
 * Reads one return's rows out of last year's database into memory, so that later steps look values
 * up without querying again. The three page tables are read by page key, the schedules and
 * questions by the plain return number. The first query that fails ends the read, and its error is
 * returned in place of a partial result.
 */
#include "transfer/CarryOverContext.h"

namespace transfer {
namespace {

const char* const kPageTables[] = {"FORMULARE", "UEBERGABE", "ZUSTAND"};

// The rows of the statement, or none when the table is missing.
platform::DbResult<platform::SqlRows> rowsOf(platform::Database& db, const QString& table, const QString& sql,
                                             const QVariantList& params) {
  // The table is looked up first because a SELECT on a missing one would fail; here it counts as
  // empty.
  auto found = db.findTable(table);
  if (!found.ok()) return found.error();
  if (!found.value()) return platform::SqlRows{};
  return db.select(sql, params);
}

}  // namespace

platform::DbResult<OldReturnRows> ReadOldReturn(platform::Database& vorjahr, qint64 oldId) {
  OldReturnRows old;
  old.id = oldId;
  QVariantList pages;
  // Page keys are a letter and the return number: return 57 is read as A57, B57, C57 and D57.
  for (const char* letter : {"A", "B", "C", "D"}) pages << QLatin1String(letter) + QString::number(oldId);
  for (const char* name : kPageTables) {
    const QString table = QLatin1String(name);
    auto rows = rowsOf(vorjahr, table,
                       QStringLiteral("SELECT \"Kunde_Nr\", \"DBField\", \"Wert\" FROM \"%1\" "
                                      "WHERE \"Kunde_Nr\" COLLATE NOCASE IN (?, ?, ?, ?) ORDER BY rowid")
                           .arg(table),
                       pages);
    if (!rows.ok()) return rows.error();
    auto& byPage = table == QLatin1String("FORMULARE")   ? old.formulare
                   : table == QLatin1String("UEBERGABE") ? old.uebergabe
                                                         : old.zustand;
    for (const QVariantList& row : rows.value().rows) {
      // The key's first letter gives the array index, A being 0 and D being 3. It is upper-cased
      // because the query ignores case and also finds a57.
      const int page = row.at(0).toString().at(0).toUpper().unicode() - u'A';
      if (page < 0 || page > 3) continue;
      // emplace leaves an existing entry alone, so in rowid order the first of several duplicates
      // wins.
      byPage[static_cast<std::size_t>(page)].emplace(row.at(1).toString().toLower(), row.at(2).toString());
    }
    // Moved only after the loop, which still reads these rows.
    old.pageRows[table] = std::move(rows).value();
  }
  auto schedules = rowsOf(vorjahr, QStringLiteral("AUFSTELLUNG"),
                          QStringLiteral("SELECT \"KUNDE_NR\", \"Key\", \"Wert\", \"Changed\", \"Status\", \"Zustand\" "
                                         "FROM \"AUFSTELLUNG\" WHERE \"KUNDE_NR\" = ? ORDER BY rowid"),
                          {oldId});
  if (!schedules.ok()) return schedules.error();
  for (const QVariantList& row : schedules.value().rows)
    old.aufstellung.emplace(row.at(1).toString().toLower(), row.at(2).toString());
  old.aufstellungRows = std::move(schedules).value();
  auto questions = rowsOf(vorjahr, QStringLiteral("FRAGEN"),
                          QStringLiteral("SELECT \"Kunde_Nr\", \"key\", \"Value\", \"ValueEG\", \"Changed\" "
                                         "FROM \"FRAGEN\" WHERE \"Kunde_Nr\" = ? ORDER BY rowid"),
                          {oldId});
  if (!questions.ok()) return questions.error();
  old.fragenRows = std::move(questions).value();
  return old;
}

}  // namespace transfer
