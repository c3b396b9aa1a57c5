// The command dispatcher: every key of its table, the calling rules around the open page,
// the rights, the common tail and the commands with steps of their own.
#include "clients/Kunde.h"
#include "core/Assistenten.h"
#include "core/DbState.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/MsgBoxStyle.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/SchemaClientDb.h"
#include "core/SchemaFormData.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "forms/FormHelpers.h"
#include "forms/PrintRun.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/TempDir.h"
#include "printing/StartAdminTool.h"
#include "shell/CommandTable.h"
#include "shell/CommandTargets.h"
#include "shell/Menu_Mdi.h"
#include "shell/MenuModel.h"
#include "shell/PageLifecycle.h"
#include "shell/ReturnServices.h"
#include "shell/RunOtherMenus.h"
#include "shell/StartupServices.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "tests/support/RecordingLauncher.h"

#include <QDir>
#include <QFile>
#include <QMap>

namespace mainwindow_tests {
namespace {

using testing_support::RecordingLauncher;

using shell::CommandAction;
using shell::CallRule;

// The target each key opens without a page (internal mode, test environment, administrator).
const QMap<QString, QStringList> kTargets{
    {"ORSAEXPORT1", {"batch(21)"}},          {"ORSAEXPORTTOTAL", {"batch(22)"}},
    {"IMPORTBARCODE", {"frmImportBarcode"}}, {"ZHAKTUALISIEREN", {"batch(14)"}},
    {"MODIFYGROSSUP", {"batch(16)"}},        {"MODIFYSACH", {"batch(23)"}},
    {"MODIFYMANDAT", {"batch(24)"}},         {"ENTSPERREN", {"batch(10)"}},
    {"STEZUORDNEN", {"batch(12)"}},          {"INTERNENOTIZ", {"showBrowser"}},
    {"IMPORTVERTEC", {"impExp(5)"}},         {"ORSAEXPORT", {"batch(21)"}},
    {"ADREXP", {"Kund_Exp"}},                {"WORDSERIENBRIEF", {"batch(15)"}},
    {"FAKTURA", {"showBrowser"}},            {"VORLFAKT", {"frmRtfEditor(10)"}},
    {"VORGFAKT", {"Fakt_Def"}},              {"DRUCKMITFORM", {"ShowPrintDialog(DruckMitForm)"}},
    {"DRUCKPDF", {"ShowPrintDialog(DruckMitForm,pdf)"}}, {"INSTALLPDF", {"StartAdminTool(1)"}},
    {"DRUCKAUFFORM", {"ShowPrintDialog(DruckaufForm)"}}, {"EPSONDRUCK", {"ShowPrintDialog(DruckAufFormEPSON)"}},
    {"SCHACHT", {"DruckSchacht"}},           {"GMDS", {"Erf_Grd(GMDS,1)"}},
    {"RUECK", {"Erf_Grd(RUECK,1)"}},         {"WHRG", {"Erf_Grd(WHRG,1)"}},
    {"KOBL", {"Erf_Grd(KOBL,1)"}},           {"OPTIONEN", {"frmOptionen"}},
    {"JUSTIERUNG", {"frmOptionen"}},         {"BACKUP", {"Backup"}},
    {"TRBL", {"TroubleDate"}},               {"SUPPORT", {"frmFehlerBericht"}},
    {"DATENSICH", {"impExp(1)"}},            {"MANDEXP", {"batch(4)"}},
    {"MANDIMP", {"impExp(3)"}},              {"ADRIMPCSV", {"ImportMandateCsv"}},
    {"RECHNER", {"Rechner"}},                {"PRSETUP", {"frmDrucken", "SelectPrinter(Standard)"}},
    {"FIRMA", {"Stamm"}},                    {"SACH", {"frmSach(1)"}},
    {"MANDAT", {"frmSach(0)"}},              {"STEUERFUSS", {"frmSteuerfuss"}},
    {"FRISTENANSCHRIFT", {"frmFristenBehoerden"}}, {"BESTIMMTERKUNDE", {"frmBlaetternFristen"}},
    {"SELEKTIONBEHOERDE", {"frmAuswahlFristen"}}, {"VORGMD", {"frmRtfEditor(0)"}},
    {"VORBEHOERDE", {"frmRtfEditor(1)"}},    {"VORFAELLIG", {"frmVorlageListe(7)"}},
    {"VORLISTE", {"frmVorlageListe(5)"}},    {"BEWILL", {"frmBlaetternFristen"}},
    {"FAELLIG", {"frmBlaetternFristen"}},    {"FRISTENLOESCHEN", {"frmBlaetternFristen"}},
    {"KORREKTUR_DATUM", {"frmBlaetternFristen"}}, {"FEHL_UNT", {"showBrowser"}},
    {"VORFEHLUNT", {"frmRtfEditor(2)"}},     {"VORFEHLUNTEMAIL", {"frmRtfEditor(11)"}},
    {"EMPFANGSEL", {"frmBlaetternFristen"}}, {"EMPFANGVOR", {"frmRtfEditor(3)"}},
    {"KUNDENLISTE", {"frmVorlageListe(6)"}}, {"KUNDENLISTEDRUCK", {"frmBlaetternFristen"}},
    {"KUNDENLISTESPEICHERN", {"frmBlaetternFristen"}}, {"AKTUALVORJAHR", {"batch(6)"}},
    {"BSJUR2", {"batch(11)"}},               {"AKTUALVORJAHR2", {"batch(11)"}},
    {"AKTUALVORJAHRUJ", {"batch(9)"}},       {"AKTUALNEBEN", {"batch(8)"}},
    {"FORMDELETE", {"ShowPrintDialog(DeleteForm)"}}, {"TESTDATEN_STAMM", {"TestTool(TESTDATEN_STAMM,0)"}},
    {"TESTDATEN", {"TestTool(TESTDATEN,0)"}}, {"TESTDATEN_RANDOM", {"TestTool(TESTDATEN,1)"}},
    {"KENNZAHLVERGLEICH", {"TestTool(KENNZAHLVERGLEICH,0)"}}, {"GESAMTVERGLEICH", {"TestTool(GESAMTVERGLEICH,0)"}},
    {"KENNZAHLSPEICHERN", {"TestTool(KENNZAHLSPEICHERN,0)"}}, {"DATENUEBERTRAG", {"batch(19)"}},
    {"DATENUEBERTRAGUJ", {"batch(20)"}},
};

// Keys with dialogs, questions or program ends of their own: tested on their own below.
const QStringList kOwnTests{"SPERREN", "DBAKT",      "PASSWORT",    "BENUTZER",    "BENUTZERGRUPPEN", "DBPFADDEL",
                            "DBPFAD",  "DBREP",      "INFO",        "WEBUPDATE",   "NEUKUNDEN",       "KUNDENDATEN",
                            "BERECHNUNG", "NEUBEWERTUNG", "EXIT", "AKTUALVORJAHR", "BSJUR2",
                            "AKTUALVORJAHR2", "AKTUALVORJAHRUJ", "XMLIMPORT"};

// The keys that do nothing but the common tail.
const QStringList kNothing{"ORSAIMPORT", "WINIMPOT", "WINIMPOTFISKARO", "IMPORTKELVO", "ENVOI",
                           "TIPS", "WEGLEITUNG", "WEGLEITUNGUJ", "HANDBUCH", "MERKBLATTPC", "MERKBLATTFRISTEN",
                           "NETVIEWER", "ONL", "BENAT", "BENATUJ", "BEPERS", "BEPERSUJ", "WASNEU"};

// The doubles record the saving, reading and clearing around a command in the same list as the
// command's target. This filter sorts the former out by the start of the call, so "KantonLesen(GHS
// GH,AB--)" is dropped and "batch(21)" stays. A newly recorded bookkeeping call has to be added
// here, or it will turn up as an unexpected target.
bool isBookkeeping(const QString& call) {
  static const char* const kPrefixes[] = {"Kanton", "Parent", "releaseReturn", "UpdateSalary", "UpdateFormMA",
                                          "SaveCurrent", "StammdatenSpeichern", "KundeInit", "LoadUebergabe",
                                          "ClearAllKanton", "SwitchProgram", "ResetLastFieldTypes", "LoadStammdaten"};
  for (const char* prefix : kPrefixes)
    if (call.startsWith(QLatin1String(prefix))) return true;
  return false;
}

// Keeps the recorded order, so comparing with a list of two targets also checks which of them ran
// first.
QStringList targets() {
  QStringList kept;
  for (const QString& call : calls())
    if (!isBookkeeping(call)) kept << call;
  return kept;
}

// Keeps the first letter and lowers the rest: FAKTURA becomes Faktura.
QString mixedCase(const QString& key) { return key.left(1) + key.mid(1).toLower(); }

class DispatcherTest : public MainWindowFixture {
 protected:
  // The base fixture has to be ready before the main window is loaded. Starting programs is
  // replaced by a recorder, so no test here launches anything through the platform's launcher.
  void SetUp() override {
    MainWindowFixture::SetUp();
    main = &loadMainWindow();
    auto recording = std::make_unique<RecordingLauncher>();
    // The plain pointer is taken before the recorder is moved away. The platform owns the object
    // from then on, and the pointer stays valid as long as no other launcher is set.
    launcher = recording.get();
    platform::setLauncher(std::move(recording));
    // The set-up of the PDF printer is recorded as a call; the test of INSTALLPDF puts the
    // printing's own function in its place.
    shell::startupServices().StartAdminTool = [](bool unload) { calls() << QStringLiteral("StartAdminTool(%1)").arg(unload); };
  }
  // Opens a return if there is none yet and then the page. The calls that this causes are cleared,
  // so a test sees what its own command did and nothing from before.
  void openPage(const QString& key = QStringLiteral("GHS GHA")) {
    if (!shell::hasOpenReturn()) openReturn();
    shell::RunFormMenus(key);
    calls().clear();
  }
  // The tail is recognised by the salary certificate call it makes. targets() filters that call
  // out, so target and tail can be checked apart.
  static bool tailRan() { return calls().contains(QStringLiteral("UpdateSalaryCertificateCaptions(-1)")); }

