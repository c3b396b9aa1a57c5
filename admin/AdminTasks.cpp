#include "admin/AdminTasks.h"

#include "admin/SystemFolders.h"
#include "admin/TrustedFiles.h"
#include "core/Ini.h"
#include "platform/IniSettingsStore.h"
#include "platform/Launcher.h"
#include "platform/SettingsStore.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace admin {

namespace {

using platform::Hive;

struct Section {
  QString name;
  QString productKey;
  QString fallbackKey;
};

// A failure that stops the remaining requests.
struct Stop {
  QString message;
};

class AdminRun {
 public:
  AdminRun(QString iniPath, QTextStream& out) : ini_(std::move(iniPath)), out_(out) {}

  std::optional<Stop> section(const Section& s) {
    section_ = s.name;
    if (read(QStringLiteral("STARTADMINAPP")) == QLatin1String("1"))
      if (auto stop = clear(QStringLiteral("STARTADMINAPP"))) return stop;
    const struct {
      const char* request;
      const char* value;
    } paths[] = {{"NEW_DB_PFAD_N", "DB_PFAD_N"}, {"NEW_DB_PFAD_J", "DB_PFAD_J"}, {"NEW_DB_PFAD", "DB_PFAD"}};
    for (const auto& p : paths) {
      const QString request = QString::fromLatin1(p.request);
      const QString path = read(request);
      if (path.isEmpty()) continue;
      if (const auto refusal = dataFolderRefusal(path)) return Stop{QStringLiteral("%1: %2").arg(request, *refusal)};
      if (!platform::settings().setValue(Hive::LocalMachine, s.productKey, QString::fromLatin1(p.value), path))
        return Stop{QStringLiteral("%1: cannot write %2 of %3").arg(request, QString::fromLatin1(p.value), s.productKey)};
      if (auto stop = clear(request)) return stop;
    }
    const QString folder = programFolder(s.productKey, s.fallbackKey);
    if (auto stop = startFix(QStringLiteral("SETDBPATHRIGHTS"), folder, QStringLiteral("FiskaroSecurityFix"))) return stop;
    if (read(QStringLiteral("INITAYUMNI4")) == QLatin1String("1")) {
      out_ << "INITAYUMNI4: the PDF output is built into the program; no printer driver is installed\n";
      if (auto stop = clear(QStringLiteral("INITAYUMNI4"))) return stop;
    }
    return startFix(QStringLiteral("SETAYUMNI4RIGHTS"), folder, QStringLiteral("PrinterKeyFix"));
  }

 private:
  QString read(const QString& key) const { return core::IniRead(key, section_, QString(), ini_); }

  std::optional<Stop> clear(const QString& key) {
    if (core::IniWrite(key, section_, QString(), ini_)) return std::nullopt;
    return Stop{QStringLiteral("%1: cannot clear the request in %2").arg(key, ini_)};
  }

  // Starts PGMS/<name> of the program folder without arguments and without waiting, when it
  // and its folders can be trusted.
  std::optional<Stop> startFix(const QString& key, const QString& folder, const QString& name) {
    if (read(key) != QLatin1String("1") || folder.isEmpty()) return std::nullopt;
    const QString program = folder + QStringLiteral("PGMS/") + name;
    if (const auto refusal = untrustedProgram(folder, program)) return Stop{key + QStringLiteral(": ") + *refusal};
    if (!platform::launcher().startProgram(program, {}, QString()))
      return Stop{QStringLiteral("%1: %2 could not be started").arg(key, program)};
    return clear(key);
  }

  QString ini_;
  QTextStream& out_;
  QString section_;
};

std::optional<QString> machineValue(const QString& key, const QString& name) {
  std::optional<QString> value = platform::settings().value(Hive::LocalMachine, key, name);
  if (value) value->remove(QLatin1Char('"'));
  return value && !value->trimmed().isEmpty() ? value : std::nullopt;
}

}  // namespace

QString AdminIniPath() {
  return QFileInfo(platform::IniSettingsStore::defaultMachineFile()).absolutePath() + QStringLiteral("/consola.ini");
}

QString programFolder(const QString& productKey, const QString& fallbackKey) {
  for (const char* name : {"Pfad_N", "Pfad_J", "Pfad"}) {
    std::optional<QString> value = machineValue(productKey, QString::fromLatin1(name));
    if (!value) value = machineValue(fallbackKey, QStringLiteral("Pfad"));
    if (!value) continue;
    QString folder = value->trimmed();
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
  }
  return {};
}

int RunAdminTasks(const QString& iniPath, QTextStream& out, QTextStream& err) {
  if (!QFileInfo(iniPath).exists() && !QFileInfo(iniPath).isSymLink()) return 0;
  if (const auto refusal = untrustedFile(iniPath, true)) {
    err << "CONSOLA: the request file is refused and left in place: " << *refusal << "\n";
    return 1;
  }
  if (const auto refusal = untrustedMachineSettings(platform::IniSettingsStore::defaultMachineFile())) {
    err << "CONSOLA: the machine settings are refused, the request file is left in place: " << *refusal << "\n";
    return 1;
  }
  const Section sections[] = {
      {QStringLiteral("Steuer"), QStringLiteral("SOFTWARE\\Velmont\\Fiskaro"), QStringLiteral("SOFTWARE\\Velmont\\Fiskaro\\2003")},
      {QStringLiteral("Brevora"), QStringLiteral("SOFTWARE\\Velmont\\Brevora"), QStringLiteral("SOFTWARE\\Velmont\\Brevora")},
  };
  AdminRun run(iniPath, out);
  int exitCode = 0;
  for (const Section& section : sections) {
    if (const std::optional<Stop> stop = run.section(section)) {
      err << "CONSOLA: [" << section.name << "] " << stop->message << "\n";
      exitCode = 1;
      break;
    }
  }
  if (!QFile::remove(iniPath)) {
    err << "CONSOLA: cannot delete " << iniPath << "\n";
    exitCode = 1;
  }
  return exitCode;
}

}  // namespace admin
