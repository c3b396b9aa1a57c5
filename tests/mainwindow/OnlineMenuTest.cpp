// The Online menu and its links, the web update with the versions of the installed builds, the
// price-list check and the start-up prompt.
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "shell/Menu_Mdi.h"
#include "shell/MenuModel.h"
#include "shell/OnlineMenu.h"
#include "shell/PageLifecycle.h"
#include "shell/ReturnServices.h"
#include "shell/RunOtherMenus.h"
#include "shell/WebUpdate.h"
#include "shell/frmWebDlg.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "tests/support/RecordingLauncher.h"
#include "tests/shell/ModalScript.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>

namespace mainwindow_tests {
namespace {

using testing_support::RecordingLauncher;

using platform::Hive;

// Replaces the desktop launcher with a recording one, so that the tests can read which addresses
// would have been opened and no real browser starts.
class OnlineMenuTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    auto recording = std::make_unique<RecordingLauncher>();
    // The raw pointer has to be taken before the move, which leaves the unique_ptr empty. It stays
    // usable as long as no other launcher is installed.
    launcher = recording.get();
    platform::setLauncher(std::move(recording));
  }
  // Writes under the root key as it is at the time of the call, so the registry key names must
  // have been built before.
  void setMachine(const QString& name, const QString& value) {
    store().setValue(Hive::LocalMachine, core::regKeys().gRegKeyRoot, name, value);
  }
  // Parses the text and builds the Online menu alone; the keys of its entries.
  static QStringList menuOf(QString text) {
    // The links are emptied first, otherwise cells from the text parsed before would show up in
    // the new menu. The text is taken by value because the parser consumes it.
    shell::resetOnlineLinks();
    shell::gOnlineLinks().gOnlineLinksLoaded = shell::fnMakeMnuOnlArray(text);
    // With the table emptied, keysOfGroup sees just the entries of this build.
    core::gProjekt().menus().Clear();
    std::int16_t group = 0;
    shell::MakeMenuOnline(group, 2);
    EXPECT_EQ(group, shell::kGroupOnline);
    return keysOfGroup(shell::kGroupOnline);
  }
  // Not owned; the platform layer holds the object.
  RecordingLauncher* launcher = nullptr;
};

TEST_F(OnlineMenuTest, TheLinkTextIsParsedLineByLine) {
  // The first two digits are the column and the next two the row, while cell takes the row first:
  // "0101 Sub" lands in cell(1, 1) and "0100 Eins" in cell(0, 1). The parser returns -1 for
  // success and 0 for failure.
  QString text = QStringLiteral("0000 Start\r\n0100 Eins\r\n0101 Sub");
  EXPECT_EQ(shell::fnMakeMnuOnlArray(text), -1);
  EXPECT_TRUE(text.isEmpty()) << "the text is consumed";
  const shell::OnlineLinks& links = shell::gOnlineLinks();
  EXPECT_EQ(links.cell(1, 1), QStringLiteral("Sub")) << "the last line without CR LF counts";
  EXPECT_EQ(links.cell(0, 1), QStringLiteral("Eins"));

  shell::resetOnlineLinks();
  text = QStringLiteral("0000 Start\r\n0100 Eins\r\n");
  EXPECT_EQ(shell::fnMakeMnuOnlArray(text), -1);
  EXPECT_TRUE(shell::gOnlineLinks().cell(0, 0) == QStringLiteral("Start"));
  EXPECT_TRUE(shell::gOnlineLinks().cell(0, 2).isEmpty()) << "no extra line";

  // Column 21 with row 5 does not fit and ends the parse at once, so the valid line after it is
  // not read either.
  text = QStringLiteral("0000 Start\r\n2105 Zu weit\r\n0100 Eins\r\n");
  shell::resetOnlineLinks();
  EXPECT_EQ(shell::fnMakeMnuOnlArray(text), 0);
  EXPECT_EQ(shell::gOnlineLinks().cell(0, 0), QStringLiteral("Start")) << "cells before the error stay";
  EXPECT_TRUE(shell::gOnlineLinks().cell(0, 1).isEmpty());
  text.clear();
  EXPECT_EQ(shell::fnMakeMnuOnlArray(text), 0) << "an empty text";
}

