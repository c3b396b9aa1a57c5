/*
 * Keeps the program's one Dialogs in use, made as a QtDialogs at the first request unless another
 * was installed before.
 */
#include "platform/Dialogs.h"

#include "platform/QtDialogs.h"

namespace platform {
namespace {

std::unique_ptr<Dialogs>& current() {
  static std::unique_ptr<Dialogs> instance;
  return instance;
}

}  // namespace

Dialogs& dialogs() {
  if (!current()) current() = std::make_unique<QtDialogs>();
  return *current();
}

std::unique_ptr<Dialogs> setDialogs(std::unique_ptr<Dialogs> dialogs) {
  std::swap(current(), dialogs);
  return dialogs;
}

}  // namespace platform
