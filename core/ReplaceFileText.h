#pragma once

#include <QString>

#include <optional>

namespace core {

// Replaces `target` whole with a copy of `source` (platform::replaceFileFailure); on failure the
// message in the user's language naming the folder or file and the system's reason.
std::optional<QString> ReplaceFileShown(const QString& source, const QString& target);

}  // namespace core
