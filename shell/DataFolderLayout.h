#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// What a data folder holds and the file operations that fill one. The operations ignore
// their own failures: what cannot be made or copied is skipped, and the next start fills in
// what is still missing. No copy ever overwrites a file.
namespace shell {

// The 27 canton codes a data folder has folders for, in order.
const QStringList& DataFolderCantons();

// The language suffixes of template files: German none, French "1", Italian "2".
const QStringList& TemplateSuffixes();

struct TemplateName {
  QString name;
  QString extension;
};
// The ten general letter and list templates, each present once per language suffix.
const std::vector<TemplateName>& GeneralTemplates();

// Creates every missing level of the folder path, from its third character on or, for a
// network path, from after the server name; a level that ends in ":" or "$" (a drive root, an
// administrative share) is left alone.
void CreateFolderLevels(const QString& path);

// Makes the folder when its parent exists.
void MakeFolder(const QString& folder);

// Copies the file of the source folder into the target folder when the target has no file of
// that name in any case; the copy keeps the source's spelling.
void CopyMissing(const QString& sourceFolder, const QString& targetFolder, const QString& name);

// The folder path with a trailing separator, a network path mapped to a connected drive
// where there is one.
QString MappedFolder(const QString& folder);

}  // namespace shell
