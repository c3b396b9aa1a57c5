#pragma once

#include <QString>

#include <array>
#include <optional>

// A program's file version: the four numbers of "<program>.version", the text file the build
// writes beside each program ("21.0.1"). Missing parts count 0.
namespace platform {

using FileVersion = std::array<int, 4>;

// Nothing when the side file is missing, empty, or holds more than four parts or a part that
// is not a whole number.
std::optional<FileVersion> fileVersion(const QString& programFile);

}  // namespace platform
