/*
 * Drives the two file choosers with scripted dialog answers and checks the path returned, the
 * request the dialog received and the values left in the registry store. runState().gEditorKind
 * decides which pair of registry values a chooser works with, so the tests set it before each call
 * that depends on it. Answers are queued in openAnswers or saveAnswers, and what the chooser asked
 * for is recorded in openRequests or saveRequests.
 */
#include "core/FileDialogs.h"

#include "core/Error.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "tests/support/CoreFixture.h"

#include <QFile>

namespace {

using platform::Hive;

class FileDialogsTest : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    // The base set-up goes first because geneva() is given its folder. The registry keys are built
    // last, when the project is in place.
    geneva(dir());
    core::BuildRegKeys();
  }
  void TearDown() override {
    // The hook outlives a test, and one test installs a lambda that captures locals by reference,
    // so it has to go before those locals could be used again.
    core::setMigrateBriefEinzelKeys({});
    CoreFixture::TearDown();
  }

  QString stored(const QString& name) {
    return store().value(Hive::CurrentUser, QStringLiteral("SOFTWARE\\Velmont\\Fiskaro"), name).value_or(QString());
  }
  void remember(const QString& name, const QString& value) {
    store().setValue(Hive::CurrentUser, QStringLiteral("SOFTWARE\\Velmont\\Fiskaro"), name, value);
  }
};

TEST_F(FileDialogsTest, LetterSaveAddsRtfAndRemembersFolderAndPath) {
  core::runState().gEditorKind = 0;
  // The answer has no extension. The chooser appends .rtf, returns and stores the full path, and
  // stores the folder with its trailing slash.
  dialogs().saveAnswers.push_back(dir() + QStringLiteral("Briefe/Mahnung"));
  const QString chosen = core::ChooseRtfTemplateFile(true, QStringLiteral("Brief.rtf"), QStringLiteral("GE"));
  EXPECT_EQ(chosen, dir() + QStringLiteral("Briefe/Mahnung.rtf"));
  EXPECT_EQ(stored(QStringLiteral("DirBriefEinzelGEJ")), dir() + QStringLiteral("Briefe/"));
  EXPECT_EQ(stored(QStringLiteral("BriefEinzelGEJ")), chosen);

  ASSERT_EQ(dialogs().saveRequests.size(), 1u);
  const auto& request = dialogs().saveRequests[0];
  // No folder is remembered for this letter yet, so the dialog starts in VorlageJur/.
  EXPECT_EQ(request.initDir, dir() + QStringLiteral("VorlageJur/"));
  EXPECT_EQ(request.fileName, QStringLiteral("Brief.rtf"));
  EXPECT_EQ(request.filter, QStringLiteral("Grid (*.rtf)|*.rtf"));
  EXPECT_EQ(request.defaultExt, QStringLiteral("rtf"));
  EXPECT_EQ(request.flags, 1611790);
  EXPECT_TRUE(dialogs().openRequests.empty());
}

TEST_F(FileDialogsTest, ListOpenStartsInTheRememberedFolder) {
  core::runState().gEditorKind = 6;
  remember(QStringLiteral("DirKundenListe"), dir() + QStringLiteral("Listen/"));
  // Only the part after the last dot counts as the extension: kunden.v2.grd comes back unchanged,
  // without a second .grd.
  dialogs().openAnswers.push_back(dir() + QStringLiteral("Listen/kunden.v2.grd"));
  EXPECT_EQ(core::ChooseGridListFile(false, QString()), dir() + QStringLiteral("Listen/kunden.v2.grd"));

  ASSERT_EQ(dialogs().openRequests.size(), 1u);
  EXPECT_EQ(dialogs().openRequests[0].initDir, dir() + QStringLiteral("Listen/"));
  EXPECT_EQ(dialogs().openRequests[0].filter, QStringLiteral("Grid (*.grd)|*.grd"));
  EXPECT_EQ(dialogs().openRequests[0].defaultExt, QStringLiteral("grd"));
  EXPECT_EQ(stored(QStringLiteral("FileNameKundenListe")), dir() + QStringLiteral("Listen/kunden.v2.grd"));
}

