#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The pieces of the support report that do not need its window: the report text, the lists
// of the window and the mailbox of the build.
namespace office {

struct ErrorReportFields {
  QString kundenNr, firma, adresse, plz, ort, telefon, fax;
  QString anrede, name, vorname, telefonKP, faxKP, emailKP;
  QString typ, kanton, version, pfad, dbPfad;
  QString drucker, betriebssystem;
  QString kategorie, beschreibung;
};

// The report as plain text with CR LF line ends; every line break inside the address is
// followed by three TABs, empty telephone and fax lines are left out.
QString ErrorReportText(const ErrorReportFields& fields);

// The Windows versions by platform (0 Win32s, 1 Windows 9x, 2 NT), major and minor version
// and build number; "Unbekanntes Betriebssystem" for any other.
enum class WindowsPlatform { Win32s = 0, Windows9x = 1, NT = 2, Other = 3 };
QString OperatingSystemName(WindowsPlatform platform, int major, int minor, int build);
// The names the operating-system list offers.
QStringList OperatingSystemList();
// The running system's name and service-pack text; outside Windows "Unbekanntes
// Betriebssystem" and no service pack.
struct RunningSystem {
  QString name;
  QString servicePack;
};
RunningSystem DetectOperatingSystem();
// The list entry of the running system: its position in OperatingSystemList() and its text,
// the name, a blank and the service-pack text; nothing for a system the list does not hold.
struct OperatingSystemEntry {
  int index = -1;
  QString text;
};
std::optional<OperatingSystemEntry> RunningSystemEntry(const RunningSystem& running);

// The canton list of the product frame, SH before SG, without FL.
QStringList SupportCantons();

// The printer's name after its last backslash.
QString PrinterShownName(const QString& name);

// The support mailbox of the build and language: GE, VD, NE and JU the French one; VS and FR
// the French one for French users, else the German one; every other build the German one.
// Empty when the installation has none.
QString SupportMailboxOf(const QString& kanton, int language);

}  // namespace office
