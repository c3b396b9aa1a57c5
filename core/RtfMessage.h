#pragma once

#include "core/MessageForm.h"
#include "platform/Dialogs.h"

#include <memory>
#include <variant>

// ShowRtfMessage: the notices of the TEXT folder of the program folder (or a text the caller
// passes), shown formatted in their own window or as plain text through the message box.
namespace core {

// A call made ready: the loaded window to show, or the result when no window is shown
// (message-box mode, or a text that could not be loaded).
using PreparedRtfMessage = std::variant<int, std::unique_ptr<MessageForm>>;

// Every step up to showing the window: the language's file, the "#" placeholders, the
// message box of message-box mode and of a file that cannot be read.
PreparedRtfMessage PrepareRtfMessage(const platform::RtfMessage& message);

// Shows the notice and returns the answer: in its own window the button's result, else the
// message box's.
int ShowRtfMessage(const platform::RtfMessage& message);

}  // namespace core
