/*
 * Carries out a menu command given by its key. RunOtherMenus looks the key up in the command
 * table, checks the user's right and hands the entry to run, whose switch starts the window or
 * job; a key outside the table is tried as a step of the guided input. Failures are caught by
 * step, reported and turned into a description, so that the steps after them still run. Several
 * commands depend on whether a page is open (gProjekt().FB), and some targets take their mode from
 * commandState, which is set before they open. A closing tail follows unless run returns false.
 */
#include "shell/RunOtherMenus.h"

#include "clients/Kunde.h"
#include "clients/MarkedReturns.h"
#include "core/ActionLog.h"
#include "core/Assistenten.h"
#include "core/CantonLayer.h"
#include "core/Currency.h"
#include "core/Error.h"
#include "core/Felder.h"
#include "core/FeldValues.h"
#include "core/Texts.h"
#include "core/MsgBoxStyle.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/ReturnTypes.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/UpdateReferenceData.h"
#include "core/ValueStore.h"
#include "core/WriteDBField.h"
#include "core/DBRebuild.h"
#include "forms/PageWindowState.h"
#include "forms/PrintRun.h"
#include "platform/DbError.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/TempDir.h"
#include "shell/Anmeldung.h"
#include "shell/Benutzerrechte.h"
#include "shell/CommandTable.h"
#include "shell/CommandTargets.h"
#include "shell/FolderText.h"
#include "shell/HelpDocuments.h"
#include "shell/Menu_Mdi.h"
#include "shell/MenuModel.h"
#include "shell/OtherParts.h"
#include "shell/PageLifecycle.h"
#include "shell/ReturnServices.h"
#include "shell/ServerFolder.h"
#include "shell/ShellHelpers.h"
#include "shell/StandardMenus.h"
#include "shell/StartupServices.h"
#include "shell/SwitchProgram.h"
#include "shell/WebLinks.h"
#include "shell/WebUpdate.h"
#include "shell/frmAbout.h"
#include "shell/frmAuswahlModus.h"
#include "shell/frmGruppen.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>
#include <functional>
#include <optional>

