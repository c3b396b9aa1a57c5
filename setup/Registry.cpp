#include "setup/Registry.h"

namespace setup {
namespace {

QString readOne(platform::Hive hive, const QString& key, const QString& name) {
  const QString value = platform::settings().value(hive, key, name).value_or(QString());
  const qsizetype nul = value.indexOf(QChar(0));
  return nul < 0 ? value : value.left(nul);
}

}  // namespace

QString RegReadValue(const QString& key, const QString& name, const QString& defaultValue) {
  QString value = readOne(platform::Hive::CurrentUser, key, name);
  if (value.isEmpty()) value = readOne(platform::Hive::LocalMachine, key, name);
  return value.isEmpty() ? defaultValue : value;
}

bool RegWriteString(platform::Hive hive, const QString& key, const QString& name, const QString& data) {
  return platform::settings().setValue(hive, key, name, data.trimmed());
}

}  // namespace setup
