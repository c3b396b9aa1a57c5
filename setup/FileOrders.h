#pragma once

#include "platform/PresenceLock.h"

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

bool FileExists(const QString& file);
// The four parts of the file version joined by "."; empty without one.
QString GetFileVersionString(const QString& file);
// part1 × 1000000 + part2 × 10000 + part3 × 1000 + part4; a missing or non-numeric part, or one
// beyond a 32-bit number, is 0.
qint64 VersionNumber(const QString& text);

// The file held for one step: a running program that has it as its program file (70) or
// another program holding the presence lock of the database (75) refuses it; otherwise a
// database's lock is held exclusively until the step is done, so no program opens the
// database while it is replaced or removed.
struct HeldFile {
  std::optional<int> inUse;
  platform::PresenceLock lock;
};
HeldFile holdFile(const QString& file);

// Whether the name counts as a program: it ends in "exe" (any case) or its owner may execute it.
bool isProgramName(const QString& fileName, const QString& file);

}  // namespace setup
