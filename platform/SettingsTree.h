#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace platform {

// The keys and values of one settings scope. Key paths are "\"-separated; paths and value
// names are compared case-folded and keep the spelling they were first stored with.
class SettingsTree {
 public:
  struct Value {
    QString name;
    QString text;
  };
  struct Key {
    QString path;                      // as first spelled
    std::map<QString, Value> values;   // by folded name, in folded order
  };

  // "SOFTWARE\\Velmont\\" and "software/velmont" name the same key.
  static QString normalisedPath(const QString& path);
  static QString fold(const QString& text);

  std::optional<QString> value(const QString& key, const QString& name) const;
  bool keyExists(const QString& key) const;
  bool hasSubkeys(const QString& key) const;

  void setValue(const QString& key, const QString& name, const QString& text);
  void createKey(const QString& key);
  bool deleteValue(const QString& key, const QString& name);
  bool deleteKey(const QString& key);

  // Every key in folded order, with its spelling and values.
  const std::map<QString, Key>& keys() const { return keys_; }

 private:
  Key& ensureKey(const QString& path);

  std::map<QString, Key> keys_;  // by folded path
};

}  // namespace platform
