#include "tests/mainwindow/MainWindowFixture.h"

#include "core/Error.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/ReadFromRegistry.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "forms/FormHelpers.h"
#include "forms/PageGlobals.h"
#include "forms/PageWindowState.h"
#include "forms/PrintRun.h"
#include "shell/Menu_Mdi.h"
#include "shell/MenuModel.h"
#include "shell/ShellServicesImpl.h"
#include "shell/ShellState.h"
#include "shell/StandardMenus.h"
#include "tests/support/EndedApplication.h"

#include <QDir>
#include <QFile>

namespace mainwindow_tests {

// The log is a function static, so it exists from its first use whatever the order of static
// initialisation. It outlives a single test, which is why installDoubles empties it.
QStringList& calls() {
  static QStringList log;
  return log;
}

namespace {

// Makes one form for each letter in pages and skips the dashes, so "AB--" gives two forms, A and
// B. Each of them still receives the whole pattern, dashes included. DBField is the group with a
// trailing blank.
void registerForm(const QString& group, const QString& code, const QString& pages, const QString& caption,
                  std::int32_t menuIndex) {
  for (qsizetype i = 0; i < pages.size(); ++i) {
    if (pages.at(i) == QLatin1Char('-')) continue;
    forms::MakeFormArgs args;
    args.DBField = group + QLatin1Char(' ');
    args.formCode = code;
    args.pageLetter = pages.at(i);
    args.pages = pages;
    args.caption = caption;
    args.width = 210;
    args.height = 297;
    args.menuIndex = menuIndex;
    forms::MakeForm(args);
  }
}

}  // namespace

// Builds a small forms menu between the two stages of the standard menus. The keys "GHS GHA" and
// "WSL WSA" must stay equal to those compared in MakeTaxForms, or choosing the entry registers
// nothing.
void StandInCanton::MakeMenuFormulare() {
  std::int16_t group = shell::kGroupFile;
  shell::MakeMenuStd(group, 1);
  shell::MakeMenu(QStringLiteral("&Formulare"), QStringLiteral("Formulare"), shell::kTopMenu, shell::kGroupForms, 0, 0, 0);
  shell::MakeMenu(QStringLiteral("Steuererklärung"), QStringLiteral("GHS GHA"), shell::kCommand, shell::kGroupForms, 1, 0, -1);
  shell::MakeMenu(QStringLiteral("Wertschriften"), QStringLiteral("WSL WSA"), shell::kCommand, shell::kGroupForms, 2, 0, 0);
  shell::MakeMenuStd(group, 2);
}

// The key must match as a whole; an unknown one is ignored. Form code and page letter together
// give GHA, GHB, WSA and WSB, the same four names for which installDoubles copies files.
void StandInCanton::MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t menuIndex) {
  if (menuKey == QLatin1String("GHS GHA")) registerForm(QStringLiteral("GHS"), QStringLiteral("GH"), QStringLiteral("AB--"), caption, menuIndex);
  if (menuKey == QLatin1String("WSL WSA")) registerForm(QStringLiteral("WSL"), QStringLiteral("WS"), QStringLiteral("AB--"), caption, menuIndex);
}

void StandInCanton::KantonLesen(const QString& formKey, const QString& pages) {
  calls() << QStringLiteral("KantonLesen(%1,%2)").arg(formKey, pages);
}

// The bool passed by reference is left untouched, so the caller keeps the value it had before the
// call.
void StandInCanton::KantonKalk(bool, bool, bool&, const QString& formCode) {
  calls() << QStringLiteral("KantonKalk(%1)").arg(formCode);
}

// Plays the result of a canton calculation: whatever the form code, the main hand-over and every
// page hand-over are overwritten with the texts the test has put into this object.
void StandInCanton::KantonWriteUebergabe(const QString& formCode) {
  calls() << QStringLiteral("KantonWriteUebergabe(%1)").arg(formCode);
  core::ValueStore& store = core::valueStore();
  store.gUebergabeGH = builtMainHandOver;
  for (QString& page : store.gUebergabePages) page = builtPageHandOver;
}

void StandInCanton::ParentFormUpdate(const QString& formCode, const QString& group) {
  calls() << QStringLiteral("ParentFormUpdate(%1,%2)").arg(formCode, group);
}

void StandInCanton::ClearAllKanton() { calls() << QStringLiteral("ClearAllKanton"); }
void StandInCanton::KalkHauptformular() { calls() << QStringLiteral("KalkHauptformular"); }

