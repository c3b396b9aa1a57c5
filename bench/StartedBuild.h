#pragma once

// The start of FISKJGE15 in the benchmark process, on copies of the build's program folder and
// of the demo data folder.
#include "canton/common/CantonServicesImpl.h"
#include "canton/common/StartBuild.h"
#include "canton/ge/GeCantonLayer.h"
#include "clients/Hooks.h"
#include "core/CantonLayer.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/IniSettingsStore.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "shell/Menu_Mdi.h"
#include "shell/ShellState.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/QuietDialogs.h"
#include "tests/support/TestFiles.h"
#include "tools/demodata/DemoClientDb.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace bench_start {

inline const QString kRootKey = QStringLiteral("SOFTWARE\\Velmont\\Fiskaro");

using testing_support::copyTree;

// Runs the events until none is waiting.
inline void untilIdle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
  }
}

// A copy of the build's program folder and of the demo data folder (with the demo returns'
// pages when asked), with settings of their own that point at them and have shown the
// web-update prompt already; the environment names no shared data folder. The settings, the
// environment and the dialogs are the run's own while the scope lasts.
struct StartFolders {
  QTemporaryDir dir;
  QString program = dir.path() + QStringLiteral("/program/");
  QString data = dir.path() + QStringLiteral("/data/");
  std::unique_ptr<platform::SettingsStore> previousSettings;
  std::unique_ptr<platform::Dialogs> previousDialogs;
  QByteArray previousHome = qgetenv("HOME");
  QByteArray previousDataDirs = qgetenv("XDG_DATA_DIRS");

  explicit StartFolders(bool returnPages = false) {
    const QDir build(QStringLiteral(FISKARO_PROGRAM_DIR));
    // The files are copied into the folder, which must be there before the first of them.
    QDir().mkpath(program);
    for (const QFileInfo& entry : build.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
      if (entry.fileName() == QLatin1String("PGMS")) continue;
      const QString target = program + entry.fileName();
      if (entry.isDir()) copyTree(entry.filePath(), target);
      else QFile::copy(entry.filePath(), target);
    }
    (void)demodata::makeDemoDataFolder(dir.path() + QStringLiteral("/data"), returnPages);
    qputenv("HOME", (dir.path() + QStringLiteral("/home")).toLocal8Bit());
    qputenv("XDG_DATA_DIRS", (dir.path() + QStringLiteral("/shared")).toLocal8Bit());
    previousSettings = platform::setSettings(std::make_unique<platform::IniSettingsStore>(
        dir.path() + QStringLiteral("/config/user.ini"), dir.path() + QStringLiteral("/config/machine.ini")));
    platform::settings().setValue(platform::Hive::CurrentUser, kRootKey, QStringLiteral("DB_Pfad_J"), data);
    platform::settings().setValue(platform::Hive::CurrentUser, kRootKey + QStringLiteral("\\2015\\J"),
                                  QStringLiteral("Wd_Shw"), QStringLiteral("1"));
    previousDialogs = platform::setDialogs(std::make_unique<testing_support::QuietDialogs>());
    platform::setProgramFolder(program);
  }
  ~StartFolders() {
    platform::setProgramFolder(QString());
    platform::setDialogs(std::move(previousDialogs));
    platform::setSettings(std::move(previousSettings));
    qputenv("HOME", previousHome);
    qputenv("XDG_DATA_DIRS", previousDataDirs);
  }
};

// The start of a build (FISKJGE15 unless another is given) as its main runs it, in this
// process: the services and the canton layer installed, then the shared start routine from CheckMarkerFiles to the main window,
// and the events until the loop is idle. The splash's pause waits for the clock's next
// second, which a timer moves on at every turn of the loop.
inline bool startBuild(const canton::BuildIdentity& identity = canton::ge::genevaIdentity(),
                       std::unique_ptr<core::CantonLayer> layer = std::make_unique<canton::ge::GeCantonLayer>()) {
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [moment = QDateTime::currentDateTimeUtc()]() mutable {
    moment = moment.addSecs(1);
    platform::clock::fix(moment);
  });
  ticker.start(0);
  clients::installHooks();
  canton::installCantonServices();
  core::setCantonLayer(std::move(layer));
  try {
    canton::Main(identity, canton::shellStartSteps({}));
  } catch (const platform::ProgramEnded&) {
    return false;
  }
  untilIdle();
  const shell::Menu_Mdi* main = shell::loadedMenuMdi();
  return main && main->isVisible();
}

inline void endBuild() {
  shell::resetShell();
  testing_support::resetProgramState();
  platform::clock::release();
}

}  // namespace bench_start
