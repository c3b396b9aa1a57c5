#pragma once

#include <QString>

#include <optional>

namespace admin {

// Why a file that a privileged program reads or starts cannot be trusted: a link, owned by
// neither root nor the running user, or writable by others (with `groupToo`, by its group as
// well). Nothing when it can be trusted; a missing file is named as such.
std::optional<QString> untrustedFile(const QString& path, bool groupToo);

// Why the machine settings file that the administration tools act on cannot be trusted: a
// link, owned by another than root, or writable by others. Nothing when it can be trusted or
// does not exist (the tools then find nothing to do).
std::optional<QString> untrustedMachineSettings(const QString& path);

// The same for a program below `root` and every folder from the program's up to `root`.
std::optional<QString> untrustedProgram(const QString& root, const QString& program);

}  // namespace admin
