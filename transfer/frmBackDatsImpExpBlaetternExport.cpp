/*
 * Runs the export job on the rows marked in the browser window. The rows are gathered first, then
 * the target is settled: a file in the temp directory for mail, otherwise the user's choice in a
 * save dialog. The ending of that name picks the format, and WriteExportFile does the writing.
 * Mailing is not a step of its own here but a callback handed over in the options. Each early
 * return leaves success_ untouched, so only a completed export lets the window close.
 */
#include "core/Environment.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/SendMail.h"
#include "core/Texts.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "shell/Menu_Mdi.h"
#include "transfer/ExportFile.h"
#include "transfer/ExportTarget.h"
#include "transfer/frmBackDatsImpExpBlaettern.h"

#include <QCheckBox>
#include <QFileInfo>

namespace transfer {
namespace {

void message(const QString& shown) { platform::dialogs().msgBoxVLM(shown, 0, core::gProjekt().Caption); }

// The body of the export's mail in the program's language.
QString mailBody() {
  // German is the fallback: 2 selects French, 3 Italian, and any other Sprachwahl keeps the texts
  // set first.
  const core::Projekt& p = core::gProjekt();
  const char* opening = "Die Daten wurden in der Version ";
  const char* joining = " am ";
  const char* closing = " erstellt.";
  if (p.Sprachwahl == 2) {
    opening = "Les données ont été fournies dans la version ";
    joining = " en ";
    closing = ".";
  } else if (p.Sprachwahl == 3) {
    opening = "I dati sono stati forniti nella versione ";
    joining = " al ";
    closing = ".";
  }
  return QString::fromUtf8(opening) + p.Kanton() + QLatin1Char(' ') + p.VersionComplete() + QString::fromUtf8(joining) +
         platform::clock::now().toString(QStringLiteral("d.M.yyyy hh:mm:ss")) + QString::fromUtf8(closing);
}

}  // namespace

void frmBackDatsImpExpBlaettern::ExportMandanten(bool byMail) {
  platform::Dialogs& dialogs = platform::dialogs();
  dialogs.setBusy(true);
  std::vector<ExportReturn> returns;
  // The first kHeaderRows rows are no data. A number in column 2 that does not parse becomes 0, as
  // toInt reports no error here.
  for (int r = kHeaderRows; r < grid_.rowCount(); ++r)
    if (clients::IsMarkedRow(*this, r)) returns.push_back({grid_.cell(r, 2).trimmed().toInt(), grid_.cell(r, 10).trimmed()});
  dialogs.setBusy(false);
  if (returns.empty()) {
    message(core::GetSprachText(QStringLiteral("msgExp6")));
    return;
  }

  QString target;
  if (byMail) {
    // The name ends in mstrFsZipEndung, so a mailed export always takes the zipped branch below.
    target = core::GetTmpDir() + QStringLiteral("/Export.") + mstrFsZipEndung;
  } else {
    const QString name = QStringLiteral("Fiskaro") + QStringLiteral(" ExportFile (*.");
    platform::FileDialogRequest request;
    request.defaultExt = mstrFiskaroEndung;
    request.fileName = QStringLiteral("Export");
    // Pairs of description and pattern, split by bars. With the endings abc and xyz the first
    // pattern is "*.abc; *.xyz"; then come each ending alone and all files.
    request.filter = name + mstrFsZipEndung + QStringLiteral("; *.") + mstrFiskaroEndung + QStringLiteral(")|*.") +
                     mstrFsZipEndung + QStringLiteral("; *.") + mstrFiskaroEndung + QLatin1Char('|') + name +
                     mstrFsZipEndung + QStringLiteral(")|*.") + mstrFsZipEndung + QLatin1Char('|') + name +
                     mstrFiskaroEndung + QStringLiteral(")|*.") + mstrFiskaroEndung + QLatin1Char('|') +
                     core::GetSprachText(QStringLiteral("Alle Dateinen")) + QStringLiteral(" (*.*)|*.*");
    request.title = core::GetSprachText(QStringLiteral("Exportieren"));
    request.filterIndex = 1;
    request.initDir = mstrAktuelleWahl;
    request.flags = 1619982;
    const std::optional<QString> chosen = dialogs.saveFile(request);
    if (!chosen || chosen->trimmed().isEmpty()) return;
    target = *chosen;
    // Remembered before the target is checked, so the folder sticks even if the file is refused
    // below.
    mstrAktuelleWahl = QFileInfo(target).absolutePath() + QLatin1Char('/');
    core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyKind, QStringLiteral("ExportPfad"),
                        mstrAktuelleWahl);
  }

  ExportOptions options;
  // The typed ending decides, not the filter chosen in the dialog. The all-files filter allows
  // other endings, which are refused here.
  if (target.endsWith(mstrFsZipEndung, Qt::CaseInsensitive)) {
    options.zipped = true;
  } else if (target.endsWith(mstrFiskaroEndung, Qt::CaseInsensitive)) {
    options.zipped = false;
  } else {
    message(core::GetSprachText(QStringLiteral("msgExp8")));
    return;
  }
  // The result is a text key and needs GetSprachText, unlike the finished text WriteExportFile
  // returns.
  if (const std::optional<QString> problem = CheckExportTarget(target)) {
    message(core::GetSprachText(*problem));
    return;
  }
  options.lock = ssCheck2_->isChecked();
  options.withoutGroup = chkBenutzer_->isChecked();

  if (byMail)
    options.handOver = [](const QString& file) -> std::optional<QString> {
      // There may be no main window. LogOff comes before the result is examined, so it also
      // follows a failed or cancelled mail.
      shell::Menu_Mdi* main = shell::loadedMenuMdi();
      if (main) main->LogOn();
      platform::MailMessage mail;
      mail.subject = core::GetSprachText(QStringLiteral("ExportdateiVon")) + QStringLiteral(" fiskaro");
      mail.body = mailBody();
      mail.attachments.push_back({file, {}});
      const platform::MailResult sent = core::SendMail(mail);
      if (main) main->LogOff();
      // The mail program has shown what went wrong, or the user cancelled there.
      if (sent != platform::MailResult::HandedOver) return QString();
      return std::nullopt;
    };

  dialogs.setBusy(true);
  const std::optional<QString> failed = WriteExportFile(returns, target, options);
  dialogs.setBusy(false);
  // No value means success, an empty string a failure that needs no further message, and any other
  // string is shown as it stands.
  if (failed) {
    if (!failed->isEmpty()) message(*failed);
    return;
  }
  message(core::GetSprachText(QStringLiteral("msgExportAnzahl")).arg(returns.size()));
  success_ = true;
}

}  // namespace transfer
