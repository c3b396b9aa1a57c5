/*
 * Starts other programs through QProcess and passes addresses to the desktop, behind one
 * replaceable Launcher. startProgram() lets go of the process and returns its id, which
 * waitForProcess() can poll, while runProgram() and defaultApplication() block until the end or a
 * time limit.
 */
#include "platform/Launcher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QThread>

#include <csignal>

namespace platform {
namespace {

std::unique_ptr<Launcher>& installed() {
  static auto instance = std::make_unique<Launcher>();
  return instance;
}

bool processRunning(std::int64_t processId) {
#ifdef Q_OS_UNIX
  // Signal 0 delivers nothing; kill() just checks that the process could be signalled.
  return ::kill(static_cast<pid_t>(processId), 0) == 0;
#else
  (void)processId;
  return false;
#endif
}

}  // namespace

std::optional<std::int64_t> Launcher::startProgram(const QString& program, const QStringList& arguments,
                                                   const QString& workingFolder) {
  qint64 processId = 0;
  if (!QProcess::startDetached(program, arguments, workingFolder, &processId)) return std::nullopt;
  return processId;
}

std::optional<ProgramRun> Launcher::runProgram(const QString& program, const QStringList& arguments,
                                               int limitSeconds) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  // A program that reads its input meets the end at once instead of waiting for someone to type.
  process.setStandardInputFile(QProcess::nullDevice());
  process.start(program, arguments);
  if (!process.waitForStarted()) return std::nullopt;
  ProgramRun run;
  if (!process.waitForFinished(limitSeconds * 1000)) {
    process.kill();
    // kill() does not wait, so this second wait lets the end arrive before output and exit code
    // are collected.
    process.waitForFinished();
    run.crashed = true;
  }
  run.output = QString::fromLocal8Bit(process.readAllStandardOutput());
  run.crashed = run.crashed || process.exitStatus() != QProcess::NormalExit;
  run.exitCode = process.exitCode();
  return run;
}

// Ids of 0 and below address process groups in kill(), hence the test before each poll.
void Launcher::waitForProcess(std::int64_t processId) {
  // A detached process is no child of ours: poll until it is gone.
  while (processId > 0 && processRunning(processId)) QThread::msleep(100);
}

bool Launcher::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

QString Launcher::defaultApplication(const QString& mimeType) {
  QProcess query;
  query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mimeType});
  // An xdg-mime that is missing, fails or needs over five seconds gives the same empty text as a
  // type without an application.
  if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) return {};
  return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

Launcher& launcher() { return *installed(); }

// References taken from launcher() before belong to the returned object and last as long as it
// does.
std::unique_ptr<Launcher> setLauncher(std::unique_ptr<Launcher> launcher) {
  auto previous = std::move(installed());
  installed() = launcher ? std::move(launcher) : std::make_unique<Launcher>();
  return previous;
}

}  // namespace platform
