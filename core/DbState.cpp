#include "core/DbState.h"

#include "core/Globals.h"
#include "core/Projekt.h"
#include "platform/Paths.h"

namespace core {
namespace {

// The database layer words its messages in the user's language, with SQLite's text in
// internal mode.
[[maybe_unused]] const bool kMessageContextSet = [] {
  platform::setDbMessageContext([] {
    return platform::DbMessageContext{gProjekt().Sprachwahl, runState().gInternalMode};
  });
  return true;
}();

}  // namespace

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
