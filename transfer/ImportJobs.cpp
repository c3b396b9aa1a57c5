/*
 * Checks the database chosen as an import source and then imports the rows marked in the browser's
 * grid. PrepareImportSource finds or unpacks the source, tests it and leaves its path in the
 * browser; ImportMandanten opens that path again, so it depends on a preparation that got as far
 * as storing it. One ReturnImport serves a whole run and its outcomes drive the progress display,
 * the counts and the closing message. Database failures arrive as core::Error and end in a message
 * to the user. installImportJobs hooks both functions into the shared job table.
 */
#include "transfer/ImportJobs.h"

#include "clients/DbAccess.h"
#include "core/DbState.h"
#include "core/Environment.h"
#include "core/Error.h"
#include "core/Projekt.h"
#include "core/ReplaceFileText.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "core/Zip.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "transfer/BrowserJobs.h"
#include "transfer/ExportFile.h"
#include "transfer/ImportReturns.h"
#include "transfer/TransferGrid.h"
#include "transfer/frmBackDatsImpExpBlaettern.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>

namespace transfer {
namespace {

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }
void message(const QString& shown) { platform::dialogs().msgBoxVLM(shown, 0, core::gProjekt().Caption); }

// The message of a file that is no database the import can read.
QString unreadable(const QString& shownName) {
  platform::DbError error;
  error.kind = platform::DbErrorKind::Damaged;
  error.number = platform::dberr::kUnrecognizedFormat;
  error.file = shownName;
  return error.description();
}

// Opens a source from outside: read only, its schema running no functions of its own.
platform::Database openSource(const QString& path) {
  platform::Database db = clients::take(core::openDatabase(path, {.exclusive = false, .readOnly = true}));
  // SQLite keeps this setting per connection, not in the file, so it has to be repeated after each
  // open.
  clients::take(db.execute(QStringLiteral("PRAGMA trusted_schema = OFF")));
  return db;
}

// True when the file is a sound database holding the tables of returns and clients.
bool readable(const QString& path) {
  try {
    platform::Database db = openSource(path);
    // quick_check answers with a single row "ok" for a sound file and with rows describing the
    // damage otherwise, so looking at the first row is enough.
    const platform::SqlRows check = clients::take(db.select(QStringLiteral("PRAGMA quick_check")));
    if (check.rows.empty() || check.rows.front().at(0).toString() != QLatin1String("ok")) return false;
    return clients::take(db.findTable(QStringLiteral("A_SteuerPflV"))).has_value() &&
           clients::take(db.findTable(QStringLiteral("A_SteuerPfl"))).has_value();
  } catch (const core::Error&) {
    return false;
  }
}

bool endsWith(const QString& name, const QString& ending) {
  // The dot is part of the comparison: with the ending "abc", "x.ABC" matches and "xabc" does not.
  // An ending that is not configured matches nothing.
  return !ending.isEmpty() && name.endsWith(QLatin1Char('.') + ending, Qt::CaseInsensitive);
}

// Mode 1's previous data folder: the choice without its canton code, ending in "/".
QString previousFolder(const QString& aktuelleWahl) {
  // The choice ends in a two-letter canton code: "D:\Alt\ZH" becomes "D:\Alt\", then "D:/Alt/".
  // The final slash matters because callers append file and canton names directly.
  QString folder = aktuelleWahl.left(aktuelleWahl.size() - 2);
  folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return folder;
}

}  // namespace

void PrepareImportSource(frmBackDatsImpExpBlaettern& browser) {
  const core::Projekt& p = core::gProjekt();
  platform::dialogs().setBusy(true);
  QString source;
  QString shown = browser.mstrAktuelleWahl;
  if (browser.mbyteAktuellerTyp == 1) {
    source = platform::resolvePath(previousFolder(browser.mstrAktuelleWahl) +
                                   (p.NatJur == QLatin1String("J") ? QStringLiteral("FISKAROJUR.mdb")
                                                                   : QStringLiteral("FISKARO.mdb")));
    shown = source;
  } else {
    const QString temp = ExportTempPath();
    // With the copy of an earlier run gone, an archive that does not yield the expected file fails
    // the isFile test below instead of presenting the previous source again.
    if (QFileInfo::exists(temp)) QFile::remove(temp);
    const QString chosen = platform::resolvePath(browser.mstrAktuelleWahl);
    if (endsWith(chosen, browser.mstrFsZipEndung)) {
      core::UnzipFiles(chosen, core::GetTmpDir(), false, true, false, false, 0, {});
    } else if (endsWith(chosen, browser.mstrFiskaroEndung)) {
      if (const std::optional<QString> failed = core::ReplaceFileShown(chosen, temp)) {
        platform::dialogs().setBusy(false);
        message(*failed);
        return;
      }
    } else {
      platform::dialogs().setBusy(false);
      message(text("msgExp8"));
      return;
    }
    source = temp;
  }
  platform::dialogs().setBusy(false);
  if (!QFileInfo(source).isFile() || !readable(source)) {
    message(unreadable(shown));
    return;
  }
  // Set after the checks have passed; ImportMandanten reads the path back from here.
  browser.setDBSourceFileName(source);
  if (browser.mbyteAktuellerTyp == 3) {
    try {
      platform::Database db = openSource(source);
      // The choice to import staff makes sense as soon as the source has one of the two staff
      // tables. Hiding the box on an error also switches staff import off, because ImportMandanten
      // ignores a hidden box.
      const bool staff = clients::take(db.findTable(QStringLiteral("A_Sachbearbeiter"))).has_value() ||
                         clients::take(db.findTable(QStringLiteral("A_Mandatsleiter"))).has_value();
      browser.SSCheck1().setText(core::PullAmpersand(text("Sachbearbeiter importieren")));
      browser.SSCheck1().setVisible(staff);
    } catch (const core::Error&) {
      browser.SSCheck1().hide();
    }
  }
}

