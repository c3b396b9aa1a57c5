#include "shell/StandardMenus.h"
#include "shell/StartupServices.h"

#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/ReturnTypes.h"
#include "core/Texts.h"
#include "core/WriteDBField.h"
#include "platform/Paths.h"
#include "shell/MenuModel.h"
#include "shell/OnlineMenu.h"
#include "shell/FolderText.h"
#include "shell/OtherParts.h"
#include "shell/ShellHelpers.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace shell {
namespace {

using core::GetSprachText;

const QString kSeparatorKey = QStringLiteral("Trenner");
const QString kSeparator = QStringLiteral("-");
const QString kDots = QStringLiteral("...");

// Appends the entries of one group.
class GroupBuilder {
 public:
  explicit GroupBuilder(std::int16_t group) : group_(group) {}
  void top(const QString& key, const QString& caption) const { MakeMenu(caption, key, kTopMenu, group_, 0, 0, 0); }
  void command(const QString& key, const QString& caption) const { MakeMenu(caption, key, kCommand, group_, 0, 0, 0); }
  void sub(const QString& key, const QString& caption) const { MakeMenu(caption, key, kSubMenu, group_, 0, 0, 0); }
  void subCommand(const QString& key, const QString& caption) const {
    MakeMenu(caption, key, kSubCommand, group_, 0, 0, 0);
  }
  void separator() const { command(kSeparatorKey, kSeparator); }
  void subSeparator() const { subCommand(kSeparatorKey, kSeparator); }

