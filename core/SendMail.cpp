#include "core/SendMail.h"

#include "core/MsgBoxStyle.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"

namespace core {

platform::MailResult SendMail(const platform::MailMessage& message) {
  // Retry and Cancel with the warning icon.
  constexpr int kRetryCancelStyle = 85;
  for (;;) {
    const platform::MailResult result = platform::mailer().send(message);
    if (result != platform::MailResult::NotAnswering) return result;
    const int answer = platform::dialogs().msgBoxVLM(GetSprachText(QStringLiteral("Ihr E-Mail Client antwortet nicht.")),
                                                     kRetryCancelStyle, QString());
    if (answer != kBtnWiederholen) return result;
  }
}

}  // namespace core