TEST_F(OnlineMenuTest, TheMenuFromColumnsAndRows) {
  loadMainWindow();
  // Columns 0 and 1 have captions and column 2 has none, so the menu stops there; Drei, Sieben and
  // downloads are parsed but get no entry. The key of an entry is ONL followed by its column and
  // row.
  const QString links = QStringLiteral("0000 Start\r\n0100 Links\r\n0101 Eins\r\n0102 Zwei\r\n0300 Drei\r\n"
                                       "0700 Sieben\r\n0701 Weg\r\n0702 Versteckt\r\n0701\r\n0800 downloads");
  EXPECT_EQ(menuOf(links), (QStringList{"Online", "WEBUPDATE", "Trenner", "ONL0000", "Trenner", "ONL0100", "ONL0101",
                                        "ONL0102"}))
      << "the columns end at the first empty caption (column 2)";

  // Here the columns have no gap. The second 0201 line clears "Weg", and since the rows of a
  // column end at the first empty one, "Versteckt" in row 2 is not reached.
  const QString full = QStringLiteral("0000 Start\r\n0100 Links\r\n0101 Eins\r\n0102 Zwei\r\n0200 Sieben\r\n0201 Weg\r\n"
                                      "0202 Versteckt\r\n0201\r\n0300 DownLoads\r\n0400 Ende\r\n");
  EXPECT_EQ(menuOf(full), (QStringList{"Online", "WEBUPDATE", "Trenner", "ONL0000", "Trenner", "ONL0100", "ONL0101",
                                       "ONL0102", "ONL0200", "ONL0300", "ONL0400"}))
      << "a line without caption empties its cell: column 2 becomes a plain entry";

  // User mode without Admin. Leaving out the downloads in column 3 does not end the menu: column 4
  // still gets its entry. The caption is recognised whatever its case, as "DownLoads" and
  // "Downloads" show.
  core::gProjekt().User = true;
  EXPECT_EQ(menuOf(full), (QStringList{"Online", "ONL0000", "Trenner", "ONL0100", "ONL0101", "ONL0102", "ONL0200",
                                       "ONL0400"}))
      << "no web update and no downloads for a user who is no administrator";
  EXPECT_EQ(menuOf(QStringLiteral("0000 Downloads\r\n0100 Eins\r\n")), (QStringList{"Online", "Trenner", "ONL0100"}))
      << "the separator after column 0 stays";

  // "Start" was stored before the bad line, yet it does not appear: after a failed parse the menu
  // consists of its heading alone.
  EXPECT_EQ(menuOf(QStringLiteral("0000 Start\r\n2105 x\r\n")), QStringList{"Online"}) << "a failed parse";
}

TEST_F(OnlineMenuTest, TheShippedLinkDatabaseInTheUsersLanguage) {
  loadMainWindow();
  // 2 selects French, which the captions below confirm.
  core::gProjekt().Sprachwahl = 2;
  shell::CreateMenuOnline();
  EXPECT_EQ(shell::gOnlineLinks().gOnlineLinksLoaded, -1);
  EXPECT_EQ(shell::gOnlineLinks().cell(0, 0), QStringLiteral("Fiskaro sur internet"));
  EXPECT_EQ(shell::gOnlineLinks().cell(2, 3), QStringLiteral("Formulaire de contact"));
  // In the empty test folder the load fails, and the flag goes from -1 back to 0 instead of
  // keeping the earlier success.
  core::gProjekt().Pfad = dir();
  shell::CreateMenuOnline();
  EXPECT_EQ(shell::gOnlineLinks().gOnlineLinksLoaded, 0) << "no link database";
}

