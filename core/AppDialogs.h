#pragma once

#include "platform/QtDialogs.h"

#include <memory>

namespace core {

class frmBitteWarten;

// The dialogs of a running build: the program's own message box, notice window and progress
// window, the platform's file dialogs, cursor and exit.
class AppDialogs final : public platform::QtDialogs {
 public:
  AppDialogs();
  ~AppDialogs() override;

  int msgBoxVLM(const QString& text, int style, const QString& title) override;
  int showRtfMessage(const platform::RtfMessage& message) override;

  void progressStart(const platform::ProgressStart& start) override;
  void progressNext(const QString& text) override;
  void progressUnload() override;
  bool progressShown() const override;
  QRect progressGeometry() const override;

 private:
  std::unique_ptr<frmBitteWarten> bitteWarten_;
};

}  // namespace core
