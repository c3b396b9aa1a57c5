/*
 * Keeps the drive table in use; installing one upper-cases the drives, and of "X:" and "x:" the
 * first in map order stays.
 */
#include "platform/Drives.h"

#include <utility>

namespace platform {
namespace {

DriveTable& current() {
  static DriveTable table;
  return table;
}

}  // namespace

const DriveTable& drives() { return current(); }

DriveTable setDrives(DriveTable table) {
  DriveTable normalised;
  for (auto& [drive, remote] : table) normalised.emplace(drive.toUpper(), std::move(remote));
  std::swap(current(), normalised);
  return normalised;
}

}  // namespace platform
