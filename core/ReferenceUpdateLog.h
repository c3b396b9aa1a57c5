#pragma once

#include <QString>

// Entries of the reference-data update in the action log.
namespace core {

// Logs what the update skipped or could not import, under the procedure and the list name.
// A log that cannot be written does not stop the update.
void LogReferenceUpdate(const QString& procedure, const QString& listName, int number, const QString& description);

}  // namespace core
