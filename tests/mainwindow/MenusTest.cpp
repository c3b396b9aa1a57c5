// The menus built at run time: the standard menus around the canton's forms menu, the table of
// entries and the lookup by key.
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "shell/Menu_Mdi.h"
#include "shell/MenuModel.h"
#include "shell/PageLifecycle.h"
#include "shell/StandardMenus.h"
#include "tests/core/ReturnTypeDb.h"
#include "tests/mainwindow/MainWindowFixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace mainwindow_tests {
namespace {

using shell::FindMenu;

// Adds helpers that hold no state of their own: what they return is the project's global entry
// table as the last menu build left it, so they mean something only after a build.
class MenusTest : public MainWindowFixture {
 protected:
  // The keys of the entries of a group made as commands or sub-menus of the given parent
  // sub-menu caption key ("" for the top menu).
  static QStringList keysUnder(std::int16_t group, const QString& subMenu) {
    // Keys come back in table order with duplicates kept, so a group with several separators
    // yields several "Trenner". A caller that compares exact lists therefore also checks the
    // order.
    QStringList keys;
    for (const core::Menu& entry : core::gProjekt().menus()) {
      if (entry.Group != group || entry.Style == shell::kTopMenu) continue;
      // Sub-commands are matched by the caption of their sub-menu, not by its key. With an empty
      // subMenu the sub-commands drop out, while the sub-menu headings stay in, because their
      // style is not kSubCommand.
      const bool inSub = entry.Style == shell::kSubCommand;
      if (subMenu.isEmpty() ? !inSub : (inSub && entry.SMUCaption == subMenu)) keys << entry.key;
    }
    return keys;
  }
  // Takes the expected text from the program's own text lookup, so that these tests do not depend
  // on a wording or a language.
  static QString caption(const char* key) { return core::GetSprachText(QLatin1String(key)); }
};

TEST_F(MenusTest, TheLegalEntityBuildWithoutUsersHasTheStandardMenusAroundTheForms) {
  loadMainWindow();
  EXPECT_EQ(topMenus(), (QStringList{"Datei", "Stamm", "Formulare", "Extras", "Online", "Hilfe"}));
  // The exact list fixes order and separators as well: an entry added to this group, moved or
  // dropped fails here, even if its own condition is right.
  EXPECT_EQ(keysUnder(shell::kGroupFile, QString()),
            (QStringList{"Neukunden", "Kundendaten", "Trenner", "PrSetUP", "Trenner", "Original", "Trenner",
                         "DRUCKMITFORM", "Trenner", "DRUCKPDF", "Trenner", "List", "Trenner", "ImportExport",
                         "Trenner", "BackUP", "Trenner", "Exit"}));
  // The children of a sub-menu are missing from the list above and have to be asked for by the
  // caption of their heading.
  EXPECT_EQ(keysUnder(shell::kGroupFile, caption("mnuDruckOrg")),
            (QStringList{"DRUCKAUFFORM", "EPSONDRUCK", "schacht", "JUSTIERUNG"}));
  EXPECT_EQ(keysUnder(shell::kGroupFile, caption("mnuImpExp")),
            (QStringList{"MandExp", "MandImp", "Entsperren", "XMLIMPORT"}));
  const QStringList stamm = keysOfGroup(shell::kGroupStamm);
  // The entries expected to be absent here depend on conditions that other tests switch on: KObl
  // on a price list, BenutzerVer and Passwort on user mode, AktualVorjahr on a database of an
  // earlier year.
  EXPECT_FALSE(stamm.contains(QStringLiteral("MODIFYGROSSUP")));
  EXPECT_FALSE(stamm.contains(QStringLiteral("KObl")));
  const QStringList extras = keysOfGroup(shell::kGroupExtras);
  EXPECT_TRUE(extras.contains(QStringLiteral("Fristen")));
  EXPECT_FALSE(extras.contains(QStringLiteral("BenutzerVer")));
  EXPECT_FALSE(extras.contains(QStringLiteral("Passwort")));
  EXPECT_FALSE(extras.contains(QStringLiteral("AktualVorjahr")));
  EXPECT_EQ(keysOfGroup(shell::kGroupHelp),
            (QStringList{"Hilfe", "Erkennen", "DBREP", "Trbl", "DBAKT", "Trenner", "DATENSICH", "Trenner", "DBPfad",
                         "Trenner", "SUPPORT", "Trenner", "Info"}));
  // One for each of the six top menus listed above; internal mode raises it to 7.
  EXPECT_EQ(shell::menuState().gLastTopMenu, 6);
  // Item with a number takes a position that starts at 1, and the first entry is the heading of
  // the first top menu. Item with a string looks up an identifier instead.
  EXPECT_EQ(core::gProjekt().menus().Item(1).Caption, caption("mnuDatei"));
  // The visible action carries the caption with three dots appended, so its text is not equal to
  // the bare text from the lookup.
  EXPECT_EQ(core::gProjekt().menuAction(FindMenu(QStringLiteral("DRUCKPDF"), true))->text(), caption("mnuDruckPDF") + "...");
}

TEST_F(MenusTest, ConditionsOfTheCantonTheFilesAndTheInternalMode) {
  struct Case {
    const char* name;
    const char* kanton;
    bool internal;
    bool testVersion;
    // Paths relative to the test folder. The files get the content "x", so a condition that reads
    // more than the presence of its file could not be met this way.
    std::vector<const char*> files;
    bool kursdb;
    bool server;
    // Neither list is complete. A key that is in neither of them is not checked for that case.
    std::vector<const char*> present;
    std::vector<const char*> absent;
  };
  // The rows work as contrasts. IMPORTBARCODE, for example, is expected for GE in internal mode,
  // but neither for GE without it nor for GR with it; and a server path exchanges DBPfad for
  // DBPfadDel.
  const Case cases[] = {
      {"GE plain", "GE", false, false, {}, false, false, {"XMLIMPORT"}, {"WINIMPOT", "WINIMPOTFISKARO", "AdrImpCSV", "IMPORTVERTEC", "QSINTERN", "IMPORTBARCODE", "DBPfadDel", "WordSerienbrief", "HandBuch"}},
      {"FR imports WinIMPOT", "FR", false, false, {}, false, false, {"WINIMPOT", "WINIMPOTFISKARO"}, {"IMPORTVERTEC"}},
      {"GR imports Vertec", "GR", false, false, {}, false, false, {"IMPORTVERTEC"}, {"WINIMPOT"}},
      {"internal mode", "GE", true, false, {"Serienbrief/Fiskaro.dot"}, false, false, {"AdrImpCSV", "QSINTERN", "TESTDATEN", "IMPORTBARCODE", "WordSerienbrief"}, {"KENNZAHLVERGLEICH"}},
      {"internal mode elsewhere", "GR", true, false, {}, false, false, {"QSINTERN"}, {"IMPORTBARCODE"}},
      {"internal test version", "GE", true, true, {}, false, false, {"KENNZAHLVERGLEICH", "DATENUEBERTRAGUJ"}, {}},
      {"price list", "GE", false, false, {"kurs.db"}, true, false, {"KObl"}, {}},
      {"server path", "GE", false, false, {}, false, true, {"DBPfadDel"}, {"DBPfad"}},
      {"documents", "GE", false, false, {"GE/Zif/WegGE15J.pdf", "text/HB_2015d.pdf", "Text/Fristen_GE2015.pdf"}, false, false, {"Wegleitung", "HandBuch", "MerkblattFristen"}, {"WegleitungUJ", "MerkblattPC", "Tips"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    installDoubles();
    core::Projekt& p = core::gProjekt();
    // The settings of a case go in after installDoubles and before loadMainWindow, since the menus
    // are built from them while the window loads.
    p.setKanton(QLatin1String(c.kanton));
    // The registry key names are rebuilt once the canton is set, and before the server path is
    // stored further down under gRegKeyRoot. A value written earlier could end up under a key that
    // is no longer read.
    core::resetRegKeys();
    core::BuildRegKeys();
    core::runState().gInternalMode = c.internal;
    core::runState().gMenusBuilt = true;  // keeps the form-data upgrade out
    p.TestVersion = c.testVersion;
    p.Pfad = dir();
    // Pfad now points to the test folder, so the file with the language texts has to be there too.
    QFile::copy(kSourceDir + QStringLiteral("data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml"));
    for (const char* file : c.files) writeFile(QLatin1String(file), "x");
    if (c.kursdb) p.Kursdb = dir() + QStringLiteral("kurs.db");
    if (c.server) {
      store().setValue(platform::Hive::LocalMachine, core::regKeys().gRegKeyRoot, QStringLiteral("SERVER_DB_Pfad_J"),
                       QStringLiteral("//server/daten/"));
    }
    loadMainWindow();
    // The keys are gathered from the whole table, so these checks do not say in which menu an
    // entry stands.
    QStringList keys;
    for (const core::Menu& entry : p.menus()) keys << entry.key;
    for (const char* key : c.present) EXPECT_TRUE(keys.contains(QLatin1String(key))) << key;
    for (const char* key : c.absent) EXPECT_FALSE(keys.contains(QLatin1String(key))) << key;
    if (c.internal) {
      // Internal mode adds a seventh top menu to the usual six.
      EXPECT_EQ(shell::menuState().gLastTopMenu, 7);
    }
  }
}

TEST_F(MenusTest, UserModeShowsTheAdministrationToTheAdministratorOnly) {
  struct Case {
    const char* name;
    bool admin;
    bool mayChangePassword;
    bool gesperrt;
    bool noFristen;
    QStringList extrasTop;  // commands and sub-menus of Extras, without separators
    // An empty list is also what keysUnder returns when the sub-menu does not exist, which is the
    // expectation for users who are no administrators.
    QStringList administration;
    bool erkennen;
  };
  // Fristen stands between these two parts, so a case without the deadline right is simply common
  // + tail.
  const QStringList common{"FormDelete", "BERECHNUNG"};
  const QStringList tail{"Faktura", "FehlendeUnterlage", "EMPFANG", "INTERNENOTIZ"};
  // Passwort changes its place: in the administration sub-menu for an administrator, directly in
  // Extras for a user, and nowhere without the right to change it.
  const Case cases[] = {
      {"administrator", true, true, false, false, common + QStringList{"Fristen"} + tail + QStringList{"BenutzerVer", "Optionen"},
       {"Passwort", "Benutzer", "BenutzerGruppen", "STEZuordnen", "Sperren"}, true},
      {"administrator without password right", true, false, true, false, common + QStringList{"Fristen"} + tail + QStringList{"BenutzerVer", "Optionen"},
       {"Benutzer", "BenutzerGruppen", "STEZuordnen", "Sperren"}, true},
      {"user", false, true, false, false, common + QStringList{"Fristen"} + tail + QStringList{"Passwort", "Optionen"}, {}, false},
      {"user without deadline right", false, false, false, true, common + tail + QStringList{"Optionen"}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    installDoubles();
    core::Projekt& p = core::gProjekt();
    p.User = true;
    p.Admin = c.admin;
    p.Gesperrt = c.gesperrt;
    p.NoFristenUser = c.noFristen;
    parts->mayChangePassword = c.mayChangePassword;
    loadMainWindow();
    QStringList extras = keysUnder(shell::kGroupExtras, QString());
    // Separators are taken out before the comparison, so this test fixes the order of the commands
    // but not where the lines between them are.
    extras.removeAll(QStringLiteral("Trenner"));
    EXPECT_EQ(extras, c.extrasTop);
    QStringList administration = keysUnder(shell::kGroupExtras, caption("mnuBenutzerverwaltung"));
    administration.removeAll(QStringLiteral("Trenner"));
    EXPECT_EQ(administration, c.administration);
    const QStringList help = keysOfGroup(shell::kGroupHelp);
    EXPECT_EQ(help.contains(QStringLiteral("Erkennen")), c.erkennen);
    if (c.admin) {
      // The key stays "Sperren" in both states and only the caption follows Gesperrt. The second
      // case has it set and therefore expects the text of mnuSperrungAufheben plus the dots.
      const std::int32_t id = FindMenu(QStringLiteral("Sperren"), true);
      EXPECT_EQ(shell::menuEntry(id)->Caption,
                caption(c.gesperrt ? "mnuSperrungAufheben" : "mnuSperren") + QStringLiteral("..."));
    }
  }
}

TEST_F(MenusTest, ThePreviousYearEntriesNeedItsDatabaseAndItsReturns) {
  testing_support::ReturnTypeDb db(dir());
  // One return type serves the whole test; the returns added in the loop refer to it by its number
  // 7.
  db.addType(7, 2013, QStringLiteral("GE"), 2, QStringLiteral("GE-2013-J"));
  struct Case {
    const char* name;
    const char* file;
    bool returns;
    bool expected;
  };
  // Either database file will do, but returns are needed as well: the first case has returns
  // without a file, the last one a file without returns.
  const Case cases[] = {{"no database", nullptr, true, false},
                        {"database of 2014 and returns", "GE/GE14J.mdb", true, true},
                        {"database of 2013, the year being odd", "GE/GE13J.mdb", true, true},
                        {"database without returns", "GE/GE14J.mdb", false, false}};
  // Gives each added return a client number of its own. The returns of the first three cases pile
  // up in the table as 1, 2 and 3 until the last case deletes them.
  int client = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The folder outlives a pass of the loop, so a database left by the case before would make a
    // later one succeed for the wrong reason.
    QFile::remove(dir() + QStringLiteral("GE/GE14J.mdb"));
    QFile::remove(dir() + QStringLiteral("GE/GE13J.mdb"));
    if (c.file) writeFile(QLatin1String(c.file), "x");
    if (c.returns) db.addReturn(7, client++);
    else testing_support::must(db.database().execute(QStringLiteral("DELETE FROM A_SteuerPflV")));
    installDoubles();
    loadMainWindow();
    EXPECT_EQ(keysOfGroup(shell::kGroupExtras).contains(QStringLiteral("AktualVorjahr")), c.expected);
  }
}

TEST_F(MenusTest, TheEntryTableKeysEntriesByIdentifierAndFindsThemByKey) {
  testing_support::ReturnTypeDb db(dir());
  db.addType(7, 2014, QStringLiteral("GE"), 2, QStringLiteral("GE-2014-J"));
  loadMainWindow();
  core::Projekt& p = core::gProjekt();
  // The lower-case spelling still finds "Kundendaten", so the lookup ignores case. FindMenu
  // returns the identifier of the entry, or 0 if there is none.
  const std::int32_t file = FindMenu(QStringLiteral("kundendaten"), true);
  ASSERT_NE(file, 0);
  EXPECT_EQ(shell::menuEntry(file)->Group, shell::kGroupFile);
  std::int32_t stamm = 0;
  // The same key exists in two groups and FindMenu stops at the one in the File group, so the
  // other entry can be reached only by walking the table.
  for (const core::Menu& entry : p.menus())
    if (entry.key == QLatin1String("Kundendaten") && entry.Group == shell::kGroupStamm) stamm = entry.hMenu;
  EXPECT_NE(stamm, 0);
  EXPECT_NE(stamm, file);
  // The second argument picks the range to search: true for the standard menus, false for the
  // forms.
  const std::int32_t form = FindMenu(QStringLiteral("GHS GHA"), false);
  ASSERT_NE(form, 0);
  EXPECT_EQ(shell::menuEntry(form)->Group, shell::kGroupForms);
  EXPECT_EQ(core::runState().gMainFormKey, QStringLiteral("GHS GHA"));
  EXPECT_EQ(FindMenu(QStringLiteral("Info"), true), 0) << "the standard range ends at the first entry of help";
  EXPECT_NE(FindMenu(QStringLiteral("Extras"), false), 0) << "the forms range includes the first entry of Extras";
  // Optionen is in Extras too, but behind its first entry and so outside the forms range.
  EXPECT_EQ(FindMenu(QStringLiteral("Optionen"), false), 0);
  // The string is the identifier in decimal, not the entry's key. Comparing addresses proves that
  // the lookup yields the very entry in the table and not an equal one.
  for (const core::Menu& entry : p.menus()) EXPECT_EQ(&p.menus().Item(QString::number(entry.hMenu)), &entry);

  // A rebuild makes new identifiers; no old one is found.
  std::vector<std::int32_t> old;
  // The numbers are copied because the rebuild replaces the entries; a reference kept from before
  // it must not be used afterwards.
  for (const core::Menu& entry : p.menus()) old.push_back(entry.hMenu);
  shell::RebuildMenusAndForms();
  EXPECT_EQ(topMenus(), (QStringList{"Datei", "Stamm", "Formulare", "Extras", "Online", "Hilfe"}));
  // Still six and not twelve: the rebuild takes the old menus off the bar before it adds the new
  // ones.
  EXPECT_EQ(p.hMenu()->actions().size(), 6);
  for (const std::int32_t id : old) EXPECT_EQ(shell::menuEntry(id), nullptr);
  EXPECT_EQ(p.menus().Item(1).key, QStringLiteral("Datei"));
  EXPECT_EQ(p.StartPoints(shell::kGroupFile), 1);
  EXPECT_NE(FindMenu(QStringLiteral("GHS GHA"), false), form);
}

TEST_F(MenusTest, SkippedEntriesSeparatorsAndTheSchemaUpgrade) {
  core::Projekt& p = core::gProjekt();
  shell::Menu_Mdi& main = shell::menuMdi();
  // This test calls MakeMenu without loading the main window, so it sets the window and
  // initializes the menu itself first.
  p.hwnd = &main;
  p.MenuInitialize();
  shell::MakeMenu(QStringLiteral("Top"), QStringLiteral("Top"), shell::kTopMenu, shell::kGroupForms, 0, 0, 0);
  // The -1 in the sixth argument suppresses the entry: table and build count stay at 1. The form
  // is recorded all the same, marked Invisible and with 3, the fifth argument, as its MenuIndex.
  shell::MakeMenu(QStringLiteral("Wertschriften"), QStringLiteral("WSL WSA"), shell::kCommand, shell::kGroupForms, 3, -1, 0);
  EXPECT_EQ(p.menus().Count(), 1);
  EXPECT_EQ(shell::menuState().build.count, 1);
  ASSERT_NE(core::gTaxForms().Item(QStringLiteral("WSL WSA")), nullptr);
  EXPECT_TRUE(core::gTaxForms().Item(QStringLiteral("WSL WSA"))->Invisible);
  EXPECT_EQ(core::gTaxForms().Item(QStringLiteral("WSL WSA"))->MenuIndex, 3);
  shell::MakeMenu(QStringLiteral("Hauptformular"), QStringLiteral("GHS GHA"), shell::kCommand, shell::kGroupForms, 1, 0, 0);
  EXPECT_FALSE(core::gTaxForms().Item(QStringLiteral("GHS GHA"))->Invisible);

  // The caption " - " becomes a real separator for a command, but stays plain text for a
  // sub-command, as the next lines show.
  shell::MakeMenu(QStringLiteral(" - "), QStringLiteral("Trenner"), shell::kCommand, shell::kGroupForms, 0, 0, 0);
  EXPECT_TRUE(p.menuAction(shell::menuState().build.lastId)->isSeparator());
  shell::MakeMenu(QStringLiteral("Sub"), QStringLiteral("Sub"), shell::kSubMenu, shell::kGroupForms, 0, 0, 0);
  shell::MakeMenu(QStringLiteral(" - "), QStringLiteral("Trenner"), shell::kSubCommand, shell::kGroupForms, 0, 0, 0);
  QAction* text = p.menuAction(shell::menuState().build.lastId);
  EXPECT_FALSE(text->isSeparator());
  EXPECT_EQ(text->text(), QStringLiteral(" - "));
  // A sub-command is given the caption of the sub-menu made last, so the heading has to be made
  // before its children.
  EXPECT_EQ(p.menus().Item(p.menus().Count()).SMUCaption, QStringLiteral("Sub"));

  // Stage 2 runs the form-data upgrade once with the upgrade allowed.
  std::int16_t group = 0;
  // Clearing the flag is what keeps the upgrade from running again at the next build. The group is
  // passed by reference and has reached Help when stage 2 returns.
  core::runState().gDBUpgrade = true;
  shell::MakeMenuStd(group, 2);
  EXPECT_EQ(group, shell::kGroupHelp);
  EXPECT_FALSE(core::runState().gDBUpgrade);
}

TEST_F(MenusTest, AMenuCommandGoesToItsDispatcherUnlessAPageLoads) {
  shell::Menu_Mdi& main = loadMainWindow();
  core::Projekt& p = core::gProjekt();
  QAction* optionen = p.menuAction(FindMenu(QStringLiteral("Optionen"), true));
  ASSERT_NE(optionen, nullptr);
  optionen->trigger();
  // The page opener runs first and the caption update follows as the common tail of such commands.
  EXPECT_EQ(calls(), (QStringList{"frmOptionen", "UpdateSalaryCertificateCaptions(-1)"}));
  ASSERT_TRUE(shell::menuState().current);
  EXPECT_EQ(shell::menuState().current->key, QStringLiteral("Optionen"));

  calls().clear();
  main.menuCommand(999999);
  EXPECT_TRUE(calls().isEmpty()) << "an unknown identifier does nothing, the last command does not run again";
  EXPECT_EQ(shell::menuState().current->key, QStringLiteral("Optionen"));

  // While a page loads, a triggered command is dropped, not kept for later: nothing is recorded
  // for BackUP.
  p.IsLoadingForm = true;
  p.menuAction(FindMenu(QStringLiteral("BackUP"), true))->trigger();
  EXPECT_TRUE(calls().isEmpty());
  p.IsLoadingForm = false;

  // A form entry opens its page; without an open return the browser comes first.
  p.menuAction(FindMenu(QStringLiteral("GHS GHA"), false))->trigger();
  EXPECT_EQ(calls(), (QStringList{"showBrowser", "releaseReturn(0)"}));
  // The recorded browser opens no return, so the command ends without a page.
  EXPECT_FALSE(p.FB);
}

}  // namespace
}  // namespace mainwindow_tests