  shell::Menu_Mdi* main = nullptr;
  RecordingLauncher* launcher = nullptr;
};

// Goes through the command table itself, so a new key is covered as soon as it is entered there.
TEST_F(DispatcherTest, EveryKeyOfTheTableRunsItsTargetInAnyCaseAndThenTheTail) {
  // The mode, the test flag and the rights are opened wide first; a refused key would look like
  // one without a target.
  core::runState().gInternalMode = true;
  core::gProjekt().TestVersion = true;
  core::gProjekt().User = true;
  shell::startupServices().IsAdminUser = [] { return true; };
  shell::startupServices().IsNoFristenUser = [] { return false; };
  for (const shell::CommandEntry& entry : shell::CommandTable()) {
    const QString key = QLatin1String(entry.key);
    if (kOwnTests.contains(key)) continue;
    for (const QString& given : {mixedCase(key), key.toLower(), key}) {
      SCOPED_TRACE(given.toStdString());
      calls().clear();
      // 99 is a marker: that the value is -1 afterwards proves that the command reset it.
      shell::commandState().gTemplateKind = 99;
      shell::RunOtherMenus(given);
      if (key == QLatin1String("ONL") && given != key) {
        EXPECT_TRUE(targets().isEmpty()) << "only the key as given starts with ONL";
        continue;
      }
      // A key that kTargets does not list yields an empty list here, so a new table entry that
      // opens something fails until its target is added.
      if (kNothing.contains(key)) EXPECT_TRUE(targets().isEmpty()) << targets().join(' ').toStdString();
      else EXPECT_EQ(targets(), kTargets.value(key));
      // The table states for each entry whether the tail follows, and the recorded calls must
      // agree with it.
      EXPECT_EQ(tailRan(), entry.tail);
      EXPECT_EQ(shell::commandState().gTemplateKind, -1);
      EXPECT_TRUE(clients::returnContext().gOpenReturnId.isEmpty());
    }
  }
}

TEST_F(DispatcherTest, TheCallingRuleDecidesWhatHappensToTheOpenPage) {
  core::runState().gInternalMode = true;
  core::gProjekt().TestVersion = true;
  for (const shell::CommandEntry& entry : shell::CommandTable()) {
    const QString key = QLatin1String(entry.key);
    // Entries with the plain rule have no page handling to check, and without an expected target
    // there is nothing to compare.
    if (entry.rule == CallRule::Plain || kOwnTests.contains(key) || !kTargets.contains(key)) continue;
    if (entry.right == shell::CommandRight::Administrator) continue;
    SCOPED_TRACE(key.toStdString());
    // Outside internal mode a failing step (here the reload of master data the double lacks)
    // is only logged.
    core::runState().gInternalMode = entry.right == shell::CommandRight::InternalTest;
    // The page is opened anew for each key, because the rules either close it or have it closed at
    // the end of their case.
    openPage();
    shell::RunOtherMenus(key);
    const QString target = kTargets.value(key).constFirst();
    switch (entry.rule) {
      // The page stays open and the master data is saved. The doubles add " page" to the target's
      // name when a page is open at the time of the call, so the suffix shows that the target
      // really ran beside it.
      case CallRule::KeepPage:
        EXPECT_TRUE(core::gProjekt().FB);
        EXPECT_TRUE(calls().contains(QStringLiteral("StammdatenSpeichern()")));
        EXPECT_TRUE(targets().contains(target + QStringLiteral(" page")));
        // The page is closed and then the return cleared, so that the next key does not start with
        // this one's state.
        shell::CloseMainForm(false);
        shell::ClearAll(false);
        break;
      case CallRule::CloseReturn:
        EXPECT_FALSE(core::gProjekt().FB);
        // The name without the " page" suffix shows that the page was already closed when the
        // target ran.
        EXPECT_TRUE(targets().contains(target));
        EXPECT_EQ(calls().count(QStringLiteral("ClearAllKanton")), 2);
        EXPECT_TRUE(tailRan()) << "no page is left open";
        break;
      // An open return answers the question that the browser would ask, so the browser is skipped
      // and the page remains.
      case CallRule::BrowserFirst:
        EXPECT_FALSE(calls().contains(QStringLiteral("showBrowser"))) << "the open return is taken";
        EXPECT_TRUE(core::gProjekt().FB);
        shell::CloseMainForm(false);
        shell::ClearAll(false);
        break;
      // Entries with this rule were passed over above; the case is here so that the switch names
      // each rule used in the table.
      case CallRule::Plain:
        break;
    }
  }
}

TEST_F(DispatcherTest, BrowserFirstRunsTheTargetForTheChosenReturnOnly) {
  // This makes the browser's double act as if a return had been chosen. Without it the same key
  // ends after the browser, as its entry in kTargets says.
  parts->browserOpens = 42;
  shell::RunOtherMenus(QStringLiteral("Faktura"));
  EXPECT_EQ(targets(), (QStringList{"showBrowser", "FAKTURA"}));
}

// A key with a bar names a step of the guided input. Like BrowserFirst it needs a return: none is
// open at first, so the browser comes before the step, and without a choice the step does not run.
TEST_F(DispatcherTest, AGuidedInputStepKey) {
  shell::RunOtherMenus(QStringLiteral("A|GHSGHAVX000"));
  EXPECT_EQ(targets(), QStringList{"showBrowser"}) << "no return chosen: no step";

  calls().clear();
  parts->browserOpens = 42;
  shell::RunOtherMenus(QStringLiteral("A|GHSGHAVX000"));
  EXPECT_EQ(targets(), (QStringList{"showBrowser", "GotoAssistantStep(A|GHSGHAVX000,0,0)"}));

  // With a page of the intercantonal allocation open: saved before, read again after.
  forms::MakeFormArgs args;
  // The field, form code and page letter make up the key under which the page is looked up further
  // down: "IAS " and "IA" and "A" give "IAS IAA".
  args.DBField = QStringLiteral("IAS ");
  args.formCode = QStringLiteral("IA");
  args.pageLetter = QLatin1Char('A');
  args.pages = QStringLiteral("A---");
  args.width = 210;
  args.height = 297;
  forms::MakeForm(args);
  // The allocation pages have windows of their own: the catalogue entry stands for the open page.
  openPage();
  core::gTaxForm() = *core::gTaxForms().Item(QStringLiteral("IAS IAA"));
  // The blank at the end of the field given above is gone in the catalogue; the call names
  // compared below depend on the short form.
  ASSERT_EQ(core::gTaxForm().DBField, QStringLiteral("IAS"));
  shell::RunOtherMenus(QStringLiteral("A|GHSGHAVX000"));
  const QStringList seen = calls();
  // Gives the position of a call, or -1 if it was not recorded. That is why the save is first
  // compared with 0: a position of -1 would pass the "before" check on its own.
  const auto at = [&](const QString& call) { return seen.indexOf(call); };
  EXPECT_GE(at(QStringLiteral("ParentFormUpdate(IA,IAS)")), 0);
  EXPECT_LT(at(QStringLiteral("ParentFormUpdate(IA,IAS)")), at(QStringLiteral("GotoAssistantStep(A|GHSGHAVX000,0,0)")));
  // The page is read again after the step, because the step may have changed values that the page
  // shows.
  EXPECT_GT(at(QStringLiteral("KantonLesen(IAS IA,A---)")), at(QStringLiteral("GotoAssistantStep(A|GHSGHAVX000,0,0)")));

  calls().clear();
  // With a page open this key starts nothing and leaves the page where it is.
  shell::RunOtherMenus(QStringLiteral("EINGABEBEGINN"));
  EXPECT_TRUE(targets().isEmpty());
  EXPECT_TRUE(core::gProjekt().FB);
}

// The menu entry of the step is greyed while the step opens. If an error left it grey, the user
// could not reach that page from the menu any more, so the entry is checked after a good run and
// after a failing one.
TEST_F(DispatcherTest, TheEntryGreyedWhileAGuidedStepOpensIsEnabledAgainAfterAnError) {
  core::gAssistenten().Add(QStringLiteral("GHS GHA"), QStringLiteral("Erster Schritt"), QString(), QString(),
                           QStringLiteral("GHS GHA"), QString());
  const std::int32_t id = shell::FindMenu(QStringLiteral("GHS GHA"), true);
  ASSERT_NE(id, 0);
  QAction* entry = core::gProjekt().menuAction(id);
  ASSERT_TRUE(entry);
  for (const bool fails : {false, true}) {
    parts->stepFails = fails;
    // The mode is set again for each round, so that the second run starts under the same
    // conditions as the first.
    clients::returnContext().gStammdatenModus = QStringLiteral("Weiter");
    calls().clear();
    shell::RunOtherMenus(QStringLiteral("KUNDENDATEN"));
    EXPECT_TRUE(calls().contains(QStringLiteral("GotoAssistantStep(GHS GHA,0,0)"))) << fails;
    EXPECT_TRUE(entry->isEnabled()) << fails;
  }
}

TEST_F(DispatcherTest, AGuidedStepWithoutMenuEntryRunsAndNeitherChooserNorClearingFollows) {
  core::gAssistenten().Add(QStringLiteral("S|KUNDENSTAMM"), QStringLiteral("Angaben"), QString(), QString(),
                           QStringLiteral("GHS GHA"), QString());
  // Both conditions are checked beforehand: the step has no menu entry, so FindMenu() gives 0 and
  // there is no action to grey, and no form steps are present.
  ASSERT_EQ(shell::FindMenu(QStringLiteral("S|KUNDENSTAMM"), true), 0);
  ASSERT_FALSE(core::assistentState().gHasFormSteps);
  clients::returnContext().gStammdatenModus = QStringLiteral("Weiter");
  calls().clear();
  shell::RunOtherMenus(QStringLiteral("KUNDENDATEN"));
  EXPECT_TRUE(calls().contains(QStringLiteral("GotoAssistantStep(S|KUNDENSTAMM,0,0)"))) << calls().join(QLatin1Char(' ')).toStdString();
}

TEST_F(DispatcherTest, TheForcedDatabaseUpdateClearsItsOwnFlagsOnly) {
  core::Projekt& p = core::gProjekt();
  p.kunde_DB = dir() + QStringLiteral("fiskaroJur.MDB");
  p.Proj_DB = dir() + QStringLiteral("GE15J.MDB");
  // The update works on real files, so both databases are created with their full schema and then
  // moved into the globals that the program reads.
  auto clients = core::schema::createClientDb(p.kunde_DB, p.Year());
  auto forms = core::schema::createFormDataDb(p.Proj_DB);
  ASSERT_TRUE(clients.ok() && forms.ok());
  core::gKundeDB() = std::move(clients).value();
  core::gProjDB() = std::move(forms).value();
  core::RunState& run = core::runState();
  // The flags start with the opposite of the value expected at the end, so a command that left
  // them alone would be noticed. The menus are marked as not built, which calls for building them
  // again.
  run.gVersionChanged = false;
  run.gMenusBuilt = true;
  dialogs().msgBoxAnswers = {1};
  shell::RunOtherMenus(QStringLiteral("DBAKT"));
  EXPECT_TRUE(run.gVersionChanged) << "set as after a version change and left so";
  EXPECT_FALSE(run.gDBUpgrade);
  EXPECT_FALSE(run.gForceRefUpdate);
  EXPECT_FALSE(run.gMenusBuilt);
  // The command has no window: it says how it ended.
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, core::GetSprachText(QStringLiteral("Die Datenbank wurde aktualisiert.")));
}

TEST_F(DispatcherTest, ExitClosesTheReturnFirstAndThenEndsTheProgram) {
  openPage();
  // With a return open the command stops after saving and closing it; ending the program takes a
  // second call.
  shell::RunOtherMenus(QStringLiteral("Exit"));
  EXPECT_FALSE(core::gProjekt().FB);
  EXPECT_FALSE(shell::hasOpenReturn());
  EXPECT_TRUE(calls().contains(QStringLiteral("SaveCurrentStammdaten")));
  EXPECT_TRUE(calls().contains(QStringLiteral("ClearAllKanton")));
  EXPECT_FALSE(dialogs().exitCode) << "the program stays";

  // The double for the program's end throws, which brings control back to the test. The exit code
  // was recorded before that.
  EXPECT_THROW(shell::RunOtherMenus(QStringLiteral("EXIT")), platform::ProgramEnded);
  EXPECT_EQ(dialogs().exitCode, 0);
}

TEST_F(DispatcherTest, NeubewertungNeedsThePriceListAndNoPage) {
  core::Projekt& p = core::gProjekt();
  // 5 is a marker. Without a price list the command returns before the tail, so the value must
  // survive.
  shell::commandState().gTemplateKind = 5;
  shell::RunOtherMenus(QStringLiteral("NEUBEWERTUNG"));
  EXPECT_TRUE(targets().isEmpty());
  EXPECT_FALSE(tailRan());
  EXPECT_EQ(shell::commandState().gTemplateKind, 5) << "not even the tail";

  p.Kursdb = writeFile(QStringLiteral("EKL15.FISK"), QByteArray());
  {
    // The inner block closes the new database before the command opens the file. Its one row gives
    // the date of the price list.
    auto db = platform::Database::create(dir() + QStringLiteral("kurs.fisk"));
    ASSERT_TRUE(db.ok());
    ASSERT_TRUE(db.value().execute(QStringLiteral("CREATE TABLE usysDatum (Datum TEXT)")).ok());
    ASSERT_TRUE(db.value().execute(QStringLiteral("INSERT INTO usysDatum VALUES ('31.12.2015')")).ok());
  }
  p.Kursdb = dir() + QStringLiteral("kurs.fisk");
  openPage();
  // The price list is there now, so the open page is the one remaining reason to refuse.
  shell::RunOtherMenus(QStringLiteral("NEUBEWERTUNG"));
  EXPECT_TRUE(targets().isEmpty()) << "a page is open";
  shell::CloseMainForm(false);
  shell::ClearAll(false);
  calls().clear();
  shell::RunOtherMenus(QStringLiteral("NEUBEWERTUNG"));
  EXPECT_EQ(targets(), QStringList{"batch(7)"});
}

TEST_F(DispatcherTest, TheTakeoversSwitchTheReturnTypeWhereTheyNeedAnother) {
  core::runState().gJurPersTyp = 1;
  const QString kanton = core::regKeys().gRegKeyKanton;
  // The stored type is removed first, so a value found after the command could come only from a
  // switch of the return type.
  store().deleteValue(platform::Hive::CurrentUser, kanton, QStringLiteral("STETyp"));
  shell::RunOtherMenus(QStringLiteral("AktualVorjahr"));
  EXPECT_EQ(targets(), QStringList{"batch(6)"});
  EXPECT_FALSE(store().value(platform::Hive::CurrentUser, core::regKeys().gRegKeyKanton, QStringLiteral("STETyp")))
      << "kind 1 of a whole year needs no switch";
  for (const auto& [key, target] : {std::pair{"BSjur2", "batch(11)"}, {"AKTUALVORJAHR2", "batch(11)"},
                                    {"AKTUALNEBEN", "batch(8)"}}) {
    calls().clear();
    shell::RunOtherMenus(QLatin1String(key));
    EXPECT_EQ(targets(), QStringList{QLatin1String(target)}) << key;
  }
  // These two settings put the last takeover into a state where it needs another return type. The
  // switch cannot succeed here, and the takeover must still run.
  core::gProjekt().GrossUp = true;
  core::gProjekt().GrossUpUser = true;
  calls().clear();
  store().deleteValue(platform::Hive::CurrentUser, kanton, QStringLiteral("STETyp"));
  shell::RunOtherMenus(QStringLiteral("AKTUALVORJAHRUJ"));
  // Looks for the takeover among the calls instead of comparing the whole list, since an attempted
  // switch may leave calls of its own.
  EXPECT_TRUE(targets().contains(QStringLiteral("batch(9)"))) << "a switch that fails leaves the takeover to run";
}

// The refusal concerns the target alone; the tail follows as after any other command of this kind.
TEST_F(DispatcherTest, ImportBarcodeOnlyInInternalMode) {
  shell::RunOtherMenus(QStringLiteral("IMPORTBARCODE"));
  EXPECT_TRUE(targets().isEmpty());
  EXPECT_TRUE(tailRan());
}

// The menu entries, the page window's keys and a command line all come through the
// dispatcher: outside internal mode it refuses the test tools and the mandate import.
TEST_F(DispatcherTest, TestToolsAndMandateImportOnlyInInternalMode) {
  core::gProjekt().TestVersion = true;
  // A page is open during the whole loop, so the refusal is shown for the state in which a page's
  // own keys would send these commands.
  openPage();
  for (const char* key : {"TESTDATEN", "TESTDATEN_RANDOM", "TESTDATEN_STAMM", "ADRIMPCSV", "KENNZAHLVERGLEICH",
                          "GESAMTVERGLEICH", "KENNZAHLSPEICHERN"}) {
    shell::RunOtherMenus(QString::fromLatin1(key));
    EXPECT_TRUE(targets().isEmpty()) << key << ": " << targets().join(' ').toStdString();
  }
}

// The calculation belongs to the main form. The open page is therefore saved, the main form read,
// calculated and saved, and the former page read again. Any other order would calculate with old
// values or show them.
TEST_F(DispatcherTest, BerechnungWithAnotherPageOpen) {
  forms::MakeFormArgs args;
  args.DBField = QStringLiteral("WJV ");
  args.formCode = QStringLiteral("WJ");
  args.pageLetter = QLatin1Char('A');
  args.pages = QStringLiteral("A---");
  args.width = 210;
  args.height = 297;
  forms::MakeForm(args);
  // The page needs a form file of its own name; the file of the main page is copied for it, since
  // its content does not matter to this test.
  QFile::copy(dir() + QStringLiteral("mmf/GE15GHA.MMF"), dir() + QStringLiteral("mmf/GE15WJA.MMF"));
  openPage(QStringLiteral("WJV WJA"));
  // Marked as changed, so that the command has something to save and the flag can be seen to be
  // cleared at the end.
  core::valueStore().gPageChanged = true;
  shell::RunOtherMenus(QStringLiteral("Berechnung"));
  const QStringList seen = calls();
  const auto at = [&](const char* call) { return seen.indexOf(QLatin1String(call)); };
  const int saved = at("ParentFormUpdate(WJ,WJV)");
  const int readMain = at("KantonLesen(GHS GH,AB--)");
  const int calculated = at("KalkHauptformular");
  // The search starts at the calculation, so a save of the main form before it would not be
  // mistaken for the one that keeps the results.
  const int mainSaved = seen.indexOf(QStringLiteral("KantonWriteUebergabe(GH)"), calculated);
  // The last reading counts, since the page must be up to date when the command is over.
  const int readAgain = seen.lastIndexOf(QStringLiteral("KantonLesen(WJV WJ,A---)"));
  EXPECT_GE(saved, 0);
  EXPECT_LT(saved, readMain);
  EXPECT_LT(readMain, calculated);
  EXPECT_LT(calculated, mainSaved);
  EXPECT_LT(mainSaved, readAgain);
  EXPECT_FALSE(seen.mid(calculated).contains(QStringLiteral("ParentFormUpdate(GH,GHS)"))) << "no parent update of GH";
  EXPECT_FALSE(seen.mid(calculated, mainSaved - calculated).join(' ').contains(QStringLiteral("KantonKalk")))
      << "GH saved without a calculation";
  EXPECT_FALSE(core::valueStore().gPageChanged);
  EXPECT_TRUE(core::gProjekt().FB);
}

TEST_F(DispatcherTest, RightsAreCheckedWhateverSendsTheKey) {
  core::Projekt& p = core::gProjekt();
  p.User = true;
  bool admin = false;
  bool noDeadlines = true;
  // Both answers refer to the local variables, so changing those below changes the rights at once
  // without setting the functions again.
  shell::startupServices().IsAdminUser = [&] { return admin; };
  shell::startupServices().IsNoFristenUser = [&] { return noDeadlines; };
  for (const char* key : {"BENUTZER", "DBREP", "DBPFADDEL", "WEBUPDATE", "STEZUORDNEN", "TRBL", "BEWILL"}) {
    SCOPED_TRACE(key);
    calls().clear();
    shell::RunOtherMenus(QLatin1String(key));
    EXPECT_TRUE(targets().isEmpty());
    // The refusal is silent: neither a target nor a message.
    EXPECT_TRUE(dialogs().msgBoxes.empty());
  }
  admin = true;
  noDeadlines = false;
  for (const auto& [key, target] : {std::pair{"STEZUORDNEN", "batch(12)"}, {"TRBL", "TroubleDate"},
                                    {"BEWILL", "frmBlaetternFristen"}}) {
    calls().clear();
    shell::RunOtherMenus(QLatin1String(key));
    EXPECT_EQ(targets(), QStringList{QLatin1String(target)}) << key;
  }
  // The administrator's right is still granted here, so the refusal comes from user mode being
  // off.
  p.User = false;
  calls().clear();
  shell::RunOtherMenus(QStringLiteral("BENUTZER"));
  EXPECT_TRUE(targets().isEmpty()) << "the user list needs user mode";
}

TEST_F(DispatcherTest, NeukundenOpensTheBrowserForANewClient) {
  for (const char* key : {"neukunden", "Neukunden", "NEUKUNDEN"}) {
    SCOPED_TRACE(key);
    calls().clear();
    // The mode is emptied before each spelling, so that "Create" must have been set by the run at
    // hand and not by the one before.
    clients::returnContext().gStammdatenModus.clear();
    shell::RunOtherMenus(QLatin1String(key));
    EXPECT_EQ(targets(), QStringList{"showBrowser"});
    EXPECT_EQ(clients::returnContext().gStammdatenModus, QStringLiteral("Create"));
    // Stops the test if there is no current entry, because the next line reads its key.
    ASSERT_TRUE(shell::menuState().current);
    EXPECT_EQ(shell::menuState().current->key, QStringLiteral("GHS GHA"));
  }
}

TEST_F(DispatcherTest, TheTailForgetsTheReturnWhenNoPageIsOpen) {
  // A return is open here but no page. The tail then forgets the return, so a later command cannot
  // take it for the chosen one.
  openReturn();
  ASSERT_TRUE(shell::hasOpenReturn());
  shell::RunOtherMenus(QStringLiteral("VORGMD"));
  EXPECT_TRUE(clients::returnContext().gOpenReturnId.isEmpty());
  EXPECT_TRUE(tailRan());
  EXPECT_EQ(shell::commandState().gTemplateKind, -1);
}

// A menu entry whose function this version lacks, and the office tools no part installs,
// say so rather than do nothing.
TEST_F(DispatcherTest, AFunctionThisVersionLacksSaysSoInTheUsersLanguage) {
  core::gProjekt().Sprachwahl = 2;
  // Takes the recording targets out and keeps them, so that the commands meet a program without
  // office tools. They are put back after the loop.
  auto recording = shell::setOfficeTargets(nullptr);
  for (const char* key : {"XMLIMPORT", "SUPPORT", "TRBL", "WHRG", "GMDS"}) {
    SCOPED_TRACE(key);
    // Emptied for each key, so that exactly one notice per command can be checked.
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers.push_back(1);
    shell::RunOtherMenus(QLatin1String(key));
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    EXPECT_EQ(dialogs().msgBoxes.front().text,
              QStringLiteral("Cette fonction n'est pas encore disponible dans cette version du programme."));
  }
  shell::setOfficeTargets(std::move(recording));
}

TEST_F(DispatcherTest, SupportWithAnInternalMailbox) {
  // An address stored for the machine replaces the report window with a notice in three languages,
  // whatever language the user has chosen.
  store().setValue(platform::Hive::LocalMachine, core::regKeys().gRegKeyRoot, QStringLiteral("SupportMailbox"),
                   QStringLiteral("hilfe@firma.example"));
  dialogs().msgBoxAnswers.push_back(1);
  shell::RunOtherMenus(QStringLiteral("SUPPORT"));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text,
            QStringLiteral("Für Fragen zum Fiskaro wenden Sie sich bitte an die interne Mailbox (hilfe@firma.example)\n\n"
                           "Pour des questions au sujet de Fiskaro, veuillez vous adresser au mailbox interne "
                           "(hilfe@firma.example)\n\nFor questions about Fiskaro, please contact the internal mailbox "
                           "(hilfe@firma.example)"));
  EXPECT_TRUE(dialogs().msgBoxes.front().title.isEmpty());
  EXPECT_TRUE(targets().isEmpty());
  // Internal mode goes before the stored address: the same key now opens the report window.
  core::runState().gInternalMode = true;
  shell::RunOtherMenus(QStringLiteral("SUPPORT"));
  EXPECT_EQ(targets(), QStringList{"frmFehlerBericht"});
}

