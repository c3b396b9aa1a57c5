#pragma once

#include "platform/IniSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace testing_support {

// Programs of PGMS/ copied into a folder of their own and run there as a user would, with
// settings files of their own.
class ToolsFixture : public ::testing::Test {
 protected:
  QString dir() const { return temp_.path() + QLatin1Char('/'); }
  QString programs() const { return dir() + QStringLiteral("PGMS/"); }
  QString userFile() const { return dir() + QStringLiteral("user/Velmont/Fiskaro.ini"); }
  QString machineFile() const { return dir() + QStringLiteral("machine/Velmont/Fiskaro.ini"); }
  platform::IniSettingsStore settings() const { return platform::IniSettingsStore(userFile(), machineFile()); }

  // Copies a file of the build's PGMS/ (or any file) into the scratch PGMS/.
  void copyProgram(const QString& source, const QString& name = QString()) {
    QDir().mkpath(programs());
    const QString from = source.contains(QLatin1Char('/')) ? source : QStringLiteral(FISKARO_PGMS_DIR "/") + source;
    const QString to = programs() + (name.isEmpty() ? QFileInfo(from).fileName() : name);
    QFile::remove(to);
    ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
  }

  struct Run {
    int exitCode = -1;
    QString out;
    QString err;
  };
  Run run(const QString& program, const QStringList& arguments = {}, const QString& folder = QString()) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir() + QStringLiteral("user"));
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), dir() + QStringLiteral("machine"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder.isEmpty() ? dir() : folder);
    process.start(programs() + program, arguments);
    EXPECT_TRUE(process.waitForFinished(-1));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
  }

 private:
  QTemporaryDir temp_;
};

}  // namespace testing_support
