#include "core/OpenExclusive.h"

#include "core/DBOeffnen.h"
#include "core/DbState.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"

#include <optional>

namespace core {
namespace {

bool heldElsewhere(const platform::DbError& error) {
  return error.kind == platform::DbErrorKind::ExclusiveByOther ||
         error.kind == platform::DbErrorKind::CannotBeExclusive;
}

// Opens the file alone and closes it at once, then opens it shared into gKundeDB.
std::optional<platform::DbError> tryAlone(const QString& path) {
  if (auto alone = openDatabase(path, {true, false}); !alone.ok()) return alone.error();
  auto shared = openDatabase(path, {});
  if (!shared.ok()) return shared.error();
  gKundeDB() = std::move(shared).value();
  return std::nullopt;
}

}  // namespace

bool OpenExclusive() {
  enterProc(QStringLiteral("OpenExclusive"));
  const QString path = gProjekt().kunde_DB;
  gKundeDB().reset();
  const auto error = tryAlone(path);
  if (!error) return true;
  if (heldElsewhere(*error)) {
    platform::dialogs().msgBoxVLM(GetSprachText(QStringLiteral("msgDatenkonvertierung")), 0, QString());
    if (auto reopened = DBOeffnen(path, false, false); reopened.ok()) gKundeDB() = std::move(reopened).value();
  } else if (auto reopened = openDatabase(path, {}); reopened.ok()) {
    // The program keeps its client database where it can.
    gKundeDB() = std::move(reopened).value();
  }
  return false;
}

}  // namespace core