TEST_F(DispatcherTest, EmpfangselAndTheRemoteSupportClient) {
  openPage();
  shell::RunOtherMenus(QStringLiteral("EmpfangSel"));
  // With a page open the letters are printed for the return at hand, and the selection window
  // listed in kTargets is not needed.
  EXPECT_EQ(targets(), QStringList{"PrintEmpfangsBriefe(1)"});
  EXPECT_TRUE(core::gProjekt().FB);
  shell::CloseMainForm(false);
  shell::ClearAll(false);

  core::Projekt& p = core::gProjekt();
  p.Pfad = dir();
  p.Sprachwahl = 2;
  // The entry holds one program name per language, separated by the character 0xFF, and the
  // language number picks the position: 2 takes the second name. The third name leads out of the
  // programs folder.
  const QString names = QStringLiteral("Support_AAAA_LDE.exe") + QChar(0xFF) + QStringLiteral("Support_AAAA_LFR.exe") +
                        QChar(0xFF) + QStringLiteral("../Support_AAAA_LIT.exe");
  store().setValue(platform::Hive::LocalMachine, core::regKeys().gRegKeyRoot, QStringLiteral("RemoteSupportClient"), names);
  shell::RunOtherMenus(QStringLiteral("NETVIEWER"));
  EXPECT_TRUE(launcher->starts.empty()) << "the client is not installed";
  const QString client = writeFile(QStringLiteral("pgms/Support_AAAA_LFR.exe"), "x");
  // This file exists where the third name points, one level above pgms. That it is not started
  // below is therefore due to the name, not to an absent file.
  writeFile(QStringLiteral("Support_AAAA_LIT.exe"), "x");
  shell::RunOtherMenus(QStringLiteral("NETVIEWER"));
  ASSERT_EQ(launcher->starts.size(), 1u);
  EXPECT_EQ(launcher->starts.front().program, client);
  EXPECT_EQ(launcher->starts.front().arguments, QStringList{"_vadm"});
  EXPECT_TRUE(launcher->waited.isEmpty()) << "no waiting";
  p.Sprachwahl = 3;
  shell::RunOtherMenus(QStringLiteral("NETVIEWER"));
  EXPECT_EQ(launcher->starts.size(), 1u) << "a name outside the programs folder is refused";
}

