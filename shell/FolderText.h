#pragma once

#include <QString>

// Folder paths as the program keeps them: with a trailing separator, "\" or "/".
namespace shell {

// The folder with a trailing separator ("\" for a path written with backslashes only, else
// "/"); an empty text stays empty.
QString withTrailingSeparator(const QString& folder);

// True when both name the same folder: separators of either kind, a trailing separator and
// the case of the letters do not count.
bool sameFolder(const QString& first, const QString& second);

// True when the file exists, found without regard to case.
bool fileExists(const QString& path);
// True when the folder exists, found without regard to case.
bool folderExists(const QString& path);

}  // namespace shell
