/*
 * Delivers the support report by mail or on the standard printer, both times with the text from
 * ErrorReportText. For a mail with data, ZipDatabases copies the client and form-data databases
 * into the temporary folder, packs the copies and removes them again. SendErrorReport then
 * attaches the archive. A failed copy or archive ends the sending before any mail is handed over.
 */
#include "office/ErrorReportSend.h"

#include "core/DbState.h"
#include "core/Projekt.h"
#include "core/SendMail.h"
#include "core/Texts.h"
#include "core/Zip.h"
#include "platform/DatabaseCopy.h"
#include "platform/Dialogs.h"
#include "platform/Mail.h"
#include "platform/Printer.h"
#include "platform/TempDir.h"
#include "printing/Printers.h"
#include "printing/ReportDocument.h"

#include <QFile>

namespace office {
namespace {

constexpr int kCritical = 16;
constexpr int kRetryCancel = 85;
constexpr int kBtnRetry = 4;

void message(const QString& shown, int style) { platform::dialogs().msgBoxVLM(shown, style, core::gProjekt().Caption); }

QString accessRefused() {
  return core::GetSprachText(QStringLiteral("Der Zugriff auf Datenbank wurde verweigert.")) + QLatin1Char('\n') +
         core::GetSprachText(QStringLiteral("Bitte überprüfen Sie, ob niemand aus ihrem Netzwerk noch Fiskaro geöffnet hat."));
}

// Copies the open database; a lock held by another program asks for Retry or Cancel.
bool copyOpen(platform::Database& db, const QString& target) {
  // Runs until the copy succeeds, another kind of error occurs or the user stops retrying; there
  // is no limit on the attempts.
  for (;;) {
    const platform::DbResult<void> copied = platform::copyDatabase(db, target);
    if (copied.ok()) return true;
    // Waiting helps with a lock alone, so other errors are shown and end the copy at once.
    if (copied.error().kind != platform::DbErrorKind::Locked) {
      message(copied.error().description(), kCritical);
      return false;
    }
    if (platform::dialogs().msgBoxVLM(accessRefused(), kRetryCancel, core::gProjekt().Caption) != kBtnRetry) return false;
  }
}

// The form-data database: the open one, or the file opened for the copy.
bool copyFormData(const QString& target) {
  if (std::optional<platform::Database>& open = core::gProjDB()) return copyOpen(*open, target);
  auto opened = platform::Database::open(core::gProjekt().Proj_DB, {false, true});
  if (!opened.ok()) {
    message(opened.error().description(), kCritical);
    return false;
  }
  // The database opened here belongs to this function and lives until the copy is finished.
  return copyOpen(opened.value(), target);
}

}  // namespace

QString ClientCopyName() { return QStringLiteral("fiskarojur.mdb"); }

QString FormDataCopyName() {
  const core::Projekt& p = core::gProjekt();
  // Canton, two-digit year and NatJur form the name: "ZH", 5 and "X" would give "ZH05X.MDB".
  return p.Kanton() + QStringLiteral("%1").arg(p.YearShort() % 100, 2, 10, QLatin1Char('0')) + p.NatJur +
         QStringLiteral(".MDB");
}

std::optional<QString> ZipDatabases() {
  const QString folder = platform::tempDir();
  if (folder.isEmpty()) return std::nullopt;
  const QString client = folder + QLatin1Char('/') + ClientCopyName();
  const QString formData = folder + QLatin1Char('/') + FormDataCopyName();
  const QString archive = folder + QStringLiteral("/ErrReport.zip");
  const auto removeCopies = [&] {
    QFile::remove(client);
    QFile::remove(formData);
  };
  std::optional<platform::Database>& clientDb = core::gKundeDB();
  if (!clientDb) return std::nullopt;
  // If the client copy fails, the second is not tried. Cleaning up then also covers a file that
  // was not created, as QFile::remove merely returns false for it.
  if (!copyOpen(*clientDb, client) || !copyFormData(formData)) {
    removeCopies();
    return std::nullopt;
  }
  // Clears an archive left at this fixed path by an earlier run before the new one is written.
  QFile::remove(archive);
  const int code = core::ZipFiles(2, archive, {client, formData});
  // The copies are needed until ZipFiles has returned; after that they go, whatever the return
  // code.
  removeCopies();
  if (code != 0) {
    message(QStringLiteral("Error Zip: Return Code ") + QString::number(code), kCritical);
    return std::nullopt;
  }
  // The archive itself stays in the folder, because the mail refers to it by path.
  return archive;
}

bool SendErrorReport(const ErrorReportFields& fields, bool attachDatabases) {
  const core::Projekt& p = core::gProjekt();
  platform::MailMessage mail;
  mail.subject = QStringLiteral("Fiskaro Error-Report: ") + fields.kategorie;
  mail.body = ErrorReportText(fields);
  // With no mailbox the mail is still passed on, just without a recipient.
  if (const QString mailbox = SupportMailboxOf(p.Kanton(), p.Sprachwahl); !mailbox.isEmpty())
    mail.recipients.push_back({mailbox, mailbox});
  if (attachDatabases) {
    const std::optional<QString> archive = ZipDatabases();
    if (!archive) return false;
    mail.attachments.push_back({*archive, QStringLiteral("FISKARO DATEN.zip")});
  }
  return core::SendMail(mail) == platform::MailResult::HandedOver;
}

bool PrintErrorReport(const ErrorReportFields& fields) {
  const QString printer = printing::StandardPrinterName();
  // Has to come before currentPrinter is read, as the document takes its device from there and is
  // printed there.
  printing::SelectPrinter(printer);
  printing::ReportDocument document;
  document.Device = platform::currentPrinter().DeviceName();
  document.StartDoc();
  QString text = ErrorReportText(fields);
  // Drops the final CR LF, after which split would deliver one more, empty paragraph: "a\r\nb\r\n"
  // would give three pieces instead of two.
  text.chop(2);
  for (const QString& line : text.split(QStringLiteral("\r\n"))) document.Paragraph(line);
  document.EndDoc();
  if (const std::optional<QString> failed = document.print(platform::currentPrinter())) {
    // An empty failure text returns false without a message.
    if (!failed->isEmpty()) message(*failed, kCritical);
    return false;
  }
  return true;
}

}  // namespace office
