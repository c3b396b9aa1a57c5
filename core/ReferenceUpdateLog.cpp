#include "core/ReferenceUpdateLog.h"

#include "core/ActionLog.h"
#include "core/Error.h"

namespace core {

void LogReferenceUpdate(const QString& procedure, const QString& listName, int number, const QString& description) {
  try {
    LogAction(procedure + QStringLiteral(": ") + listName, QString::number(number), description);
  } catch (const Error&) {
    // The log is a record for support; the import goes on without it.
  }
}

}  // namespace core
