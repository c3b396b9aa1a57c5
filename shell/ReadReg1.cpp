#include "shell/ReadReg1.h"

#include "core/CheckVersionsinfo.h"
#include "core/DBOeffnen.h"
#include "core/DBRebuild.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/Files.h"
#include "core/FormPaths.h"
#include "core/Globals.h"
#include "core/Guid.h"
#include "core/NumericValue.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/ReturnTypes.h"
#include "core/SchemaClientDb.h"
#include "core/Texts.h"
#include "core/UpdateReferenceData.h"
#include "core/WriteDBField.h"
#include "platform/Dialogs.h"
#include "platform/PageCheck.h"
#include "platform/Paths.h"
#include "platform/PresenceLock.h"
#include "platform/TempDir.h"
#include "shell/CheckMarkerFiles.h"
#include "shell/CopyDataFolder.h"
#include "shell/CopyFristenBriefTemplates.h"
#include "shell/CreateVorlageJur.h"
#include "shell/DataFolderLayout.h"
#include "shell/FolderText.h"
#include "shell/Monitors.h"
#include "shell/RegisterSmartDocument.h"
#include "shell/ShellState.h"
#include "shell/StartupNumbers.h"
#include "shell/StartupServices.h"
#include "shell/StartupTrace.h"
#include "shell/TestEnvironment.h"
#include "shell/UserFolders.h"
#include "shell/frmAuswahlPfad.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>

#include <cmath>
#include <optional>

