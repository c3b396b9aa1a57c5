/*
 * Keeps at most one return locked for this program through a lock file whose name is built from
 * the client database and the return id. The state lives in one static Held, which lockReturn
 * fills, unlockReturn empties and lockedReturn reads. returnsWithLockFiles finds the files on disk
 * by the same naming, and releaseLeftLocks removes those that can go.
 */
#include "clients/ReturnLock.h"

#include "core/DbState.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "platform/HolderLock.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace clients {
namespace {

constexpr int kExclamation = 48;

struct Held {
  std::int32_t returnId = 0;
  std::optional<platform::HolderLock> lock;
};

Held& held() {
  static Held instance;
  return instance;
}

}  // namespace

namespace {

// The client database open, else the one of the settings.
QString clientDatabase() {
  // Without any path the result is empty, and the callers then do without locks.
  const auto& open = core::gKundeDB();
  const QString path = open ? open->path() : core::gProjekt().kunde_DB.trimmed();
  return path.isEmpty() ? QString() : platform::resolvePath(path);
}

}  // namespace

QString returnLockPath(std::int32_t returnId) {
  return clientDatabase() + QLatin1Char('.') + QString::number(returnId) + QStringLiteral(".lock");
}

bool lockReturn(std::int32_t returnId) {
  Held& h = held();
  if (h.lock && h.returnId == returnId) return true;
  // The old lock goes before the new one is tried, so after a refusal this program holds none.
  unlockReturn();
  if (clientDatabase().isEmpty()) return true;
  std::optional<platform::LockHolder> other;
  auto lock = platform::HolderLock::acquire(returnLockPath(returnId), platform::thisProgram(core::gProjekt().Benutzer), &other);
  // Only a known holder refuses the return. Without one, an empty lock is stored below and
  // lockedReturn gives 0.
  if (!lock && other) {
    const QString since = other->since.isValid() ? other->since.toString(QStringLiteral("dd.MM.yyyy HH:mm")) : QString();
    platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("msgErklaerungGeoeffnet")).arg(other->user, other->computer, since),
                                  kExclamation, core::gProjekt().Caption);
    return false;
  }
  h.returnId = returnId;
  h.lock = std::move(lock);
  return true;
}

void unlockReturn() {
  Held& h = held();
  h.lock.reset();
  h.returnId = 0;
}

std::int32_t lockedReturn() { return held().lock ? held().returnId : 0; }

std::vector<std::int32_t> returnsWithLockFiles() {
  std::vector<std::int32_t> ids;
  const QString client = clientDatabase();
  if (client.isEmpty()) return ids;
  const QFileInfo database(client);
  const QString prefix = database.fileName() + QLatin1Char('.');
  for (const QString& name : database.dir().entryList({prefix + QStringLiteral("*.lock")}, QDir::Files)) {
    bool number = false;
    // The 5 is the length of ".lock": from "kunde.db.42.lock" with the prefix "kunde.db." remains
    // "42". Names without a positive number are passed over.
    const std::int32_t id = name.mid(prefix.size(), name.size() - prefix.size() - 5).toInt(&number);
    if (number && id > 0) ids.push_back(id);
  }
  return ids;
}

std::vector<std::int32_t> releaseLeftLocks(const std::vector<std::int32_t>& returnIds) {
  std::vector<std::int32_t> running;
  for (const std::int32_t id : returnIds) {
    if (id == lockedReturn()) continue;  // this program's own
    if (!platform::HolderLock::remove(returnLockPath(id))) running.push_back(id);
  }
  return running;
}

}  // namespace clients
