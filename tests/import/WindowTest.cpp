/*
 * Drives the import window, the place chooser and the about box through their public widgets and
 * compares the texts, enabled states and visibility that result. Settings go into store() before a
 * window is built, because the window takes its paths while it is being constructed. Answers for
 * file dialogs and message boxes are queued in dialogs() before the action that asks for them, and
 * the requests recorded there are read afterwards. The text of the chooser's message is checked as
 * a plain function, with no window or fixture.
 */
#include "core/Twips.h"
#include "import/Auswahl.h"
#include "import/FormDatenImport.h"
#include "import/RegReadValue.h"
#include "import/StatusDot.h"
#include "import/frmAbout.h"
#include "shell/UserFolders.h"
#include "tests/import/ImportFixture.h"
#include "tests/support/TestFiles.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace import_tests {
namespace {

using clientimport::FormDatenImport;
using clientimport::Language;

// The same path is used under both hives, so that a user value and a machine value can stand side
// by side and compete.
const QString kKey = QStringLiteral("SOFTWARE\\Velmont\\Fiskaro\\2003");

class WindowTest : public ImportFixture {};

// Builds a new window after each change of the settings; a window that already exists would still
// show the path it read at the start.
TEST_F(WindowTest, TheDatabasePathComesFromTheSettings) {
  {
    FormDatenImport window;
    // With DB_Pfad in neither hive the folder falls back to the user's data folder, which holds no
    // database, so the dot reports nothing found.
    EXPECT_EQ(window.Pfad2->text(), shell::UserDocumentsDataFolder() + QStringLiteral("FISKARO.mdb"));
    EXPECT_FALSE(window.Picture2->found());
  }
  // The folder is stored without its closing separator, and the window joins folder and file name
  // as they are: a value of /tmp/x gives /tmp/xFISKARO.mdb.
  store().setValue(platform::Hive::CurrentUser, kKey, QStringLiteral("DB_Pfad"), dir().chopped(1));
  {
    FormDatenImport window;
    EXPECT_EQ(window.Pfad2->text(), dir().chopped(1) + QStringLiteral("FISKARO.mdb")) << "the name runs on";
    EXPECT_FALSE(window.Picture2->found());
  }
  QFile::rename(dbPath_, dir() + QStringLiteral("fiskaro.MDB"));
  store().setValue(platform::Hive::LocalMachine, kKey, QStringLiteral("DB_Pfad"), dir());
  // The user value has to go, because it would win over the machine value just written.
  store().deleteValue(platform::Hive::CurrentUser, kKey, QStringLiteral("DB_Pfad"));
  FormDatenImport window;
  // The path shown takes the spelling found on disk, not the FISKARO.mdb that the window looks
  // for.
  EXPECT_EQ(window.Pfad2->text(), dir() + QStringLiteral("fiskaro.MDB")) << "found without regard to case";
  EXPECT_TRUE(window.Picture2->found());
}

// The sources are filled from the weakest to the strongest: default, machine, user. In the
// opposite order the user value would hide the effect of the later steps.
TEST_F(WindowTest, SettingsAreReadUserFirstThenMachineWithTheDefault) {
  using clientimport::RegReadValue;
  const QString name = QStringLiteral("DB_Pfad");
  EXPECT_EQ(RegReadValue(kKey, name, QStringLiteral("dflt")), QStringLiteral("dflt"));
  store().setValue(platform::Hive::LocalMachine, kKey, name, QStringLiteral("machine"));
  EXPECT_EQ(RegReadValue(kKey, name, QStringLiteral("dflt")), QStringLiteral("machine"));
  store().setValue(platform::Hive::CurrentUser, kKey, name, QStringLiteral("user"));
  EXPECT_EQ(RegReadValue(kKey, name, QStringLiteral("dflt")), QStringLiteral("user"));
  store().setValue(platform::Hive::CurrentUser, kKey, name, QString());
  // The default passed here is empty too, so the text "machine" can come from nowhere but the
  // machine hive.
  EXPECT_EQ(RegReadValue(kKey, name, QString()), QStringLiteral("machine")) << "an empty user value counts as missing";
}

TEST_F(WindowTest, EveryKeystrokeChecksAndImportNeedsBothFiles) {
  const QString exportFile = writeFile(QStringLiteral("Orsa_export.txt"), "Index Mandanten\n");
  FormDatenImport window;
  window.Pfad2->setText(dbPath_);
  // The last letter is left off, so the path ends in ".tx" and names no file until one more key is
  // typed.
  window.Pfad1->setText(exportFile.chopped(1));
  EXPECT_FALSE(window.Picture1->found());
  EXPECT_FALSE(window.cmdImport->isEnabled());
  EXPECT_FALSE(window.mnuDatenImport->isEnabled());
  // setText() left the cursor at the end, so the lower-case t that Qt sends for this key completes
  // "Orsa_export.txt".
  QTest::keyClick(window.Pfad1, Qt::Key_T);
  EXPECT_TRUE(window.Picture1->found());
  EXPECT_TRUE(window.Picture2->found());
  EXPECT_TRUE(window.cmdImport->isEnabled());
  EXPECT_TRUE(window.mnuDatenImport->isEnabled());
  // The extra x makes the database path name no file; the import is locked again although the text
  // file is still found.
  QTest::keyClick(window.Pfad2, Qt::Key_X);
  EXPECT_FALSE(window.cmdImport->isEnabled());
}

TEST_F(WindowTest, ASmallerWindowSnapsBack) {
  FormDatenImport window;
  // Qt holds back the resize event of a hidden widget until it is shown, so the window must be
  // visible before the size is changed.
  window.show();
  window.resize(50, 50);
  const core::Twips twips(window);
  // The smallest size is kept in twips, 1440 to the inch. At 96 dots per inch one pixel is 15
  // twips, which would make 4920 by 3030 twips 328 by 202 pixels.
  EXPECT_EQ(window.width(), twips.toPixelsX(4920));
  EXPECT_EQ(window.height(), twips.toPixelsY(3030));
}

TEST_F(WindowTest, TheLanguageSwitchSetsEveryText) {
  FormDatenImport window;
  EXPECT_TRUE(window.mnuD->isChecked());
  window.mnuF->trigger();
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Reprise des données ORSA"));
  EXPECT_EQ(window.cmdImport->text(), QString::fromUtf8("Importation des données"));
  EXPECT_EQ(window.Label2->text(), QStringLiteral("Chemin du fichier \"fiskaro.mdb\":"));
  EXPECT_EQ(window.mnuBeenden->text(), QStringLiteral("Fermer"));
  EXPECT_EQ(window.mnuSprache->title(), QStringLiteral("Langue"));
  EXPECT_TRUE(window.mnuF->isChecked());
  EXPECT_FALSE(window.mnuD->isChecked());
  testing_support::saveScreenshot(window, QStringLiteral("import-window-fr.png"));
  // Going back to German shows that the texts are set in both directions, not just once from the
  // start state. The widgets compared here differ from those above, so that the two halves cover
  // more of the window.
  window.mnuD->trigger();
  EXPECT_EQ(window.Label1->text(), QStringLiteral("Pfad der Textdatei:"));
  EXPECT_EQ(window.mnuPfad2->text(), QString::fromUtf8("Pfad zu FISKARO.mdb ändern"));
  EXPECT_TRUE(window.mnuD->isChecked());
}

TEST_F(WindowTest, TheDotBrowsesWithTheLanguagesTitleAndACaseBlindFilter) {
  FormDatenImport window;
  window.mnuF->trigger();
  // The answers are used up in order: the first dialog is cancelled, the second returns the
  // database.
  dialogs().openAnswers = {std::nullopt, dbPath_};
  const QString before = window.Pfad2->text();
  emit window.Picture2->clicked();
  EXPECT_EQ(window.Pfad2->text(), before) << "cancel changes nothing";
  // The menu entry asks through the same dialog as the dot, hence the two recorded requests
  // further down.
  window.mnuPfad2->trigger();
  EXPECT_EQ(window.Pfad2->text(), dbPath_);
  EXPECT_TRUE(window.Picture2->found());
  ASSERT_EQ(dialogs().openRequests.size(), 2u);
  EXPECT_EQ(dialogs().openRequests[0].title, QString::fromUtf8("Choisir la base de données Fiskaro"));
  EXPECT_EQ(dialogs().openRequests[0].fileName, QStringLiteral("fiskaro.mdb"));
  // File patterns can be case-sensitive, so each letter of the extension is a pair: both
  // fiskaro.mdb and FISKARO.MDB match.
  EXPECT_EQ(dialogs().openRequests[0].filter, QStringLiteral("Fichier Access(mdb)|*.[mM][dD][bB]"));
}

TEST_F(WindowTest, ARunLogsOnTopAndRefusesToCloseMeanwhile) {
  const QString exportFile = writeFile(
      QStringLiteral("Orsa_export.txt"),
      *platform::win1252::encode(QStringLiteral("Index Mandanten\n") + indexLine({{3, "Muster"}, {11, "1200"}}) +
                                 QStringLiteral("\nEnde Index Mandanten\n")));
  // The fixture's own handle on the database is let go before the window works on the same file.
  db_.reset();
  FormDatenImport window;
  window.setWildcardsFolder(dir());
  window.Pfad1->setText(exportFile);
  window.Pfad2->setText(dbPath_);
  window.logfile->setPlainText(QStringLiteral("earlier run"));
  // Starts as true so that the test also fails when no message box appears and the callback below
  // never runs.
  bool closed = true;
  // The callback runs while the import waits for an answer, which gives the test a look at the
  // window in mid-run. Closing must be refused there, since the run still uses the window.
  dialogs().onMsgBox = [&](const auto&) {
    EXPECT_FALSE(window.cmdImport->isEnabled());
    EXPECT_FALSE(window.mnuBeenden->isEnabled());
    EXPECT_FALSE(window.mnuF->isEnabled());
    closed = window.close();
  };
  dialogs().msgBoxAnswers = {1};
  window.cmdImport->click();
  EXPECT_FALSE(closed);
  const QStringList lines = window.logfile->toPlainText().split(QLatin1Char('\n'));
  // New lines go above the older ones, so the run's last message is the first line and "earlier
  // run" ends up at the bottom. Just the end of the message is compared; what stands before it is
  // left open.
  EXPECT_TRUE(lines.front().endsWith(QStringLiteral("Datenimport zu Mandant 1 / Steuergemeinde: "))) << lines.front().toStdString();
  EXPECT_EQ(lines.back(), QStringLiteral("earlier run"));
  EXPECT_TRUE(window.cmdImport->isEnabled());
  testing_support::saveScreenshot(window, QStringLiteral("import-window.png"));
}

// The four cases are the combinations of place and postcode being given or empty; each has its own
// reason on the second line.
TEST(ChooserMessageTest, SevenLinesWithTheReason) {
  const struct {
    const char* place;
    const char* postcode;
    const char* reason;
  } cases[] = {
      {"", "", "Grund: Die Ortschaftsangabe und die Postleitzahl fehlen."},
      {"Genf", "", "Grund: Die Postleitzahl fehlt."},
      {"", "1200", "Grund: Die Ortschaftsangabe fehlt."},
      {"Genf", "1200", "Grund: Die Ortschaft oder die Postleitzahl wurde in der Datenbank nicht gefunden."},
  };
  for (const auto& c : cases) {
    const QStringList lines = clientimport::chooserMessage(Language::German, QStringLiteral("Hans Muster"),
                                                           QString::fromUtf8(c.place), QString::fromUtf8(c.postcode))
                                  .split(QLatin1Char('\n'));
    // Stops here on a wrong count, because the indexes up to 6 below would otherwise run past the
    // list.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], QStringLiteral("Die Gemeinde für Hans Muster konnte nicht automatisch zugeweisen werden."));
    EXPECT_EQ(lines[1], QString::fromUtf8(c.reason));
    // The first character of an empty C string is zero, so an empty place is expected as
    // "Ortschaft: ?".
    EXPECT_EQ(lines[5], QStringLiteral("Ortschaft: ") + (*c.place ? QString::fromUtf8(c.place) : QStringLiteral("?")));
    EXPECT_EQ(lines[6], QStringLiteral("Postleitzahl: ") + (*c.postcode ? QString::fromUtf8(c.postcode) : QStringLiteral("?")));
  }
  EXPECT_TRUE(clientimport::chooserMessage(Language::French, QStringLiteral("X"), QString(), QStringLiteral("1"))
                  .contains(QStringLiteral("Raison: le lieu manque.")));
}

TEST_F(WindowTest, AuswahlFiltersTurnsItsModeAndStaysOpenWithoutASelection) {
  {
    // The postcode 9999 matches nothing, so the filter falls back to the name Colombier, which
    // gives two rows.
    clientimport::Auswahl window(dbPath_, {QStringLiteral("Hans Muster"), QStringLiteral("Colombier"), QStringLiteral("9999")},
                                 Language::German);
    ASSERT_EQ(window.listDaten->count(), 2) << "unknown postcode: the places of that name";
    EXPECT_EQ(window.listDaten->item(0)->text(), QStringLiteral("Colombier (1000)"));
    EXPECT_EQ(window.cmdother->text(), QStringLiteral("alle Orte anzeigen"));
    EXPECT_EQ(window.Label2->text(), QString::fromUtf8("Ähnliche Vorschläge:"));
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("bitte wählen"));
    testing_support::saveScreenshot(window, QStringLiteral("import-auswahl.png"));
    // The button names what the next click will show, so its text is the opposite of the mode the
    // list is in.
    window.cmdother->click();
    EXPECT_EQ(window.listDaten->count(), 10);
    EXPECT_EQ(window.cmdother->text(), QStringLiteral("gefilterte Orte anzeigen"));
    EXPECT_EQ(window.Label2->text(), QString::fromUtf8("Alle Vorschläge:"));

    // A window that was never shown counts as not visible, so the checks below need it on the
    // screen first.
    window.show();
    window.cmdok->click();
    EXPECT_TRUE(window.isVisible()) << "no selection: the window stays";
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible()) << "nor does the close box end it";
    window.listDaten->setCurrentRow(1);
    window.Check1->setChecked(true);
    window.cmdok->click();
    EXPECT_FALSE(window.isVisible());
    // The row text joins both values, as in "Colombier (1000)", but the choice returns place and
    // postcode apart.
    EXPECT_EQ(window.choice().place, QString::fromUtf8("Chêne-d'Or"));
    EXPECT_EQ(window.choice().postcode, QStringLiteral("1204"));
    EXPECT_TRUE(window.choice().remember);
  }
  clientimport::Auswahl window(dbPath_, {QStringLiteral("X"), QStringLiteral("Nirgends"), QString()}, Language::French);
  EXPECT_EQ(window.listDaten->count(), 10) << "nothing found: all places";
  // Without a match there is no filtered list to turn back to, so the button is locked.
  EXPECT_FALSE(window.cmdother->isEnabled());
  EXPECT_EQ(window.cmdother->text(), QString::fromUtf8("Montrer les lieux filtrés"));
  EXPECT_EQ(window.Label2->text(), QStringLiteral("Tous les propositions:"));
  EXPECT_EQ(window.cmdempty->text(), QString::fromUtf8("Entrée vide"));
  EXPECT_EQ(window.Check1->text(), QStringLiteral("immer diesen Ort bei selbigen Angaben"));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Veuillez choisir"));
  window.show();
  // The empty entry is the way out that needs no selected row; the caller recognises it by the
  // empty place.
  window.cmdempty->click();
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(window.choice().place.isEmpty());
}

TEST_F(WindowTest, AboutBoxShowsTheVersion) {
  clientimport::frmAbout about;
  EXPECT_EQ(about.windowTitle(), QString::fromUtf8("Info über FISKARO_Import"));
  // Just the start is compared, so the test does not depend on the number that follows.
  EXPECT_TRUE(about.lblVersion->text().startsWith(QStringLiteral("Version ")));
  testing_support::saveScreenshot(about, QStringLiteral("import-about.png"));
}

}  // namespace
}  // namespace import_tests