 private:
  std::int16_t group_;
};

bool restrictedUser() {
  const core::Projekt& p = core::gProjekt();
  return p.User && !p.Admin;
}

bool deadlineRight() {
  const core::Projekt& p = core::gProjekt();
  return !p.User || !p.NoFristenUser;
}

QString twoDigits(int year) { return QStringLiteral("%1").arg(year % 100, 2, 10, QLatin1Char('0')); }

// The form-data database of the previous program year, or of the year before it when the
// program year is odd.
bool previousYearDatabaseExists() {
  const core::Projekt& p = core::gProjekt();
  const QString folder = p.DbPfad + p.Kanton() + QLatin1Char('/') + p.Kanton();
  const QString tail = p.NatJur + QStringLiteral(".mdb");
  if (fileExists(folder + twoDigits(p.Year() - 1) + tail)) return true;
  return p.Year() % 2 != 0 && fileExists(folder + twoDigits(p.Year() - 2) + tail);
}

bool wordAvailable() {
  if (core::runState().gInternalMode) return true;
  for (const char* version : {"11.0", "12.0", "14.0", "15.0"}) {
    const QString key = QStringLiteral("SOFTWARE\\Microsoft\\Office\\%1\\Word\\InstallRoot").arg(QLatin1String(version));
    if (core::RegKeyExists(platform::Hive::LocalMachine, key)) return true;
  }
  return OfficeProgramAvailable();
}

void fileMenu() {
  const core::Projekt& p = core::gProjekt();
  const GroupBuilder g(kGroupFile);
  g.top(QStringLiteral("Datei"), GetSprachText(QStringLiteral("mnuDatei")));
  g.command(QStringLiteral("Neukunden"), GetSprachText(QStringLiteral("mnuNeu")));
  g.command(QStringLiteral("Kundendaten"), GetSprachText(QStringLiteral("mnuOeffnen")));
  g.separator();
  g.command(QStringLiteral("PrSetUP"), GetSprachText(QStringLiteral("mnuDrucker")));
  g.separator();
  if (IsNotGeVdNatPers()) {
    g.sub(QStringLiteral("Original"), GetSprachText(QStringLiteral("mnuDruckOrg")));
    g.subCommand(QStringLiteral("DRUCKAUFFORM"), GetSprachText(QStringLiteral("mnuDruckAufO")));
    g.subCommand(QStringLiteral("EPSONDRUCK"), GetSprachText(QStringLiteral("mnuEpson1")));
    g.subCommand(QStringLiteral("schacht"), GetSprachText(QStringLiteral("mnuEpson2")));
    g.subCommand(QStringLiteral("JUSTIERUNG"), GetSprachText(QStringLiteral("mnuJust")));
    g.separator();
  }
  g.command(QStringLiteral("DRUCKMITFORM"), GetSprachText(QStringLiteral("mnuDruckMit")));
  g.separator();
  const bool pdf = IsPdfPrinterInstalled();
  const bool install = !pdf && !restrictedUser() && fileExists(p.Pfad + QStringLiteral("Amyuni4/acfpdfuamd64.dll")) &&
                       fileExists(p.Pfad + QStringLiteral("Amyuni4/cdintf_Install.exe"));
  if (pdf) g.command(QStringLiteral("DRUCKPDF"), GetSprachText(QStringLiteral("mnuDruckPDF")) + kDots);
  if (install) g.command(QStringLiteral("INSTALLPDF"), GetSprachText(QStringLiteral("mnuInstallPDF")) + kDots);
  if (pdf || install) g.separator();
  g.sub(QStringLiteral("List"), GetSprachText(QStringLiteral("mnuKundenListeExcel")));
  g.subCommand(QStringLiteral("KundenListeDruck"), GetSprachText(QStringLiteral("mnuKundenListeDrucken")));
  g.subCommand(QStringLiteral("KundenListeSpeichern"), GetSprachText(QStringLiteral("mnuKundenListeSpeichernNeu")));
  g.subCommand(QStringLiteral("KundenListe"), GetSprachText(QStringLiteral("mnuKundenListeVorlage")));
  g.subSeparator();
  g.subCommand(QStringLiteral("AdrExp"), GetSprachText(QStringLiteral("mnuKSExpNeu")));
  if (fileExists(p.DbPfad + QStringLiteral("Serienbrief/Fiskaro.dot")) && wordAvailable()) {
    g.separator();
    g.command(QStringLiteral("WordSerienbrief"), GetSprachText(QStringLiteral("mnuWordSerienbrief")));
  }
  g.separator();
  g.sub(QStringLiteral("ImportExport"), GetSprachText(QStringLiteral("mnuImpExp")));
  g.subCommand(QStringLiteral("MandExp"), GetSprachText(QStringLiteral("mnuExport")));
  g.subCommand(QStringLiteral("MandImp"), GetSprachText(QStringLiteral("mnuImport")));
  g.subCommand(QStringLiteral("Entsperren"), GetSprachText(QStringLiteral("mnuEntsperren")));
  const QString kanton = p.Kanton();
  if (kanton == QLatin1String("FR") || kanton == QLatin1String("VD") || kanton == QLatin1String("VS")) {
    g.subSeparator();
    g.subCommand(QStringLiteral("WINIMPOTFISKARO"), GetSprachText(QStringLiteral("mnuWinimpotfiskaro")) + kDots);
    g.subCommand(QStringLiteral("WINIMPOT"), GetSprachText(QStringLiteral("mnuDatenübernahme")) + QStringLiteral(" WinIMPOT..."));
  }
  if (core::runState().gInternalMode) {
    g.subSeparator();
    g.subCommand(QStringLiteral("AdrImpCSV"), QStringLiteral("Import CSV-Datei"));
  }
  if (kanton == QLatin1String("GR")) {
    g.subSeparator();
    g.subCommand(QStringLiteral("IMPORTVERTEC"), QStringLiteral("Adressenimport aus Vertec"));
  }
  g.subCommand(QStringLiteral("XMLIMPORT"), QStringLiteral("XML-Import Brisko"));
  g.separator();
  g.command(QStringLiteral("BackUP"), GetSprachText(QStringLiteral("mnuDatenSich")));
  g.separator();
  g.command(QStringLiteral("Exit"), GetSprachText(QStringLiteral("mnuBeenden")));
}

void stammMenu() {
  const core::Projekt& p = core::gProjekt();
  const GroupBuilder g(kGroupStamm);
  g.top(QStringLiteral("Stamm"), GetSprachText(QStringLiteral("mnuStammdaten")));
  g.command(QStringLiteral("Kundendaten"), GetSprachText(QStringLiteral("mnuKundendaten")));
  g.command(QStringLiteral("Firma"), GetSprachText(QStringLiteral("mnuVertreter")));
  g.command(QStringLiteral("MANDAT"), GetSprachText(QStringLiteral("mnuMandatsleiter")));
  g.command(QStringLiteral("MODIFYMandat"), GetSprachText(QStringLiteral("mnuModMandatsleiter")));
  g.command(QStringLiteral("Sach"), GetSprachText(QStringLiteral("mnuSachbearbeiter")));
  g.command(QStringLiteral("MODIFYSach"), GetSprachText(QStringLiteral("mnuModSachbearbeiter")));
  g.separator();
  // The gross-up option applies to natural persons only: these builds never offer it.
  if (p.GrossUpUser && p.NatJur != QLatin1String("J")) {
    g.command(QStringLiteral("MODIFYGROSSUP"), GetSprachText(QStringLiteral("mnuMODGR")));
    g.separator();
  }
  g.command(QStringLiteral("WHRG"), GetSprachText(QStringLiteral("mnuKurse")));
  if (!p.Kursdb.trimmed().isEmpty() && fileExists(p.Kursdb)) {
    g.separator();
    g.command(QStringLiteral("KObl"), GetSprachText(QStringLiteral("mnuObli")));
  }
  g.separator();
  g.command(QStringLiteral("STEUERFUSS"), GetSprachText(QStringLiteral("mnuSteuerfuss")));
  g.separator();
  g.command(QStringLiteral("FRISTENANSCHRIFT"), GetSprachText(QStringLiteral("mnuAnschriftFristen")));
}

void extrasMenu() {
  const core::Projekt& p = core::gProjekt();
  const GroupBuilder g(kGroupExtras);
  g.top(QStringLiteral("Extras"), GetSprachText(QStringLiteral("mnuExtra")));
  g.command(QStringLiteral("FormDelete"), GetSprachText(QStringLiteral("mnuFormDelete")));
  g.separator();
  g.command(QStringLiteral("BERECHNUNG"), GetSprachText(QStringLiteral("mnuSteuerb")) + kDots);
  g.separator();
  if (deadlineRight()) {
    g.sub(QStringLiteral("Fristen"), GetSprachText(QStringLiteral("mnuFristen")));
    g.subCommand(QStringLiteral("BESTIMMTERKUNDE"), GetSprachText(QStringLiteral("mnuBestimmterKundeNeu")));
    g.subSeparator();
    g.subCommand(QStringLiteral("VorGmd"), GetSprachText(QStringLiteral("mnuVorGmd")));
    g.subCommand(QStringLiteral("VorBehoerde"), GetSprachText(QStringLiteral("mnuVorBehoerde")));
    g.subCommand(QStringLiteral("VorListe"), GetSprachText(QStringLiteral("mnuVorListe")));
    g.subSeparator();
    g.subCommand(QStringLiteral("Bewill"), GetSprachText(QStringLiteral("mnuBewill")));
    g.subSeparator();
    g.subCommand(QStringLiteral("Faellig"), GetSprachText(QStringLiteral("mnuFaellig")));
    g.subCommand(QStringLiteral("VorFaellig"), GetSprachText(QStringLiteral("mnuVorFaellig")));
    g.subSeparator();
    g.subCommand(QStringLiteral("FRISTENLOESCHEN"), GetSprachText(QStringLiteral("mnuFristLoeschen")));
    g.subSeparator();
    g.subCommand(QStringLiteral("KORREKTUR_DATUM"), GetSprachText(QStringLiteral("mnuEingereichtKorrektur")));
    g.separator();
  }
  g.sub(QStringLiteral("Faktura"), GetSprachText(QStringLiteral("mnuFaktura")));
  g.subCommand(QStringLiteral("Faktura"), GetSprachText(QStringLiteral("mnuFakturaEr")));
  g.subSeparator();
  g.subCommand(QStringLiteral("VorgFakt"), GetSprachText(QStringLiteral("mnuVorgFakt")));
  g.subCommand(QStringLiteral("VorlFakt"), GetSprachText(QStringLiteral("mnuVorlFak")));
  g.separator();
  g.sub(QStringLiteral("FehlendeUnterlage"), GetSprachText(QStringLiteral("mnuFehlendeUnterlage")));
  g.subCommand(QStringLiteral("FEHL_UNT"), GetSprachText(QStringLiteral("mnuFEHL_UNT")));
  g.subCommand(QStringLiteral("VorFehlUnt"), GetSprachText(QStringLiteral("mnuVorFehlUnt")));
  g.subCommand(QStringLiteral("VorFehlUntEmail"), GetSprachText(QStringLiteral("mnuVorlEmail")));
  g.separator();
  g.sub(QStringLiteral("EMPFANG"), GetSprachText(QStringLiteral("mnuEmpfang")));
  g.subCommand(QStringLiteral("EMPFANGSEL"), GetSprachText(QStringLiteral("mnuEmpfangSel")));
  g.subCommand(QStringLiteral("EMPFANGVOR"), GetSprachText(QStringLiteral("mnuEmpfangVor")));
  g.separator();
  g.command(QStringLiteral("INTERNENOTIZ"), GetSprachText(QStringLiteral("InterneNotizen")));
  g.separator();

  const bool previousDb = previousYearDatabaseExists();
  if (previousDb && core::HasReturnsTwoYearsBack(p.Kanton())) {
    if (p.Kanton() == QLatin1String("BS") && p.Year() % 2 != 0) {
      g.sub(QStringLiteral("AktualVorjahr"), GetSprachText(QStringLiteral("mnuAktualVorjahr")));
      g.subCommand(QStringLiteral("AktualVorjahr"), GetSprachText(QStringLiteral("mnuAktualVorjahr")) + kDots);
      g.subCommand(QStringLiteral("BSjur2"),
                   QStringLiteral("Übernahme Fragebogen für steuerbefreite juristische Personen aus ") +
                       QString::number(p.Year() - 3));
    } else {
      g.command(QStringLiteral("AktualVorjahr"), GetSprachText(QStringLiteral("mnuAktualVorjahr")) + kDots);
    }
    g.separator();
  }
  if (previousDb && core::CountReturnsOfSteTyp(p.STETyp, true) > 0) {
    g.command(QStringLiteral("AktualNeben"), GetSprachText(QStringLiteral("mnuAktualNebenDomizil")) + kDots);
    g.separator();
  }
  const bool mayChangePassword = p.User && otherParts().MayChangePassword();
  if (p.User && p.Admin) {
    g.sub(QStringLiteral("BenutzerVer"), GetSprachText(QStringLiteral("mnuBenutzerverwaltung")));
    if (mayChangePassword) g.subCommand(QStringLiteral("Passwort"), GetSprachText(QStringLiteral("mnuPasswort")) + kDots);
    g.subSeparator();
    g.subCommand(QStringLiteral("Benutzer"), GetSprachText(QStringLiteral("mnuBenutzer")) + kDots);
    g.subCommand(QStringLiteral("BenutzerGruppen"), GetSprachText(QStringLiteral("mnuBenutzergruppen")) + kDots);
    g.subSeparator();
    g.subCommand(QStringLiteral("STEZuordnen"), GetSprachText(QStringLiteral("mnuSTEZuordnen")) + kDots);
    g.subSeparator();
    g.subCommand(QStringLiteral("Sperren"), (p.Gesperrt ? GetSprachText(QStringLiteral("mnuSperrungAufheben"))
                                                        : GetSprachText(QStringLiteral("mnuSperren"))) +
                                                kDots);
    g.separator();
  }
  if (p.User && !p.Admin && mayChangePassword) {
    g.command(QStringLiteral("Passwort"), GetSprachText(QStringLiteral("mnuPasswort")) + kDots);
    g.separator();
  }
  g.command(QStringLiteral("Optionen"), GetSprachText(QStringLiteral("mnuOptionen")));
}

void helpMenu() {
  const core::Projekt& p = core::gProjekt();
  const GroupBuilder g(kGroupHelp);
  const QString l = languageSuffix();
  const QString yyyy = QString::number(p.Year());
  const QString yy = twoDigits(p.Year());
  const QString kt = p.Kanton();
  const QString stem = kt + yy + p.NatJur;
  const QString manualLetter = p.Sprachwahl == 2 ? QStringLiteral("f") : p.Sprachwahl == 3 ? QStringLiteral("i") : QStringLiteral("d");
  g.top(QStringLiteral("Hilfe"), QStringLiteral("?"));
  auto document = [&](bool exists, const QString& key, const QString& caption) {
    if (!exists) return;
    g.command(key, caption);
    g.separator();
  };
  document(fileExists(p.Pfad + QStringLiteral("text/HB_") + yyyy + manualLetter + QStringLiteral(".pdf")),
           QStringLiteral("HandBuch"), GetSprachText(QStringLiteral("mnuHandBuch")));
  document(fileExists(p.Pfad + QStringLiteral("Text/MerkblattPC_") + stem + l + QStringLiteral(".pdf")),
           QStringLiteral("MerkblattPC"), GetSprachText(QStringLiteral("mnuMerkblattPC")));
  document(fileExists(p.Pfad + QStringLiteral("Text/Fristen_") + kt + yyyy + QStringLiteral(".pdf")),
           QStringLiteral("MerkblattFristen"), GetSprachText(QStringLiteral("mnuMerkblattFristen")));
  const QString guidance = p.Pfad + kt + QStringLiteral("/Zif/Weg") + stem;
  document(fileExists(guidance + QStringLiteral(".pdf")) || fileExists(guidance + l + QStringLiteral(".pdf")),
           QStringLiteral("Wegleitung"), GetSprachText(QStringLiteral("mnuWegleitung")));
  document(fileExists(guidance + l + QStringLiteral("_uj.pdf")), QStringLiteral("WegleitungUJ"),
           GetSprachText(QStringLiteral("mnuUnterJährig")));
  document(!p.PDFSteuertipp.trimmed().isEmpty(), QStringLiteral("Tips"), GetSprachText(QStringLiteral("mnuTips")));
  if (!restrictedUser()) {
    const QString server = core::QueryRegValue(platform::Hive::LocalMachine, core::regKeys().gRegKeyRoot,
                                               QStringLiteral("SERVER_DB_Pfad_") + p.NatJur, QString());
    g.sub(QStringLiteral("Erkennen"), GetSprachText(QStringLiteral("mnuErkennen")));
    g.subCommand(QStringLiteral("DBREP"), GetSprachText(QStringLiteral("mnuDBREP")));
    g.subCommand(QStringLiteral("Trbl"), GetSprachText(QStringLiteral("mnuTrbl")));
    g.subCommand(QStringLiteral("DBAKT"), GetSprachText(QStringLiteral("mnuDatenbankaktualisierung")));
    g.subSeparator();
    g.subCommand(QStringLiteral("DATENSICH"), GetSprachText(QStringLiteral("mnuÜbernahmeDatensicherung")) + kDots);
    g.subSeparator();
    if (server.trimmed().isEmpty()) g.subCommand(QStringLiteral("DBPfad"), GetSprachText(QStringLiteral("mnuDBPfad")));
    else g.subCommand(QStringLiteral("DBPfadDel"), GetSprachText(QStringLiteral("mnuDBPfadDel")));
    g.separator();
  }
  g.command(QStringLiteral("SUPPORT"), GetSprachText(QStringLiteral("mnuSupportFormular")));
  g.separator();
  g.command(QStringLiteral("Info"), GetSprachText(QStringLiteral("mnuInfo")));
  menuState().gLastTopMenu = 6;

  if (!core::runState().gInternalMode) return;
  g.top(QStringLiteral("QSINTERN"), QStringLiteral("&Qualitätssicherung INTERN"));
  g.command(QStringLiteral("TESTDATEN_STAMM"), QStringLiteral("Testdaten &Stammdaten für Datenübernahme in 3.0 (Ctrl T)"));
  g.command(QStringLiteral("TESTDATEN"), QStringLiteral("Testdaten für &Datenübernahme in 3.0 (Ctrl D)"));
  g.command(QStringLiteral("TESTDATEN_RANDOM"), QStringLiteral("&Testdaten für Datenübernahme in 3.0 Zufallszahlen (Ctrl R)"));
  if (p.Kanton() == QLatin1String("GE"))
    g.command(QStringLiteral("IMPORTBARCODE"), QStringLiteral("&Barcode-Dokument importieren"));
  if (p.TestVersion) {
    g.command(QStringLiteral("KENNZAHLVERGLEICH"), QStringLiteral("&Referenzzahlen vergleichen"));
    g.command(QStringLiteral("GESAMTVERGLEICH"), QStringLiteral("&Gesamte Steuererklärung vergleichen"));
    g.command(QStringLiteral("KENNZAHLSPEICHERN"), QStringLiteral("Referenzzahlen speichern"));
    g.separator();
    g.command(QStringLiteral("DATENUEBERTRAG"), QStringLiteral("Datenübertrag aus Vorjahr"));
    g.command(QStringLiteral("DATENUEBERTRAGUJ"), QStringLiteral("Datenübertrag aus Vorjahr in &unterjährige Steuerpflicht"));
  }
  menuState().gLastTopMenu = 7;
}

}  // namespace

