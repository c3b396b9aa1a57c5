// Filling a data folder from another one, the legal entities' templates and the deadline
// letters, the word processor's registration, and the folder chooser.
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/SkinnedButton.h"
#include "shell/CopyDataFolder.h"
#include "shell/CopyFristenBriefTemplates.h"
#include "shell/CreateVorlageJur.h"
#include "shell/DataFolderLayout.h"
#include "shell/RegisterSmartDocument.h"
#include "shell/frmAuswahlVerzeichnis.h"
#include "tests/shell/StartupFixture.h"
#include "tests/support/CoreFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

namespace shell_tests {
namespace {

// The files below the folder, relative, sorted.
QStringList filesBelow(const QString& folder) {
  QStringList files;
  // Files alone are listed, hidden ones included. An empty folder leaves no trace in the result,
  // so tests that care about folders check them separately.
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
  // The sort minds case, so capitals come before small letters: "ZH/ZH15J.mdb" stands ahead of
  // "fiskarojur.mdb" in the expected lists.
  files.sort();
  return files;
}

class DataFolderSetupTest : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    core::Projekt& p = core::gProjekt();
    // Together these three choose which files count: for J, GE and 2015 the database GE15J is
    // wanted, while GE14J of the year before is not.
    p.NatJur = QStringLiteral("J");
    p.setKanton(QStringLiteral("GE"));
    p.setYear(2015);
  }
  // Both paths end in a slash, so file names are appended directly. Neither method creates its
  // folder.
  QString source() const { return dir() + QStringLiteral("quelle/"); }
  QString target() const { return dir() + QStringLiteral("ziel/"); }
  QByteArray contentOf(const QString& path) const {
    QFile file(path);
    // A file that is missing or cannot be opened reads as empty, which then fails the comparison
    // with the expected content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

TEST_F(DataFolderSetupTest, CopyDataFolderFillsOnlyWhatTheTargetLacks) {
  // Four of these must stay behind: the database of 2014, GE15GHAX.vas with its longer name,
  // ABC.vns and the unknown template Unbekannt.rtf. The content "quelle" marks what came from the
  // source, "eigene" what the target had before.
  for (const char* file : {"fiskaroJur.MDB", "Serienbrief/Fiskaro.dot", "Serienbrief/Empfangsbestätigung.dot",
                           "GE/GE15J.MDB", "GE/GE14J.MDB", "ZH/ZH15J.mdb", "GE/vxs15_jur/GE15GHA.VAS",
                           "GE/vxs15_jur/ge15gha.vrs", "GE/vxs15_jur/GE15GHAX.vas", "GE/vxs15_jur/ABC.vns",
                           "Vorlage/GE/VorlageFristen.grd", "VorlageJur/ZH/VorlageFristen.grd", "Vorlage/Faktura1.txt",
                           "Vorlage/Unbekannt.rtf", "VorlageJur/Empfang2.rtf", "VorlageJur/FristenBriefEinzel.rtf"})
    writeFile(QStringLiteral("quelle/") + QString::fromUtf8(file), "quelle");
  // Already in the target, in other letters: kept, and no second spelling appears.
  writeFile(QStringLiteral("ziel/fiskarojur.mdb"), "eigene");
  // This also creates the folder in small letters. Files from the source's VorlageJur have to land
  // in it, so VorlageJur/Empfang2.rtf becomes vorlagejur/Empfang2.rtf and no second folder appears
  // beside it.
  writeFile(QStringLiteral("ziel/vorlagejur/fristenbriefeinzel.rtf"), "eigene");

  shell::CopyDataFolder(source(), target());

  EXPECT_EQ(filesBelow(target()),
            (QStringList{"GE/GE15J.MDB", "GE/vxs15_jur/GE15GHA.VAS", "GE/vxs15_jur/ge15gha.vrs",
                         "Serienbrief/Empfangsbestätigung.dot", "Serienbrief/Fiskaro.dot", "Vorlage/Faktura1.txt",
                         "Vorlage/GE/VorlageFristen.grd", "ZH/ZH15J.mdb", "fiskarojur.mdb", "vorlagejur/Empfang2.rtf",
                         "vorlagejur/ZH/VorlageFristen.grd", "vorlagejur/fristenbriefeinzel.rtf"}));
  EXPECT_EQ(contentOf(target() + QStringLiteral("fiskarojur.mdb")), "eigene");
  EXPECT_EQ(contentOf(target() + QStringLiteral("vorlagejur/fristenbriefeinzel.rtf")), "eigene");
  EXPECT_EQ(contentOf(target() + QStringLiteral("GE/vxs15_jur/GE15GHA.VAS")), "quelle");
  // Every canton has its folders.
  for (const QString& canton : shell::DataFolderCantons()) {
    EXPECT_TRUE(QFileInfo(target() + canton + QStringLiteral("/vxs15_jur")).isDir()) << canton.toStdString();
    EXPECT_TRUE(QFileInfo(target() + QStringLiteral("Vorlage/") + canton).isDir()) << canton.toStdString();
  }
  // Fixes the number of entries as well, since the loop above would pass without a single check if
  // the list were empty.
  EXPECT_EQ(shell::DataFolderCantons().size(), 27);
  // The busy display goes on once and off once, so it is not left on when the copying ends.
  EXPECT_EQ(dialogs().busyChanges, (std::vector<bool>{true, false}));
}

TEST_F(DataFolderSetupTest, CopyDataFolderOfNaturalPersonsUsesTheirFolders) {
  // Canton and year stay as set up. The change to N swaps the wanted files: vxs15 and vxs15_uj are
  // taken, while fiskaroJur.MDB, vxs15_jur and VorlageJur are left out.
  core::gProjekt().NatJur = QStringLiteral("N");
  for (const char* file : {"fiskaro.mdb", "fiskaroJur.MDB", "GE/GE15N.mdb", "GE/vxs15/GE15GHA.vas",
                           "GE/vxs15_uj/GE15GHA.vns", "GE/vxs15_jur/GE15GHA.vrs", "VorlageJur/Empfang.rtf"})
    writeFile(QStringLiteral("quelle/") + QLatin1String(file), "quelle");
  shell::CopyDataFolder(source(), target());
  EXPECT_EQ(filesBelow(target()),
            (QStringList{"GE/GE15N.mdb", "GE/vxs15/GE15GHA.vas", "GE/vxs15_uj/GE15GHA.vns", "fiskaro.mdb"}));
  // filesBelow() would not show an empty folder, so its absence is checked on its own.
  EXPECT_FALSE(QFileInfo::exists(target() + QStringLiteral("VorlageJur")));
}

TEST_F(DataFolderSetupTest, CopyDataFolderOntoItselfDoesNothing) {
  writeFile(QStringLiteral("quelle/fiskaroJur.MDB"), "quelle");
  shell::CopyDataFolder(source(), source());
  // Lists folders too, which proves that not even the canton folders were made.
  EXPECT_EQ(QDir(source()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"fiskaroJur.MDB"});
  // The call ends before the busy display is switched on.
  EXPECT_TRUE(dialogs().busyChanges.empty());
}

TEST_F(DataFolderSetupTest, CopyDataFolderMakesTheWholeTargetPath) {
  writeFile(QStringLiteral("quelle/fiskaroJur.MDB"), "quelle");
  // None of the three levels exists yet; a copy that made only the last one would fail here.
  const QString deep = dir() + QStringLiteral("a/b/c/");
  shell::CopyDataFolder(source(), deep);
  EXPECT_EQ(contentOf(deep + QStringLiteral("fiskaroJur.MDB")), "quelle");
}

TEST_F(DataFolderSetupTest, CreateVorlageJurCopiesTheTemplatesOnce) {
  // Anders.rtf is not a known template, and the deadline letter in GE is not taken by this
  // function either; both must be missing from the result.
  for (const char* file : {"Vorlage/Faktura.txt", "Vorlage/Faktura1.txt", "Vorlage/VorlageKunden2.grd",
                           "Vorlage/Anders.rtf", "Vorlage/GE/VorlageFristen.grd", "Vorlage/GE/FristenBriefEinzel.rtf"})
    writeFile(QStringLiteral("daten/") + QLatin1String(file), "vorlage");
  const QString data = dir() + QStringLiteral("daten");
  shell::CreateVorlageJur(data);
  EXPECT_EQ(filesBelow(data + QStringLiteral("/VorlageJur")),
            (QStringList{"Faktura.txt", "Faktura1.txt", "GE/VorlageFristen.grd", "VorlageKunden2.grd"}));
  // Every canton gets its folder, although the source has one for GE alone.
  EXPECT_EQ(QDir(data + QStringLiteral("/VorlageJur")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 27);

  // Once there, even emptied, it is left alone.
  QDir(data + QStringLiteral("/VorlageJur")).removeRecursively();
  // The folder's mere presence decides, not its content: templates that a user has removed do not
  // come back.
  QDir().mkpath(data + QStringLiteral("/VorlageJur"));
  shell::CreateVorlageJur(data + QLatin1Char('/'));
  EXPECT_TRUE(QDir(data + QStringLiteral("/VorlageJur")).isEmpty());
}

TEST_F(DataFolderSetupTest, CopyFristenBriefTemplatesNeverMakesACantonFolder) {
  // The same steps run for both kinds, which differ only in the template folder used. The kind is
  // added to the messages to tell the rounds apart.
  for (const auto& [kind, folder] : {std::pair{"J", "VorlageJur"}, {"N", "Vorlage"}}) {
    // Clears what the round before has written, so the second kind starts without the first one's
    // folders.
    QDir(dir() + QStringLiteral("daten")).removeRecursively();
    core::gProjekt().NatJur = QLatin1String(kind);
    const QString templates = QStringLiteral("daten/") + QLatin1String(folder) + QLatin1Char('/');
    writeFile(templates + QStringLiteral("FristenBriefEinzel.rtf"), "vorlage");
    writeFile(templates + QStringLiteral("FristenBriefEinzel1.rtf"), "vorlage");
    // Found in other letters too, and copied as it is spelled.
    writeFile(templates + QStringLiteral("fristenbriefeinzel2.rtf"), "vorlage");
    // The canton's own version of a letter, which has to survive the copying; only the two letters
    // GE lacks are added.
    writeFile(templates + QStringLiteral("GE/FristenBriefEinzel1.rtf"), "eigene");
    // An empty canton folder is enough to receive all three letters.
    QDir().mkpath(dir() + templates + QStringLiteral("ZH"));

    shell::CopyFristenBriefTemplates(dir() + QStringLiteral("daten"));

    EXPECT_EQ(filesBelow(dir() + templates),
              (QStringList{"FristenBriefEinzel.rtf", "FristenBriefEinzel1.rtf", "GE/FristenBriefEinzel.rtf",
                           "GE/FristenBriefEinzel1.rtf", "GE/fristenbriefeinzel2.rtf", "ZH/FristenBriefEinzel.rtf",
                           "ZH/FristenBriefEinzel1.rtf", "ZH/fristenbriefeinzel2.rtf", "fristenbriefeinzel2.rtf"}))
        << kind;
    EXPECT_EQ(contentOf(dir() + templates + QStringLiteral("GE/FristenBriefEinzel1.rtf")), "eigene") << kind;
    // Only the two folders that were there before may exist; the other cantons go without.
    EXPECT_EQ(QDir(dir() + templates).entryList(QDir::Dirs | QDir::NoDotAndDotDot), (QStringList{"GE", "ZH"})) << kind;
  }
}

TEST_F(DataFolderSetupTest, SmartDocumentRegistrationNeedsWordAndHappensOnce) {
  const QString schemaLibrary = QStringLiteral("SOFTWARE\\Microsoft\\Schema Library\\Fiskaro");
  const QString smartTag = QStringLiteral("Software\\Microsoft\\Office\\Common\\Smart Tag");

  shell::RegisterSmartDocument();
  // Without Word's key not even the topmost key is written for the user.
  EXPECT_FALSE(store().keyExists(platform::Hive::CurrentUser, QStringLiteral("Software")));

  // Stands for an installed Word: the registration looks for this key under the local machine and
  // writes its own entries under the current user.
  store().createKey(platform::Hive::LocalMachine,
                    QStringLiteral("SOFTWARE\\Microsoft\\Office\\12.0\\Word\\InstallRoot"));
  shell::RegisterSmartDocument();
  EXPECT_EQ(store().value(platform::Hive::CurrentUser, schemaLibrary + QStringLiteral("\\0"), QStringLiteral("Key")),
            QStringLiteral("Fiskaro"));
  // The number is stored as decimal text, so 0x011FF6DF is read back as "18872031".
  EXPECT_EQ(
      store().value(platform::Hive::CurrentUser, schemaLibrary + QStringLiteral("\\0"), QStringLiteral("lastUpdate")),
      QString::number(0x011FF6DF));
  EXPECT_TRUE(store().keyExists(platform::Hive::CurrentUser,
                                smartTag + QStringLiteral("\\Actions\\{B53C5325-140A-4334-9962-0AA5CF5E160F}")));
  // The word processor's check of solution manifests stays on.
  EXPECT_EQ(store().value(platform::Hive::CurrentUser, smartTag, QStringLiteral("DisableManifestSecurityCheck")),
            std::nullopt);

  // A changed value serves as a marker: a second registration that wrote again would put "Fiskaro"
  // back.
  store().setValue(platform::Hive::CurrentUser, schemaLibrary + QStringLiteral("\\0"), QStringLiteral("Key"),
                   QStringLiteral("geändert"));
  shell::RegisterSmartDocument();
  EXPECT_EQ(store().value(platform::Hive::CurrentUser, schemaLibrary + QStringLiteral("\\0"), QStringLiteral("Key")),
            QStringLiteral("geändert"));
}

class FolderChooserTest : public DataFolderSetupTest {
 protected:
  void SetUp() override {
    DataFolderSetupTest::SetUp();
    QDir().mkpath(dir() + QStringLiteral("programm"));
    // Kunden is the only folder in daten, so it is the first entry below it, which the arrow key
    // test counts on.
    QDir().mkpath(dir() + QStringLiteral("daten/Kunden/2015"));
    // The place the chooser falls back to, set inside the test's own folder. It ends in a slash,
    // which shows up again in the texts compared below.
    core::runState().gProgDrive = dir() + QStringLiteral("programm/");
  }
  // Returns only after the dialog has closed, so whatever operates it must be in place before this
  // call.
  QString open(const QString& folder, bool setDefault) {
    return shell::openAuswahlVerzeichnis(QStringLiteral("Datensicherung"), QStringLiteral("Ziel"), folder, setDefault);
  }
};

TEST_F(FolderChooserTest, TakesTheTextOrGivesTheStartValue) {
  const QString data = dir() + QStringLiteral("daten");
  {
    QString caption;
    const WhenShown<shell::frmAuswahlVerzeichnis> takeOver([&](shell::frmAuswahlVerzeichnis& d) {
      caption = d.windowTitle();
      // This folder does not exist. Taking over returns the text as typed, without creating the
      // folder or showing a message.
      d.Text1().setText(dir() + QStringLiteral("neu"));
      d.cmdUebernehmen().click();
    });
    EXPECT_EQ(open(data, true), dir() + QStringLiteral("neu"));
    EXPECT_EQ(caption, QStringLiteral("Datensicherung"));
  }
  for (const bool setDefault : {true, false}) {
    const WhenShown<shell::frmAuswahlVerzeichnis> cancel(
        [](shell::frmAuswahlVerzeichnis& d) { d.cmdAbbrechen().click(); });
    // Cancelling returns the start folder if setDefault is true, otherwise an empty string.
    EXPECT_EQ(open(data, setDefault), setDefault ? data : QString());
  }
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(FolderChooserTest, AMissingFolderFallsBackOnceToTheProgramDrive) {
  const QString missing = dir() + QStringLiteral("fehlt");
  QString shownText;
  QString shownFolder;
  {
    const WhenShown<shell::frmAuswahlVerzeichnis> look([&](shell::frmAuswahlVerzeichnis& d) {
      shownText = d.Text1().text();
      shownFolder = d.currentFolder();
      d.cmdAbbrechen().click();
    });
    dialogs().msgBoxAnswers = {1};
    // Cancelling returns the folder asked for, even though the dialog showed the program drive in
    // its place.
    EXPECT_EQ(open(missing, true), missing);
    EXPECT_EQ(look.shown(), 1);
  }
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, QStringLiteral("Path not found: ") + missing);
  EXPECT_EQ(dialogs().msgBoxes[0].style, 0);
  // The text box shows the path as it was set, with its slash, while the current folder is
  // reported without one.
  EXPECT_EQ(shownText, dir() + QStringLiteral("programm/"));
  EXPECT_EQ(shownFolder, dir() + QStringLiteral("programm"));

  // With the program drive gone too, the chooser gives up instead of trying again.
  QDir(dir() + QStringLiteral("programm")).removeRecursively();
  dialogs().msgBoxes.clear();
  // One answer for each message: first the missing folder, then the missing program drive.
  dialogs().msgBoxAnswers = {1, 1};
  const WhenShown<shell::frmAuswahlVerzeichnis> never(
      [](shell::frmAuswahlVerzeichnis& d) { d.cmdAbbrechen().click(); });
  // Giving up returns an empty string even with setDefault true, unlike a cancelled dialog, and
  // the dialog is not shown at all.
  EXPECT_EQ(open(missing, true), QString());
  EXPECT_EQ(never.shown(), 0);
  ASSERT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_EQ(dialogs().msgBoxes[1].text, QStringLiteral("Path not found: ") + dir() + QStringLiteral("programm/"));
}

TEST_F(FolderChooserTest, TheArrowKeysMoveThroughTheFolders) {
  const QString data = dir() + QStringLiteral("daten");
  QStringList seen;
  const WhenShown<shell::frmAuswahlVerzeichnis> walk([&](shell::frmAuswahlVerzeichnis& d) {
    // sendEvent() delivers the key before it returns, so the folder, the selection and the text
    // noted right after it are already the result of that key.
    const auto press = [&](Qt::Key key) {
      QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
      QCoreApplication::sendEvent(&d.Dir1(), &event);
      seen << d.currentFolder() + QStringLiteral(" | ") + d.selectedFolder() + QStringLiteral(" | ") + d.Text1().text();
    };
    // The folder list shows its folders once the model has read them.
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.Dir1().model()->rowCount(d.Dir1().currentIndex()) > 0; }, 10000));
    // Kept from the start, so the first subfolder is always looked up below daten, wherever the
    // keys have led in the meantime.
    const QModelIndex open = d.Dir1().currentIndex();
    const auto selectFirstSubfolder = [&] {
      d.Dir1().setCurrentIndex(d.Dir1().model()->index(0, 0, open));
      seen << d.currentFolder() + QStringLiteral(" | ") + d.selectedFolder() + QStringLiteral(" | ") + d.Text1().text();
    };
    // The steps in turn: select Kunden, Left back to daten, select Kunden again, Right into it,
    // Left to daten and Left up to its parent. This makes the six entries compared at the end.
    selectFirstSubfolder();
    press(Qt::Key_Left);
    selectFirstSubfolder();
    press(Qt::Key_Right);
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    d.cmdUebernehmen().click();
  });
  // dir() ends in a slash, which the chooser's paths do not have, so it is cut off for the
  // comparison.
  const QString parent = dir().chopped(1);
  // Nothing was typed: the text box has followed the keys, so the folder reached last is the one
  // taken over.
  EXPECT_EQ(open(data, false), parent);
  const QString kunden = data + QStringLiteral("/Kunden");
  // Left goes back from a subfolder to the open folder, and from the open folder up; right
  // opens the selected folder.
  EXPECT_EQ(seen, (QStringList{data + " | " + kunden + " | " + kunden, data + " | " + data + " | " + data,
                               data + " | " + kunden + " | " + kunden, kunden + " | " + kunden + " | " + kunden,
                               data + " | " + data + " | " + data, parent + " | " + parent + " | " + parent}));
}

}  // namespace
}  // namespace shell_tests