TEST_F(FileDialogsTest, EveryDocumentKindHasItsOwnValues) {
  const struct {
    std::int16_t kind;
    bool letter;
    const char* folderValue;
    const char* fileValue;
  } cases[] = {
      {0, true, "DirBriefEinzelVDJ", "BriefEinzelVDJ"},
      {1, true, "DirBriefListe", "BriefListe"},
      {3, true, "DirEMPFANGSELJ", "FileNameEMPFANGSELJ"},
      {6, false, "DirKundenListe", "FileNameKundenListe"},
      {7, false, "DirFaelligListe", "FileNameFaelligListe"},
  };
  // Each kind gets a folder of its own, such as k3/, so a path stored under another kind's value
  // name would be noticed. Only kind 0 has the canton in its names, here VD.
  for (const auto& c : cases) {
    core::runState().gEditorKind = c.kind;
    const QString path = dir() + QStringLiteral("k%1/datei").arg(c.kind);
    dialogs().openAnswers.push_back(path);
    const QString chosen = c.letter ? core::ChooseRtfTemplateFile(false, QString(), QStringLiteral("VD"))
                                    : core::ChooseGridListFile(false, QString());
    EXPECT_EQ(chosen, path + (c.letter ? QStringLiteral(".rtf") : QStringLiteral(".grd"))) << c.kind;
    EXPECT_EQ(stored(QString::fromLatin1(c.folderValue)), dir() + QStringLiteral("k%1/").arg(c.kind)) << c.kind;
    EXPECT_EQ(stored(QString::fromLatin1(c.fileValue)), chosen) << c.kind;
  }
}

TEST_F(FileDialogsTest, CancellingGivesAnEmptyResultAndWritesNothing) {
  core::runState().gEditorKind = 1;
  // std::nullopt plays the user cancelling the dialog.
  dialogs().saveAnswers.push_back(std::nullopt);
  EXPECT_EQ(core::ChooseRtfTemplateFile(true, QStringLiteral("Liste.rtf"), QStringLiteral("GE")), QString());
  // stored() gives an empty string for an absent value too, so only RegValueExists can prove that
  // nothing was written.
  EXPECT_FALSE(core::RegValueExists(Hive::CurrentUser, QStringLiteral("SOFTWARE\\Velmont\\Fiskaro"),
                                    QStringLiteral("DirBriefListe")));
  EXPECT_FALSE(core::RegValueExists(Hive::CurrentUser, QStringLiteral("SOFTWARE\\Velmont\\Fiskaro"),
                                    QStringLiteral("BriefListe")));
}

TEST_F(FileDialogsTest, SavingOverAnExistingFileLeavesItInPlace) {
  core::runState().gEditorKind = 7;
  const QString existing = writeFile(QStringLiteral("Listen/faellig.grd"), "bisher");
  dialogs().saveAnswers.push_back(existing);
  EXPECT_EQ(core::ChooseGridListFile(true, QStringLiteral("faellig.grd")), existing);
  QFile file(existing);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The chooser only picks a path. The old content shows that it neither empties nor replaces the
  // file.
  EXPECT_EQ(file.readAll(), "bisher");
}

TEST_F(FileDialogsTest, SingleLetterMigratesOlderValuesBeforeReading) {
  core::runState().gEditorKind = 0;
  QStringList calls;
  // The hook writes the very values the chooser reads next, so a dialog starting in Alt/ proves
  // that migration came before the read.
  core::setMigrateBriefEinzelKeys([&](const QString& canton) {
    calls << canton;
    remember(QStringLiteral("DirBriefEinzel") + canton + QStringLiteral("J"), dir() + QStringLiteral("Alt/"));
    remember(QStringLiteral("BriefEinzel") + canton + QStringLiteral("J"), dir() + QStringLiteral("Alt/brief.rtf"));
  });
  dialogs().openAnswers = {dir() + QStringLiteral("Alt/brief.rtf"), dir() + QStringLiteral("Alt/brief.rtf")};
  core::ChooseRtfTemplateFile(false, QString(), QStringLiteral("GE"));
  core::ChooseRtfTemplateFile(false, QString(), QStringLiteral("GE"));
  // Two choices were made but the hook ran once.
  EXPECT_EQ(calls, QStringList{QStringLiteral("GE")});
  EXPECT_EQ(dialogs().openRequests[0].initDir, dir() + QStringLiteral("Alt/"));

  // The value names of kind 1 hold no canton, and choosing a file for it leaves the hook uncalled.
  core::runState().gEditorKind = 1;
  dialogs().openAnswers.push_back(dir() + QStringLiteral("Alt/liste.rtf"));
  core::ChooseRtfTemplateFile(false, QString(), QStringLiteral("GE"));
  EXPECT_EQ(calls.size(), 1);
}

TEST_F(FileDialogsTest, AnErrorGivesAnEmptyResult) {
  core::runState().gEditorKind = 0;
  core::setMigrateBriefEinzelKeys(
      [](const QString&) { throw core::Error(core::errc::kPathFileAccess, QStringLiteral("Path/File access error")); });
  // The error from the hook stays inside the chooser, and the caller sees the same empty result as
  // after a cancel. The dialog is never reached, since migration comes first.
  EXPECT_EQ(core::ChooseRtfTemplateFile(false, QString(), QStringLiteral("GE")), QString());
  EXPECT_TRUE(dialogs().openRequests.empty());
}

}  // namespace
