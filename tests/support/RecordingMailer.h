#pragma once

#include "platform/Mail.h"

#include <QFile>

#include <deque>
#include <vector>

namespace testing_support {

// The mail double: messages are recorded with their attachments' contents, nothing is sent.
// Each send takes the next scripted result (none left: handed over).
class RecordingMailer final : public platform::Mailer {
 public:
  struct Sent {
    platform::MailMessage message;
    std::vector<QByteArray> attachmentBytes;
  };
  std::vector<Sent> sent;
  std::deque<platform::MailResult> results;

  platform::MailResult send(const platform::MailMessage& message) override {
    Sent record{message, {}};
    for (const platform::MailAttachment& attachment : message.attachments) {
      QFile file(attachment.path);
      record.attachmentBytes.push_back(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    sent.push_back(std::move(record));
    if (results.empty()) return platform::MailResult::HandedOver;
    const platform::MailResult result = results.front();
    results.pop_front();
    return result;
  }
};

}  // namespace testing_support
