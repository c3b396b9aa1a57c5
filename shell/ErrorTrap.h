#pragma once

#include "platform/DbError.h"

#include <QString>

// The error trap of the shell's procedures: in internal mode a message with the error's
// description, number and the procedure; otherwise nothing, and the caller goes on.
namespace shell {

void ReportInternalError(const QString& description, int number, const QString& procedure);
void ReportInternalError(const platform::DbError& error, const QString& procedure);

}  // namespace shell
