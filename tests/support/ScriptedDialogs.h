#pragma once

#include "platform/Dialogs.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

namespace testing_support {

// The dialog double: answers come from scripts, one queue per kind of call; every call is
// recorded. A call with no scripted answer fails the running test.
class ScriptedDialogs final : public platform::Dialogs {
 public:
  struct MsgBoxCall {
    QString text;
    int style = 0;
    QString title;
  };
  struct SystemBoxCall {
    QString text;
    QString title;
  };

  // Scripts.
  std::deque<int> msgBoxAnswers;
  std::deque<int> rtfAnswers;
  std::deque<std::optional<QString>> openAnswers;  // nothing = cancelled
  std::deque<std::optional<QString>> saveAnswers;
  // Each answer may change the printer and says whether the set-up was accepted.
  std::deque<std::function<bool(QPrinter&)>> pageSetupAnswers;
  std::deque<std::optional<platform::FontChoice>> fontAnswers;  // nothing = cancelled
  // Runs when a message box is shown, before it is answered (to change the world meanwhile).
  std::function<void(const MsgBoxCall&)> onMsgBox;

  // Records.
  std::vector<MsgBoxCall> msgBoxes;
  std::vector<platform::RtfMessage> rtfMessages;
  std::vector<SystemBoxCall> systemBoxes;
  std::vector<platform::FileDialogRequest> openRequests;
  std::vector<platform::FileDialogRequest> saveRequests;
  int pageSetups = 0;
  std::vector<platform::FontChoice> fontRequests;
  std::vector<platform::ProgressStart> progressStarts;
  QStringList progressSteps;
  int progressUnloads = 0;
  int beeps = 0;
  std::vector<bool> busyChanges;
  std::optional<int> exitCode;

  int msgBoxVLM(const QString& text, int style, const QString& title) override;
  int showRtfMessage(const platform::RtfMessage& message) override;
  void systemBox(const QString& text, const QString& title) override;

  void progressStart(const platform::ProgressStart& start) override;
  void progressNext(const QString& text) override;
  void progressUnload() override;
  bool progressShown() const override { return shown_; }
  QRect progressGeometry() const override { return shown_ ? QRect(100, 100, 400, 150) : QRect(); }

  std::optional<QString> openFile(const platform::FileDialogRequest& request) override;
  std::optional<QString> saveFile(const platform::FileDialogRequest& request) override;
  bool pageSetup(QPrinter& printer) override;
  std::optional<platform::FontChoice> chooseFont(const platform::FontChoice& initial) override;

  void setBusy(bool busy) override { busyChanges.push_back(busy); }
  void beep() override { ++beeps; }
  [[noreturn]] void exitProgram(int code) override;

 private:
  bool shown_ = false;
};

}  // namespace testing_support
