/*
 * Hands mail to the desktop's mail program through xdg-email. send() checks the attachments,
 * copies them into a new private folder and gives the launcher the copies' paths with subject,
 * body and recipients. The copies stay, since the mail program may open them after send() has
 * returned. HandedOver tells that xdg-email started, not that a mail was sent.
 */
#include "platform/Mail.h"

#include "platform/Launcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

namespace platform {
namespace {

std::unique_ptr<Mailer>& installed() {
  static std::unique_ptr<Mailer> instance = std::make_unique<DesktopMailer>();
  return instance;
}

constexpr QFileDevice::Permissions kPrivateFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// Makes the folder (and its missing parents) readable by the user alone.
bool makePrivateFolder(const QString& path) {
  if (!QDir().mkpath(path)) return false;
  return QFile::setPermissions(path, kPrivateFolder);
}

QString recipientText(const MailRecipient& recipient) {
  if (recipient.name.isEmpty()) return recipient.address;
  return QStringLiteral("%1 <%2>").arg(recipient.name, recipient.address);
}

}  // namespace

DesktopMailer::DesktopMailer(QString attachmentFolder) : attachmentFolder_(std::move(attachmentFolder)) {}

// Options come first as pairs, recipients last: a subject S, attachments P and Q and a recipient R
// give --utf8 --subject S --attach P --attach Q R. Empty subjects and bodies are left out.
QStringList DesktopMailer::arguments(const MailMessage& message, const QStringList& attachmentPaths) {
  QStringList args{QStringLiteral("--utf8")};
  if (!message.subject.isEmpty()) args << QStringLiteral("--subject") << message.subject;
  if (!message.body.isEmpty()) args << QStringLiteral("--body") << message.body;
  for (const QString& path : attachmentPaths) args << QStringLiteral("--attach") << path;
  for (const MailRecipient& recipient : message.recipients) {
    // A recipient without an address is skipped even when it has a name.
    if (!recipient.address.isEmpty()) args << recipientText(recipient);
  }
  return args;
}

MailResult DesktopMailer::send(const MailMessage& message) {
  // All attachments are checked before the first copy, so a missing one leaves no folder behind.
  for (const MailAttachment& attachment : message.attachments) {
    if (!QFileInfo(attachment.path).isFile()) return MailResult::AttachmentMissing;
  }
  QStringList copies;
  if (!message.attachments.empty()) {
    QString root = attachmentFolder_;
    if (root.isEmpty()) root = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/mail");
    // A folder of its own for each mail lets two mails carry different files of the same name.
    const QString folder = root + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!makePrivateFolder(root) || !makePrivateFolder(folder)) return MailResult::NotAnswering;
    for (const MailAttachment& attachment : message.attachments) {
      // Only the last part of a shown name counts: "bills/May.pdf" gives "May.pdf".
      const QString shown = attachment.shownName.isEmpty() ? QFileInfo(attachment.path).fileName()
                                                           : QFileInfo(attachment.shownName).fileName();
      const QString copy = folder + QLatin1Char('/') + shown;
      // QFile::copy() does not overwrite, so a file of that name has to go first.
      QFile::remove(copy);
      if (!QFile::copy(attachment.path, copy)) return MailResult::NotAnswering;
      // The copy arrives with the source's permissions, which may let other users read it.
      QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
      copies << copy;
    }
  }
  if (launcher().startProgram(QStringLiteral("xdg-email"), arguments(message, copies), {})) return MailResult::HandedOver;
  return MailResult::NotAnswering;
}

Mailer& mailer() { return *installed(); }

// Passing null puts a DesktopMailer back, so mailer() keeps an object to refer to.
std::unique_ptr<Mailer> setMailer(std::unique_ptr<Mailer> mailer) {
  auto previous = std::move(installed());
  installed() = mailer ? std::move(mailer) : std::make_unique<DesktopMailer>();
  return previous;
}

}  // namespace platform
