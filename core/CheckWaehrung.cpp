/*
 * Looks for two currency tables in the client database and creates whichever is absent; a table
 * that exists is left as it is, whatever columns it has.
 */
#include "core/CheckWaehrung.h"

#include "core/SchemaTypes.h"
#include "core/SchemaUpgradeSteps.h"

namespace core {

using namespace core::schema;

platform::DbResult<void> CheckWaehrung() {
  auto db = upgrade::kundeDb();
  if (!db.ok()) return db.error();
  // The layouts of the versions that introduced them; the later columns follow as steps.
  const TableSchema tables[] = {
      {{QStringLiteral("WAEHRUNGNEU"),
        {text("Whrg", 3), single("Kurs"), single("Vorjahreskurs"), integer("Pro"), longInt("Jahr")},
        {}},
       {}},
      {{QStringLiteral("WAEHRUNG_Def"),
        {longInt("ID"), text("Whrg", 3), single("Kurs"), single("Vorjahreskurs"), integer("Pro"), longInt("Jahr"),
         text("Land", 255)},
        {}},
       {}},
  };
  for (const auto& table : tables) {
    auto found = db.value()->findTable(table.table.name);
    if (!found.ok()) return found.error();
    if (found.value()) continue;
    // One layout per call: when the second table fails, the first stays made, and the next run
    // skips it and tries the other again.
    if (auto made = createLayout(*db.value(), {table}); !made.ok()) return made;
  }
  return {};
}

}  // namespace core
