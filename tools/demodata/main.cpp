// fiskaro-demodata <data folder>
//   makes the demo data folder with the demo company's stored main-form pages; an existing
//   path is refused and left as it is.
// fiskaro-demodata --settings <data folder> <program folder>
//   writes both folders into the user scope of the settings of $XDG_CONFIG_HOME, which must
//   be set: the demo keeps settings of its own and never writes the user's default ones.
// fiskaro-demodata --natural <folder>
//   makes the folder with the natural-person client database and the export file for the
//   client import tool when it is missing, and points the demo's settings at it.

#include "platform/IniSettingsStore.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoNaturalDb.h"
#include "tools/demodata/DemoSettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

namespace {

int fail(const QString& message) {
  std::fprintf(stderr, "fiskaro-demodata: %s\n", qPrintable(message));
  return 1;
}

int usage() {
  return fail(QStringLiteral("usage: fiskaro-demodata <data folder>\n"
                             "       fiskaro-demodata --settings <data folder> <program folder>\n"
                             "       fiskaro-demodata --natural <folder>"));
}

int writeSettings(const QString& dataFolder, const QString& programFolder) {
  if (qEnvironmentVariable("XDG_CONFIG_HOME").isEmpty())
    return fail(QStringLiteral("XDG_CONFIG_HOME must name the demo's settings folder"));
  platform::IniSettingsStore store;
  if (!demodata::writeDemoSettings(store, dataFolder, programFolder))
    return fail(QStringLiteral("cannot write ") + platform::IniSettingsStore::defaultUserFile());
  return 0;
}

int writeNatural(const QString& folder) {
  if (qEnvironmentVariable("XDG_CONFIG_HOME").isEmpty())
    return fail(QStringLiteral("XDG_CONFIG_HOME must name the demo's settings folder"));
  if (!QFileInfo::exists(folder))
    if (const auto failure = demodata::makeDemoNaturalFolder(folder)) return fail(*failure);
  platform::IniSettingsStore store;
  if (!demodata::writeNaturalSettings(store, folder))
    return fail(QStringLiteral("cannot write ") + platform::IniSettingsStore::defaultUserFile());
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() == 4 && args.at(1) == QLatin1String("--settings")) return writeSettings(args.at(2), args.at(3));
  if (args.size() == 3 && args.at(1) == QLatin1String("--natural")) return writeNatural(args.at(2));
  if (args.size() != 2 || args.at(1).startsWith(QLatin1Char('-'))) return usage();
  if (const auto failure = demodata::makeDemoDataFolder(args.at(1), true)) return fail(*failure);
  return 0;
}
