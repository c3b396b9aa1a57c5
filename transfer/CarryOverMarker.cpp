/*
 * Writes the carry-over date into UEBERNAHME and counts the marks written by this process. A
 * caller can compare the counter before and after another step to learn whether that step already
 * wrote a mark.
 */
#include "transfer/CarryOverMarker.h"

#include "core/Error.h"
#include "platform/Clock.h"

#include <QDate>

namespace transfer {
namespace {

template <typename T>
T must(platform::DbResult<T> result) {
  if (!result.ok()) throw core::Error(result.error().number, result.error().description());
  return std::move(result).value();
}

std::uint64_t markersWritten = 0;

}  // namespace

std::uint64_t CarryOverMarkersWritten() { return markersWritten; }

void WriteCarryOverMarker(platform::Database& proj) {
  const QString today = platform::clock::today().toString(QStringLiteral("dd.MM.yyyy"));
  const auto first = must(proj.select(QStringLiteral("SELECT rowid, \"Datum\" FROM \"UEBERNAHME\" ORDER BY rowid LIMIT 1")));
  if (!first.rows.empty()) {
    const QString held = first.rows.front().at(1).toString().trimmed();
    // An empty, NULL or unreadable date is overwritten. If the row holds 03.02.2015, it stays and
    // a new row is added below.
    if (!QDate::fromString(held, QStringLiteral("dd.MM.yyyy")).isValid()) {
      must(proj.execute(QStringLiteral("UPDATE \"UEBERNAHME\" SET \"Datum\" = ? WHERE rowid = ?"),
                        {today, first.rows.front().at(0)}));
      ++markersWritten;
      return;
    }
  }
  must(proj.execute(QStringLiteral("INSERT INTO \"UEBERNAHME\" (\"Datum\") VALUES (?)"), {today}));
  ++markersWritten;
}

}  // namespace transfer