namespace shell {
namespace {

using core::Hive;

constexpr int kOkOnly = 0;
constexpr int kCritical = 16;
constexpr int kExclamation = 48;
constexpr int kQuestionYesNo = 36;
constexpr int kYes = 6;
constexpr int kRestart = 2;
constexpr int kDataFolderMode = 1;
constexpr int kLanguageMode = 2;
const QString kTwoLineBreaks = QStringLiteral("\r\n\r\n");

QString kindName(const char* base) { return QLatin1String(base) + QLatin1Char('_') + core::gProjekt().NatJur; }

QString rootValue(const QString& name, const QString& defaultValue) {
  return core::ReadRegValue(core::regKeys().gRegKeyRoot, name, defaultValue);
}

QString cantonValue(const QString& name, const QString& defaultValue) {
  return core::ReadRegValue(core::regKeys().gRegKeyKanton, name, defaultValue);
}

// The failure of a database call as the error the start-up reports.
template <typename Result>
void mustSucceed(const Result& result) {
  if (!result.ok()) throw core::Error(result.error().number, result.error().description());
}

void settleMonitor() {
  core::RunState& state = core::runState();
  state.gMonitor = MonitorFromPoint(QPoint(1, 1));
  if (state.gMonitor == 0) state.gMonitor = PrimaryMonitor();
  state.gMonitor = static_cast<std::int32_t>(
      std::nearbyint(core::numericValue(rootValue(QStringLiteral("Monitor"), QString::number(state.gMonitor)))));
}

void readDisplayAndPrintOptions() {
  core::Projekt& p = core::gProjekt();
  p.HilfsFormsNoOfLines = 150;
  p.Username =
      core::ReadRegValueOld(core::regKeys().gRegKeyRoot, kindName("User Name"), QString(), QStringLiteral("User Name"));
  p.Magnification = wholeNumber(
      cantonValue(QStringLiteral("Magnification"), QString::number(DefaultMagnification(ScreenSizeTwips().width()))));
  p.VXAll = static_cast<float>(core::numericValue(cantonValue(QStringLiteral("VXAll"), QString())));
  p.VYAll = static_cast<float>(core::numericValue(cantonValue(QStringLiteral("VYAll"), QString())));
  p.sysdefPrinter = QPrinterInfo::defaultPrinterName();
  p.DR_Methode = wholeNumber(cantonValue(QStringLiteral("DR_Methode"), QString()));
  p.Minus_Werte = wholeNumber(cantonValue(QStringLiteral("Minus_Werte"), QString()));
  p.NoHeader = wholeNumber(cantonValue(QStringLiteral("NoHeader"), QString())) != 0;
  p.Kommentar = wholeNumber(rootValue(QStringLiteral("KOMMENTAR"), QString())) != 0;
  p.setSkin(core::ReadRegValue(core::regKeys().gRegKeyYear, QStringLiteral("Bgrdpic"), QStringLiteral("1")).trimmed());
  p.DruckKV = wholeNumber(cantonValue(QStringLiteral("DruckKV"), QStringLiteral("0")));
  p.HasOption = true;
}

void readDataFolder() {
  core::Projekt& p = core::gProjekt();
  p.DbPfad =
      core::ReadRegValueOld(core::regKeys().gRegKeyRoot, kindName("DB_Pfad"), QString(), QStringLiteral("DB_Pfad"));
  if (p.DbPfad.trimmed().isEmpty()) p.DbPfad = UserDocumentsDataFolder();
  if (p.TestVersion) p.DbPfad = TestEnvironmentLine(2);
  p.DbPfad = withTrailingSeparator(p.DbPfad);
}

void checkRegionalSettings() {
  if (!startupSpracheRegion()) return;
  const QString title = core::GetSprachText(QStringLiteral("Regionale Einstellungen"));
  const QString question = core::GetSprachText(QStringLiteral("Die regionale Einstellungen wurden geändert.")) +
                           kTwoLineBreaks + core::GetSprachText(QStringLiteral("Sie müssen den Computer neu starten")) +
                           kTwoLineBreaks +
                           core::GetSprachText(QStringLiteral("Soll der Neustart jetzt durchgeführt werden?"));
  if (platform::dialogs().msgBoxVLM(question, kQuestionYesNo, title) != kYes) return;
  if (startupShutdownWindows(kRestart, false, false)) platform::dialogs().exitProgram(0);
  platform::dialogs().msgBoxVLM(QStringLiteral("Neustart konnte nicht ausgeführt werden."), kCritical, title);
}

// A data folder in the folder shared by all users moves to the user's documents, unless the
// machine is set to keep it there.
void moveSharedDataFolder() {
  core::Projekt& p = core::gProjekt();
  const QString shared = AllUsersDataFolder();
  if (shared.isEmpty()) return;
  const QString allUsers =
      core::QueryRegValue(Hive::LocalMachine, core::regKeys().gRegKeyRoot, kindName("AllUsers"), QString());
  if (allUsers == QLatin1String("1") || !sameFolder(p.DbPfad, shared)) return;
  const QString own = UserDocumentsDataFolder();
  if (own.isEmpty()) return;
  trace(QStringLiteral("CopyDataFolder"));
  CopyDataFolder(shared, own);
  p.DbPfad = own;
}

QString clientDbName() {
  return core::gProjekt().NatJur == QLatin1String("J") ? QStringLiteral("fiskaroJur.MDB")
                                                       : QStringLiteral("fiskaro.MDB");
}

// The notice that the form-data template is missing, then the end.
void endWithoutTemplate() {
  platform::RtfMessage message;
  message.fileName = QStringLiteral("NoDBF.RTF");
  message.style = kOkOnly;
  platform::dialogs().showRtfMessage(message);
  platform::dialogs().exitProgram(0);
}

// Before the language is chosen: without a form-data database and without its template the
// program cannot start (the notice in German).
void requireFormDataTemplate() {
  core::Projekt& p = core::gProjekt();
  if (!fileExists(p.Proj_DB) && !fileExists(p.Pfad + QStringLiteral("FORMULAR.DTX"))) endWithoutTemplate();
}

// Opens the database and reads every page of it.
platform::DbResult<platform::Database> openWhole(const QString& path, platform::OpenOptions options) {
  auto opened = core::openDatabase(path, options);
  if (!opened.ok()) return opened;
  if (std::optional<platform::DbError> damage = platform::checkPages(opened.value())) return *damage;
  return opened;
}

// Why the database file cannot be used, in the user's language: empty, or damaged anywhere
// (every page read); nothing when it can. A file that cannot be opened for another reason
// (another program holds it) is left to its real opening, which says so.
std::optional<QString> unusableReason(const QString& path, bool readOnly) {
  if (QFileInfo(path).size() == 0)
    return core::GetSprachText(QStringLiteral("msgDateiLeer")).arg(QDir::toNativeSeparators(path));
  platform::OpenOptions options;
  options.readOnly = readOnly;
  auto opened = openWhole(path, options);
  if (opened.ok() || opened.error().kind != platform::DbErrorKind::Damaged) return std::nullopt;
  return opened.error().description();
}

// The program's message, then its end (the exit does not return).
void endWith(const QString& text) {
  platform::dialogs().msgBoxVLM(text, kCritical, QString());
  platform::dialogs().exitProgram(0);
}

// The template checked through a copy in the program's own temporary folder, so that
// nothing is left beside the shipped file.
std::optional<QString> templateUnusable(const QString& templatePath) {
  const QString folder = platform::tempDir();
  if (folder.isEmpty()) return unusableReason(templatePath, true);
  const QString copy = folder + QStringLiteral("/FORMULAR-check.DTX");
  QFile::remove(copy);
  if (!QFile::copy(templatePath, copy)) return unusableReason(templatePath, true);
  std::optional<QString> reason = unusableReason(copy, true);
  QFile::remove(copy);
  return reason;
}

// The form-data database of the canton and year: an empty or damaged one is not used but kept
// under a new name beside it, and made anew from the template, which is checked first; a
// template that is itself empty or damaged is named and nothing is copied or moved.
void prepareFormDataDb() {
  core::Projekt& p = core::gProjekt();
  std::optional<QString> reason;
  if (fileExists(p.Proj_DB)) {
    reason = unusableReason(p.Proj_DB, false);
    if (!reason) return;
  }
  const QString templatePath = p.Pfad + QStringLiteral("FORMULAR.DTX");
  if (!fileExists(templatePath)) {
    if (reason) platform::dialogs().msgBoxVLM(*reason, kCritical, QString());
    endWithoutTemplate();
    return;
  }
  if (templateUnusable(templatePath)) {
    const QString named =
        core::GetSprachText(QStringLiteral("msgFormularvorlageBeschaedigt")).arg(QDir::toNativeSeparators(templatePath));
    endWith(reason ? *reason + kTwoLineBreaks + named : named);
    return;
  }
  QString kept;
  if (reason) {
    // Kept only while no other program has it open.
    const QString damaged = platform::resolvePath(p.Proj_DB);
    auto alone = platform::PresenceLock::acquire(damaged, platform::PresenceLock::Mode::Exclusive);
    if (!alone.ok()) {
      platform::DbError error = alone.error();
      error.file = damaged;
      endWith(*reason + kTwoLineBreaks + error.description());
      return;
    }
    const QFileInfo file(damaged);
    QString base = file.fileName();
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot < 0 ? QString() : base.mid(dot);
    if (dot >= 0) base.truncate(dot);
    kept = file.absolutePath() + QLatin1Char('/') + base + QLatin1Char('_') + core::NewGUID() + suffix;
    if (!QFile::rename(damaged, kept)) {
      endWith(*reason + kTwoLineBreaks +
              core::GetSprachText(QStringLiteral("msgDateiNichtUmbenannt")).arg(QDir::toNativeSeparators(damaged)));
      return;
    }
  }
  const QString cantonFolder = p.DbPfad + p.Kanton() + QLatin1Char('/');
  core::CreateFolderTree(cantonFolder);
  core::CopyIfNewer(p.Pfad, cantonFolder, p.ProjektKey() + p.NatJur + QStringLiteral(".MDB"), false, false,
                    QStringLiteral("FORMULAR.DTX"));
  if (reason)
    platform::dialogs().msgBoxVLM(
        *reason + kTwoLineBreaks +
            core::GetSprachText(QStringLiteral("msgFormulardatenNeu")).arg(QDir::toNativeSeparators(kept)),
        kExclamation, QString());
}

void offerServerFolder() {
  core::Projekt& p = core::gProjekt();
  const QString server = core::ReadRegValueOld(core::regKeys().gRegKeyRoot, kindName("SERVER_DB_Pfad"), QString(),
                                               QStringLiteral("SERVER_DB_Pfad"));
  if (server.trimmed().isEmpty()) return;
  trace(QStringLiteral("frmAuswahlPfad"));
  shellState().gAuswahlModus = kDataFolderMode;
  ShowAuswahlPfad();
  p.kunde_DB = p.DbPfad + clientDbName();
}

// A client database found damaged (every page read) is offered the repair of the repair
// command right here; without it the program cannot go on. Any other failure is reported by
// the repairing open routine, which ends the program.
void openClientDb() {
  if (core::gKundeDB()) return;
  trace(QStringLiteral("DBOeffnen"));
  const QString path = core::gProjekt().kunde_DB;
  auto opened = openWhole(path, {});
  if (opened.ok()) {
    core::gKundeDB() = std::move(opened).value();
    return;
  }
  if (opened.error().kind == platform::DbErrorKind::Damaged) {
    const QString question = opened.error().description() + kTwoLineBreaks +
                             core::GetSprachText(QStringLiteral("msgKundenDBReparieren"));
    platform::dialogs().setBusy(false);
    const bool repair = platform::dialogs().msgBoxVLM(question, kQuestionYesNo, QString()) == kYes;
    platform::dialogs().setBusy(true);
    if (repair) core::DBRebuild(false);
    // The repair has said how it went; a client database it could not open again ends here.
    if (!core::gKundeDB()) platform::dialogs().exitProgram(0);
    return;
  }
  auto reported = core::DBOeffnen(path, false, false);
  mustSucceed(reported);
  core::gKundeDB() = std::move(reported).value();
}

QString loginName() {
  const QString name = core::Projekt::FN_EnvVar(QStringLiteral("USERNAME"));
  return name.isEmpty() ? core::Projekt::FN_EnvVar(QStringLiteral("USER")) : name;
}

void logIn() {
  core::Projekt& p = core::gProjekt();
  p.User = fileExists(p.DbPfad + QStringLiteral("BKTO.fisk"));
  if (!p.User) {
    p.Benutzer = loginName();
    return;
  }
  platform::dialogs().setBusy(false);
  startupAddFieldBenutzer();
  p.Benutzer = rootValue(QStringLiteral("Benutzer"), QString());
  if (!startupCheckPassword(QString(), true)) platform::dialogs().exitProgram(0);
  p.Gesperrt = startupGetGesperrt();
  p.Admin = startupIsAdminUser();
  p.BGruppen = startupGetBenutzerGruppen();
  if (p.Gesperrt && !p.Admin) {
    startupClearLoginDatum();
    platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("msgGesperrt")), kOkOnly, QString());
    platform::dialogs().exitProgram(0);
  }
  platform::dialogs().setBusy(true);
}

