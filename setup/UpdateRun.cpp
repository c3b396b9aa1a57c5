#include "setup/UpdateRun.h"

#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Processes.h"
#include "platform/Paths.h"
#include "setup/ClosePrograms.h"
#include "setup/InsideFolder.h"
#include "setup/Orders.h"
#include "setup/OwnTexts.h"
#include "setup/Registry.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cmath>

namespace setup {
namespace {

constexpr int kLastLogNumber = 99999;
const QString kSoftware = QStringLiteral("SOFTWARE\\");

bool allCantonProgram(const QString& fileName) {
  const QString upper = fileName.toUpper();
  for (const QLatin1String name : {QLatin1String("FISKNCH"), QLatin1String("FISKJCH")})
    if (upper.contains(name + QLatin1String(".EXE")) || upper.endsWith(name)) return true;
  return false;
}

const QString kVersionSuffix = QStringLiteral(".version");

bool allCantonSideFile(const QString& fileName) {
  return fileName.endsWith(kVersionSuffix, Qt::CaseInsensitive) && allCantonProgram(fileName.chopped(kVersionSuffix.size()));
}

bool skippedWhenInUse(const QString& fileName) {
  return fileName.contains(QLatin1String("Fiskaro_KDViewer")) ||
         (fileName.contains(QLatin1String("NV_Support_")) && fileName.toLower().contains(QLatin1String(".exe")));
}

// Halves to the even number, as the current rounding mode does.
int roundEven(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

QString progressPercent(int line, int total) {
  return QString::number(roundEven(100.0 / total * line)) + QStringLiteral(" %");
}

int progressBarTwips(int line, int total) { return roundEven(static_cast<double>(line) / total * kBarFullTwips); }

UpdateRun::UpdateRun(const Package& package, const Installation& installation, RunView& view, AbortFlags& abort,
                     RunWaits waits)
    : package_(package), installation_(installation), view_(view), abort_(abort), waits_(waits) {}

template <typename Test>
bool UpdateRun::waitFor(std::chrono::milliseconds limit, Test test) {
  QElapsedTimer elapsed;
  elapsed.start();
  for (;;) {
    view_.processEvents();
    if (test()) return true;
    if (elapsed.elapsed() >= limit.count()) return test();
    QThread::msleep(10);
  }
}

RunOutcome UpdateRun::run() {
  if (running_) return RunOutcome::AlreadyRunning;
  running_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{running_};

  const QString ordersPath = package_.filePath(QStringLiteral("orders.txt"));
  const auto lines = readOrderLines(ordersPath);
  if (!lines) {
    showFileMissing(ordersPath);
    return RunOutcome::Stopped;
  }
  if (const auto refused = refusedLine(*lines, installation_, package_.folder())) {
    const QString message = ownText(OwnText::RefusedLine, package_.language())
                                .arg(refused->line)
                                .arg(ownText(refused->what, package_.language()), refused->text);
    platform::dialogs().msgBoxVLM(message, kStyleCritical, package_.caption());
    return RunOutcome::Stopped;
  }
  if (const auto missing = firstMissingSource(*lines, installation_, package_.folder())) {
    showFileMissing(*missing);
    return RunOutcome::Stopped;
  }

  total_ = static_cast<int>(lines->size());
  for (int n = 1; n <= total_; ++n) {
    const QString& line = lines->at(static_cast<std::size_t>(n - 1));
    if (!line.isEmpty()) {
      while (abort_.dialogOpen) {
        view_.processEvents();
        QThread::msleep(10);
      }
      if (abort_.confirmed) return RunOutcome::Aborted;
      const QStringList columns = line.split(QLatin1Char('\t'));
      if (lineRuns(columns, installation_) && runLine(columns) == Next::Stop) return RunOutcome::Stopped;
    }
    const int width = progressBarTwips(n, total_);
    barVisible_ = barVisible_ || width >= kBarVisibleTwips;
    view_.showProgress(progressPercent(n, total_), width, barVisible_);
    view_.processEvents();
  }

  view_.hideWindow();
  if (errorFlag_) {
    platform::dialogs().msgBoxVLM(package_.text(QStringLiteral("Fehler")), kStyleCritical, package_.caption());
    return RunOutcome::EndedWithErrors;
  }
  return RunOutcome::Finished;
}

UpdateRun::Next UpdateRun::runLine(const QStringList& columns) {
  for (;;) {
    const auto error = execute(columns);
    if (!error) return Next::Done;
    const Next next = handle(*error, columns);
    if (next != Next::Retry) return next;
  }
}

std::optional<StepError> UpdateRun::execute(const QStringList& columns) {
  const QString command = column(columns, 0);
  if (command == QLatin1String("copy")) return copyStep(columns, false);
  if (command == QLatin1String("create")) return copyStep(columns, true);
  if (command == QLatin1String("unlink")) return unlinkStep(columns);
  if (command == QLatin1String("setkey")) return setkeyStep(columns);
  if (command == QLatin1String("logkey")) return logkeyStep(columns);
  return std::nullopt;
}

std::optional<StepError> UpdateRun::copyStep(const QStringList& columns, bool onlyWhenMissing) {
  const QString name = column(columns, 3);
  // The side file that gives an all-canton program its version goes with its program, so the
  // two never disagree whatever the order of the lines.
  if (allCantonSideFile(name)) return std::nullopt;
  auto opened = OrdnerErstellen(targetFolderOf(columns, installation_), installation_, package_.language());
  if (opened.error) return opened.error;
  const InsideFolder& folder = *opened.folder;
  const QString entry = folder.entryName(name);
  const QString target = folder.path() + QLatin1Char('/') + entry;
  const QString source = sourceFileOf(columns, package_.folder());
  if (onlyWhenMissing && folder.entry(entry)) {
    view_.showInfo(name);
    return std::nullopt;
  }
  const bool allCanton = allCantonProgram(name);
  if (!onlyWhenMissing && allCanton &&
      VersionNumber(GetFileVersionString(target)) >= VersionNumber(GetFileVersionString(source)))
    return std::nullopt;
  if (!FileExists(source)) return StepError{kErrFileNotFound, source};
  const HeldFile held = holdFile(target);
  if (held.inUse) return StepError{*held.inUse, target};
  if (auto error = folder.copyFrom(source, entry)) return error;
  if (allCanton) {
    const QString sideSource = platform::resolvePath(source + kVersionSuffix);
    if (QFileInfo(sideSource).isFile())
      if (auto error = folder.copyFrom(sideSource, folder.entryName(entry + kVersionSuffix))) return error;
  }
  view_.showInfo(name);
  return std::nullopt;
}

std::optional<StepError> UpdateRun::unlinkStep(const QStringList& columns) {
  const QString name = column(columns, 3);
  auto opened = InsideFolder::open(targetFolderOf(columns, installation_), installation_, false, package_.language());
  if (opened.error) return opened.error;
  if (opened.folder) {
    const QString target = opened.folder->path() + QLatin1Char('/') + opened.folder->entryName(name);
    // A file held by a running program or an open database stays, as a locked file would.
    const HeldFile held = holdFile(target);
    if (!held.inUse) opened.folder->remove(name);
  }
  view_.showInfo(name);
  return std::nullopt;
}

std::optional<StepError> UpdateRun::setkeyStep(const QStringList& columns) {
  const QString key = kSoftware + ReplacePathTokens(column(columns, 1), installation_.dataFolder, installation_.programFolder);
  const QString name = column(columns, 2);
  const QString data = column(columns, 3);
  if (!RegWriteString(platform::Hive::LocalMachine, key, name, data))
    return StepError{kErrDeviceIo, ownText(OwnText::SettingsWriteFailed, package_.language()).arg(key, name, data)};
  view_.showInfo(QStringLiteral("write reg: ") + name + QLatin1Char(' ') + data);
  return std::nullopt;
}

std::optional<StepError> UpdateRun::logkeyStep(const QStringList& columns) {
  const QString pattern = ReplacePathTokens(column(columns, 1), installation_.dataFolder, installation_.programFolder);
  const QString name = column(columns, 2);
  const QString data = column(columns, 3);
  QString key;
  if (!pattern.contains(QChar(0xA7))) {
    key = kSoftware + pattern;
  } else {
    for (int k = 1; k <= kLastLogNumber && key.isEmpty(); ++k) {
      const QString candidate = kSoftware + QString(pattern).replace(QChar(0xA7), QStringLiteral("%1").arg(k, 5, 10, QLatin1Char('0')));
      if (RegReadValue(candidate, name, QString()).isEmpty()) key = candidate;
    }
    if (key.isEmpty()) return StepError{kErrDeviceIo, ownText(OwnText::NoFreeLogNumber, package_.language()).arg(kSoftware + pattern)};
  }
  const std::pair<QString, QString> values[] = {
      {name, data},
      {QStringLiteral("Installationszeit"), platform::clock::now().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))},
      {QStringLiteral("Kanton"), installation_.kanton},
      {QStringLiteral("NatJur"), installation_.natJur},
      {QStringLiteral("Jahr"), installation_.jahr}};
  for (const auto& [valueName, value] : values)
    if (!RegWriteString(platform::Hive::LocalMachine, key, valueName, value))
      return StepError{kErrDeviceIo, ownText(OwnText::SettingsWriteFailed, package_.language()).arg(key, valueName, value)};
  view_.showInfo(QStringLiteral("write reg: ") + name + QLatin1Char('=') + data);
  return std::nullopt;
}

UpdateRun::Next UpdateRun::handle(const StepError& error, const QStringList& columns) {
  const QString name = column(columns, 3);
  const QString file = targetFileOf(columns, installation_);
  const QString caption = package_.caption();
  if (error.number == kErrPermissionDenied || error.number == kErrPathFileAccess) {
    const QString program = FileExists(file) ? file : sourceFileOf(columns, package_.folder());
    if (isProgramName(name, program)) {
      if (skippedWhenInUse(name)) return Next::Skip;
      if (const auto process = platform::processOfProgramFile(file)) return closeProgram(*process, file);
      if (name.contains(QLatin1String("fisk "))) return askToCloseProgram(file) ? Next::Retry : Next::Stop;
    }
    const int answer = platform::dialogs().msgBoxVLM(file + QLatin1Char(' ') + package_.text(QStringLiteral("Schreibschutz")),
                                                     kStyleRetryCancel + kStyleWarning, caption);
    return answer == kAnswerRetry ? Next::Retry : Next::Stop;
  }
  if (error.number == kErrPathNotFound || error.number == kErrFileNotFound) {
    showFileMissing(file);
    return Next::Stop;
  }
  package_.showError(error.number, error.description);
  errorFlag_ = true;
  return Next::Skip;
}

UpdateRun::Next UpdateRun::closeProgram(qint64 process, const QString& file) {
  for (;;) {
    if (!askToCloseProgram(file)) return Next::Stop;
    if (!IsProcessRunning(process)) return Next::Retry;
    KillProcess(process);
    if (!waitFor(waits_.closing, [&] { return !IsProcessRunning(process); })) continue;
    waitFor(waits_.settle, [] { return false; });
    return Next::Retry;
  }
}

bool UpdateRun::askToCloseProgram(const QString& file) const {
  return platform::dialogs().msgBoxVLM(installation_.displayName + QLatin1Char('(') + file + QStringLiteral(") ") +
                                           package_.text(QStringLiteral("FiskaroBeenden")),
                                       kStyleRetryCancel + kStyleWarning, package_.caption()) == kAnswerRetry;
}

void UpdateRun::showFileMissing(const QString& file) {
  platform::dialogs().msgBoxVLM(file + QLatin1Char(' ') + package_.text(QStringLiteral("DateiFehlt")), kStyleCritical,
                                package_.caption());
}

}  // namespace setup
