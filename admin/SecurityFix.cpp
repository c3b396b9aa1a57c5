#include "admin/SecurityFix.h"

#include "admin/GroupAccess.h"
#include "admin/SystemFolders.h"
#include "admin/TrustedFiles.h"
#include "platform/IniSettingsStore.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"

#include <QFileInfo>
#include <QStringList>

#include <grp.h>

#include <vector>

namespace admin {

namespace {

const QString kProductKey = QStringLiteral("SOFTWARE\\Velmont\\Fiskaro");

std::optional<gid_t> groupId(const QString& name) {
  const QByteArray bytes = name.toUtf8();
  std::vector<char> buffer(16384);
  group entry{};
  group* found = nullptr;
  if (::getgrnam_r(bytes.constData(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return std::nullopt;
  return found->gr_gid;
}

}  // namespace

int runSecurityFix(QTextStream& out, QTextStream& err) {
  if (const auto refusal = untrustedMachineSettings(platform::IniSettingsStore::defaultMachineFile())) {
    err << "FiskaroSecurityFix: the machine settings are refused, nothing is changed: " << *refusal << "\n";
    return 1;
  }
  platform::SettingsStore& store = platform::settings();
  if (!store.keyExists(platform::Hive::LocalMachine, kProductKey)) return 0;
  QStringList folders;
  for (const char* name : {"DB_PFAD_N", "DB_PFAD_J"}) {
    const QString path = store.value(platform::Hive::LocalMachine, kProductKey, QString::fromLatin1(name)).value_or(QString()).trimmed();
    if (path.isEmpty()) continue;
    // The same folder under another spelling is done once.
    const QString resolved = QFileInfo(platform::resolvePath(path)).canonicalFilePath();
    const QString folder = resolved.isEmpty() ? path : resolved;
    if (!folders.contains(folder)) folders << folder;
  }
  if (folders.isEmpty()) return 0;

  const QString groupName =
      store.value(platform::Hive::LocalMachine, kProductKey, QStringLiteral("DataGroup")).value_or(QString()).trimmed();
  const QString name = groupName.isEmpty() ? QStringLiteral("fiskaro") : groupName;
  const std::optional<gid_t> group = groupId(name);
  if (!group) {
    err << "FiskaroSecurityFix: the data group " << name << " does not exist\n";
    return 1;
  }
  int exitCode = 0;
  for (const QString& folder : folders) {
    if (!QFileInfo(folder).isDir()) {
      err << "FiskaroSecurityFix: " << folder << " is no folder\n";
      exitCode = 1;
      continue;
    }
    if (const auto refusal = systemFolderRefusal(folder); refusal || !folder.startsWith(QLatin1Char('/'))) {
      err << "FiskaroSecurityFix: refused: " << (refusal ? *refusal : folder) << "\n";
      exitCode = 1;
      continue;
    }
    const GroupAccessReport report = grantGroupAccess(folder, *group);
    for (const QString& failure : report.failures) err << "FiskaroSecurityFix: " << failure << "\n";
    for (const QString& file : report.passedOver)
      err << "FiskaroSecurityFix: " << file << " has several hard links and is left as it is\n";
    if (report.failures.isEmpty())
      out << "FiskaroSecurityFix: " << folder << " is open to the group " << name << "\n";
    else
      exitCode = 1;
  }
  return exitCode;
}

}  // namespace admin
