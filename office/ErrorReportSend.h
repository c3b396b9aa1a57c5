#pragma once

#include "office/ErrorReport.h"

#include <optional>

// Sending and printing the support report.
namespace office {

// The names of the two database copies in the archive: "fiskarojur.mdb" and the form-data
// database of the build ("GE15J.MDB").
QString ClientCopyName();
QString FormDataCopyName();

// Copies the client and the form-data database (which stay open) into the run's temporary
// folder and packs them as "ErrReport.zip" there; the copies are deleted. Nothing when the
// user gave up over a locked database or a step failed; the user has been told.
std::optional<QString> ZipDatabases();

// Hands the report to the mail program for the build's support mailbox, with the archive of
// the databases when asked; true when the mail program took it.
bool SendErrorReport(const ErrorReportFields& fields, bool attachDatabases);

// Prints the report's lines on the standard printer; true when printed.
bool PrintErrorReport(const ErrorReportFields& fields);

}  // namespace office
