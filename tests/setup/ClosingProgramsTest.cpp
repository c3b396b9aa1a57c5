// Files held by a running program or an open database: the user is asked, a program is
// ended only on the user's word, and the step is tried again.
#include "platform/PresenceLock.h"
#include "platform/Processes.h"
#include "setup/ClosePrograms.h"
#include "tests/setup/SetupFixture.h"
#include "tests/support/OtherProgram.h"

#include <QCoreApplication>
#include <QProcess>

#include <memory>

namespace setup_tests {
namespace {

using setup::RunOutcome;

// Runs setup orders against files that a live process or an open database holds, and checks which
// question comes up, what the answer does to the holder and what ends up on disk. The programs are
// real child processes: startCopy puts a system binary at the target path, packageProgram lays a
// newer file of the same name in the package, and an order of four tab-separated fields (action,
// target folder, package folder, file) joins the two. Holder, orders and scripted answers have to
// be in place before runOrders. The fixture owns the processes and ends them before the base class
// tears down.
class ClosingProgramsTest : public SetupFixture {
 protected:
  void TearDown() override {
    for (auto& process : processes_) {
      // SIGKILL also ends the shell that ignores TERM; for a program that has already ended both
      // calls do nothing.
      process->kill();
      process->waitForFinished(-1);
    }
    SetupFixture::TearDown();
  }

  // Starts a scratch copy of a system program under the path below the test folder.
  QProcess& startCopy(const char* system, const QString& relativePath, const QStringList& arguments) {
    // The two parts are joined without a separator, so dir() has to end in a slash.
    const QString path = dir() + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QFile::copy does not overwrite, so the path must still be free. EXPECT is used because
    // ASSERT does not compile in a function that returns a value.
    EXPECT_TRUE(QFile::copy(QLatin1String(system), path));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    auto process = std::make_unique<QProcess>();
    process->start(path, arguments);
    EXPECT_TRUE(process->waitForStarted(-1));
    // The list holds pointers, so the returned reference stays valid when a later start makes the
    // list grow.
    processes_.push_back(std::move(process));
    return *processes_.back();
  }

  // Waits until the program has written the line: it has done what comes before it.
  static bool saysReady(QProcess& process) {
    // A line may arrive in pieces, hence the loop. The wait has no time limit but fails once the
    // program has ended, so a program that dies silently gives false.
    while (!process.canReadLine())
      if (!process.waitForReadyRead(-1)) return false;
    return process.readLine().trimmed() == "ready";
  }

  void packageProgram(const QString& name) {
    const QString path = writePackageFile(QStringLiteral("p/") + name, QStringLiteral("new"));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }

 private:
  std::vector<std::unique_ptr<QProcess>> processes_;
};

TEST_F(ClosingProgramsTest, AProgramIsFoundByAnyPartOfItsFileNameInAnyCase) {
  // A name of this test's own, so that no other program on the machine matches.
  const QString id = QString::number(QCoreApplication::applicationPid());
  QProcess& build = startCopy("/bin/sleep", QStringLiteral("bin/FISKJQ%1.exe").arg(id), {QStringLiteral("30")});
  // Only the file name counts: the folders C:\Programme\pgms and /x/ are not where the copy lies,
  // and "kjq" plus the number is just the middle of the name.
  for (const QString& sought : {QStringLiteral("C:\\Programme\\pgms\\fiskjq%1.EXE").arg(id), QStringLiteral("FISKJQ%1.exe").arg(id),
                                QStringLiteral("kjq%1").arg(id), QStringLiteral("/x/FiskJQ%1.exe").arg(id)})
    EXPECT_EQ(setup::FindProcessByModule(sought), build.processId()) << sought.toStdString();
  // One letter too many is no longer part of the name, and 0 means that no process was found.
  EXPECT_EQ(setup::FindProcessByModule(QStringLiteral("FISKJQ%1x.exe").arg(id)), 0);
  EXPECT_TRUE(setup::IsProcessRunning(build.processId()));
  EXPECT_FALSE(setup::IsOldNT());
  setup::KillProcess(build.processId());
  // An ended child keeps its process number until its parent collects it; this wait does that, so
  // the check below comes after it.
  ASSERT_TRUE(build.waitForFinished(-1));
  EXPECT_FALSE(setup::IsProcessRunning(build.processId()));
}

TEST_F(ClosingProgramsTest, ARunningBuildIsEndedOnlyAfterTheUserSaysRetry) {
  QProcess& build = startCopy("/bin/sleep", QStringLiteral("program/PGMS/FISKJGE15"), {QStringLiteral("30")});
  packageProgram(QStringLiteral("FISKJGE15"));
  writeOrders({QStringLiteral("copy\t[Pfad_J]\\PGMS\t\\p\tFISKJGE15")});
  const QString target = programFolder() + QStringLiteral("/PGMS/FISKJGE15");

  // 2 is the answer Cancel and 4 is Retry, the usual message box result numbers.
  dialogs().msgBoxAnswers = {2};
  EXPECT_EQ(runOrders(), RunOutcome::Stopped);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, QStringLiteral("Fiskaro jur.Pers(") + target + QStringLiteral(") <FiskaroBeenden>"));
  EXPECT_EQ(dialogs().msgBoxes[0].style, setup::kStyleRetryCancel + setup::kStyleWarning);
  EXPECT_EQ(build.state(), QProcess::Running) << "Cancel ends nothing";
  EXPECT_NE(read(target), "new");

