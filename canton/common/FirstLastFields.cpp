/*
 * Looks a page up in a table and copies its two field names into the shared page window state,
 * which a page without an entry leaves unchanged.
 */
#include "canton/common/FirstLastFields.h"

#include "forms/PageWindowState.h"

namespace canton {

bool SetFirstLastFields(const QHash<QString, FirstLastFields>& table, const QString& pageCode) {
  const auto found = table.constFind(pageCode);
  if (found == table.constEnd()) return false;
  forms::PageWindowState& state = forms::pageWindowState();
  state.gFirstField = QLatin1String(found->first);
  state.gLastField = QLatin1String(found->last);
  return true;
}

}  // namespace canton