TEST_F(DispatcherTest, HandbuchOpensACopyInThePrivateTemporaryFolder) {
  core::Projekt& p = core::gProjekt();
  p.Pfad = dir();
  writeFile(QStringLiteral("text/HB_2015f.pdf"), "%PDF-1.4");
  p.Sprachwahl = 2;
  shell::RunOtherMenus(QStringLiteral("HandBuch"));
  ASSERT_EQ(launcher->opened.size(), 1);
  // The copy is opened and the installed manual is left alone, so a viewer that locks or changes
  // its file does not affect the original.
  const QString copy = platform::tempDir() + QStringLiteral("/HB_2015f.pdf");
  EXPECT_EQ(launcher->opened.front(), QUrl::fromLocalFile(copy).toString());
  EXPECT_TRUE(QFile::exists(copy));
  p.Sprachwahl = 4;
  shell::RunOtherMenus(QStringLiteral("HANDBUCH"));
  EXPECT_EQ(launcher->opened.size(), 1) << "no manual for language 4";
}


// Queues without the PDF printer.
class QueuesOnly final : public platform::PrinterCollection {
 public:
  std::vector<QString> names() const override { return {QStringLiteral("STD")}; }
  QString defaultName() const override { return QStringLiteral("STD"); }
  // No printer object is handed out; the test needs the names and nothing that prints.
  std::unique_ptr<platform::Printer> open(const QString&) const override { return nullptr; }
};