  // The run goes on as soon as the ended program is gone; the long limit only allows for a
  // loaded machine.
  dialogs().msgBoxAnswers = {4};
  EXPECT_EQ(runOrders({std::chrono::seconds(120), std::chrono::milliseconds(0)}), RunOutcome::Finished);
  EXPECT_TRUE(build.waitForFinished(-1));
  // The sleep would end by itself after 30 seconds with NormalExit; CrashExit proves that a signal
  // ended it.
  EXPECT_EQ(build.exitStatus(), QProcess::CrashExit) << "ended by its signal";
  EXPECT_EQ(read(target), "new");
}

TEST_F(ClosingProgramsTest, AProgramThatOutlivesTheWaitBringsTheQuestionAgain) {
  // The shell ignores TERM and loops without end, so it is still alive when the wait of the run is
  // over.
  QProcess& stubborn = startCopy("/bin/sh", QStringLiteral("program/PGMS/FISKJGE15"),
                                 {QStringLiteral("-c"), QStringLiteral("trap '' TERM; echo ready; while :; do sleep 1; done")});
  // The TERM of the first try must find the trap already set.
  ASSERT_TRUE(saysReady(stubborn));
  packageProgram(QStringLiteral("FISKJGE15"));
  writeOrders({QStringLiteral("copy\t[Pfad_J]\\PGMS\t\\p\tFISKJGE15")});
  // Retry starts the first wait; the program is still there after 300 ms, the question comes again
  // and Cancel stops the run. That makes two boxes.
  dialogs().msgBoxAnswers = {4, 2};
  EXPECT_EQ(runOrders({std::chrono::milliseconds(300), std::chrono::milliseconds(0)}), RunOutcome::Stopped);
  EXPECT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_EQ(stubborn.state(), QProcess::Running);
}

TEST_F(ClosingProgramsTest, TheViewerInUseIsPassedOverSilently) {
  QProcess& viewer = startCopy("/bin/sleep", QStringLiteral("program/Fiskaro_KDViewer.exe"), {QStringLiteral("30")});
  packageProgram(QStringLiteral("Fiskaro_KDViewer.exe"));
  writePackageFile(QStringLiteral("p/a.txt"), QStringLiteral("a"));
  // The second order shows that the run goes on after the viewer was passed over: a.txt arrives
  // although the file before it was not replaced.
  writeOrders({QStringLiteral("copy\t[Pfad_J]\t\\p\tFiskaro_KDViewer.exe"), QStringLiteral("copy\t[Pfad_J]\t\\p\ta.txt")});
  EXPECT_EQ(runOrders(), RunOutcome::Finished);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_EQ(viewer.state(), QProcess::Running);
  EXPECT_NE(read(programFolder() + QStringLiteral("/Fiskaro_KDViewer.exe")), "new");
  EXPECT_EQ(read(programFolder() + QStringLiteral("/a.txt")), "a");
}

TEST_F(ClosingProgramsTest, ADatabaseOpenInAnotherProgramAsksForRetryOrCancel) {
  const QString database = writeFile(QStringLiteral("data/fiskaroJur.MDB"), "old");
  writePackageFile(QStringLiteral("p/fiskaroJur.MDB"), QStringLiteral("new"));
  writeOrders({QStringLiteral("copy\t[DB_Pfad_J]\t\\p\tfiskaroJur.MDB"), QStringLiteral("unlink\t[DB_Pfad_J]\t\tfiskaroJur.MDB")});
  QFile lock(platform::PresenceLock::lockFilePath(database));
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  lock.close();
  testing_support::OtherProgram other(platform::PresenceLock::lockFilePath(database), false);
  // Without a held lock the copy would go through with no question, so the test ends here if the
  // lock was not obtained.
  ASSERT_TRUE(other.holds());

  dialogs().msgBoxAnswers = {2};
  EXPECT_EQ(runOrders(), RunOutcome::Stopped);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u) << "no abort question follows";
  EXPECT_EQ(dialogs().msgBoxes[0].text, database + QStringLiteral(" <Schreibschutz>"));
  EXPECT_EQ(dialogs().msgBoxes[0].style, setup::kStyleRetryCancel + setup::kStyleWarning);
  // Cancel stops the run directly: the abort dialog was neither opened nor confirmed.
  EXPECT_FALSE(abort.dialogOpen || abort.confirmed);
  EXPECT_EQ(read(database), "old");

  dialogs().msgBoxAnswers = {4};
  // The lock is released while the question is up, so the Retry finds the database free and one
  // answer is enough.
  dialogs().onMsgBox = [&](const auto&) { other.release(); };
  // The orders are written anew without the unlink, which would remove the database just copied
  // before it can be read.
  writeOrders({QStringLiteral("copy\t[DB_Pfad_J]\t\\p\tfiskaroJur.MDB")});
  EXPECT_EQ(runOrders(), RunOutcome::Finished);
  EXPECT_EQ(read(database), "new");
}

TEST_F(ClosingProgramsTest, AFileInUseIsNotUnlinked) {
  const QString database = writeFile(QStringLiteral("data/fiskaroJur.MDB"), "old");
  QFile lock(platform::PresenceLock::lockFilePath(database));
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  lock.close();
  testing_support::OtherProgram other(platform::PresenceLock::lockFilePath(database), false);
  ASSERT_TRUE(other.holds());
  writeOrders({QStringLiteral("unlink\t[DB_Pfad_J]\t\tfiskaroJur.MDB")});
  // Unlike a copy, an unlink that meets a held file does not stop the run: it finishes and the
  // file stays.
  EXPECT_EQ(runOrders(), RunOutcome::Finished);
  EXPECT_EQ(read(database), "old");
  other.release();
  // The same orders run again, so the released lock is the only difference, and now the file goes.
  EXPECT_EQ(runOrders(), RunOutcome::Finished);
  EXPECT_FALSE(QFile::exists(database));
}

}  // namespace
}  // namespace setup_tests
