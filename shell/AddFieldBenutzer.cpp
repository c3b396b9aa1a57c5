/*
 * Brings the user database up to date in four steps that can run again on a database already in
 * the new layout. Each step returns a result instead of showing anything; after() sorts an error
 * into going on, ending quietly or ending with a message, and AddFieldBenutzer acts on that.
 */
#include "shell/AddFieldBenutzer.h"

#include "core/Globals.h"
#include "core/Guid.h"
#include "core/SchemaUserDb.h"
#include "platform/Dialogs.h"
#include "platform/TableRebuild.h"
#include "shell/BenutzerDb.h"

#include <algorithm>

namespace shell {
namespace {

constexpr int kCritical = 16;
constexpr int kHashWidth = 255;

using platform::DbErrorKind;
using platform::DbResult;

// How a failed step goes on.
enum class Next { Continue, EndQuietly, EndWithMessage };

// An existing column means the step was done earlier, and something not found leaves nothing to
// change, so both go on. A database or table in use ends the run without a message; the remaining
// steps are then not tried in this call.
Next after(const platform::DbError& error) {
  switch (error.kind) {
    case DbErrorKind::ColumnExists:
    case DbErrorKind::NotFound:
      return Next::Continue;
    case DbErrorKind::Locked:
    case DbErrorKind::TableInUse:
    case DbErrorKind::ExclusiveByOther:
      return Next::EndQuietly;
    default:
      return Next::EndWithMessage;
  }
}

DbResult<void> addLoginDatum(platform::Database& db) {
  return db.addColumn(QStringLiteral("U_BENUTZER"), {QStringLiteral("LoginDatum"), platform::ColumnType::Date, 0});
}

// Seed rows are passed on only when the table is created. An existing GUI table therefore keeps
// the identifier it has, although a new GUID is made for each call.
DbResult<void> addTableWhenMissing(platform::Database& db, const core::schema::TableSchema& schema,
                                   const std::vector<core::schema::SeedRow>& seeds) {
  auto found = db.findTable(schema.table.name);
  if (!found.ok()) return found.error();
  if (found.value()) return {};
  return core::schema::createLayout(db, {schema}, seeds);
}

DbResult<void> widenKennwort(platform::Database& db) {
  auto layout = db.tableDef(QStringLiteral("U_BENUTZER"));
  if (!layout.ok()) return layout.error();
  auto& columns = layout->columns;
  const auto kennwort = std::find_if(columns.begin(), columns.end(), [](const platform::ColumnDef& column) {
    return column.name.compare(QLatin1String("Kennwort"), Qt::CaseInsensitive) == 0;
  });
  if (kennwort == columns.end()) return platform::dbError(DbErrorKind::NotFound, QStringLiteral("Kennwort"));
  // Only a text column narrower than 255 is rebuilt: size 50 becomes 255, while 255 or more
  // returns success without touching the table.
  if (kennwort->type != platform::ColumnType::Text || kennwort->size >= kHashWidth) return {};
  kennwort->size = kHashWidth;
  return platform::rebuildTable(db, layout.value());
}

}  // namespace

void AddFieldBenutzer() {
  core::enterProc(QStringLiteral("AddFieldBenutzer"));
  auto opened = openBenutzerDb();
  if (!opened.ok()) return;
  platform::Database& db = opened.value();
  const std::vector<std::function<DbResult<void>()>> steps = {
      [&db] { return addLoginDatum(db); },
      [&db] { return addTableWhenMissing(db, core::schema::Gesperrt(), {}); },
      [&db] {
        return addTableWhenMissing(db, core::schema::GUI(),
                                   {{QStringLiteral("INSERT INTO \"GUI\" (\"GUI\") VALUES (?)"), {core::NewGUID()}}});
      },
      [&db] { return widenKennwort(db); },
  };
  for (const auto& step : steps) {
    const DbResult<void> done = step();
    if (done.ok()) continue;
    switch (after(done.error())) {
      case Next::Continue:
        // Inside the switch this still continues the for loop, so the next step runs.
        continue;
      case Next::EndQuietly:
        return;
      case Next::EndWithMessage:
        platform::dialogs().msgBoxVLM(
            QString::number(done.error().number) + QStringLiteral(": ") + done.error().description(), kCritical,
            QStringLiteral("Sub AddFieldBenutzer"));
        return;
    }
  }
}

}  // namespace shell
