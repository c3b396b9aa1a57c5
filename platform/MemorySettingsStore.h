/*
 * Keeps one settings tree for Hive::CurrentUser and one for every other hive value, and sends each
 * call to the tree its hive selects. Writes check that scope's read-only flag first and return
 * false with the tree untouched; reads ignore the flag.
 */
#pragma once

#include "platform/SettingsStore.h"
#include "platform/SettingsTree.h"

namespace platform {

// A settings store held in memory; the double the tests use.
class MemorySettingsStore final : public SettingsStore {
 public:
  std::optional<QString> value(Hive hive, const QString& key, const QString& name) const override {
    return tree(hive).value(key, name);
  }
  bool keyExists(Hive hive, const QString& key) const override { return tree(hive).keyExists(key); }
  bool hasSubkeys(Hive hive, const QString& key) const override { return tree(hive).hasSubkeys(key); }
  // False means only that the scope is read-only; what the tree does with the value is not
  // reported.
  bool setValue(Hive hive, const QString& key, const QString& name, const QString& value) override {
    if (readOnly(hive)) return false;
    tree(hive).setValue(key, name, value);
    return true;
  }
  bool createKey(Hive hive, const QString& key) override {
    if (readOnly(hive)) return false;
    tree(hive).createKey(key);
    return true;
  }
  bool deleteValue(Hive hive, const QString& key, const QString& name) override {
    // False has two sources here: a read-only scope, or the tree's own answer.
    return !readOnly(hive) && tree(hive).deleteValue(key, name);
  }
  bool deleteKey(Hive hive, const QString& key) override { return !readOnly(hive) && tree(hive).deleteKey(key); }
  bool deleteTree(Hive hive, const QString& key) override { return !readOnly(hive) && tree(hive).deleteTree(key); }

  // Makes a scope refuse writes, as an unwritable machine file does.
  void setReadOnly(Hive hive, bool readOnly) { (hive == Hive::CurrentUser ? userReadOnly_ : machineReadOnly_) = readOnly; }

  // Reaches the tree past the read-only flag, so a scope can still be filled after setReadOnly.
  SettingsTree& tree(Hive hive) { return hive == Hive::CurrentUser ? user_ : machine_; }
  const SettingsTree& tree(Hive hive) const { return hive == Hive::CurrentUser ? user_ : machine_; }

 private:
  bool readOnly(Hive hive) const { return hive == Hive::CurrentUser ? userReadOnly_ : machineReadOnly_; }

  SettingsTree user_;
  SettingsTree machine_;
  bool userReadOnly_ = false;
  bool machineReadOnly_ = false;
};

}  // namespace platform