TEST_F(OnlineMenuTest, ALinkOpensOnlyThroughAnHttpRedirectService) {
  loadMainWindow();
  core::gProjekt().Sprachwahl = 2;
  setMachine(QStringLiteral("RedirectServiceUrl"), QStringLiteral("https://links.example/"));
  // A named variable, because the call changes the key it is given: "ONL0042" comes back as "ONL".
  // The four digits go into the link number behind 0002, which makes 00020042.
  QString key = QStringLiteral("ONL0042");
  shell::RunOtherMenus(key);
  EXPECT_EQ(key, QStringLiteral("ONL"));
  EXPECT_EQ(launcher->opened, QStringList{"https://links.example/redirect/redirect.asp?LINK_ID=00020042&LG=FR"});

  EXPECT_TRUE(dialogs().msgBoxes.empty());

  // A desktop that does not take the address: the message names it.
  launcher->opened.clear();
  launcher->urlsOpen = false;
  // Answers are queued before the call that shows the box. The check at the end of the test that
  // none is left proves that each expected message did appear.
  dialogs().msgBoxAnswers.push_back(1);
  shell::RunOtherMenus(QStringLiteral("ONL0042"));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.back().text, core::GetSprachText(QStringLiteral("Webadresse nicht geöffnet")) +
                                                QStringLiteral("\n\nhttps://links.example/redirect/redirect.asp?LINK_ID=00020042&LG=FR"));
  EXPECT_TRUE(dialogs().msgBoxes.back().text.startsWith(QStringLiteral("L'adresse web"))) << "in the user's language";
  launcher->urlsOpen = true;

  launcher->opened.clear();
  // What follows ONL has to be digits; otherwise no address is opened.
  shell::RunOtherMenus(QStringLiteral("ONLab12"));
  EXPECT_TRUE(launcher->opened.isEmpty());
  // Without a redirect service the message names the page that was asked for.
  for (const char* base : {"", "ftp://links.example/", "links.example/", "javascript:alert(1)"}) {
    setMachine(QStringLiteral("RedirectServiceUrl"), QLatin1String(base));
    dialogs().msgBoxAnswers.push_back(1);
    shell::RunOtherMenus(QStringLiteral("ONL0042"));
    EXPECT_TRUE(launcher->opened.isEmpty()) << base;
    EXPECT_EQ(dialogs().msgBoxes.back().text, core::GetSprachText(QStringLiteral("Kein Umleitungsdienst")) +
                                                  QStringLiteral("\n\nredirect/redirect.asp?LINK_ID=00020042&LG=FR"))
        << base;
  }
  EXPECT_TRUE(dialogs().msgBoxAnswers.empty());
}

