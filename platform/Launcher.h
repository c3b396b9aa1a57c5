#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <memory>
#include <optional>

// Starting other programs and handing documents and web addresses to the desktop. Programs
// start without a shell: every argument reaches the program as it stands. Tests install a
// double that records the requests.
namespace platform {

// How a program that was waited for ended.
struct ProgramRun {
  int exitCode = 0;
  bool crashed = false;
  QString output;  // what it wrote to its output and error channels
};

class Launcher {
 public:
  virtual ~Launcher() = default;

  // Starts the program detached, in the working folder when one is given; the process
  // identifier, or nothing when it could not start.
  virtual std::optional<std::int64_t> startProgram(const QString& program, const QStringList& arguments,
                                                   const QString& workingFolder);
  // Runs the program and waits for its end, at most `limitSeconds` (then it is killed and
  // counts as crashed); nothing when it could not start.
  virtual std::optional<ProgramRun> runProgram(const QString& program, const QStringList& arguments, int limitSeconds);
  // Waits until the process ends (a process that has ended or is unknown returns at once).
  virtual void waitForProcess(std::int64_t processId);
  // Opens a local file or a web address with the desktop's application for it.
  virtual bool openUrl(const QUrl& url);
  // The desktop file of the application registered for the MIME type, "" when none is.
  virtual QString defaultApplication(const QString& mimeType);
};

Launcher& launcher();
// Installs the implementation (none: the desktop's); returns the previous one.
std::unique_ptr<Launcher> setLauncher(std::unique_ptr<Launcher> launcher);

}  // namespace platform
