/*
 * Keeps called names in one list for the whole process; repeated calls add repeated entries until
 * reset.
 */
#include "shell/StartupTrace.h"

namespace shell {
namespace {

QStringList& recorded() {
  static QStringList names;
  return names;
}

}  // namespace

void trace(const QString& name) { recorded() << name; }

const QStringList& startupTrace() { return recorded(); }

void resetStartupTrace() { recorded().clear(); }

}  // namespace shell
