#pragma once

#include <QString>

#include <memory>
#include <vector>

// One mail message handed to the desktop's mail program, which shows it to the user for
// sending. Tests install a double that records the messages.
namespace platform {

struct MailRecipient {
  QString name;     // may be empty
  QString address;  // may be empty: the user fills it in
};

struct MailAttachment {
  QString path;
  QString shownName;  // the name the mail program shows; empty: the file's own name
};

struct MailMessage {
  QString subject;
  QString body;
  std::vector<MailRecipient> recipients;
  std::vector<MailAttachment> attachments;
};

enum class MailResult {
  HandedOver,         // the mail program has the message
  Cancelled,          // the user cancelled in the mail program
  NotAnswering,       // no mail program could be started
  AttachmentMissing,  // an attachment's file does not exist; nothing was handed over
};

class Mailer {
 public:
  virtual ~Mailer() = default;
  virtual MailResult send(const MailMessage& message) = 0;
};

// The desktop's mail program through xdg-email, started with an argument list. Attachments
// are copied first into a folder private to the user that outlives the run (the mail
// program may read them after the program has ended), under their shown names.
class DesktopMailer final : public Mailer {
 public:
  // attachmentFolder empty: "mail" in the user's cache location.
  explicit DesktopMailer(QString attachmentFolder = {});
  MailResult send(const MailMessage& message) override;
  // The xdg-email arguments for the message whose attachments lie at the paths given.
  static QStringList arguments(const MailMessage& message, const QStringList& attachmentPaths);

 private:
  QString attachmentFolder_;
};

Mailer& mailer();
// Installs the implementation (none: the desktop's); returns the previous one.
std::unique_ptr<Mailer> setMailer(std::unique_ptr<Mailer> mailer);

}  // namespace platform