TEST_F(DispatcherTest, DruckpdfRunsThePdfRunOrHandsOverToThePdfPrinterSetUp) {
  // With the PDF printer: the dialog sees the PDF run, which ends with it.
  shell::RunOtherMenus(QStringLiteral("DRUCKPDF"));
  EXPECT_TRUE(calls().contains(QStringLiteral("ShowPrintDialog(DruckMitForm,pdf)")));
  // The flag holds while the dialog is open and is off afterwards; left on, it would turn the next
  // ordinary print into a PDF run.
  EXPECT_FALSE(forms::printRun().gPdfRun);

  // Without it: the set-up of the PDF printer, on request; no print run.
  auto previous = platform::setPrinters(std::make_unique<QueuesOnly>());
  calls().clear();
  shell::RunOtherMenus(QStringLiteral("DRUCKPDF"));
  EXPECT_FALSE(calls().contains(QStringLiteral("ShowPrintDialog(DruckMitForm,pdf)")));
  EXPECT_TRUE(calls().contains(QStringLiteral("StartAdminTool(1)")));
  EXPECT_TRUE(launcher->starts.empty());
  EXPECT_FALSE(forms::printRun().gPdfRun);
  platform::setPrinters(std::move(previous));
}

// INSTALLPDF with the printing's set-up of the PDF printer: its notice once, and the program
// goes on.
TEST_F(DispatcherTest, InstallpdfSaysThatPdfOutputIsBuiltIn) {
  // Replaces the recorder from SetUp() with the real function, so that its notice appears.
  shell::startupServices().StartAdminTool = [](bool interactive) { printing::StartAdminTool(interactive); };
  dialogs().msgBoxAnswers = {1};
  shell::RunOtherMenus(QStringLiteral("INSTALLPDF"));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, core::GetSprachText(QStringLiteral("msgPdfEingebaut")));
  // No exit code was recorded and no program was started: the user can go on working after the
  // notice.
  EXPECT_EQ(dialogs().exitCode, std::nullopt);
  EXPECT_TRUE(launcher->starts.empty());
}

}  // namespace
}  // namespace mainwindow_tests
