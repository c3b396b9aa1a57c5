// The real Geneva program, started offscreen on a fresh demo folder and worked through its
// windows by the driver plugin: every way out ends the process with status 0 after it has
// kept the window state.
#include "tests/program/ProgramFixture.h"

namespace {

using program_tests::kLumenMainPage;
using program_tests::ProgramRun;

class ProgramExitTest : public program_tests::ProgramFixture {};

struct WayOut {
  const char* name;
  const char* steps;
  bool withPage;
};

TEST_F(ProgramExitTest, EveryWayOutEndsTheProgramWithStatusZeroAfterKeepingTheWindowState) {
  const WayOut ways[] = {
      {"Quitter", "click:Ignorer;menu:Quitter", false},
      {"the power icon", "click:Ignorer;tool:0", false},
      {"web update's OK at the start", "click:Webupdate;click:OK;click:OK", false},
      {"the main window's close box", "click:Ignorer;close", false},
      // With a page open the first "Quitter" closes the page and the return, the second ends.
      {"Quitter with a page open", "click:Ignorer;page;menu:Quitter;menu:Quitter", true},
      {"the power icon with a page open", "click:Ignorer;page;tool:0;tool:0", true},
      {"the close box with a page open", "click:Ignorer;page;close;close", true},
      {"the web update button with a page open", "click:Ignorer;page;tool:17;click:OK;click:OK", true},
  };
  for (const WayOut& way : ways) {
    SCOPED_TRACE(way.name);
    SetUp();
    const ProgramRun run = runProgram(QString::fromLatin1(way.steps), way.withPage ? QStringList{kLumenMainPage} : QStringList{});
    EXPECT_FALSE(run.crashed) << run.errors.toStdString();
    EXPECT_EQ(run.status, 0) << run.errors.toStdString();
    EXPECT_FALSE(run.errors.contains(QStringLiteral("exception"))) << run.errors.toStdString();
    EXPECT_TRUE(settings().contains(QStringLiteral("MDI_WindowState=")));
    EXPECT_TRUE(settings().contains(QStringLiteral("Magnification=")));
  }
}

// An end during the start-up, before the main window runs: the start-up's message, then the
// end with status 0.
TEST_F(ProgramExitTest, ADataFolderWithoutItsClientDatabaseEndsAfterTheMessageWithStatusZero) {
  const QString database = data() + QStringLiteral("/fiskaroJur.MDB");
  ASSERT_TRUE(QFile::rename(database, database + QStringLiteral(".away")));
  const ProgramRun run = runProgram(QStringLiteral("click:OK"));
  ASSERT_TRUE(QFile::rename(database + QStringLiteral(".away"), database));
  EXPECT_FALSE(run.crashed) << run.errors.toStdString();
  EXPECT_EQ(run.status, 0) << run.errors.toStdString();
  EXPECT_TRUE(run.errors.contains(QStringLiteral("driver: done click:OK"))) << run.errors.toStdString();
}

}  // namespace

namespace {

// The driver's time limit ends a run only while steps remain: a program whose steps are done
// (here: none given) runs on past the limit until it ends by itself.
TEST_F(ProgramExitTest, TheDriverLeavesAProgramWhoseStepsAreDoneRunningPastItsLimit) {
  QProcessEnvironment env = environment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(FISKARO_DRIVER_PLUGINS));
  env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("fiskarodriver"));
  env.insert(QStringLiteral("FISKARO_DRIVER_STEPS"), QString());
  env.insert(QStringLiteral("FISKARO_DRIVER_LIMIT_MS"), QStringLiteral("500"));
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(QStringLiteral(FISKARO_GE_PROGRAM));
  ASSERT_TRUE(process.waitForStarted(-1));
  // Well past the limit the program still runs (it waits in its first dialog); the driver
  // would have ended it with 97 a few ticks after the limit.
  const bool ended = process.waitForFinished(5000);
  const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
  if (!ended) {
    process.kill();
    process.waitForFinished(-1);
  }
  EXPECT_FALSE(ended) << "status " << process.exitCode() << ": " << errors.toStdString();
  EXPECT_FALSE(errors.contains(QStringLiteral("steps left"))) << errors.toStdString();
}

}  // namespace