namespace shell {
namespace {

using A = CommandAction;

const QString kMainFormPage = QStringLiteral("GHS GHA");

QString twoDigits(int value) { return QStringLiteral("%1").arg(value % 100, 2, 10, QLatin1Char('0')); }

// Writes a failed step to the action log and, in internal mode, shows it.
void reportFailure(const QString& description, int number) {
  const QString procedure = core::runState().gCurrentProc;
  try {
    core::LogAction(QStringLiteral("RunOtherMenus ") + procedure, QString::number(number), description);
  } catch (...) {
    // The log is out of reach; the message below is all that is left.
  }
  if (core::runState().gInternalMode)
    platform::dialogs().msgBoxVLM(description + QLatin1Char(' ') + QString::number(number) + QLatin1Char(' ') + procedure,
                                  0, QString());
}

// Runs one step of a command: a failure is reported, its description given back, and the next
// step runs. The end of the program passes through.
std::optional<QString> step(const std::function<void()>& action) {
  try {
    action();
    return std::nullopt;
  } catch (const platform::ProgramEnded&) {
    // Has to stand before the other handlers: the last one catches everything and would keep the
    // program from ending.
    throw;
  } catch (const core::Error& error) {
    reportFailure(error.description(), error.number());
    return error.description();
  } catch (const platform::DbError& error) {
    reportFailure(error.description(), error.number);
    return error.description();
  } catch (const std::exception& error) {
    reportFailure(QString::fromLocal8Bit(error.what()), 0);
    return QString::fromLocal8Bit(error.what());
  } catch (...) {
    // An unknown exception yields an empty description, but still a filled optional, so callers
    // see a failure.
    reportFailure(QString(), 0);
    return QString();
  }
}

// Without a User, Administrator and ChangePassword are refused, while NotRestricted and Deadlines
// are granted. The administrator and deadline lookups are made only when a User is set.
bool mayRun(CommandRight right) {
  const core::Projekt& p = core::gProjekt();
  const core::RunState& run = core::runState();
  switch (right) {
    case CommandRight::None:
      return true;
    case CommandRight::Administrator:
      return p.User && startupIsAdminUser();
    case CommandRight::ChangePassword:
      return p.User && otherParts().MayChangePassword();
    case CommandRight::NotRestricted:
      return !p.User || startupIsAdminUser();
    case CommandRight::Deadlines:
      return !p.User || !startupIsNoFristenUser();
    case CommandRight::Internal:
      return run.gInternalMode;
    case CommandRight::InternalTest:
      return run.gInternalMode && p.TestVersion;
  }
  return false;
}

void hideTaxDue() {
  if (Menu_Mdi* main = loadedMenuMdi()) main->hideSteuerschuld();
}

// Runs as one unit: when CloseMainForm throws, the clearing after it is skipped. exitCommand makes
// a step of each part instead.
void closeReturn() {
  CloseMainForm(false);
  ClearAll(false);
  core::cantonLayer().ClearAllKanton();
}

// Shows the target by the command's rule.
void show(CallRule rule, const std::function<void()>& target) {
  switch (rule) {
    case CallRule::Plain:
      target();
      return;
    case CallRule::BrowserFirst:
      // With no page open the browser runs first, and the target is shown only when it returns
      // true and still no page is open. With a page open the browser is left out.
      if (!core::gProjekt().FB && (!FNBlaettern(false) || core::gProjekt().FB)) return;
      target();
      return;
    case CallRule::KeepPage:
      RunForm(target, true);
      return;
    case CallRule::CloseReturn:
      RunForm(target, false);
      return;
  }
}

void batchMode(std::int16_t mode, CallRule rule) {
  // Set before the window opens, because the target is called without arguments.
  commandState().mbyteAktuellerTyp = static_cast<std::uint8_t>(mode);
  show(rule, [] { transferTargets().frmBackDatsImpExpBlaettern(); });
}

// The return type of kind 1 (or of the current kind) of the build's tax year, written for
// the user, and menus and catalogue built again.
void typeSwitch(bool subAnnual, bool currentKind, bool clearGrossUp) {
  core::Projekt& p = core::gProjekt();
  // Indexed by gJurPersTyp: 2 gives V, 3 gives L, and so on up to 7 for S; 0 and 1 have no letter.
  static const char* const kLetters[] = {"", "", "V", "L", "R", "A", "O", "S"};
  const std::int16_t kind = core::runState().gJurPersTyp;
  // The range check guards the array; a kind outside 0 to 7, or a call without currentKind,
  // searches with an empty letter.
  const QString letter = currentKind && kind >= 0 && kind <= 7 ? QLatin1String(kLetters[kind]) : QString();
  // The type is looked up for the year before p.Year(): 2024 searches 2023.
  const std::int16_t type = core::FindSteTypID(static_cast<std::int16_t>(p.Year() - 1), p.Kanton(), p.NatJur,
                                               p.Sprachwahl, subAnnual, letter, false);
  core::WriteRegValue(core::Hive::CurrentUser, core::regKeys().gRegKeyKanton, QStringLiteral("STETyp"),
                      QString::number(type));
  if (clearGrossUp) p.GrossUp = false;
  core::RunState& run = core::runState();
  // False while the menus are rebuilt; when the rebuild throws, the flag stays false.
  run.gMenusBuilt = false;
  RebuildMenusAndForms();
  run.gMenusBuilt = true;
}

bool bothGrossUp() {
  const core::Projekt& p = core::gProjekt();
  return p.GrossUp && p.GrossUpUser;
}

// Greys the standard-menu entry of the key while the action runs; false without the entry.
bool withEntry(const QString& key, const std::function<void()>& action) {
  // Without an entry the action does not run at all, and the caller decides from the false what to
  // do instead.
  const std::int32_t id = FindMenu(key, true);
  if (id == 0) return false;
  setCurrentMenu(id);
  core::Projekt& p = core::gProjekt();
  p.MenuEnable(id, false);
  // Enabled again however the action ends, an error included.
  struct Reenable {
    core::Projekt& p;
    std::int32_t id;
    ~Reenable() { p.MenuEnable(id, true); }
  } reenable{p, id};
  action();
  return true;
}

// A page B gives GHS GHB; a blank one falls back to GHS GHA.
QString mainPageKey() {
  const QString page = forms::pageWindowState().gMainFormPage.trimmed();
  return page.isEmpty() ? kMainFormPage : QStringLiteral("GHS GH") + page;
}

// Opens a return from the browser. An open page is closed first, the mode is checked after the
// browser, and the return's LastModus then picks the way in: the first step of the guided input,
// the main form, or the Kundendaten entry.
void openReturn(bool newClient) {
  const core::Projekt& p = core::gProjekt();
  if (p.FB) step(closeReturn);
  hideTaxDue();
  clients::ReturnContext& context = clients::returnContext();
  if (newClient) {
    // With Create in place, the check for Weiter below passes only if the mode changes while the
    // browser is shown or events are processed.
    context.gStammdatenModus = QStringLiteral("Create");
    const std::int32_t id = FindMenu(kMainFormPage, true);
    if (id != 0) setCurrentMenu(id);
    else ClearAll(false);
  }
  otherParts().showBrowser(false);
  QApplication::processEvents();
  // A mode other than Weiter ends the command here, before a field of the return is read.
  if (context.gStammdatenModus != QLatin1String("Weiter")) return;
  if (menuState().current) step([] { returnServices().ResetLastFieldTypes(); });
  core::Assistenten& steps = core::gAssistenten();
  QString lastModus = QStringLiteral("Assistent");
  try {
    // AuswahlModus runs only when form steps exist and no mode is stored yet; the field is read
    // again afterwards to pick up a mode stored meanwhile.
    if (core::assistentState().gHasFormSteps && core::feldText(QStringLiteral("LastModus")).isEmpty())
      AuswahlModus();
    lastModus = core::feldText(QStringLiteral("LastModus"));
  } catch (const core::Error&) {
    // A field that cannot be read counts as Assistent, so the guided input is the fallback.
    lastModus = QStringLiteral("Assistent");
  }
  if (lastModus == QLatin1String("Assistent")) {
    if (steps.Count() == 0) {
      ClearAll(false);
      return;
    }
    // The step runs without a menu entry of its own: the return stays open in the browser.
    const QString key = steps.Item(1).key;
    auto enter = [&] { otherParts().GotoAssistantStep(key, false, false); };
    if (!withEntry(key, enter)) enter();
  } else if (p.NatJur == QLatin1String("N") || newClient) {
    // A new client goes to the main form even when NatJur is not N; for an existing one that way
    // is open to N alone.
    LoadToobarForms(mainPageKey());
  } else if (!withEntry(QStringLiteral("Kundendaten"), [] { OpenForm(QString()); })) {
    ClearAll(false);
  }
}

// Opens the tax calculation. Without a page a return is chosen first; with one, the page is saved,
// the main form is recalculated, and the page's values are read back after the calculation. With a
// page open the parts are separate steps, so a failed save does not keep the calculation from
// opening.
void berechnung() {
  core::Projekt& p = core::gProjekt();
  if (!p.FB) {
    hideTaxDue();
    if (!FNBlaettern(false) || p.FB) return;
    QString key = menuState().current ? menuState().current->key : QString();
    if (!SwitchProgram(true, false, key, false)) return;
    SteuerberechnungOeffnen();
    return;
  }
  // A copy, not a reference: the last step needs this page even if the global form has changed by
  // then.
  const core::TaxForm form = core::gTaxForm();
  step([&] {
    core::SpeichernWithParentUpdate(form.IsGH, form.Name, form.DBField, form.Pages);
  });
  // The page GH itself has just been saved, so only for other pages is the main form loaded,
  // calculated and stored here.
  if (form.Name != QLatin1String("GH")) {
    step([] {
      const core::TaxForm* main = core::gTaxForms().Item(kMainFormPage);
      const QString pages = main ? main->Pages : QString();
      core::cantonLayer().KantonLesen(QStringLiteral("GHS GH"), pages);
      core::cantonLayer().KalkHauptformular();
      core::Speichern(true, QStringLiteral("GH"), QStringLiteral("GHS"), pages, false, true, false, true);
    });
  }
  core::valueStore().gPageChanged = false;
  step(SteuerberechnungOeffnen);
  step([&] { core::cantonLayer().KantonLesen(form.DBField + QLatin1Char(' ') + form.Name, form.Pages); });
}

bool isIntercantonal(const QString& group) {
  return group == QLatin1String("IAS") || group == QLatin1String("ICS");
}

// Accepts keys whose second character is a bar, such as 3|X; other keys are dropped without a
// message.
void guidedInputStep(const QString& key) {
  if (key.size() < 2 || key.at(1) != QLatin1Char('|')) return;
  const core::Projekt& p = core::gProjekt();
  auto open = [&] { otherParts().GotoAssistantStep(key, false, false); };
  // Without a page there is nothing to save first; open runs unguarded here, and a failure reaches
  // the step in RunOtherMenus.
  if (!p.FB) {
    if (!FNBlaettern(false) || p.FB) return;
    open();
    return;
  }
  // Copied, so that it still describes the page left behind; the form after the step is read
  // separately below.
  const core::TaxForm before = core::gTaxForm();
  if (isIntercantonal(before.DBField)) {
    step([&] {
      core::SpeichernWithParentUpdate(before.IsGH, before.Name, before.DBField, before.Pages);
    });
  }
  step(open);
  const core::TaxForm& after = core::gTaxForm();
  // The page is checked again, since the step may have failed or left no page open.
  if (p.FB && isIntercantonal(after.DBField))
    step([&] { core::cantonLayer().KantonLesen(after.DBField + QLatin1Char(' ') + after.Name, after.Pages); });
}

QString languageLetter() {
  const std::int16_t language = core::gProjekt().Sprachwahl;
  return language == 2 ? QStringLiteral("f") : language == 3 ? QStringLiteral("i") : QStringLiteral("d");
}

void openIfExists(const QString& path) {
  const QString file = platform::resolvePath(path);
  if (fileExists(file)) RunFile(file, {}, 5);
}

void handbuch() {
  const core::Projekt& p = core::gProjekt();
  // Without this check languageLetter would give d for an unknown language, and the manual for d
  // would open.
  if (p.Sprachwahl < 1 || p.Sprachwahl > 3) return;
  const QString name = QStringLiteral("HB_") + p.YearFmt() + languageLetter() + QStringLiteral(".pdf");
  const QString source = platform::resolvePath(p.Pfad + QStringLiteral("text/") + name);
  if (!fileExists(source)) return;
  const QString folder = platform::tempDir();
  if (folder.isEmpty()) return;
  const QString copy = folder + QLatin1Char('/') + name;
  // QFile::copy does not overwrite, so an older copy has to go first; if it cannot be removed, the
  // copy fails and nothing opens.
  QFile::remove(copy);
  if (!QFile::copy(source, copy)) return;
  RunFile(copy, {}, 5);
}

void support() {
  const QString mailbox = SupportMailbox();
  // The mailbox text appears only when a mailbox is set up; internal mode goes to the error report
  // even then.
  if (mailbox.isEmpty() || core::runState().gInternalMode) {
    RunForm([] { officeTargets().frmFehlerBericht(); }, true);
    return;
  }
  const QString text =
      QStringLiteral("Für Fragen zum Fiskaro wenden Sie sich bitte an die interne Mailbox (") + mailbox +
      QStringLiteral(")\n\nPour des questions au sujet de Fiskaro, veuillez vous adresser au mailbox interne (") +
      mailbox + QStringLiteral(")\n\nFor questions about Fiskaro, please contact the internal mailbox (") + mailbox +
      QLatin1Char(')');
  platform::dialogs().msgBoxVLM(text, 0, QString());
}

void netViewer() {
  const core::Projekt& p = core::gProjekt();
  if (Menu_Mdi* main = loadedMenuMdi()) main->showMinimized();
  const QString isl = platform::resolvePath(p.Pfad + QStringLiteral("pgms/ISL_Light_Client.exe"));
  if (fileExists(isl)) {
    ShellRun(isl, {}, true, 0, QString(), true);
    return;
  }
  const QString client = RemoteSupportClient(p.Sprachwahl);
  if (!client.isEmpty()) ShellRun(client, {QStringLiteral("_vadm")}, true, 0, QString(), true);
}

// Forces an update of the database and the reference data. The flags are set before the steps run;
// gDBUpgrade is taken back before the reference data and gForceRefUpdate after them. As step
// catches errors, a failed step does not leave these two set.
void dbAkt() {
  core::RunState& run = core::runState();
  run.gForceRefUpdate = true;
  run.gVersionChanged = true;
  run.gMenusBuilt = false;
  run.gDBUpgrade = true;
  std::optional<QString> failed = step([] { core::WriteDBField(QString(), 1); });
  const std::optional<QString> forms = step([] { core::WriteDBField(QString(), -1); });
  run.gDBUpgrade = false;
  const std::optional<QString> reference = step(core::UpdateReferenceData);
  // The message names the first failure in running order. Its description may be empty and still
  // count, since the optional is tested and not the text.
  if (!failed) failed = forms ? forms : reference;
  run.gForceRefUpdate = false;
  // The command runs without a window of its own: the user learns how it ended.
  const QString shown = failed ? core::GetSprachText(QStringLiteral("Die Datenbank konnte nicht aktualisiert werden:")) +
                                     QLatin1Char(' ') + *failed
                               : core::GetSprachText(QStringLiteral("Die Datenbank wurde aktualisiert."));
  platform::dialogs().msgBoxVLM(shown, failed ? 16 : 64, core::gProjekt().Caption);
}

// Clears the PDF run on every way out of the print dialog.
struct PdfRunGuard {
  PdfRunGuard() { forms::printRun().gPdfRun = true; }
  ~PdfRunGuard() { forms::printRun().gPdfRun = false; }
  // A copy would clear the flag in its destructor while the original is still in use.
  PdfRunGuard(const PdfRunGuard&) = delete;
  PdfRunGuard& operator=(const PdfRunGuard&) = delete;
};

void druckPdf() {
  // Without the PDF printer the set-up of the PDF printer says what there is to do.
  if (!IsPdfPrinterInstalled()) {
    step([] { StartAdminTool(true); });
    return;
  }
  PdfRunGuard guard;
  step([] { printTargets().ShowPrintDialog(QStringLiteral("DruckMitForm")); });
}

void exitCommand() {
  const core::Projekt& p = core::gProjekt();
  // With a page open Exit only closes the return; the program ends when the command comes with no
  // page open.
  if (!p.FB) {
    EndProgram();
    return;
  }
  step([] { CloseMainForm(false); });
  // Saving comes before ClearAll, and as a step of its own, so that a failed close does not
  // prevent it.
  step([] { returnServices().SaveCurrentStammdaten(); });
  step([] { MenusTopEnable(0); });
  step([] { ClearAll(false); });
  step([] { core::cantonLayer().ClearAllKanton(); });
  QApplication::processEvents();
}

void wegleitungUJ() {
  const core::Projekt& p = core::gProjekt();
  const QString kt = p.Kanton();
  // For canton ZH, year 25 and NatJur N the file lies in ZH/Zif and its name starts with WegZH25N,
  // followed by the language suffix and _uj.pdf.
  openIfExists(p.Pfad + kt + QStringLiteral("/Zif/Weg") + kt + twoDigits(p.YearShort()) + p.NatJur + languageSuffix() +
               QStringLiteral("_uj.pdf"));
}

void wasNeu() {
  const core::Projekt& p = core::gProjekt();
  const QString file = platform::resolvePath(p.Pfad + QStringLiteral("text/Was ist neu") + QString::number(p.Year()) +
                                             QLatin1Char('_') + languageLetter() + QStringLiteral(".htm"));
  if (fileExists(file)) RunFile(file, {}, 1);
}

// The marked returns' addresses and the serial-letter template; a browser closed without its
// continue job leaves no marks, and then nothing is exported.
void wordSerienbrief(const CommandEntry& entry) {
  batchMode(entry.value, entry.rule);
  // RunOtherMenus emptied the list before the command, so marks found here were set during this
  // command.
  if (clients::gMarkedIds().isEmpty()) return;
  platform::dialogs().setBusy(true);
  step([] { officeTargets().Kund_Exp_Kopieren(); });
  // A step of its own: Word is started with the template even when the export before it failed.
  step([] {
    RunFile(QStringLiteral("Winword"), {platform::resolvePath(core::gProjekt().DbPfad + QStringLiteral("Serienbrief/fiskaro.dot"))},
            1);
  });
  platform::dialogs().setBusy(false);
}

void empfangSel() {
  if (core::gProjekt().FB) officeTargets().PrintEmpfangsBriefe(true);
  else RunForm([] { officeTargets().frmBlaetternFristen(); }, false);
}

std::int32_t masterNumber(const QString& column) {
  const std::optional<core::Currency> value = core::feldNumber(column);
  // raw() counts in units of 1/kScale, so the division gives the whole number and drops decimals;
  // an empty field gives 0.
  return value ? static_cast<std::int32_t>(value->raw() / core::Currency::kScale) : 0;
}

void deadlineReload() {
  RunForm([] { officeTargets().frmBlaetternFristen(); }, true);
  if (core::gProjekt().FB) returnServices().LoadStammdaten(masterNumber(QStringLiteral("SteuerPfVlID")));
}

void testTool(const QString& key, const CommandEntry& entry) {
  platform::dialogs().setBusy(true);
  const QString tool = key == QLatin1String("TESTDATEN_RANDOM") ? QStringLiteral("TESTDATEN") : key;
  step([&] { toolTargets().TestTool(tool, entry.value == 1); });
  platform::dialogs().setBusy(false);
}

// Runs the action of the entry; false when the command ends without the common tail.
bool run(const CommandEntry& entry, const QString& key, const QString& givenKey) {
  core::Projekt& p = core::gProjekt();
  CommandState& state = commandState();
  // State that a target needs is set in the same case before the target opens. An exception leaves
  // the switch for the step in RunOtherMenus, where the tail flag stays true, so the tail still
  // runs.
  switch (entry.action) {
    case A::Nothing:
      return true;
    case A::NotAvailable:
      TellNotAvailable();
      return true;
    case A::BatchMode:
      batchMode(entry.value, entry.rule);
      return true;
    case A::ImpExpDialog:
      state.mbyteFormtyp = static_cast<std::uint8_t>(entry.value);
      show(entry.rule, [] { transferTargets().frmBackDatsImpExp(); });
      return true;
    case A::LetterEditor:
      state.gTemplateKind = entry.value;
      show(entry.rule, [] { officeTargets().frmRtfEditor(); });
      return true;
    case A::ListWindow:
      state.gTemplateKind = entry.value;
      show(entry.rule, [] { officeTargets().frmVorlageListe(); });
      return true;
    case A::DeadlineBrowser:
      show(entry.rule, [] { officeTargets().frmBlaetternFristen(); });
      return true;
    case A::DeadlineBrowserReload:
      deadlineReload();
      return true;
    case A::ImportBarcode:
      // Outside GE or internal mode the command does nothing and still counts as done.
      if (p.Kanton() == QLatin1String("GE") && core::runState().gInternalMode) toolTargets().frmImportBarcode();
      return true;
    case A::Sperren:
      SetGesperrt(!p.Gesperrt);
      // The rebuild has to come after the toggle to see the new lock state.
      RebuildMenusAndForms();
      return true;
    case A::DbAkt:
      dbAkt();
      return true;
    case A::Passwort:
      ChangePassword();
      return true;
    case A::Benutzer:
      ShowBenutzer();
      return true;
    case A::BenutzerGruppen:
      ShowBenutzergruppen();
      return true;
    case A::DbPfadDel:
      DBPfadDel();
      return true;
    case A::DbPfad:
      DBPfad();
      return true;
    case A::AdrExp:
      show(entry.rule, [] { officeTargets().Kund_Exp(); });
      return true;
    case A::WordSerienbrief:
      wordSerienbrief(entry);
      return true;
    case A::Faktura:
      show(entry.rule, [] { officeTargets().FAKTURA(); });
      return true;
    case A::VorgFakt:
      show(entry.rule, [] { officeTargets().Fakt_Def(); });
      return true;
    case A::DruckMitForm:
      printTargets().ShowPrintDialog(QStringLiteral("DruckMitForm"));
      return true;
    case A::DruckPdf:
      druckPdf();
      return true;
    case A::InstallPdf:
      StartAdminTool(true);
      return true;
    case A::DruckAufForm:
      printTargets().ShowPrintDialog(QStringLiteral("DruckaufForm"));
      return true;
    case A::EpsonDruck:
      printTargets().ShowPrintDialog(QStringLiteral("DruckAufFormEPSON"));
      return true;
    case A::Schacht:
      printTargets().DruckSchacht();
      return true;
    case A::ErfGrd:
      officeTargets().Erf_Grd_RemoteLoad(key, true);
      return true;
    case A::Optionen:
      toolTargets().frmOptionen();
      return true;
    case A::Backup:
      show(entry.rule, [] { transferTargets().Backup(); });
      return true;
    case A::Tips:
      JumpToPDFbookmark(true);
      return true;
    case A::Wegleitung:
      JumpToPDFbookmark(false);
      return true;
    case A::WegleitungUJ:
      wegleitungUJ();
      return true;
    case A::Trbl:
      officeTargets().TroubleDate();
      return true;
    case A::Support:
      support();
      return true;
    case A::DbRep:
      // Closing, rebuilding and clearing are separate steps, so the clearing is done even when one
      // of the others failed.
      if (p.FB) step([] { CloseMainForm(false); });
      step([] { core::DBRebuild(false); });
      step([] {
        ClearAll(false);
        core::cantonLayer().ClearAllKanton();
      });
      return true;
    case A::AdrImpCsv:
      toolTargets().ImportMandateCsv();
      return true;
    case A::Rechner:
      otherParts().Rechner();
      return true;
    case A::Info:
      ShowAbout();
      return true;
    case A::Handbuch:
      handbuch();
      return true;
    case A::MerkblattPC:
      openIfExists(p.Pfad + QStringLiteral("Text/MerkblattPC_") + p.Kanton() + twoDigits(p.YearShort()) + p.NatJur +
                   languageSuffix() + QStringLiteral(".pdf"));
      return true;
    case A::MerkblattFristen:
      openIfExists(p.Pfad + QStringLiteral("Text/Fristen_") + p.Kanton() + QString::number(p.Year()) + QStringLiteral(".pdf"));
      return true;
    case A::WebUpdate:
      if (p.FB) step(closeReturn);
      hideTaxDue();
      StartWebUpdate();
      return false;
    case A::NetViewer:
      netViewer();
      return true;
    case A::Online:
      // Takes the key as it was given, because key has been cut to ONL and no longer says which
      // link is meant.
      if (const QString path = OnlineLinkPath(givenKey); !path.isEmpty()) OpenWebAddress(path);
      return true;
    case A::PrSetup:
      printTargets().frmDrucken();
      printTargets().SelectPrinter(printTargets().StandardPrinterName());
      return true;
    case A::Neukunden:
      openReturn(true);
      return true;
    case A::Kundendaten:
      openReturn(false);
      return true;
    case A::Firma:
      clientWindows().Stamm();
      return true;
    case A::Sach:
      clientWindows().frmSach(true);
      return true;
    case A::Mandat:
      clientWindows().frmSach(false);
      return true;
    case A::Steuerfuss:
      toolTargets().frmSteuerfuss();
      return true;
    case A::FristenAnschrift:
      officeTargets().frmFristenBehoerden();
      return true;
    case A::Berechnung:
      berechnung();
      return true;
    case A::SelektionBehoerde:
      show(entry.rule, [] { officeTargets().frmAuswahlFristen(); });
      return true;
    case A::FehlUnt:
      show(entry.rule, [] { officeTargets().FEHL_UNT(); });
      return true;
    case A::EmpfangSel:
      empfangSel();
      return true;
    case A::Neubewertung:
      // When CheckKursliste gives false, neither the batch window nor the common tail follows.
      if (!CheckKursliste()) return false;
      if (!p.FB) batchMode(entry.value, entry.rule);
      return true;
    case A::AktualVorjahr:
      // The switch is left out when the type already fits: kind 1, not sub-annual, and not both
      // gross-up flags set. A failed switch is reported and the batch window opens all the same.
      if (!(core::runState().gJurPersTyp == 1 && !core::IsUJReturn() && !bothGrossUp())) step([] { typeSwitch(false, false, true); });
      batchMode(entry.value, entry.rule);
      return true;
    case A::AktualVorjahr2:
      // Keeps the current kind and the gross-up flag, unlike the two neighbouring cases; only a
      // sub-annual return needs the switch.
      if (core::IsUJReturn()) step([] { typeSwitch(false, true, false); });
      batchMode(entry.value, entry.rule);
      return true;
    case A::AktualVorjahrUJ:
      // The mirror image of AktualVorjahr: here the return has to be sub-annual, so typeSwitch
      // gets true for it.
      if (!(core::runState().gJurPersTyp == 1 && core::IsUJReturn() && !bothGrossUp())) step([] { typeSwitch(true, false, true); });
      batchMode(entry.value, entry.rule);
      return true;
    case A::WasNeu:
      wasNeu();
      return true;
    case A::Exit:
      exitCommand();
      return true;
    case A::FormDelete:
      printTargets().ShowPrintDialog(QStringLiteral("DeleteForm"));
      return true;
    case A::TestTool:
      testTool(key, entry);
      return true;
  }
  return true;
}

// After a command: with no page open the return is forgotten and the federal captions are
// refreshed; the template kind is reset in every case.
void commonTail() {
  if (!core::gProjekt().FB) {
    // Both calls are steps, so a failure in them does not keep the template kind from being reset
    // below.
    step([] { returnServices().forgetOpenReturn(); });
    step([] { AddFederalForms(-1); });
    if (Menu_Mdi* main = loadedMenuMdi()) main->setFocus();
  }
  // Back to -1, so the kind set for a letter editor or list window does not carry over into the
  // next command.
  commandState().gTemplateKind = -1;
}

}  // namespace

void RunOtherMenus(QString& key) {
  core::enterProc(QStringLiteral("RunOtherMenus"));
  // Kept before the key is shortened, because the online links need the full text.
  const QString givenKey = key;
  // ONLABC becomes ONL, so one table entry serves all such keys. The parameter is a reference, so
  // the caller sees the shortened key too.
  if (key.left(3) == QLatin1String("ONL")) key = QStringLiteral("ONL");
  const QString command = key.toUpper();
  // Marks from an earlier command must not be taken for those of this one; wordSerienbrief relies
  // on that.
  clients::gMarkedIds().clear();
  bool tail = true;
  // tail stays true unless run returns false, so the tail also follows an unknown key, a missing
  // right or a caught failure.
  step([&] {
    const CommandEntry* entry = FindCommand(command);
    if (!entry) {
      guidedInputStep(key);
      return;
    }
    if (!mayRun(entry->right)) return;
    tail = run(*entry, command, givenKey);
  });
  if (tail) commonTail();
}

void RunOtherMenus(const QString& key) {
  // The copy takes the shortening, so the caller's key stays unchanged.
  QString copy = key;
  RunOtherMenus(copy);
}

}  // namespace shell
