#pragma once

#include <QString>

#include <optional>

namespace platform {

// What a replacement could not do: the folder that could not be made or the file that could
// not be written, and the system's reason.
struct ReplaceFailure {
  enum class Step { MakeFolder, Write };
  Step step = Step::Write;
  QString path;
  QString reason;
};

// Copies `source` beside `target` and renames the copy over it, making the target's folder
// when it is missing: the target is either the whole new file or left as it was, with the
// mode of the file it replaces (takeTargetMode). Nothing on
// success, else what failed.
std::optional<ReplaceFailure> replaceFileFailure(const QString& source, const QString& target);
// The same, the failure as an English line for the build tools.
std::optional<QString> replaceFile(const QString& source, const QString& target);

// Gives the staged file, before it is renamed over `target`, the mode and group of the file
// it replaces, or, when there is none, the mode a file newly made there gets (0666 less the
// umask): a replaced file stays open to the other users of a shared folder.
void takeTargetMode(const QString& staged, const QString& target);

// A hidden file beside `target` for writing it whole before a rename: its folder, "." and its
// name, then `suffix` (".part", or a QTemporaryFile pattern such as ".XXXXXX").
QString besideTarget(const QString& target, const QString& suffix);

}  // namespace platform
