#pragma once

#include <QString>

#include <optional>

// The file work of the order run.
namespace setup {

// The error numbers the order run tells apart.
inline constexpr int kErrPermissionDenied = 70;
inline constexpr int kErrPathFileAccess = 75;
inline constexpr int kErrPathNotFound = 76;
inline constexpr int kErrFileNotFound = 53;
inline constexpr int kErrDeviceIo = 57;

struct StepError {
  int number = 0;
  QString description;
};

// Makes the folder with every missing level (0755 less the umask); false when it cannot.
bool OrdnerErstellen(const QString& folder);
bool FileExists(const QString& file);
// The four parts of the file version joined by "."; empty without one.
QString GetFileVersionString(const QString& file);
// part1 × 1000000 + part2 × 10000 + part3 × 1000 + part4; a missing or non-numeric part, or one
// beyond a 32-bit number, is 0.
qint64 VersionNumber(const QString& text);

// True when a running program has the file as its program file (70), or another program holds
// the presence lock of the database (75): the number, else nothing.
std::optional<int> fileInUse(const QString& file);

// Writes the source into a hidden file beside the target and renames it over the target: the
// target is the whole new file or unchanged. The copy keeps the source's modification and
// access times and its permission bits less group and other write and the set-id bits.
std::optional<StepError> copyOrderFile(const QString& source, const QString& target);

// Whether the name counts as a program: it ends in "exe" (any case) or its owner may execute it.
bool isProgramName(const QString& fileName, const QString& file);

}  // namespace setup