TEST_F(OnlineMenuTest, TheWebUpdateReportsTheInstalledBuilds) {
  loadMainWindow();
  core::Projekt& p = core::gProjekt();
  p.Pfad = dir();
  p.Sprachwahl = 2;
  for (const char* kt : {"GE", "VD"}) {
    // An installed build is a program file with a text file beside it that has the same name plus
    // ".version". The line end in that file does not reach the reported version.
    writeFile(QStringLiteral("PGMS/FISKJ%1").arg(QLatin1String(kt)) + QStringLiteral("15"), "#!");
    writeFile(QStringLiteral("PGMS/FISKJ%1").arg(QLatin1String(kt)) + QStringLiteral("15.version"), "21.0.1\n");
  }
  EXPECT_EQ(shell::WebUpdateParams(), QStringLiteral("NJ=J&GE=D21.0.1.A&VD=D21.0.1.A&lang=fr&KLV=31.12.2014"));
  // The program is still there and only its version file is missing, so the version is reported as
  // not available, in the language of the user.
  QFile::remove(dir() + QStringLiteral("PGMS/FISKJVD15.version"));
  EXPECT_EQ(shell::GetFileVersionText(dir() + QStringLiteral("PGMS/FISKJVD15")), QStringLiteral("non disponible"));
  // 40000 is above 32767, the largest signed 16-bit value, and one part out of range makes the
  // whole version unavailable. A negative part such as -1 is accepted.
  writeFile(QStringLiteral("PGMS/FISKJVD15.version"), "1.40000.2");
  EXPECT_EQ(shell::GetFileVersionText(dir() + QStringLiteral("PGMS/FISKJVD15")), QStringLiteral("non disponible"))
      << "each part is a signed 16-bit number";
  writeFile(QStringLiteral("PGMS/FISKJVD15.version"), "-1.2.3");
  EXPECT_EQ(shell::GetFileVersionText(dir() + QStringLiteral("PGMS/FISKJVD15")), QStringLiteral("-1.2.3"));

  // Without the programs the cantons drop out of the parameters altogether, and language 1 turns
  // lang into de.
  QDir(dir() + QStringLiteral("PGMS")).removeRecursively();
  p.Sprachwahl = 1;
  EXPECT_EQ(shell::WebUpdateParams(), QStringLiteral("NJ=J&lang=de&KLV=31.12.2014"));

  setMachine(QStringLiteral("RedirectServiceUrl"), QStringLiteral("https://links.example/"));
  // Answer 2 leaves everything as it was: no address is opened and the program goes on. The key is
  // accepted in mixed case here and in capitals below.
  dialogs().msgBoxAnswers.push_back(2);
  shell::RunOtherMenus(QStringLiteral("WebUpdate"));
  EXPECT_EQ(dialogs().msgBoxes.back().title, QStringLiteral("Webupdate"));
  EXPECT_TRUE(launcher->opened.isEmpty());
  EXPECT_FALSE(dialogs().exitCode);
  EXPECT_FALSE(calls().contains(QStringLiteral("UpdateSalaryCertificateCaptions(-1)"))) << "no common tail";

  dialogs().msgBoxAnswers.push_back(1);
  // Answer 1 opens the address and then ends the program, which shows up in the test as an
  // exception. The address is recorded before the throw, so it can still be checked.
  EXPECT_THROW(shell::RunOtherMenus(QStringLiteral("WEBUPDATE")), platform::ProgramEnded);
  EXPECT_EQ(launcher->opened,
            QStringList{"https://links.example/redirect/webupdate.asp?Jahr=2015&NJ=J&lang=de&KLV=31.12.2014"});
}

TEST_F(OnlineMenuTest, ThePriceListCheckOffersTheDownloadOfAnOutdatedList) {
  loadMainWindow();
  core::Projekt& p = core::gProjekt();
  // No slash at the end this time; the address expected below still has exactly one between host
  // and page.
  setMachine(QStringLiteral("RedirectServiceUrl"), QStringLiteral("https://links.example"));
  // Names a file that does not exist yet: the check returns false and shows no message.
  p.Kursdb = dir() + QStringLiteral("EKL15.FISK");
  EXPECT_FALSE(shell::CheckKursliste());
  EXPECT_TRUE(dialogs().rtfMessages.empty());
  {
    // The block closes the database before CheckKursliste has to open the same file.
    auto db = platform::Database::create(p.Kursdb);
    ASSERT_TRUE(db.ok());
    ASSERT_TRUE(db.value().execute(QStringLiteral("CREATE TABLE usysDatum (Datum TEXT)")).ok());
    // A list dated at the end of 2014 counts as outdated for 2015, the year that the message
    // receives as its placeholder.
    ASSERT_TRUE(db.value().execute(QStringLiteral("INSERT INTO usysDatum VALUES ('31.12.2014')")).ok());
  }
  dialogs().rtfAnswers.push_back(7);
  EXPECT_TRUE(shell::CheckKursliste()) << "No goes on with the list";
  ASSERT_EQ(dialogs().rtfMessages.size(), 1u);
  EXPECT_EQ(dialogs().rtfMessages.front().fileName, QStringLiteral("kurslisteprofi.rtf"));
  EXPECT_EQ(dialogs().rtfMessages.front().style, 4 + 64);
  EXPECT_EQ(dialogs().rtfMessages.front().placeholder, QStringLiteral("2015"));
  EXPECT_TRUE(launcher->opened.isEmpty());

  // A form page has to be open first, or the last check, that the page is closed before the
  // program ends, would prove nothing.
  openReturn();
  shell::RunFormMenus(QStringLiteral("GHS GHA"));
  ASSERT_TRUE(p.FB);
  dialogs().rtfAnswers.push_back(6);
  EXPECT_THROW(shell::CheckKursliste(), platform::ProgramEnded);
  EXPECT_EQ(launcher->opened, QStringList{"https://links.example/redirect/download.asp?LINK_ID=115900"});
  EXPECT_FALSE(p.FB) << "the page is closed first";
}

