#pragma once

#include <QString>

#include <optional>

// Whether an export file can be written at the chosen path, checked before anything is
// built: the text key of the message when it cannot.
namespace transfer {

// "msgExp3" for a name that is no valid file name (or a missing folder), "msgExp4" for a
// folder without write permission, "msgExp5" for a target that is write-protected or held
// by another program; nothing when the file can be written.
std::optional<QString> CheckExportTarget(const QString& target);

}  // namespace transfer