void makeReferenceUpdateTable() {
  platform::Database& db = *core::gKundeDB();
  const core::schema::TableSchema table = core::schema::DB_Update(core::gProjekt().Year());
  auto found = db.findTable(table.table.name);
  mustSucceed(found);
  if (!found.value()) mustSucceed(core::schema::createLayout(db, {table}));
}

// Allows the schema upgrade for the length of the call.
void upgradeClientDb() {
  struct Allowed {
    Allowed() { core::runState().gDBUpgrade = true; }
    ~Allowed() { core::runState().gDBUpgrade = false; }
    Allowed(const Allowed&) = delete;
    Allowed& operator=(const Allowed&) = delete;
  } allowed;
  core::WriteDBField(QString(), 1);
}

void readReg1Steps() {
  core::Projekt& p = core::gProjekt();
  core::RunState& state = core::runState();
  core::enterProc(QStringLiteral("ReadReg1"));
  platform::dialogs().setBusy(true);
  CheckMarkerFiles(shellState().gProgramArguments);
  state.gHelpContext = 1000;
  state.gGuidanceDest.clear();
  core::BuildRegKeys();
  settleMonitor();

  p.Pfad = ReadPfadSetting();
  if (p.TestVersion) p.Pfad = withTrailingSeparator(TestEnvironmentLine(1));
  core::resetSprachTexts();
  readDisplayAndPrintOptions();
  readDataFolder();
  p.Pfad = MappedFolder(p.Pfad);
  p.DbPfad = MappedFolder(p.DbPfad);
  // The price list ships in the program folder; its name is found without regard to case.
  p.Kursdb = platform::resolvePath(p.Pfad + QStringLiteral("EKL%1.FISK").arg(p.YearShort() % 100, 2, 10, QLatin1Char('0')));
  p.KundenNr =
      core::QueryRegValue(Hive::LocalMachine, core::regKeys().gRegKeyRoot, QStringLiteral("KundenNr"), QString()).trimmed();

  checkRegionalSettings();
  trace(QStringLiteral("RegisterSmartDocument"));
  RegisterSmartDocument();
  moveSharedDataFolder();

  for (const char* folder : {"BackUp", "FiskaroPDF", "FiskaroLog"})
    core::CreateFolderTree(p.DbPfad + QLatin1String(folder));
  p.kunde_DB = p.DbPfad + clientDbName();
  p.Proj_DB = p.DbPfad + p.Kanton() + QLatin1Char('/') + p.ProjektKey() + p.NatJur + QStringLiteral(".MDB");
  trace(QStringLiteral("FormDataDb"));
  requireFormDataTemplate();

  trace(QStringLiteral("Sprachwahl"));
  ChooseLanguage();
  // Checked once the language is known, so that what it tells is in the user's language.
  prepareFormDataDb();
  if (p.NatJur == QLatin1String("J")) {
    trace(QStringLiteral("CreateVorlageJur"));
    CreateVorlageJur(p.DbPfad);
  }
  trace(QStringLiteral("CopyFristenBriefTemplates"));
  CopyFristenBriefTemplates(p.DbPfad);
  offerServerFolder();
  openClientDb();
  logIn();

  EnumeratePrinters();
  if (!(p.User && !p.Admin)) StartAdminTool(false);
  state.gForceRefUpdate = false;
  makeReferenceUpdateTable();
  p.setMMFPfad(QStringLiteral("temp"));
  if (!state.gInternalMode) {
    trace(QStringLiteral("CheckVersionsinfo"));
    mustSucceed(core::CheckVersionsinfo());
  }
  trace(QStringLiteral("WriteDBField"));
  upgradeClientDb();
  trace(QStringLiteral("UpdateReferenceData"));
  core::UpdateReferenceData();

  state.gForceRefUpdate = false;
  trace(QStringLiteral("FindSteTypID"));
  // The build has no return type yet, so a missing one comes back as 0.
  if (core::FindSteTypID(static_cast<std::int16_t>(p.Year() - 1), p.Kanton(), p.NatJur, p.Sprachwahl, p.UJ, QString(),
                         false) == 0)
    state.gForceRefUpdate = true;
  trace(QStringLiteral("SetSteTypAndPaths"));
  core::SetSteTypAndPaths(true);
}

}  // namespace

