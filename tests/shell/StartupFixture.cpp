#include "tests/shell/StartupFixture.h"

#include "shell/StartupServices.h"

#include "clients/Hooks.h"
#include "core/Projekt.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/Drives.h"
#include "platform/IniSettingsStore.h"
#include "platform/Paths.h"
#include "shell/CheckMarkerFiles.h"
#include "shell/ReadReg1.h"
#include "shell/ShellState.h"
#include "shell/SubMain.h"
#include "tests/platform/DatabaseFixture.h"
#include "tests/support/EndedApplication.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace shell_tests {

using testing_support::must;

namespace {

// A copy at the path of the data folder the demo builder makes, made at the first call of the
// test program: making it writes the client database and every demo return's pages through the
// program's own save, copying it only the files.
void copyDemoData(const QString& folder, DemoData data) {
  static QTemporaryDir made;
  ASSERT_TRUE(made.isValid());
  const QString source = made.filePath(data == DemoData::Returns ? QStringLiteral("returns") : QStringLiteral("client-db"));
  if (!QFileInfo::exists(source)) {
    const auto failure = demodata::makeDemoDataFolder(source, data == DemoData::Returns);
    ASSERT_FALSE(failure) << failure->toStdString();
  }
  QString target = folder;
  if (target.endsWith(QLatin1Char('/'))) target.chop(1);
  ASSERT_FALSE(QFileInfo::exists(target)) << target.toStdString();
  ASSERT_TRUE(copyTree(source, target)) << target.toStdString();
}

}  // namespace

void StartupFixture::SetUp() {
  CoreFixture::SetUp();
  memoryStore_ = platform::setSettings(std::make_unique<platform::IniSettingsStore>(
      dir() + QStringLiteral("config/user.ini"), dir() + QStringLiteral("config/machine.ini")));
  const auto env = [this](const char* name, const std::optional<QString>& value) {
    environment_.push_back(std::make_unique<testing_support::ScopedEnv>(
        name, value ? std::optional<QByteArray>(value->toLocal8Bit()) : std::nullopt));
  };
  env("HOME", dir() + QStringLiteral("home"));
  env("XDG_CONFIG_HOME", dir() + QStringLiteral("home/.config"));
  env("XDG_DATA_HOME", std::nullopt);
  env("XDG_DATA_DIRS", dir() + QStringLiteral("shared"));
  env("USERNAME", QStringLiteral("tester"));
  shell::resetShell();
  clients::installHooks();
  // The representative firm has its own tests; here the start-up only calls it.
  shell::startupServices().LoadVertreter = [] {};

  makeProgramFolder(programFolder());
  platform::setProgramFolder(programFolder());
  copyDemoData(dataFolder(), data_);
  setUser(kRootKey, QStringLiteral("DB_Pfad_J"), dataFolder());
  identity(QStringLiteral("GE"));
  // The web-update prompt of the first activation stays away unless a test asks for it.
  setUser(kRootKey + QStringLiteral("\\2015\\J"), QStringLiteral("Wd_Shw"), QStringLiteral("1"));
  // On the demo folder with its returns the Bern build starts in German, as the demo's settings
  // give it, instead of asking; so does the Fribourg build, whose demo settings leave the choice
  // to the user, and the Valais build starts in French, as the demo's settings give it.
  if (data_ == DemoData::Returns) {
    setUser(cantonKey(QStringLiteral("BE")), QStringLiteral("Sprache"), QStringLiteral("1"));
    setUser(cantonKey(QStringLiteral("FR")), QStringLiteral("Sprache"), QStringLiteral("1"));
    setUser(cantonKey(QStringLiteral("VS")), QStringLiteral("Sprache"), QStringLiteral("2"));
  }
}

void StartupFixture::TearDown() {
  shell::resetShell();
  // A test whose main window closed leaves the application ended for every later test.
  testing_support::clearEndedApplication();
  platform::setDrives({});
  platform::setProgramFolder(QString());
  CoreFixture::TearDown();
  environment_.clear();
}

void StartupFixture::makeProgramFolder(const QString& folder) const {
  const QDir build(QStringLiteral(FISKARO_PGMS_DIR "/.."));
  ASSERT_TRUE(QFileInfo::exists(build.filePath(QStringLiteral("FORMULAR.DTX"))));
  ASSERT_TRUE(QDir().mkpath(folder));
  for (const QFileInfo& entry : build.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
    if (entry.fileName() == QLatin1String("PGMS")) continue;
    const QString target = folder + entry.fileName();
    ASSERT_TRUE(entry.isDir() ? copyTree(entry.filePath(), target) : QFile::copy(entry.filePath(), target));
  }
}

void StartupFixture::makeDataFolder(const QString& folder) const { copyDemoData(folder, DemoData::ClientDb); }

void StartupFixture::makeDemoDataFolder(const QString& folder) const { copyDemoData(folder, DemoData::Returns); }

void StartupFixture::setUser(const QString& key, const QString& name, const QString& value) const {
  ASSERT_TRUE(settings().setValue(platform::Hive::CurrentUser, key, name, value));
}

void StartupFixture::setMachine(const QString& key, const QString& name, const QString& value) const {
  ASSERT_TRUE(settings().setValue(platform::Hive::LocalMachine, key, name, value));
}

std::optional<QString> StartupFixture::userValue(const QString& key, const QString& name) const {
  return settings().value(platform::Hive::CurrentUser, key, name);
}

void StartupFixture::identity(const QString& kanton) {
  core::resetProjekt();
  core::Projekt& p = core::gProjekt();
  p.NatJur = QStringLiteral("J");
  p.setKanton(kanton);
  p.setYear(2015);
  p.Version = QStringLiteral("21.0.1");
}

std::optional<int> StartupFixture::start(const QStringList& arguments) {
  const ClockTicker ticker;
  return endsWith([&] {
    shell::CheckMarkerFiles(arguments);
    shell::ReadReg1();
    core::gProjekt().Zwischen_Jahr = true;
    core::gProjekt().HasZwischTax = false;
    shell::SubMain();
  });
}

std::optional<int> endsWith(const std::function<void()>& step) {
  try {
    step();
  } catch (const platform::ProgramEnded& ended) {
    return ended.code;
  }
  return std::nullopt;
}

void runEvents() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

void StartupFixture::addReturnType(const QString& folder, int id, const QString& kanton, int language) const {
  auto db = must(platform::Database::open(folder + QStringLiteral("fiskaroJur.MDB")));
  must(db.execute(QStringLiteral("INSERT INTO SteTyp (SteTypID, JahrID, KantonID, SpracheID, StPflTypID, SteTypName, "
                                 "InterneBez) SELECT ?, 14, KantonID, ?, 14, ?, ? FROM Kanton WHERE KantonBez = ?"),
                  {id, language, kanton + QStringLiteral(" 2014"),
                   QStringLiteral("2014-") + kanton + QStringLiteral("---J-K"), kanton}));
}

ClockTicker::ClockTicker() {
  QObject::connect(&timer_, &QTimer::timeout, [] { platform::clock::fix(platform::clock::now().addSecs(1)); });
  timer_.start(5);
}

}  // namespace shell_tests
