// The demo update package on scratch copies of the program and data folder, and the built
// installer on a package whose build is missing.
#include "core/Projekt.h"
#include "setup/StartUp.h"
#include "tests/setup/SetupFixture.h"
#include "tests/support/ScopedEnv.h"

#include <QDirIterator>
#include <QProcess>

namespace setup_tests {
namespace {

// Tries the demo package from the source tree in three ways: its language texts are read through
// the package object, its orders are run inside the test process, and the built setup program is
// started as a child that a script of steps operates. Each test works on a scratch copy made by
// copyDemoPackage, so the source tree is only read. The settings and the installed build have to
// be in place before start-up. The child does not share the fixture's objects, so it gets its
// settings through files and environment variables.
const QString kDemoPackage = QStringLiteral(FISKARO_SOURCE_DIR "/tools/demodata/update");

class DemoPackageTest : public SetupFixture {
 protected:
  // Keeps the subfolders of the package. The target folder has to end in a slash, because the
  // relative path is appended as it is.
  void copyDemoPackage(const QString& into) const {
    QDirIterator it(kDemoPackage, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString file = it.next();
      const QString target = into + QDir(kDemoPackage).relativeFilePath(file);
      QDir().mkpath(QFileInfo(target).absolutePath());
      // QFile::copy fails when the target exists, so an earlier file of that name goes first.
      QFile::remove(target);
      ASSERT_TRUE(QFile::copy(file, target)) << target.toStdString();
    }
  }
  // As a member it is set when the fixture is constructed, before SetUp and the test body run.
  testing_support::ScopedEnv language_{"LC_ALL", QByteArray("de_CH.UTF-8")};
};

TEST_F(DemoPackageTest, TheLanguageFileHoldsEveryTextInThreeLanguagesAsWindows1252) {
  const QByteArray bytes = read(kDemoPackage + QStringLiteral("/language.txt"));
  // In UTF-8 the letter would be the bytes C3 BC, so a file saved in that encoding has no FC byte
  // and fails here.
  EXPECT_TRUE(bytes.contains("\xfc")) << "ü as one byte";
  const QStringList lines = platform::win1252::decode(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  // One line for each of the 29 names below in each of the letters D, F and I, 87 in all; a new
  // text needs both the list and this number changed.
  EXPECT_EQ(lines.size(), 29 * 3);
  copyDemoPackage(packageFolder());
  for (const char* name : {"Modul", "Auswahltext", "KantoneJ", "KantoneN", "Weiter", "Select", "Deselect", "Abbrechen",
                           "Fortsetzen", "Abbruch", "AbbruchText1", "AbbruchText2", "Erfolgsmeldung", "Erfolgstext", "Zurueck",
                           "Fertigstellen", "NichtInstalliert", "KLText", "LAText", "Jur2Text", "Nat2Text", "Installation",
                           "Aktualisierung", "AktualisierungText", "StartText", "Fehler", "FiskaroBeenden", "Schreibschutz",
                           "DateiFehlt"})
    for (const char* letter : {"D", "F", "I"})
      EXPECT_FALSE(package.ReadLanguageText(QLatin1String(name) + QLatin1String(letter)).isEmpty()) << name << letter;
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(DemoPackageTest, TheDemoPackageUpdatesTheGenevaBuildAndItsVersionLine) {
  copyDemoPackage(packageFolder());
  const QString key = QStringLiteral("SOFTWARE\\Velmont\\Fiskaro");
  store().setValue(platform::Hive::CurrentUser, key, QStringLiteral("Pfad_J"), programFolder() + QLatin1Char('/'));
  store().setValue(platform::Hive::CurrentUser, key, QStringLiteral("DB_Pfad_J"), dataFolder() + QLatin1Char('/'));
  writeFile(QStringLiteral("program/PGMS/FISKJGE15"), "#!");
  // A note of the previous update, laid down so that the run has something to remove.
  writeFile(QStringLiteral("data/Update/LiesMich-Update14.txt"), "alt");

  const setup::StartUpResult start = setup::startUp(package);
  ASSERT_EQ(start.kind, setup::StartKind::RunNow);
  // The installation found at start-up is handed to the fixture before the orders run.
  installation = start.installation;
  EXPECT_EQ(runOrders(), setup::RunOutcome::Finished);
  EXPECT_TRUE(dialogs().msgBoxes.empty());

  // The expected line comes from the package itself, so a changed version line needs no change
  // here; trimming leaves line ends out of the comparison.
  const QByteArray line = read(kDemoPackage + QStringLiteral("/program/UPDATE15J.TXT")).trimmed();
  EXPECT_EQ(read(programFolder() + QStringLiteral("/UPDATE15J.TXT")).trimmed(), line);
  EXPECT_TRUE(QFile::exists(dataFolder() + QStringLiteral("/Update/LiesMich-Update15.txt")));
  EXPECT_FALSE(QFile::exists(dataFolder() + QStringLiteral("/Update/LiesMich-Update14.txt")));
  // The paths were stored under CurrentUser, but the run records the update and its log under
  // LocalMachine.
  EXPECT_EQ(store().value(platform::Hive::LocalMachine, key + QStringLiteral("\\2015"), QStringLiteral("Update")), QStringLiteral("15.1"));
  EXPECT_EQ(store().value(platform::Hive::LocalMachine, key + QStringLiteral("\\Log\\00001"), QStringLiteral("Kanton")), QStringLiteral("GE"));

  core::Projekt& p = geneva(programFolder() + QLatin1Char('/'));
  EXPECT_TRUE(p.VersionComplete().endsWith(QStringLiteral(" / CH-") + QString::fromLatin1(line))) << p.VersionComplete().toStdString();
}

TEST_F(DemoPackageTest, TheBuiltInstallerEndsAfterTheThreeLanguageMessageWhenTheBuildIsMissing) {
  const QString folder = dir() + QStringLiteral("installer/");
  copyDemoPackage(folder);
  // The parameters ask for ZH, while the only build laid down below is FISKJGE15, so the wanted
  // build is not installed.
  writeFile(QStringLiteral("installer/parameters.txt"), "Kanton=ZH\r\nNatJur=J\r\nJahr=2015\r\nFullInst=FALSE\r\n");
  ASSERT_TRUE(QFile::copy(QStringLiteral(FISKARO_SETUP_PROGRAM), folder + QStringLiteral("setup")));
  QFile::setPermissions(folder + QStringLiteral("setup"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  writeFile(QStringLiteral("config/Velmont/Fiskaro.ini"),
            "[SOFTWARE\\Velmont\\Fiskaro]\nPfad_J=" + programFolder().toUtf8() + "\nDB_Pfad_J=" + dataFolder().toUtf8() + "\n");
  writeFile(QStringLiteral("program/PGMS/FISKJGE15"), "#!");

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Both variables point into the scratch folder, so the child reads the ini file written above
  // and not the settings of the user or the machine.
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir() + QStringLiteral("config"));
  env.insert(QStringLiteral("XDG_CONFIG_DIRS"), dir() + QStringLiteral("config-machine"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_CH.UTF-8"));
  env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(FISKARO_DRIVER_PLUGINS));
  env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("fiskarodriver"));
  // Steps are separated by semicolons. The three expected texts have to appear before OK is
  // clicked, which closes the message and lets the program end.
  env.insert(QStringLiteral("FISKARO_DRIVER_STEPS"),
             QStringLiteral("expect:Deutsch:;expect:nicht installiert;expect:Italiano:;click:OK"));
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(folder + QStringLiteral("setup"), {});
  ASSERT_TRUE(process.waitForFinished(-1));
  // The driver reports its steps on standard error, so the text serves the checks below and also
  // explains a failure.
  const QString errors = QString::fromUtf8(process.readAllStandardError());
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << errors.toStdString();
  // Together with NormalExit this means that the program ended by itself with code 1 and did not
  // crash.
  EXPECT_EQ(process.exitCode(), 1) << errors.toStdString();
  EXPECT_TRUE(errors.contains(QStringLiteral("driver: done expect:Italiano:"))) << errors.toStdString();
  EXPECT_TRUE(errors.contains(QStringLiteral("driver: done click:OK"))) << errors.toStdString();
  // The version file is still absent, so the run ended before the package was copied.
  EXPECT_FALSE(QFile::exists(programFolder() + QStringLiteral("/UPDATE15J.TXT")));
}

}  // namespace
}  // namespace setup_tests