void ReadReg1() {
  try {
    readReg1Steps();
  } catch (const core::Error& error) {
    platform::dialogs().msgBoxVLM(errorText(error.number(), error.description()), kCritical, QString());
    platform::dialogs().exitProgram(0);
  }
}

void ChooseLanguage() {
  core::Projekt& p = core::gProjekt();
  p.Sprachwahl = 1;
  const QString kanton = p.Kanton();
  if (kanton == QLatin1String("BE") || kanton == QLatin1String("FR") || kanton == QLatin1String("VS")) {
    const QString stored = cantonValue(QStringLiteral("Sprache"), QString());
    if (!stored.trimmed().isEmpty()) {
      p.Sprachwahl = wholeNumber(stored);
      return;
    }
    shellState().gAuswahlModus = kLanguageMode;
    ShowAuswahlPfad();
    return;
  }
  QString language = QStringLiteral("1");
  if (kanton == QLatin1String("TI")) language = QStringLiteral("3");
  for (const char* french : {"NE", "VD", "JU", "GE"}) {
    if (kanton == QLatin1String(french)) language = QStringLiteral("2");
  }
  p.Sprachwahl = wholeNumber(cantonValue(QStringLiteral("Sprache"), language));
}

std::int16_t DefaultMagnification(double screenWidthTwips) {
  return static_cast<std::int16_t>(std::trunc(screenWidthTwips * 78.0 / 9600.0 + 0.99));
}

}  // namespace shell
