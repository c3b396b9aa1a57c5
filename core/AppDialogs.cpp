#include "core/AppDialogs.h"

#include "core/MsgBoxVLM.h"
#include "core/RtfMessage.h"

namespace core {

int AppDialogs::msgBoxVLM(const QString& text, int style, const QString& title) { return MsgBoxVLM(text, style, title); }

int AppDialogs::showRtfMessage(const platform::RtfMessage& message) { return ShowRtfMessage(message); }

}  // namespace core