QString languageSuffix() {
  const std::int16_t language = core::gProjekt().Sprachwahl;
  return language == 2 ? QStringLiteral("1") : language == 3 ? QStringLiteral("2") : QString();
}

bool OfficeProgramAvailable() {
  const QString configured = core::ReadRegValue(core::regKeys().gRegKeyRoot, QStringLiteral("LibreOffice"), QString());
  if (!configured.trimmed().isEmpty()) return fileExists(configured.trimmed());
  return !QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty();
}

void MakeMenuStd(std::int16_t& group, std::int16_t stage) {
  core::enterProc(QStringLiteral("MakeMenuStd"));
  core::RunState& run = core::runState();
  if (stage == 1) {
    run.gDBUpgrade = true;
    group = kGroupFile;
    fileMenu();
    group = kGroupStamm;
    stammMenu();
    // The guided-input menu exists in the natural-person builds only; its steps are built all the same.
    group = kGroupDialoge;
    BuildAssistantMenu();
    return;
  }
  group = kGroupExtras;
  extrasMenu();
  group = kGroupOnline;
  MakeMenuOnline(group, stage);
  group = kGroupHelp;
  helpMenu();
  core::WriteDBField(QString(), -1);
  run.gDBUpgrade = false;
}

}  // namespace shell
