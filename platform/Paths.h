#pragma once

#include <QString>

// The file-system side of the Windows paths the program works with.
namespace platform {

// Turns a path written with "\" or "/" into a native one whose existing segments are found
// without regard to case; segments that do not exist yet are kept as spelled. A trailing
// separator is kept. The case of the input is never changed where nothing matches.
QString resolvePath(const QString& path);

// The lookups of one moment: while it lasts, resolvePath lists each folder once, also one
// changed in the last second.
class PathLookupBatch {
 public:
  PathLookupBatch();
  ~PathLookupBatch();
  PathLookupBatch(const PathLookupBatch&) = delete;
  PathLookupBatch& operator=(const PathLookupBatch&) = delete;
};

// The program folder: the parent of the executable's folder when that folder is named PGMS
// (any case), else the executable's folder. Ends with "/".
QString programFolder();

// Overrides the program folder (tests and tools); an empty text restores the default.
void setProgramFolder(const QString& folder);

}  // namespace platform
