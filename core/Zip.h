#pragma once

#include <QString>
#include <QStringList>

// Packing and unpacking of ZIP archives: the export of client data, the support report and
// the barcode XML are packed; the import unpacks an export.
namespace core {

// The file names handed to both calls: the files to pack, or the members to leave out.
using FileNameRecord = QStringList;

// The result of an unzip run that skipped a member whose name or kind could write outside
// the target folder; above every error number of libzip.
inline constexpr int kUnsafeMember = 1000;

// The answers of DllRep: keep this file, replace it, keep it and replace none after it.
inline constexpr int kKeepFile = 100;
inline constexpr int kReplaceFile = 102;
inline constexpr int kKeepAllFiles = 104;

// Packs the first `count` files of the record into a new archive, each deflated under its
// base name. The archive is built beside the target and replaces it only when it lists
// every file; 0 then, else libzip's error number and the target stays as it was. Never
// throws.
int ZipFiles(int count, const QString& archivePath, const FileNameRecord& fileNames);

// Unpacks every member of the archive into the target folder, straight into it by base
// name unless keepFolders is set. An existing file is replaced with overwriteAll, else
// replaced on the user's answer when promptOverwrite is set, else kept. With verboseListing
// the members are listed into the unzip listing and nothing is written. Members whose names
// are in the exclude record (compared without regard to case) are skipped, and so are
// absolute names, drive letters, ".." parts and symbolic links. The include list is always
// empty, so `includeCount` selects nothing and every member is unpacked. A non-zero result
// is shown in the message box.
void UnzipFiles(const QString& archivePath, const QString& targetFolder, bool promptOverwrite, bool overwriteAll,
                bool verboseListing, bool keepFolders, int includeCount, const FileNameRecord& exclude);

// Asks whether the existing file may be replaced: kKeepFile for No, kKeepAllFiles for
// Cancel, kReplaceFile otherwise.
int DllRep(const QString& fileName);

}  // namespace core
