#pragma once

#include <QString>

// Folder creation, conditional copies and file dates.
namespace core {

// Creates the path and its parent paths (cut at "\" and "/") of at least four characters,
// at most 100 of them, from the shortest to the longest. Every error is ignored.
void CreateFolderTree(const QString& path);

// Copies sourceFolder + sourceName (targetName when empty) to targetFolder + targetName when
// the source exists and either the overwrite flag is set, the target is missing, or, with
// the check-newer flag, the source was changed later than the target. The copy keeps the
// source's change time and replaces the target only once complete. A failed copy throws
// core::Error.
void CopyIfNewer(const QString& sourceFolder, const QString& targetFolder, const QString& targetName, bool checkNewer,
                 bool overwrite, const QString& sourceName = {});

// The day of the file's last change, local time, as "d.m.yyyy" without leading zeros. A
// file that cannot be read is reported in the system box and gives an empty text.
QString FileDateText(const QString& path);

}  // namespace core