namespace {

void record(const QString& call) { calls() << call; }
// Reads FB at the moment of the call, so the log also shows the state in which a target was
// reached: "Backup page" if it was set, plain "Backup" if not.
QString open() { return core::gProjekt().FB ? QStringLiteral(" page") : QString(); }

}  // namespace

// A PDF run adds ",pdf" inside the brackets, which tells it apart from an ordinary print with the
// same dialog name.
void RecordingPrint::ShowPrintDialog(const QString& dialog) {
  record(QStringLiteral("ShowPrintDialog(%1%2)").arg(dialog, forms::printRun().gPdfRun ? QStringLiteral(",pdf") : QString()));
}
void RecordingPrint::PrintModeClick(const QString& command) { record(QStringLiteral("printMode(%1)").arg(command)); }
void RecordingPrint::frmDrucken() { record(QStringLiteral("frmDrucken")); }
// Answers with a fixed name and leaves no entry in the log.
QString RecordingPrint::StandardPrinterName() { return QStringLiteral("Standard"); }
void RecordingPrint::SelectPrinter(const QString& name) { record(QStringLiteral("SelectPrinter(%1)").arg(name)); }
void RecordingPrint::DruckSchacht() { record(QStringLiteral("DruckSchacht")); }
// The type comes from the command state, so the command must have set it before the call. The
// suffixes have a fixed order: with both conditions met the entry ends in " page auto".
void RecordingTransfer::frmBackDatsImpExpBlaettern() {
  record(QStringLiteral("batch(%1)").arg(shell::commandState().mbyteAktuellerTyp) + open() +
         (shell::shellState().gAutoTakeover ? QStringLiteral(" auto") : QString()));
}
// Logs mbyteFormtyp, whereas the batch variant above logs mbyteAktuellerTyp.
void RecordingTransfer::frmBackDatsImpExp() { record(QStringLiteral("impExp(%1)").arg(shell::commandState().mbyteFormtyp) + open()); }
void RecordingTransfer::Backup() { record(QStringLiteral("Backup") + open()); }
void RecordingOffice::FAKTURA() { record(QStringLiteral("FAKTURA") + open()); }
void RecordingOffice::Fakt_Def() { record(QStringLiteral("Fakt_Def") + open()); }
void RecordingOffice::frmRtfEditor() { record(QStringLiteral("frmRtfEditor(%1)").arg(shell::commandState().gTemplateKind) + open()); }
void RecordingOffice::frmVorlageListe() { record(QStringLiteral("frmVorlageListe(%1)").arg(shell::commandState().gTemplateKind) + open()); }
void RecordingOffice::frmFehlerBericht() { record(QStringLiteral("frmFehlerBericht") + open()); }
void RecordingOffice::TroubleDate() { record(QStringLiteral("TroubleDate")); }
// The bool is formatted as a number, so a modal call ends in ",1)" and a modeless one in ",0)".
// The other entries with a bool follow the same pattern.
void RecordingOffice::Erf_Grd_RemoteLoad(const QString& action, bool modal) {
  record(QStringLiteral("Erf_Grd(%1,%2)").arg(action).arg(modal));
}
void RecordingOffice::Kund_Exp() { record(QStringLiteral("Kund_Exp") + open()); }
void RecordingOffice::Kund_Exp_Kopieren() { record(QStringLiteral("Kund_Exp.Kopieren")); }
void RecordingOffice::frmBlaetternFristen() { record(QStringLiteral("frmBlaetternFristen") + open()); }
void RecordingOffice::frmFristenBehoerden() { record(QStringLiteral("frmFristenBehoerden")); }
void RecordingOffice::frmAuswahlFristen() { record(QStringLiteral("frmAuswahlFristen") + open()); }
void RecordingOffice::FEHL_UNT() { record(QStringLiteral("FEHL_UNT") + open()); }
void RecordingOffice::PrintEmpfangsBriefe(bool openReturn) { record(QStringLiteral("PrintEmpfangsBriefe(%1)").arg(openReturn)); }
void RecordingTools::frmImportBarcode() { record(QStringLiteral("frmImportBarcode")); }
void RecordingTools::frmOptionen() { record(QStringLiteral("frmOptionen")); }
void RecordingTools::TestTool(const QString& tool, bool random) { record(QStringLiteral("TestTool(%1,%2)").arg(tool).arg(random)); }
void RecordingTools::ImportMandateCsv() { record(QStringLiteral("ImportMandateCsv")); }
void RecordingTools::frmSteuerfuss() { record(QStringLiteral("frmSteuerfuss")); }
// Kind 3 is the one that answers false, which lets a test follow the caller's path after a
// refusal.
bool RecordingTools::SteuerberechnungFenster(std::int16_t kind) {
  record(QStringLiteral("SteuerberechnungFenster(%1)").arg(kind));
  return kind != 3;
}
void RecordingClientWindows::Stamm() { record(QStringLiteral("Stamm")); }
void RecordingClientWindows::frmSach(bool blnSach) { record(QStringLiteral("frmSach(%1)").arg(blnSach)); }

