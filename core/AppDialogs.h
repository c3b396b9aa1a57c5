#pragma once

#include "platform/QtDialogs.h"

namespace core {

// The dialogs of a running build: the program's own message box and notice window, the
// platform's file dialogs, cursor and exit.
class AppDialogs final : public platform::QtDialogs {
 public:
  int msgBoxVLM(const QString& text, int style, const QString& title) override;
  int showRtfMessage(const platform::RtfMessage& message) override;
};

}  // namespace core
