/*
 * Writes the marked deadline extensions of one canton to text files, then opens or mails them and
 * records the requests. Each canton function fills a KantonDatei with its file name, validity
 * check and line formats, and exportieren does the rest. It first reads the returns, then builds
 * all file contents in memory grouped by authority, and only then touches the disk. The requests
 * reach the database last, through FristAntraegeSpeichern, and not for a preview. The overloads
 * taking a window only read its grid and fields and pass them on.
 */
#include "office/FristDateiExport.h"

#include "clients/DbAccess.h"
#include "clients/StammChecks.h"
#include "clients/Vertreter.h"
#include "core/Environment.h"
#include "core/FeldValues.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/Scrambler.h"
#include "core/SendMail.h"
#include "core/Texts.h"
#include "office/FristAntrag.h"
#include "office/FristenGrid.h"
#include "office/FristenSpalten.h"
#include "office/frmBlaetternFristen.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/Transaction.h"
#include "platform/Win1252.h"
#include "shell/CommandTargets.h"
#include "shell/FolderText.h"
#include "shell/HelpDocuments.h"
#include "shell/StandardMenus.h"

#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QSaveFile>

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace office {
namespace {

// Compared with the answer of the message box, while the next two are passed to it.
constexpr int kRetry = 4;
constexpr int kRetryCancel = 85;
constexpr int kCritical = 16;
const QString kCrLf = QStringLiteral("\r\n");

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// An empty text is not a number here, and a sign, dot or blank makes the result false. Callers
// strip separators first.
bool numerisch(const QString& s) {
  if (s.isEmpty()) return false;
  for (QChar c : s)
    if (!c.isDigit()) return false;
  return true;
}

// What a canton file reads of a return.
struct Steuerpflichtiger {
  // The only field stored in plain text; lesen unscrambles the others.
  QString kanton;
  QString registerNr, laufNr, nameSt, vornameSt, grundFrist, pid, plz, ort;
  QString name() const { return nameSt + QStringLiteral("  ") + vornameSt; }
};

// The canton comes from the return's tax type. All joins are inner joins, so a return without its
// person, type or canton gives nullopt and is left out by the caller.
std::optional<Steuerpflichtiger> lesen(std::int32_t returnId) {
  const auto rows = clients::take(clients::kundeDb().select(
      QStringLiteral("SELECT k.\"KantonBez\", v.\"RegisterNr\", v.\"LaufNr\", p.\"NameSt\", p.\"VornameSt\", "
                     "v.\"GrundFrist\", v.\"PID\", v.\"PLZ\", v.\"Ort\" FROM \"A_SteuerPflV\" v JOIN \"A_SteuerPfl\" p ON p.\"SteuerPflID\" = "
                     "v.\"SteuerPflID\" JOIN \"SteTyp\" t ON t.\"SteTypID\" = v.\"SteTypID\" JOIN \"Kanton\" k ON "
                     "k.\"KantonID\" = t.\"KantonID\" WHERE v.\"SteuerPfVlID\" = ?"),
      {returnId}));
  if (rows.rows.empty()) return std::nullopt;
  const QVariantList& r = rows.rows.front();
  auto plain = [&](int i) { return r.at(i).isNull() ? QString() : core::fnEnDeCr(r.at(i).toString()); };
  // Filled by position: the order of the selected columns must stay the order of the struct's
  // members.
  return Steuerpflichtiger{r.at(0).toString(), plain(1), plain(2), plain(3), plain(4),
                           plain(5),           plain(6), plain(7), plain(8)};
}

bool behoerdeVorhanden(qint64 id) {
  return !clients::take(clients::kundeDb().select(
                            QStringLiteral("SELECT \"FristBeID\" FROM \"FristBehoerde\" WHERE \"FristBeID\" = ?"), {id}))
              .rows.empty();
}

// How one canton's file differs.
struct KantonDatei {
  QString kanton;
  std::function<QString(int zaehler)> dateiName;  // the counter starts at 1
  QString anhangSuffix;
  QString anhangErsatz;
  QString mailSetting;  // empty: the file is only opened, never mailed
  QString ausschlussText;
  bool excel = false;                  // opened in the spreadsheet program when there is one
  // When set, a return with an invalid number is neither counted nor does its authority enter the
  // list. Otherwise the check comes in the second pass, after the test whether the authority
  // exists.
  bool ersterDurchgangPrueft = false;  // numbers are checked in the first pass
  // Without the list flag the file stays empty and is not written, but the excluded names are
  // still reported.
  bool nurMitListe = false;            // records only with the list flag
  // Counts records only, not header lines.
  int maxZeilen = 0;                   // records per file; 0: one file
  QString dateiKopf;                   // the first line of each file
  QString arbeitsmappe;                // a workbook template copied beside the file and opened instead
  std::function<bool(const Steuerpflichtiger&)> gueltig;
  std::function<QString(const Steuerpflichtiger&, const QString& bis)> zeile;
  // Receives the number of returns counted in the first pass, over all authorities.
  std::function<QString(int gueltige)> kopf;  // before each authority's first record; none when empty
};

struct Datei {
  QString inhalt;
  // Serves both as the record count for maxZeilen and as the list of rows whose requests are
  // stored afterwards.
  std::vector<int> zeilen;  // the grid rows written into it
  bool endetMitKopf = false;
};

// Writes the lines in Windows-1252 (characters the code page lacks as "?"); false after the
// user cancelled the access-denied question.
bool schreiben(const QString& path, const QString& inhalt) {
  QByteArray bytes;
  // Each character becomes exactly one byte in this code page.
  bytes.reserve(inhalt.size());
  for (QChar c : inhalt) bytes.append(static_cast<char>(platform::win1252::fromUnicode(c).value_or('?')));
  for (;;) {
    // QSaveFile replaces the target only on commit, so a failed attempt leaves an existing file as
    // it was. Each retry needs a fresh object.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return true;
    const QString message =
        text("msgZugriffverweigert1") + QLatin1Char(' ') + path + QLatin1Char(' ') + text("msgZugriffverweigert2");
    if (platform::dialogs().msgBoxVLM(message, kRetryCancel, core::gProjekt().Caption) != kRetry) return false;
  }
}

// Falls back to the text editor when the spreadsheet program is wanted but not available.
bool oeffnen(const QString& path, bool excel) {
  const bool office = excel && shell::OfficeProgramAvailable();
  return shell::RunFile(office ? QStringLiteral("excel") : QStringLiteral("notepad"), {path}, 1);
}

// Returns -1 when the user cancelled the mail; every other end gives 0, an early stop as well as a
// finished export.
std::int16_t exportieren(const KantonDatei& k, bool preview, FristenGrid& grid, const FristAntragFelder& felder,
                         bool liste, bool asFile) {
  const QString vName = core::feldTextIn(clients::gVertreterFelder(), QStringLiteral("VName")).trimmed();
  // A marked row that is hidden is not exported. The list keeps the order of the grid.
  std::vector<int> usable;
  for (int r = 0; r < grid.rowCount(); ++r)
    if (!grid.isHidden(r) && grid.isMarked(r)) usable.push_back(r);
  if (usable.empty()) return 0;
  // "31.12.2014" becomes "31122014"; a text that is no such date gives an empty string.
  const QString bis =
      QDate::fromString(felder.verlaengernBis, QStringLiteral("dd.MM.yyyy")).toString(QStringLiteral("ddMMyyyy"));
  QString ausschluss;
  QString ohneBehoerde;
  // Starts with one file, so that front() and back() are valid from the beginning.
  std::vector<Datei> dateien(1);
  // Writes to the last file and remembers whether it now ends with a header, which decides if the
  // next authority header is needed.
  auto zeileAnfuegen = [&](const QString& line, bool istKopf) {
    dateien.back().inhalt += line + kCrLf;
    dateien.back().endetMitKopf = istKopf;
  };
  if (!k.dateiKopf.isEmpty()) zeileAnfuegen(k.dateiKopf, true);
  // The read transaction belongs to this block, so it is over before the messages, the mail and
  // the later write of the requests.
  try {
    // One read transaction: the database is locked and checked once, not at every return.
    auto lesend = platform::Transaction::beginDeferred(clients::kundeDb());
    // First pass: the canton's returns, each once; the authorities in the order they come.
    std::map<std::int32_t, Steuerpflichtiger> daten;
    // A list rather than a set, because the files follow the order in which the authorities first
    // appear in the grid.
    std::vector<qint64> behoerden;
    int gueltige = 0;
    for (int r : usable) {
      const std::int32_t id = grid.cell(r, spalte::ReturnId).toInt();
      if (daten.count(id)) continue;
      const auto s = lesen(id);
      if (!s || s->kanton != k.kanton) continue;
      // Entered before the number is checked, so that a second grid row of the same return neither
      // reads it again nor names it twice among the excluded.
      daten.emplace(id, *s);
      if (k.ersterDurchgangPrueft && !k.gueltig(*s)) {
        ausschluss += s->name() + kCrLf;
        continue;
      }
      ++gueltige;
      // An empty cell reads as 0 and is treated like any other authority id.
      const qint64 behoerde = grid.cell(r, spalte::BehoerdeId).toLongLong();
      if (std::find(behoerden.begin(), behoerden.end(), behoerde) == behoerden.end()) behoerden.push_back(behoerde);
    }
    // No return of this canton is left to write.
    if (behoerden.empty()) return 0;
    // Second pass: per authority its returns, each return once in the run.
    std::set<std::int32_t> erledigt;
    for (qint64 behoerde : behoerden) {
      const bool vorhanden = behoerdeVorhanden(behoerde);
      bool erste = true;
      for (int r : usable) {
        const std::int32_t id = grid.cell(r, spalte::ReturnId).toInt();
        // A return with rows under several authorities is written under the first of them in the
        // list, and `erledigt` blocks the others.
        if (grid.cell(r, spalte::BehoerdeId).toLongLong() != behoerde || !daten.count(id) || erledigt.count(id))
          continue;
        const Steuerpflichtiger& s = daten.at(id);
        const bool gueltig = k.gueltig(s);
        if (k.ersterDurchgangPrueft && !gueltig) continue;
        // Marked before the tests below, so that a return without a known authority or number is
        // also reported only once.
        erledigt.insert(id);
        if (!vorhanden) {
          ohneBehoerde += s.name() + kCrLf;
          continue;
        }
        // A header right after the file's own first line is not repeated.
        if (erste && k.kopf && !dateien.back().endetMitKopf) zeileAnfuegen(k.kopf(gueltige), true);
        // Cleared at the first return that gets this far, even if it brings no record, so an
        // authority has one header at most.
        erste = false;
        if (!gueltig) {
          ausschluss += s.name() + kCrLf;
          continue;
        }
        if (k.nurMitListe && !liste) continue;
        // A full file is closed; the next one starts with its first line.
        if (k.maxZeilen > 0 && static_cast<int>(dateien.back().zeilen.size()) == k.maxZeilen) {
          dateien.emplace_back();
          if (!k.dateiKopf.isEmpty()) zeileAnfuegen(k.dateiKopf, true);
        }
        zeileAnfuegen(k.zeile(s, bis), false);
        dateien.back().zeilen.push_back(r);
      }
    }
  } catch (const core::Error& error) {
    platform::dialogs().msgBoxVLM(error.description(), kCritical, core::gProjekt().Caption);
    return 0;
  }
  shell::commandState().gVorlageKanton.clear();
  if (!ausschluss.isEmpty()) platform::dialogs().msgBoxVLM(k.ausschlussText + kCrLf + ausschluss, 0, QString());
  if (!ohneBehoerde.isEmpty())
    platform::dialogs().msgBoxVLM(text("msgFristBehoerdeFehlt") + kCrLf + ohneBehoerde, 0, core::gProjekt().Caption);
  // A second file is begun only when the first is full, so an empty first file means that there
  // are no records at all.
  if (dateien.front().zeilen.empty()) return 0;

  const QString folder = core::GetTmpDir();
  if (folder.isEmpty()) return 0;
  // Collects the rows file by file. Any return inside the loop skips the storing below, so
  // requests are recorded only after the last file was opened or handed over.
  std::vector<int> aufzeichnen;
  for (std::size_t i = 0; i < dateien.size(); ++i) {
    const QString path = folder + QLatin1Char('/') + k.dateiName(static_cast<int>(i) + 1);
    if (!schreiben(path, dateien[i].inhalt)) return 0;
    // A preview and an export as file both open the result instead of mailing it; they differ in
    // that only the preview records nothing.
    if (k.mailSetting.isEmpty() || preview || asFile) {
      QString shown = path;
      if (!k.arbeitsmappe.isEmpty() && shell::fileExists(k.arbeitsmappe)) {
        // The workbook takes up the text file beside it; without the spreadsheet program the
        // text file is shown.
        const QString mappe = folder + QStringLiteral("/BarCodesPersID.xls");
        // QFile::copy does not overwrite, so the copy of an earlier run has to go first.
        QFile::remove(mappe);
        if (QFile::copy(platform::resolvePath(k.arbeitsmappe), mappe) && shell::OfficeProgramAvailable()) shown = mappe;
      }
      if (!oeffnen(shown, k.excel)) return 0;
    } else {
      platform::MailMessage message;
      message.subject = vName;
      message.body = QStringLiteral(" ");
      const QString mailbox = core::ReadRegValue(core::regKeys().gRegKeyRoot, k.mailSetting, QString()).trimmed();
      // Without a configured mailbox the message goes out to core::SendMail with no recipient.
      if (!mailbox.isEmpty()) message.recipients.push_back({mailbox, mailbox});
      message.attachments.push_back({path, AnhangName(vName, k.anhangSuffix, k.anhangErsatz)});
      switch (core::SendMail(message)) {
        case platform::MailResult::HandedOver:
          // The temporary file is deleted only once the mail was handed over; in the other cases
          // it stays in the folder.
          QFile::remove(path);
          break;
        case platform::MailResult::Cancelled:
          return -1;
        case platform::MailResult::NotAnswering:
          return 0;
        case platform::MailResult::AttachmentMissing:
          platform::dialogs().msgBoxVLM(text("Datei nicht gefunden") + QLatin1Char(' ') + path, kCritical,
                                        core::gProjekt().Caption);
          return 0;
      }
    }
    aufzeichnen.insert(aufzeichnen.end(), dateien[i].zeilen.begin(), dateien[i].zeilen.end());
  }
  if (!preview) FristAntraegeSpeichern(grid, aufzeichnen, felder);
  return 0;
}

// The values are in the member order of FristAntragFelder: submitted on, extend until, overwrite.
FristAntragFelder felderVon(const frmBlaetternFristen& window) {
  return {window.txtExpeditionDate().text().trimmed(), window.txtExtendUntil().text().trimmed(),
          window.chkSpeichern().isChecked()};
}

QString heute(const char* format) { return platform::clock::today().toString(QLatin1String(format)); }

}  // namespace

// Drops the dots and everything from the first dash on: "123.456.789-01" becomes "123456789".
QString GenfSteuerNummer(const QString& registerNr) {
  QString n = QString(registerNr).remove(QLatin1Char('.')).trimmed();
  const qsizetype dash = n.indexOf(QLatin1Char('-'));
  return dash < 0 ? n : n.left(dash);
}

// Pads short numbers to nine digits: "1234-5678" becomes "012345678". A text with other
// characters, or one of nine or ten digits, is only stripped of dashes and cut to ten characters.
QString ZugNummer(const QString& registerNr) {
  const QString n = QString(registerNr).remove(QLatin1Char('-')).left(10);
  return numerisch(n) && n.size() < 9 ? n.rightJustified(9, QLatin1Char('0')) : n;
}

QString AnhangName(const QString& vName, const QString& suffix, const QString& fallback) {
  const QString name = vName.trimmed();
  if (name.isEmpty()) return fallback;
  QString safe;
  // Replaces control characters and those Windows forbids in file names, so "A/B" with ".csv"
  // becomes "A_B.csv".
  for (QChar c : name)
    safe += (c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(c)) ? QChar(u'_') : c;
  return safe + suffix;
}

std::int16_t EmailFristenGE(bool preview, FristenGrid& grid, const FristAntragFelder& felder, bool asFile) {
  KantonDatei k;
  k.kanton = QStringLiteral("GE");
  k.dateiName = [](int) { return QStringLiteral("Délais") + heute("dd.MM.yyyy") + QStringLiteral(".csv"); };
  k.anhangSuffix = QStringLiteral(".csv");
  k.anhangErsatz = QStringLiteral("Delais.csv");
  k.mailSetting = QStringLiteral("FristenMailGE");
  k.ausschlussText = QStringLiteral(
      "Les contribuables suivants ne sont pas dans la liste, car il manque soit le numéro du contribuable soit le "
      "code déclaration: ");
  k.excel = true;
  k.ersterDurchgangPrueft = true;
  k.gueltig = [](const Steuerpflichtiger& s) {
    // Both numbers are cleaned exactly as the record writes them, so what is checked here is what
    // ends up in the file.
    return numerisch(GenfSteuerNummer(s.registerNr)) && numerisch(QString(s.laufNr).remove(QLatin1Char('-')));
  };
  k.zeile = [](const Steuerpflichtiger& s, const QString& bis) {
    // A blank reason is written as "-", so the last field is not left empty.
    const QString grund = s.grundFrist.trimmed().isEmpty() ? QStringLiteral("-") : s.grundFrist;
    // Gives "C;number;name;date;code;reason", with surname and first name together cut to 33
    // characters.
    return QStringList({QStringLiteral("C"), GenfSteuerNummer(s.registerNr),
                        (s.nameSt + QLatin1Char(' ') + s.vornameSt).left(33), bis,
                        QString(s.laufNr).remove(QLatin1Char('-')), grund})
        .join(QLatin1Char(';'));
  };
  const QString vName = core::feldTextIn(clients::gVertreterFelder(), QStringLiteral("VName"));
  // The name is captured by value. With 12 returns the line reads "T;name;12;" followed by today's
  // date as ddMMyyyy.
  k.kopf = [vName](int gueltige) {
    return QStringList({QStringLiteral("T"), vName, QString::number(gueltige), heute("ddMMyyyy")}).join(QLatin1Char(';'));
  };
  // The list flag has no effect here, because nurMitListe is not set.
  return exportieren(k, preview, grid, felder, true, asFile);
}

std::int16_t EmailFristenZG(bool preview, FristenGrid& grid, const FristAntragFelder& felder, bool asFile) {
  KantonDatei k;
  k.kanton = QStringLiteral("ZG");
  k.dateiName = [](int) { return QStringLiteral("Fristen") + heute("dd.MM.yyyy") + QStringLiteral(".txt"); };
  k.anhangSuffix = QStringLiteral(".txt");
  k.anhangErsatz = QStringLiteral("Fristen.txt");
  k.mailSetting = QStringLiteral("FristenMailZG");
  k.ausschlussText = QStringLiteral(
      "Folgende Steuerpflichtige konnten nicht in die Liste aufgenommen werden, da keine gültige Personen-Nr. "
      "erfasst wurde: ");
  k.gueltig = [](const Steuerpflichtiger& s) {
    const QString n = QString(s.registerNr).remove(QLatin1Char('-')).trimmed();
    // A result of 0 from the check-digit function counts as valid; the empty number is ruled out
    // before it is asked.
    return !n.isEmpty() && clients::CheckDigitMod10(QString(s.registerNr).remove(QLatin1Char('-'))) == 0;
  };
  // The records carry the year before the program year: 2014 when that is 2015.
  const int jahr = core::gProjekt().Year() - 1;
  k.zeile = [jahr](const Steuerpflichtiger& s, const QString& bis) {
    // Turns the day-first date round: "31122015" becomes "20151231".
    const QString ymd = QDate::fromString(bis, QStringLiteral("ddMMyyyy")).toString(QStringLiteral("yyyyMMdd"));
    return QStringList({QStringLiteral("2"), ZugNummer(s.registerNr), QStringLiteral("00000000"),
                        QString::number(jahr), ymd, QStringLiteral("00")})
        .join(QLatin1Char(';'));
  };
  return exportieren(k, preview, grid, felder, true, asFile);
}

std::int16_t ExportFristenVS(bool preview, FristenGrid& grid, const FristAntragFelder& felder, bool liste) {
  KantonDatei k;
  k.kanton = QStringLiteral("VS");
  const QString stamm = core::gProjekt().Sprachwahl == 1 ? QStringLiteral("Fristen_") : QStringLiteral("Delais_");
  // The counter keeps the files of one run apart: "Fristen_1.csv", "Fristen_2.csv".
  k.dateiName = [stamm](int zaehler) { return stamm + QString::number(zaehler) + QStringLiteral(".csv"); };
  k.ausschlussText = text("msgVSFristen") + QStringLiteral(": ");
  k.excel = true;
  k.ersterDurchgangPrueft = true;
  k.nurMitListe = true;
  k.maxZeilen = 499;
  k.dateiKopf = QStringLiteral("N°;Nom-prénom;Localité;Délai;P;Nom-prénom;Utilisateur;Date de saisie;Facturation;C");
  const QString kopf = k.dateiKopf;
  // Same text as the file's first line. It is repeated where another authority begins, but not
  // directly below itself.
  k.kopf = [kopf](int) { return kopf; };
  // Checks the same 14 characters that the record writes, so the first field is not blank.
  k.gueltig = [](const Steuerpflichtiger& s) { return !s.registerNr.left(14).trimmed().isEmpty(); };
  k.zeile = [](const Steuerpflichtiger& s, const QString& bis) {
    const QString datum = QDate::fromString(bis, QStringLiteral("ddMMyyyy")).toString(QStringLiteral("dd.MM.yyyy"));
    // Fills the first four of the ten columns named in the header.
    return QStringList({s.registerNr.left(14).trimmed(), s.nameSt + QLatin1Char(' ') + s.vornameSt,
                        s.plz + QLatin1Char(' ') + s.ort, datum})
        .join(QLatin1Char(';'));
  };
  // With no mail setting the files are opened in any case; the last argument agrees with that.
  return exportieren(k, preview, grid, felder, liste, true);
}

std::int16_t ExportFristenBS(bool preview, FristenGrid& grid, const FristAntragFelder& felder, bool liste) {
  KantonDatei k;
  k.kanton = QStringLiteral("BS");
  // A fixed name is enough, since without a record limit there is only one file.
  k.dateiName = [](int) { return QStringLiteral("fristen.csv"); };
  k.ausschlussText = QStringLiteral(
      "Folgende Steuerpflichtige konnten nicht in die Liste aufgenommen werden, da keine gültige PersID erfasst "
      "wurde: ");
  k.excel = true;
  k.nurMitListe = true;
  // exportieren opens a copy of this workbook beside the text file if the template exists and the
  // spreadsheet program is available.
  k.arbeitsmappe = core::gProjekt().DbPfad + QStringLiteral("Vorlage/BS/FiskaroBarCodesPersID.xls");
  // Shared by check and record, so both see the same cleaned number: "123.456-7" becomes
  // "1234567".
  auto pid = [](const Steuerpflichtiger& s) {
    return QString(s.pid).remove(QLatin1Char('.')).remove(QLatin1Char('-')).trimmed();
  };
  k.gueltig = [pid](const Steuerpflichtiger& s) { return numerisch(pid(s)); };
  // The extension date is not part of this record, which holds only number and name, each closed
  // by a semicolon.
  k.zeile = [pid](const Steuerpflichtiger& s, const QString&) {
    return pid(s) + QLatin1Char(';') + s.nameSt + QLatin1Char(' ') + s.vornameSt + QLatin1Char(';');
  };
  return exportieren(k, preview, grid, felder, liste, true);
}

// The fields are read once at the call, so later changes in the window do not affect the running
// export.
std::int16_t EmailFristenGE(bool preview, frmBlaetternFristen& window, bool asFile) {
  return EmailFristenGE(preview, window.grid(), felderVon(window), asFile);
}

std::int16_t EmailFristenZG(bool preview, frmBlaetternFristen& window, bool asFile) {
  return EmailFristenZG(preview, window.grid(), felderVon(window), asFile);
}

std::int16_t ExportFristenVS(bool preview, frmBlaetternFristen& window, bool liste) {
  return ExportFristenVS(preview, window.grid(), felderVon(window), liste);
}

std::int16_t ExportFristenBS(bool preview, frmBlaetternFristen& window, bool liste) {
  return ExportFristenBS(preview, window.grid(), felderVon(window), liste);
}

}  // namespace office

