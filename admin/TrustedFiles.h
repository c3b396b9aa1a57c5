#pragma once

#include <QString>

#include <optional>

namespace admin {

// Why a file that a privileged program reads or starts cannot be trusted: a link, owned by
// neither root nor the running user, or writable by others (with `groupToo`, by its group as
// well). Nothing when it can be trusted; a missing file is named as such.
std::optional<QString> untrustedFile(const QString& path, bool groupToo);

// The same for a program below `root` and every folder from the program's up to `root`.
std::optional<QString> untrustedProgram(const QString& root, const QString& program);

}  // namespace admin
