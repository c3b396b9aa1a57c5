#pragma once

#include "platform/SettingsStore.h"
#include "platform/SettingsTree.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace platform {

// The settings store of the running program: one INI file per scope (see SettingsIniFormat.h).
// Several programs may share the files: every read picks up a file changed on disk, and every
// write locks the file, re-reads it, applies the change and replaces the file through a
// temporary one, so a reader never sees a half-written file. A scope that cannot be written
// makes the write return false and nothing else.
class IniSettingsStore final : public SettingsStore {
 public:
  // The files of the XDG environment.
  IniSettingsStore();
  IniSettingsStore(const QString& userFile, const QString& machineFile);

  // $XDG_CONFIG_HOME/Velmont/Fiskaro.ini, with ~/.config when the variable is unset or empty.
  static QString defaultUserFile();
  // Velmont/Fiskaro.ini in the first folder of $XDG_CONFIG_DIRS, with /etc/xdg by default.
  static QString defaultMachineFile();

  std::optional<QString> value(Hive hive, const QString& key, const QString& name) const override;
  bool keyExists(Hive hive, const QString& key) const override;
  bool hasSubkeys(Hive hive, const QString& key) const override;
  bool setValue(Hive hive, const QString& key, const QString& name, const QString& value) override;
  bool createKey(Hive hive, const QString& key) override;
  bool deleteValue(Hive hive, const QString& key, const QString& name) override;
  bool deleteKey(Hive hive, const QString& key) override;
  bool deleteTree(Hive hive, const QString& key) override;
  void beginReadBatch() override;
  void endReadBatch() override;

 private:
  // One scope's file and what was last read from it.
  class Scope {
   public:
    explicit Scope(QString file);
    const SettingsTree& tree() const;
    // Applies the change to the file's current content; false when the change refuses
    // (returns false) or the file cannot be written.
    bool change(const std::function<bool(SettingsTree&)>& apply);
    // While a read batch runs, the file is looked at by the first read only.
    void setBatch(bool on) {
      inBatch_ = on;
      lookedInBatch_ = false;
    }

   private:
    // The file's state when it was last read: its modification time and size, and whether
    // that time lay a second or more before the read (only then can an unchanged time and
    // size stand for an unchanged file).
    struct Stamp {
      std::chrono::system_clock::time_point modified;
      std::uintmax_t size = 0;
      bool settled = false;
    };
    std::optional<Stamp> stampOfFile() const;

    QString file_;
    QByteArray encodedFile_;
    mutable QByteArray text_;
    mutable SettingsTree tree_;
    mutable std::optional<Stamp> readStamp_;
    bool inBatch_ = false;
    mutable bool lookedInBatch_ = false;
  };

  const Scope& scope(Hive hive) const { return hive == Hive::CurrentUser ? user_ : machine_; }
  Scope& scope(Hive hive) { return hive == Hive::CurrentUser ? user_ : machine_; }

  Scope user_;
  Scope machine_;
  int batchDepth_ = 0;
};

}  // namespace platform
