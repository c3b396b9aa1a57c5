#include "platform/IniSettingsStore.h"

#include "platform/SettingsIniFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

#include <chrono>

#include <sys/stat.h>

namespace platform {
namespace {

constexpr auto kFileBelowConfig = "Velmont/Fiskaro.ini";
// A write waits this long for another program's write to finish.
constexpr int kLockWaitMs = 5000;

// The file's bytes; empty when it is missing, nothing when it exists but cannot be read.
std::optional<QByteArray> readFile(const QString& path) {
  QFile file(path);
  if (!file.exists()) return QByteArray();
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray text = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return text;
}

}  // namespace

IniSettingsStore::IniSettingsStore() : IniSettingsStore(defaultUserFile(), defaultMachineFile()) {}

IniSettingsStore::IniSettingsStore(const QString& userFile, const QString& machineFile)
    : user_(userFile), machine_(machineFile) {}

QString IniSettingsStore::defaultUserFile() {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
  return QDir(base).filePath(QLatin1String(kFileBelowConfig));
}

QString IniSettingsStore::defaultMachineFile() {
  const QStringList dirs = qEnvironmentVariable("XDG_CONFIG_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
  return QDir(dirs.isEmpty() ? QStringLiteral("/etc/xdg") : dirs.first()).filePath(QLatin1String(kFileBelowConfig));
}

IniSettingsStore::Scope::Scope(QString file) : file_(std::move(file)), encodedFile_(QFile::encodeName(file_)) {}

// The file is small; comparing its bytes catches every change, where time stamps of a
// quickly replaced file may not differ. Time and size come from one look at the file.
std::optional<IniSettingsStore::Scope::Stamp> IniSettingsStore::Scope::stampOfFile() const {
  struct stat info {};
  if (::stat(encodedFile_.constData(), &info) != 0) return std::nullopt;
  const auto modified = std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
      std::chrono::seconds(info.st_mtim.tv_sec) + std::chrono::nanoseconds(info.st_mtim.tv_nsec)));
  const bool settled = modified < std::chrono::system_clock::now() - std::chrono::seconds(1);
  return Stamp{modified, static_cast<std::uintmax_t>(info.st_size), settled};
}

const SettingsTree& IniSettingsStore::Scope::tree() const {
  if (inBatch_ && lookedInBatch_) return tree_;
  lookedInBatch_ = inBatch_;
  // Read again only when the file may have changed since the last read, by this program or
  // another one.
  const std::optional<Stamp> stamp = stampOfFile();
  if (stamp && readStamp_ && readStamp_->settled && readStamp_->modified == stamp->modified && readStamp_->size == stamp->size)
    return tree_;
  // A file that cannot be looked at holds nothing: no need to try opening it.
  if (!stamp) {
    readStamp_.reset();
    if (!text_.isEmpty()) {
      text_.clear();
      tree_ = SettingsTree();
    }
    return tree_;
  }
  const std::optional<QByteArray> text = readFile(file_);
  readStamp_ = text ? stamp : std::nullopt;
  if (!text) {
    text_.clear();
    tree_ = SettingsTree();
  } else if (*text != text_) {
    tree_ = settingsIni::parse(*text);
    text_ = *text;
  }
  return tree_;
}

bool IniSettingsStore::Scope::change(const std::function<bool(SettingsTree&)>& apply) {
  // A change that leaves the file as it is now (read again where it may have changed) needs
  // neither the lock nor a write; taking the lock alone costs a flush to the disk.
  {
    SettingsTree probe = tree();
    if (readStamp_ && apply(probe) && settingsIni::serialise(probe) == text_) return true;
  }
  if (!QDir().mkpath(QFileInfo(file_).absolutePath())) return false;
  QLockFile lock(file_ + QStringLiteral(".lock"));
  if (!lock.tryLock(kLockWaitMs)) return false;

  // Another program may have written since the last read; a file that cannot be read is not
  // overwritten, or its other values would be lost.
  const std::optional<QByteArray> current = readFile(file_);
  if (!current) return false;
  SettingsTree changed = settingsIni::parse(*current);
  if (!apply(changed)) return false;

  const QByteArray text = settingsIni::serialise(changed);
  if (text != *current) {
    QSaveFile out(file_);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) return false;
  }
  text_ = text;
  tree_ = std::move(changed);
  readStamp_ = stampOfFile();
  return true;
}

void IniSettingsStore::beginReadBatch() {
  if (batchDepth_++ > 0) return;
  user_.setBatch(true);
  machine_.setBatch(true);
}

void IniSettingsStore::endReadBatch() {
  if (batchDepth_ == 0 || --batchDepth_ > 0) return;
  user_.setBatch(false);
  machine_.setBatch(false);
}

std::optional<QString> IniSettingsStore::value(Hive hive, const QString& key, const QString& name) const {
  return scope(hive).tree().value(key, name);
}

bool IniSettingsStore::keyExists(Hive hive, const QString& key) const { return scope(hive).tree().keyExists(key); }

bool IniSettingsStore::hasSubkeys(Hive hive, const QString& key) const { return scope(hive).tree().hasSubkeys(key); }

bool IniSettingsStore::setValue(Hive hive, const QString& key, const QString& name, const QString& value) {
  // The value the file holds already, as read again where it may have changed: nothing to write.
  if (scope(hive).tree().value(key, name) == value) return true;
  return scope(hive).change([&](SettingsTree& tree) {
    tree.setValue(key, name, value);
    return true;
  });
}

bool IniSettingsStore::createKey(Hive hive, const QString& key) {
  return scope(hive).change([&](SettingsTree& tree) {
    tree.createKey(key);
    return true;
  });
}

bool IniSettingsStore::deleteValue(Hive hive, const QString& key, const QString& name) {
  return scope(hive).change([&](SettingsTree& tree) { return tree.deleteValue(key, name); });
}

bool IniSettingsStore::deleteKey(Hive hive, const QString& key) {
  return scope(hive).change([&](SettingsTree& tree) { return tree.deleteKey(key); });
}

bool IniSettingsStore::deleteTree(Hive hive, const QString& key) {
  return scope(hive).change([&](SettingsTree& tree) { return tree.deleteTree(key); });
}

}  // namespace platform
