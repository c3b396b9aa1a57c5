/*
 * Holds the one store in use for the process and brackets read batches on it.
 */
#include "platform/SettingsStore.h"

#include "platform/IniSettingsStore.h"

namespace platform {
namespace {

std::unique_ptr<SettingsStore>& current() {
  static std::unique_ptr<SettingsStore> store;
  return store;
}

}  // namespace

SettingsStore& settings() {
  // An empty slot, at first use or after setSettings(nullptr), is filled here, so the dereference
  // below holds.
  if (!current()) current() = std::make_unique<IniSettingsStore>();
  return *current();
}

SettingsReadBatch::SettingsReadBatch() { settings().beginReadBatch(); }
SettingsReadBatch::~SettingsReadBatch() { settings().endReadBatch(); }

std::unique_ptr<SettingsStore> setSettings(std::unique_ptr<SettingsStore> store) {
  std::swap(current(), store);
  return store;
}

}  // namespace platform