TEST_F(OnlineMenuTest, TheWebPromptWritesItsCheckBoxWhenItCloses) {
  loadMainWindow();
  core::gProjekt().Sprachwahl = 2;
  const QString kind = core::regKeys().gRegKeyKind;
  {
    shell_tests::ModalScript script;
    // The step is registered before ShowWebDlg, because that call does not return until the dialog
    // closes; the script works on the dialog from inside its event loop.
    script.then<shell::frmWebDlg>([](shell::frmWebDlg& dialog) {
      EXPECT_EQ(dialog.SSCheck1().text(), QStringLiteral("Ne plus montrer cette fenêtre la prochaine fois"));
      EXPECT_TRUE(dialog.Label1().text().startsWith(QStringLiteral("Si votre ordinateur")));
      dialog.SSCheck1().setChecked(true);
      dialog.cmdOKEnd(0).click();
    });
    shell::ShowWebDlg();
  }
  EXPECT_EQ(store().value(Hive::CurrentUser, kind, QStringLiteral("Wd_Shw")), QStringLiteral("1"));
  {
    shell_tests::ModalScript script;
    // Dismissing the dialog writes the check box too. The box was not ticked this time, so the "1"
    // of the first run is replaced by "0".
    script.then<shell::frmWebDlg>([](shell::frmWebDlg& dialog) { dialog.reject(); });
    shell::ShowWebDlg();
  }
  EXPECT_EQ(store().value(Hive::CurrentUser, kind, QStringLiteral("Wd_Shw")), QStringLiteral("0"));
  EXPECT_TRUE(launcher->opened.isEmpty());
}

TEST_F(OnlineMenuTest, Screenshots) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  // Makes pictures for people to look at and is skipped unless the variable names a folder, so a
  // normal run writes no images.
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names the folder for the pictures";
  QDir().mkpath(folder);
  core::Projekt& p = core::gProjekt();
  p.Sprachwahl = 2;
  // The texts loaded so far are dropped after the language is set and before menu and window are
  // built; otherwise captions in the former language could end up in the pictures.
  core::resetSprachTexts();
  shell::CreateMenuOnline();
  shell::Menu_Mdi& main = loadMainWindow();
  main.resize(1000, 700);
  main.show();
  QApplication::processEvents();
  QAction* online = p.menuAction(shell::FindMenu(QStringLiteral("Online"), true));
  ASSERT_NE(online, nullptr);
  QMenu* menu = online->menu();
  ASSERT_NE(menu, nullptr);
  // popup returns at once, unlike exec, so the test can go on and take the picture. Events are
  // processed first to let the menu be laid out and painted.
  menu->popup(QPoint(100, 100));
  QApplication::processEvents();
  menu->grab().save(folder + QStringLiteral("/online-menu-fr.png"));
  for (QAction* action : menu->actions()) {
    // The sub-menu is recognised by a word in its French caption, so a change of that text would
    // silently leave out the second picture.
    if (action->menu() && action->text().contains(QStringLiteral("Administrations"))) {
      action->menu()->popup(QPoint(100 + menu->width(), 140));
      QApplication::processEvents();
      action->menu()->grab().save(folder + QStringLiteral("/online-submenu-fr.png"));
      action->menu()->hide();
    }
  }
  menu->hide();
  shell::frmWebDlg dialog(&main);
  // Shown with show and not run as a modal dialog, which would block here with nobody to close it.
  dialog.show();
  QApplication::processEvents();
  dialog.grab().save(folder + QStringLiteral("/frmWebDlg-fr.png"));
}

}  // namespace
}  // namespace mainwindow_tests
