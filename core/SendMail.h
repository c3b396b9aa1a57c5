#pragma once

#include "platform/Mail.h"

// The program's way of handing a message to the mail program.
namespace core {

// Sends the message through the installed mailer. When no mail program answers, the user is
// asked with "Ihr E-Mail Client antwortet nicht." (Retry and Cancel): Retry tries again,
// Cancel gives NotAnswering. A cancel in the mail program and a missing attachment come back
// without a message; the caller ends or skips its step.
platform::MailResult SendMail(const platform::MailMessage& message);

}  // namespace core
