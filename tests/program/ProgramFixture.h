#pragma once

// The real Geneva program, started offscreen on a fresh demo folder and worked through its
// windows by the driver plugin (tests/program/driver).
#include "platform/Database.h"
#include "platform/IniSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace program_tests {

struct ProgramRun {
  int status = -1;
  bool crashed = true;
  QString errors;
};

class ProgramFixture : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(folder_->isValid());
    ASSERT_TRUE(tool({data()}));
    // The first start would offer the carry-over of the demo's return of 2013 in a modal
    // window these runs do not answer: the form-data databases record a carry-over already.
    for (const char* build : {"/GE/GE15J.MDB", "/UR/UR15J.MDB", "/FR/FR15J.MDB", "/GL/GL15J.MDB", "/TG/TG15J.MDB", "/SZ/SZ15J.MDB", "/NE/NE15J.MDB", "/VS/VS15J.MDB", "/AI/AI15J.MDB", "/NW/NW15J.MDB"}) {
      auto formData = platform::Database::open(data() + QLatin1String(build));
      ASSERT_TRUE(formData.ok());
      ASSERT_TRUE(formData->execute(QStringLiteral("UPDATE UEBERNAHME SET Datum = '01.03.2015'")).ok());
    }
    ASSERT_TRUE(tool({QStringLiteral("--settings"), data(), QStringLiteral(FISKARO_PROGRAM_DIR)}));
    // Each run starts from the same settings: the data folder and the program folder.
    QFile::copy(userSettings(), userSettings() + QStringLiteral(".fresh"));
  }
  static void TearDownTestSuite() { folder_.reset(); }

  void SetUp() override {
    QFile::remove(userSettings());
    ASSERT_TRUE(QFile::copy(userSettings() + QStringLiteral(".fresh"), userSettings()));
  }

  static QString data() { return folder_->filePath(QStringLiteral("data")); }
  static QString userSettings() { return folder_->filePath(QStringLiteral("config/Velmont/Fiskaro.ini")); }
  static QString machineSettings() { return folder_->filePath(QStringLiteral("machine/Velmont/Fiskaro.ini")); }

  static QProcessEnvironment environment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder_->filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), folder_->filePath(QStringLiteral("machine")));
    return env;
  }

  static bool tool(const QStringList& arguments) {
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(QStringLiteral(FISKARO_DEMODATA_TOOL), arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  }

  // The Geneva build, or the build's program given.
  static ProgramRun runProgram(const QString& steps, const QStringList& arguments = {},
                               const QString& program = QStringLiteral(FISKARO_GE_PROGRAM)) {
    QProcess process;
    startProgram(process, steps, arguments, program);
    return finished(process);
  }

  // The same started beside the test, which goes on; finished() waits for its end.
  static void startProgram(QProcess& process, const QString& steps, const QStringList& arguments = {},
                           const QString& program = QStringLiteral(FISKARO_GE_PROGRAM)) {
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(FISKARO_DRIVER_PLUGINS));
    env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("fiskarodriver"));
    env.insert(QStringLiteral("FISKARO_DRIVER_STEPS"), steps);
    process.setProcessEnvironment(env);
    process.start(program, arguments);
  }

  static ProgramRun finished(QProcess& process) {
    ProgramRun run;
    if (!process.waitForFinished(-1)) {
      process.kill();
      process.waitForFinished(-1);
    }
    run.status = process.exitCode();
    run.crashed = process.exitStatus() != QProcess::NormalExit;
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
  }

  // The return type the program switch stores for the build before it starts it with a return
  // of that type, so that the build's menus are those of the return's kind of taxpayer.
  static bool storeReturnType(const char* kanton, const char* type) {
    platform::IniSettingsStore store(userSettings(), machineSettings());
    return store.setValue(platform::Hive::CurrentUser,
                          QStringLiteral("SOFTWARE\\Velmont\\Fiskaro\\2015\\J\\") + QLatin1String(kanton),
                          QStringLiteral("STETyp"), QLatin1String(type));
  }

  static QString settings() {
    QFile file(userSettings());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

 private:
  static inline std::unique_ptr<QTemporaryDir> folder_;
};

// The demo company Lumen's main page, opened as the program switch hands a return over.
inline const QString kLumenMainPage = QStringLiteral("<0000000001><GHS GHA>");

}  // namespace program_tests
