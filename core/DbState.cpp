#include "core/DbState.h"

#include "platform/Paths.h"

namespace core {

DbState& dbState() {
  static DbState state;
  return state;
}

void resetDbState() {
  DbState& state = dbState();
  state.gFragenRs.reset();
  state.gKundeDB.reset();
  state.gProjDB.reset();
  state.opener = {};
}

platform::DbResult<platform::Database> openDatabase(const QString& path, platform::OpenOptions options) {
  const QString file = platform::resolvePath(path);
  const DbOpener& opener = dbState().opener;
  return opener ? opener(file, options) : platform::Database::open(file, options);
}

}  // namespace core