void ImportMandanten(frmBackDatsImpExpBlaettern& browser) {
  platform::dialogs().setBusy(true);
  std::vector<qint64> ids;
  for (int r = kHeaderRows; r < browser.rowCount(); ++r) {
    if (browser.cell(r, 0).isEmpty()) browser.setCell(r, 0, QStringLiteral("0"));
    // A mark is the text "-1" in column 0, and column 2 holds the key of the return in the source.
    // The list serves for the empty check and the length of the progress bar; the import loop
    // below walks the grid again with the same condition.
    if (browser.cell(r, 0) == QLatin1String("-1") && !browser.isHidden(r)) ids.push_back(browser.cell(r, 2).toLongLong());
  }
  browser.setImpDaten(0);
  if (ids.empty()) {
    platform::dialogs().setBusy(false);
    message(text("msgExp6"));
    return;
  }
  try {
    platform::Database source = openSource(browser.DBSourceFileName());
    ImportSettings settings;
    settings.mode = browser.mbyteAktuellerTyp;
    settings.exportfileId = browser.mlngExportfileID;
    settings.sourceHasGui = browser.sourceHasGui();
    settings.takeStaff = browser.mbyteAktuellerTyp == 3 && !browser.SSCheck1().isHidden() && browser.SSCheck1().isChecked();
    if (browser.mbyteAktuellerTyp == 1) settings.previousFolder = previousFolder(browser.mstrAktuelleWahl);
    // One object for the whole run, so that a "to all" answer given for one return still holds for
    // the following ones.
    ReturnImport import(clients::kundeDb(), source, settings);
    platform::dialogs().progressStart({static_cast<qint32>(ids.size()), text("Bitte Warten"),
                                       text("Daten werden übernommen"),
                                       text("Datenimport wird vorbereitet. Dieser Vorgang kann einige Minuten dauern."), 0});
    // Two counts with different meanings: count also advances for a return the import kept as it
    // was, imported does not. With five marked, one kept and one left out, count ends at 4 and the
    // closing message says 3.
    std::int16_t count = 0;
    int imported = 0;
    QStringList notImported;
    for (int r = kHeaderRows; r < browser.rowCount(); ++r) {
      if (browser.cell(r, 0) != QLatin1String("-1") || browser.isHidden(r)) continue;
      const ImportOutcome outcome = import.ImportMandant(browser.cell(r, 2).toLongLong());
      const QString who = (browser.cell(r, 6) + QLatin1Char(' ') + browser.cell(r, 5)).trimmed();
      // A return not written is neither counted nor registered, and named at the end.
      if (outcome == ImportOutcome::Aborted) {
        // The run ends here: this return and every marked one after it stay out.
        for (int rest = r; rest < browser.rowCount(); ++rest)
          if (browser.cell(rest, 0) == QLatin1String("-1") && !browser.isHidden(rest))
            notImported << (browser.cell(rest, 6) + QLatin1Char(' ') + browser.cell(rest, 5)).trimmed();
        break;
      }
      if (outcome == ImportOutcome::Left) {
        notImported << who;
        platform::dialogs().progressNext(who + QLatin1Char(' ') + text("wurde nicht importiert"));
        continue;
      }
      if (outcome == ImportOutcome::Imported) ++imported;
      platform::dialogs().progressNext(who + QLatin1Char(' ') + text("wurde importiert"));
      browser.setImpDaten(++count);
    }
    platform::dialogs().progressUnload();
    platform::dialogs().setBusy(false);
    QString closing = text("msgImportAnzahl").arg(imported);
    if (!notImported.isEmpty())
      closing += QLatin1Char('\r') + text("msgImportNichtImportiert") + QLatin1Char('\r') + notImported.join(QLatin1Char('\r'));
    message(closing);
  } catch (const core::Error& error) {
    // Returns finished before the error have their own committed transactions and stay imported.
    // The success flag remains unset.
    platform::dialogs().progressUnload();
    platform::dialogs().setBusy(false);
    message(error.description() + QLatin1Char(' ') + QString::number(error.number()) + QStringLiteral(" cmdImport"));
    return;
  }
  // Reached after a run the user aborted as well; an empty selection or a database error returns
  // earlier.
  browser.setSuccess(true);
}

void installImportJobs() {
  BrowserJobs& jobs = browserJobs();
  jobs.prepareImportSource = PrepareImportSource;
  // Modes 1 and 3 share the function, which tells them apart by the browser's mbyteAktuellerTyp.
  jobs.continueJobs[1] = ImportMandanten;
  jobs.continueJobs[3] = ImportMandanten;
}

}  // namespace transfer