// The optional always holds a value here. Kinds 3 to 5 give an empty key, which a caller can tell
// apart from no value; kind 2 has its own key and all others share the last one.
std::optional<QString> StandInCanton::SteuerberechnungFormKey(std::int16_t kind) {
  if (kind == 2) return QStringLiteral("IBS IVA");
  if (kind >= 3 && kind <= 5) return QString();
  return QStringLiteral("IBS IBA");
}

bool RecordingParts::SwitchProgram(const QString& key) {
  calls() << QStringLiteral("SwitchProgram(%1)").arg(key);
  return switchAnswer;
}

// Stands for a user choosing a return in the browser. With browserOpens at 7 the log shows
// showBrowser followed by KundeInit(7,0); with 0 nothing is opened.
void RecordingParts::showBrowser(bool) {
  calls() << QStringLiteral("showBrowser");
  if (browserOpens != 0) shell::returnServices().KundeInit(browserOpens, false);
}

void RecordingParts::Rechner() { calls() << QStringLiteral("Rechner"); }
// The entry is written before the throw, so a step that fails still appears in the log.
void RecordingParts::GotoAssistantStep(const QString& key, bool first, bool second) {
  calls() << QStringLiteral("GotoAssistantStep(%1,%2,%3)").arg(key).arg(first).arg(second);
  if (stepFails) throw core::Error(5, QStringLiteral("Schritt fehlgeschlagen"));
}
void RecordingFederalCaptions::UpdateSalaryCertificateCaptions(std::int16_t mode) {
  calls() << QStringLiteral("UpdateSalaryCertificateCaptions(%1)").arg(mode);
}
// Logs the sheet number as it came in and does not change it for the caller.
void RecordingFederalCaptions::UpdateFormMACaptions(std::int16_t mode, std::int16_t& highestSheet) {
  calls() << QStringLiteral("UpdateFormMACaptions(%1,%2)").arg(mode).arg(highestSheet);
}

// Supplies the client columns as empty fields before the real KundeInit runs. This happens only
// while the field list is empty, so opening another return does not overwrite columns and values
// already there.
bool RecordingReturns::KundeInit(std::int32_t returnId, bool flag) {
  calls() << QStringLiteral("KundeInit(%1,%2)").arg(returnId).arg(flag);
  core::Felder& felder = core::gFelder();
  if (felder.Count() == 0) {
    for (const char* column : {"NameSt", "VornameSt", "NameEG", "VornameEG", "ZivilstandID", "FrauAnrede", "MitarbeitVoll",
                               "PLZ", "Ort", "LastModus"})
      felder.Add(QString::fromLatin1(column), QString());
  }
  return ReturnServices::KundeInit(returnId, flag);
}
// This and the four overrides after it stop at the log entry, so nothing is loaded or saved.
// KundeInit and releaseReturn differ in also calling the base class.
void RecordingReturns::SaveCurrentStammdaten() { calls() << QStringLiteral("SaveCurrentStammdaten"); }
void RecordingReturns::StammdatenSpeichern(const QString& mode) {
  calls() << QStringLiteral("StammdatenSpeichern(%1)").arg(mode);
}
void RecordingReturns::LoadStammdaten(std::int32_t returnId) { calls() << QStringLiteral("LoadStammdaten(%1)").arg(returnId); }
void RecordingReturns::ResetLastFieldTypes() { calls() << QStringLiteral("ResetLastFieldTypes"); }
void RecordingReturns::LoadUebergabeCache() { calls() << QStringLiteral("LoadUebergabeCache"); }
// Logs before the base call, so that entries caused by the release follow it.
void RecordingReturns::releaseReturn(bool keepMenu) {
  calls() << QStringLiteral("releaseReturn(%1)").arg(keepMenu);
  ReturnServices::releaseReturn(keepMenu);
}

void MainWindowFixture::SetUp() {
  CoreFixture::SetUp();
  installDoubles();
}

