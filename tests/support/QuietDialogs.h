#pragma once

#include "platform/Dialogs.h"

// The dialogs of a run without a user (fuzz targets, benchmarks): every message is answered
// OK (1) and shown nowhere, every file dialog is cancelled, and the end of the program is
// thrown as platform::ProgramEnded.
namespace testing_support {

class QuietDialogs final : public platform::Dialogs {
 public:
  int msgBoxVLM(const QString&, int, const QString&) override { return 1; }
  int showRtfMessage(const platform::RtfMessage&) override { return 1; }
  void systemBox(const QString&, const QString&) override {}
  void progressStart(const platform::ProgressStart&) override {}
  void progressNext(const QString&) override {}
  void progressUnload() override {}
  bool progressShown() const override { return false; }
  QRect progressGeometry() const override { return {}; }
  std::optional<QString> openFile(const platform::FileDialogRequest&) override { return std::nullopt; }
  std::optional<QString> saveFile(const platform::FileDialogRequest&) override { return std::nullopt; }
  bool pageSetup(QPrinter&) override { return false; }
  std::optional<platform::FontChoice> chooseFont(const platform::FontChoice&) override { return std::nullopt; }
  void setBusy(bool) override {}
  void beep() override {}
  [[noreturn]] void exitProgram(int code) override { throw platform::ProgramEnded{code}; }
};

}  // namespace testing_support
