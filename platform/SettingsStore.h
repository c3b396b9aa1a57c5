#pragma once

#include <QString>

#include <memory>
#include <optional>

// The registry's stand-in: a tree of keys ("SOFTWARE\Velmont\Fiskaro\2015") holding named
// string values, in a user scope and a machine scope. Key paths and value names are compared
// without regard to case; a write keeps the spelling already stored.
namespace platform {

enum class Hive { CurrentUser, LocalMachine };

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  // The stored value; nothing when the key or the value is missing.
  virtual std::optional<QString> value(Hive hive, const QString& key, const QString& name) const = 0;
  // True when the key or any key below it exists.
  virtual bool keyExists(Hive hive, const QString& key) const = 0;
  // True when some key lies below the key.
  virtual bool hasSubkeys(Hive hive, const QString& key) const = 0;

  // Writes the value, creating the key with all its missing levels; false when the scope
  // cannot be written.
  virtual bool setValue(Hive hive, const QString& key, const QString& name, const QString& value) = 0;
  virtual bool createKey(Hive hive, const QString& key) = 0;
  virtual bool deleteValue(Hive hive, const QString& key, const QString& name) = 0;
  // Deletes the key with its values; refuses (false) a missing key or one that has subkeys.
  virtual bool deleteKey(Hive hive, const QString& key) = 0;
  // Deletes the key with every key below it; false when there is none or the scope cannot
  // be written. A store that cannot delete whole trees refuses.
  virtual bool deleteTree(Hive, const QString&) { return false; }

  // Between the two, reads that follow one another at once (a window loading its values) may
  // take a file as looked at for the first of them.
  virtual void beginReadBatch() {}
  virtual void endReadBatch() {}
};

// The reads of one moment: the store's files are looked at once for all of them.
class SettingsReadBatch {
 public:
  SettingsReadBatch();
  ~SettingsReadBatch();
  SettingsReadBatch(const SettingsReadBatch&) = delete;
  SettingsReadBatch& operator=(const SettingsReadBatch&) = delete;
};

SettingsStore& settings();
// Installs the store in use; returns the previous one.
std::unique_ptr<SettingsStore> setSettings(std::unique_ptr<SettingsStore> store);

}  // namespace platform