// Order matters here: the resets come first because they would otherwise wipe the project values
// and doubles set further down.
void MainWindowFixture::installDoubles() {
  calls().clear();
  shell::resetShell();
  core::resetProjekt();
  core::resetRegKeys();
  core::resetRunState();
  core::resetTaxForms();
  core::resetSprachTexts();
  forms::resetPageWindowState();
  forms::resetPageGlobals();
  forms::resetPrintRun();
  // Starts from the Geneva project in the test directory and then adjusts it. Pfad is pointed at
  // the program directory, so shipped files are read from there while the test's own data stays in
  // dir().
  core::Projekt& p = geneva(dir());
  p.Pfad = kProgramDir;
  // The schema upgrade of the form-data database stays out of these tests.
  p.unfinished = true;
  p.Sprachwahl = 1;
  p.Caption = QStringLiteral("Fiskaro 2015 Genf");
  p.WHEingabe = true;
  p.NoAssistent = true;
  p.Magnification = 100;
  // The directory must exist before the copies below, as QFile::copy does not create it.
  QDir().mkpath(dir() + QStringLiteral("mmf"));
  p.setMMFPfad(dir() + QStringLiteral("mmf/"));
  const QString shipped = kProgramDir + QStringLiteral("GE/BMP15_jur/");
  for (const char* target : {"GHA", "GHB", "WSA", "WSB"}) {
    // The third letter of the target picks the source, so WSA is filled from GE15GHA.MMF and saved
    // as GE15WSA.MMF. The WS pages thus reuse the layouts of the GH pages.
    const QString source = shipped + QStringLiteral("GE15GH") + QLatin1Char(target[2]) + QStringLiteral(".MMF");
    QFile::copy(source, dir() + QStringLiteral("mmf/GE15") + QLatin1String(target) + QStringLiteral(".MMF"));
  }
  core::BuildRegKeys();
  auto layer = std::make_unique<StandInCanton>();
  // As with parts and returns below, the pointer is taken before ownership moves away. It dangles
  // once another layer is installed.
  canton = layer.get();
  core::setCantonLayer(std::move(layer));
  auto other = std::make_unique<RecordingParts>();
  parts = other.get();
  shell::setOtherParts(std::move(other));
  core::setFederalForms(std::make_unique<RecordingFederalCaptions>());
  auto rs = std::make_unique<RecordingReturns>();
  returns = rs.get();
  shell::setReturnServices(std::move(rs));
  shell::setPrintTargets(std::make_unique<RecordingPrint>());
  shell::setTransferTargets(std::make_unique<RecordingTransfer>());
  shell::setOfficeTargets(std::make_unique<RecordingOffice>());
  shell::setToolTargets(std::make_unique<RecordingTools>());
  shell::setClientWindows(std::make_unique<RecordingClientWindows>());
  shell::installShellServices();
}

// Undoes the shell and page state before the base class tears down its own. The project, registry
// keys and run state are not reset here; the next installDoubles does that.
void MainWindowFixture::TearDown() {
  shell::resetShell();
  testing_support::clearEndedApplication();
  forms::resetPageWindowState();
  forms::resetPageGlobals();
  forms::resetPrintRun();
  CoreFixture::TearDown();
}

// Prepares the window without showing it; a test that depends on the window state shows it itself.
// MenuInitialize has to run before the canton layer adds its entries. The returned reference
// belongs to the shell, not to the caller.
shell::Menu_Mdi& MainWindowFixture::loadMainWindow() {
  core::Projekt& p = core::gProjekt();
  shell::Menu_Mdi& main = shell::menuMdi();
  main.resize(1200, 900);
  p.hwnd = &main;
  p.MenuInitialize();
  core::cantonLayer().MakeMenuFormulare();
  core::runState().gStartState = 2;
  return main;
}

// Goes through the recording services, so the log gains KundeInit(42,1) and a test comparing the
// whole log has to expect it.
void MainWindowFixture::openReturn() { shell::returnServices().KundeInit(42, true); }

// Despite the variable's name it collects keys, not the visible captions with their ampersands, in
// the order of the menu list.
QStringList MainWindowFixture::topMenus() {
  QStringList captions;
  for (const core::Menu& entry : core::gProjekt().menus())
    if (entry.Style == shell::kTopMenu) captions << entry.key;
  return captions;
}

// Style is not checked, so a top menu that belongs to the group is returned along with its
// commands.
QStringList MainWindowFixture::keysOfGroup(std::int16_t group) {
  QStringList keys;
  for (const core::Menu& entry : core::gProjekt().menus())
    if (entry.Group == group) keys << entry.key;
  return keys;
}

}  // namespace mainwindow_tests
