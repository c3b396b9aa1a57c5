/*
 * Builds the text of the support report and supplies the values its window offers: system names,
 * cantons, printer name and mailbox. ErrorReportText aligns labels and values with tabs and joins
 * the sections with CR LF. The system functions work as a chain: DetectOperatingSystem gets a name
 * from OperatingSystemName, and RunningSystemEntry looks that name up in OperatingSystemList. The
 * spellings in those two functions therefore have to match exactly.
 */
#include "office/ErrorReport.h"

#include "core/ReadFromRegistry.h"
#include "core/Texts.h"

#include <QSysInfo>

namespace office {
namespace {

const QString kUnknownSystem = QStringLiteral("Unbekanntes Betriebssystem");

// A label of the report in the user's language; the key is its German text.
QString label(const char* german) {
  // The prefix keeps the report's labels apart from other texts with the same German wording. If
  // the lookup gives nothing, the German label itself is shown.
  const QString key = QStringLiteral("Supportbericht ") + QString::fromUtf8(german);
  const QString shown = core::GetSprachText(key);
  return shown.isEmpty() ? QString::fromUtf8(german) : shown;
}

QString crlfLines(QString text) {
  // All line ends are first reduced to LF and then widened, so an existing CR LF is not doubled:
  // "a\r\nb\rc" becomes "a\r\nb\r\nc".
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

}  // namespace

QString ErrorReportText(const ErrorReportFields& f) {
  const QString crlf = QStringLiteral("\r\n");
  const QString tab = QStringLiteral("\t");
  // The German labels keep their tabs; a translated one is followed by as many as reach the
  // column where the German values start.
  const auto line = [&](const char* german, int tabs, const QString& value) {
    const QString shown = german ? label(german) : QString();
    // Counts the tabs from the label's end to column 24 with stops every 8 characters: a label of
    // 10 gives (24 - 10 + 7) / 8 = 2, passing 16 and reaching 24. A label of 24 or more still gets
    // one tab as separator.
    const int reach = shown.size() >= 24 ? 1 : static_cast<int>((24 - shown.size() + 7) / 8);
    return shown + tab.repeated(!german || shown == QString::fromUtf8(german) ? tabs : reach) + value + crlf;
  };
  QString address = crlfLines(f.adresse);
  // Must follow crlfLines, so that all breaks have the form searched for. The three tabs put the
  // further address lines under the first one.
  address.replace(crlf, crlf + tab.repeated(3));

  QString r = QStringLiteral("________________FISKARO ERROR REPORT________________") + crlf + crlf + crlf +
              label("KUNDENINFORMATIONEN") + crlf;
  r += line("Kunden_Nr:", 2, f.kundenNr);
  r += line("Firma:", 3, f.firma);
  r += line("Adresse:", 2, address);
  r += line("PLZ:", 3, f.plz);
  r += line("Ort:", 3, f.ort);
  if (!f.telefon.isEmpty()) r += line("Telefon:", 2, f.telefon);
  if (!f.fax.isEmpty()) r += line("Fax:", 3, f.fax);

  r += crlf + label("KONTAKTPERSON") + crlf;
  r += line("Person:", 3, f.anrede);
  // Without a label the three tabs alone bring the name to the value column, below the form of
  // address.
  r += line(nullptr, 3, f.vorname + QLatin1Char(' ') + f.name);
  if (!f.telefonKP.isEmpty()) r += line("TelefonKP:", 2, f.telefonKP);
  if (!f.faxKP.isEmpty()) r += line("FaxKP:", 3, f.faxKP);
  r += line("E_Mail:", 3, f.emailKP);

  r += crlf + label("PRODUKTINFORMATIONEN") + crlf;
  r += line("Typ:", 3, f.typ);
  r += line("Kt.:", 3, f.kanton);
  r += line("Version_Nr.:", 2, f.version);
  r += line("Pfad:", 3, f.pfad);
  r += line("DB_Pfad:", 2, f.dbPfad);

  r += crlf + label("PERIPHERIE / SONSTIGE ANGABEN") + crlf;
  r += line("Drucker(Standard):", 1, f.drucker);
  r += line("Betriebssystem:", 1, f.betriebssystem);

  r += crlf + label("PROBLEMBESCHRIEB") + crlf + crlf;
  r += line("Kategorie:", 2, f.kategorie);
  // The description starts on its own line at the left margin, since it may run over many lines.
  r += label("Fehlerbeschreibung:") + crlf + crlfLines(f.beschreibung) + crlf;
  r += QString(50, QLatin1Char('_')) + crlf;
  return r;
}

QString OperatingSystemName(WindowsPlatform platform, int major, int minor, int build) {
  switch (platform) {
    case WindowsPlatform::Windows9x:
      switch (minor) {
        case 0:
          return QStringLiteral("Windows 95");
        case 10:
          return QStringLiteral("Windows 98");
        case 90:
          return QStringLiteral("Windows ME");
        default:
          return QStringLiteral("Win 32s");
      }
    case WindowsPlatform::NT:
      if (major == 4) return QStringLiteral("Windows NT");
      // Major version 5 is told apart by build number, not by minor version; another build of it
      // ends as unknown.
      if (major == 5 && build == 2195) return QStringLiteral("Windows 2000");
      if (major == 5 && build == 2600) return QStringLiteral("Windows XP");
      // Version 6.1 gives "Windows 7". A minor version above 3 leaves both switches and reaches
      // the unknown name, as does a major version such as 10.
      if (major == 6) {
        switch (minor) {
          case 0:
            return QStringLiteral("Windows Vista");
          case 1:
            return QStringLiteral("Windows 7");
          case 2:
            return QStringLiteral("Windows 8");
          case 3:
            return QStringLiteral("Windows 8.1");
          default:
            break;
        }
      }
      return kUnknownSystem;
    case WindowsPlatform::Win32s:
    case WindowsPlatform::Other:
      break;
  }
  return kUnknownSystem;
}

QStringList OperatingSystemList() {
  // The order counts, because RunningSystemEntry returns a position in this list: "Windows 7" is
  // index 7.
  return {QStringLiteral("Windows 95"),   QStringLiteral("Windows 98"),   QStringLiteral("Windows ME"),
          QStringLiteral("Windows NT"),   QStringLiteral("Windows 2000"), QStringLiteral("Windows XP"),
          QStringLiteral("Windows Vista"), QStringLiteral("Windows 7"),   QStringLiteral("Windows 8"),
          QStringLiteral("Windows 8.1")};
}

RunningSystem DetectOperatingSystem() {
  if (QSysInfo::productType() != QLatin1String("windows")) return {kUnknownSystem, {}};
  const QStringList version = QSysInfo::kernelVersion().split(QLatin1Char('.'));
  // A missing or non-numeric part counts as 0, so "6.1" is read as 6, 1 and build 0.
  const auto part = [&](int i) { return i < version.size() ? version.at(i).toInt() : 0; };
  return {OperatingSystemName(WindowsPlatform::NT, part(0), part(1), part(2)), {}};
}

std::optional<OperatingSystemEntry> RunningSystemEntry(const RunningSystem& running) {
  const qsizetype index = OperatingSystemList().indexOf(running.name);
  // The unknown name is not in the list, so such a system yields no entry.
  if (index < 0) return std::nullopt;
  return OperatingSystemEntry{static_cast<int>(index), running.name + QLatin1Char(' ') + running.servicePack};
}

QStringList SupportCantons() {
  return {QStringLiteral("CH"), QStringLiteral("AG"), QStringLiteral("AI"), QStringLiteral("AR"), QStringLiteral("BE"),
          QStringLiteral("BL"), QStringLiteral("BS"), QStringLiteral("FR"), QStringLiteral("GE"), QStringLiteral("GL"),
          QStringLiteral("GR"), QStringLiteral("JU"), QStringLiteral("LU"), QStringLiteral("NE"), QStringLiteral("NW"),
          QStringLiteral("OW"), QStringLiteral("SH"), QStringLiteral("SG"), QStringLiteral("SO"), QStringLiteral("SZ"),
          QStringLiteral("TG"), QStringLiteral("TI"), QStringLiteral("UR"), QStringLiteral("VD"), QStringLiteral("VS"),
          QStringLiteral("ZG"), QStringLiteral("ZH")};
}

// Without a backslash lastIndexOf gives -1, and mid(0) returns the whole name; "\\server\Laser"
// becomes "Laser".
QString PrinterShownName(const QString& name) { return name.mid(name.lastIndexOf(QLatin1Char('\\')) + 1); }

QString SupportMailboxOf(const QString& kanton, int language) {
  // Upper case first, so "vd" and "VD" choose the same mailbox.
  const QString k = kanton.toUpper();
  const bool french = k == QLatin1String("GE") || k == QLatin1String("VD") || k == QLatin1String("NE") ||
                      k == QLatin1String("JU") ||
                      ((k == QLatin1String("VS") || k == QLatin1String("FR")) && language == 2);
  const QString name = french ? QStringLiteral("SupportMailboxFranzoesisch") : QStringLiteral("SupportMailboxDeutsch");
  // Trimming makes an entry of blanks count as empty, which SendErrorReport takes as having no
  // mailbox.
  return core::QueryRegValue(core::Hive::LocalMachine, core::regKeys().gRegKeyRoot, name, QString()).trimmed();
}

}  // namespace office
