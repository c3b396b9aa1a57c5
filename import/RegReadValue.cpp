/*
 * Looks a setting up in the user's hive first and then in the machine's, and builds the starting
 * database path from such a lookup.
 */
#include "import/RegReadValue.h"

#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "shell/UserFolders.h"

namespace clientimport {
namespace {

QString readOnce(platform::Hive hive, const QString& key, const QString& name, const QString& defaultValue) {
  QString text = platform::settings().value(hive, key, name).value_or(QString());
  // Text is cut at its first NUL, so a value that begins with one counts as empty and gives way to
  // the default.
  if (const qsizetype nul = text.indexOf(QChar(0)); nul >= 0) text.truncate(nul);
  return text.isEmpty() ? defaultValue : text;
}

}  // namespace

QString RegReadValue(const QString& key, const QString& name, const QString& defaultValue) {
  const QString user = readOnce(platform::Hive::CurrentUser, key, name, QString());
  if (!user.isEmpty()) return user;
  const QString machine = readOnce(platform::Hive::LocalMachine, key, name, defaultValue);
  if (!machine.isEmpty()) return machine;
  return readOnce(platform::Hive::CurrentUser, key, name, defaultValue);
}

QString defaultDatabasePath() {
  const QString folder = RegReadValue(QStringLiteral("SOFTWARE\\Velmont\\Fiskaro\\2003"), QStringLiteral("DB_Pfad"),
                                      shell::UserDocumentsDataFolder());
  // Nothing is put between folder and file name, so the stored folder has to end with its
  // separator.
  return platform::resolvePath(folder + QStringLiteral("FISKARO.mdb"));
}

}  // namespace clientimport
