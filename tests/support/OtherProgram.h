#pragma once

#include <QProcess>
#include <QString>

namespace testing_support {

// Another program that holds a lock file: flock(1) takes the lock, reports, and keeps it
// until its input ends.
class OtherProgram {
 public:
  OtherProgram(const QString& lockFile, bool exclusive) {
    process_.start(QStringLiteral("flock"),
                   {exclusive ? QStringLiteral("--exclusive") : QStringLiteral("--shared"), lockFile,
                    QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("echo held; exec cat")});
  }
  OtherProgram(const OtherProgram&) = delete;
  OtherProgram& operator=(const OtherProgram&) = delete;
  ~OtherProgram() { release(); }

  // True once the other program holds the lock. The waits end with the program's report;
  // their limits only keep a broken run from hanging.
  bool holds() {
    if (!process_.waitForStarted(-1)) return false;
    while (!process_.canReadLine())
      if (!process_.waitForReadyRead(-1)) return false;
    return process_.readLine().trimmed() == "held";
  }

  // Returns once the program has ended, and so let go of the lock.
  void release() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.closeWriteChannel();
    process_.waitForFinished(-1);
  }

 private:
  QProcess process_;
};

}  // namespace testing_support
