#pragma once

#include "setup/FileOrders.h"
#include "setup/Installation.h"
#include "setup/Package.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>
#include <vector>

// The order run: the lines of orders.txt carried out one after the other while the main
// window shows the progress.
namespace setup {

// What the run shows and asks of its window.
class RunView {
 public:
  virtual ~RunView() = default;
  virtual void showInfo(const QString& text) = 0;
  // The percentage text ("50 %"), the bar's width in twips and whether it shows.
  virtual void showProgress(const QString& percent, int barTwips, bool barVisible) = 0;
  // Lets the window handle its pending messages.
  virtual void processEvents() = 0;
  virtual void hideWindow() = 0;
};

// Shared with the abort question.
struct AbortFlags {
  bool dialogOpen = false;
  bool confirmed = false;
};

// How long the run waits for a program it ended, and then before it tries again.
struct RunWaits {
  std::chrono::milliseconds closing{30000};
  std::chrono::milliseconds settle{5000};
};

enum class RunOutcome {
  Finished,         // every line done: the finish page follows
  EndedWithErrors,  // "Fehler" was shown: the program ends
  Stopped,          // a missing file, a refused package or Cancel: the program ends
  Aborted,          // the user confirmed the abort: the program ends
  AlreadyRunning,   // a second start while the run is in progress: nothing done
};

inline constexpr int kBarFullTwips = 5370;
inline constexpr int kBarVisibleTwips = 15;

// "12 %" and the bar's width after line n of total, both rounded half to even.
QString progressPercent(int line, int total);
int progressBarTwips(int line, int total);

class UpdateRun {
 public:
  UpdateRun(const Package& package, const Installation& installation, RunView& view, AbortFlags& abort,
            RunWaits waits = {});

  RunOutcome run();
  bool running() const { return running_; }
  bool errorFlag() const { return errorFlag_; }
  int total() const { return total_; }

 private:
  enum class Next { Done, Retry, Skip, Stop };

  Next runLine(const QStringList& columns);
  std::optional<StepError> execute(const QStringList& columns);
  std::optional<StepError> copyStep(const QStringList& columns, bool onlyWhenMissing);
  std::optional<StepError> unlinkStep(const QStringList& columns);
  std::optional<StepError> setkeyStep(const QStringList& columns);
  std::optional<StepError> logkeyStep(const QStringList& columns);
  Next handle(const StepError& error, const QStringList& columns);
  // Asks the user to close the program that holds the file; true for Retry.
  bool askToCloseProgram(const QString& file) const;
  // Asks, and on Retry ends the process if it still runs and waits for it.
  Next closeProgram(qint64 process, const QString& file);
  void showFileMissing(const QString& file);
  // Processes window messages until the test holds or the time is up; the test's last answer.
  template <typename Test>
  bool waitFor(std::chrono::milliseconds limit, Test test);

  const Package& package_;
  const Installation& installation_;
  RunView& view_;
  AbortFlags& abort_;
  RunWaits waits_;
  int total_ = 0;
  bool running_ = false;
  bool errorFlag_ = false;
  bool barVisible_ = false;
};

}  // namespace setup
