/*
 * Shows internal errors in a message box, in internal mode only; otherwise they are dropped
 * silently.
 */
#include "shell/ErrorTrap.h"

#include "core/Globals.h"
#include "platform/Dialogs.h"

namespace shell {

// Description "Overflow", number 6 and procedure "Load" begin the message with "Overflow 6 in
// Load".
void ReportInternalError(const QString& description, int number, const QString& procedure) {
  if (!core::runState().gInternalMode) return;
  platform::dialogs().msgBoxVLM(description + QLatin1Char(' ') + QString::number(number) + QStringLiteral(" in ") +
                                    procedure + QStringLiteral(" - nur im Entwicklungsmodus"),
                                0, QString());
}

void ReportInternalError(const platform::DbError& error, const QString& procedure) {
  ReportInternalError(error.description(), error.number, procedure);
}

}  // namespace shell
