// Where the order run's file steps act: the folder found without regard to case, never
// through a link swapped in during the run, files made with the owner, group and mode the
// shared folders need, and the version side file of an all-canton program kept with it.
#include "platform/PresenceLock.h"
#include "setup/FileOrders.h"
#include "tests/setup/SetupFixture.h"

#include <QFileInfo>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace setup_tests {
namespace {

using setup::RunOutcome;

// Uses lstat, so a link is described itself and not the file it leads to; the link test below
// depends on that. If the path does not exist, the zeroed structure comes back, and its mode 0
// matches no file type.
struct stat statOf(const QString& path) {
  struct stat info {};
  ::lstat(QFile::encodeName(path).constData(), &info);
  return info;
}

class OrderTargetsTest : public SetupFixture {
 protected:
  // Stores the bytes as given, whereas writePackageFile encodes text as Windows-1252 first. Use
  // this one for programs and databases.
  QString source(const QString& relativePath, const QByteArray& content) {
    return writeFile(QStringLiteral("package/") + relativePath, content);
  }
  QString program(const QString& relativePath) const { return programFolder() + QLatin1Char('/') + relativePath; }
  QString data(const QString& relativePath) const { return dataFolder() + QLatin1Char('/') + relativePath; }
  // A folder beside program, data and package in the same scratch directory. Whatever changes here
  // during a run has left the folders the orders may touch.
  QString outside(const QString& relativePath) const { return dir() + QStringLiteral("outside/") + relativePath; }
};

// The orders spell the folder "pgms", "Pgms" and "VORLAGEN" while the disk has PGMS and Vorlagen.
// A step that took the spelling literally would create a second folder on a file system that
// distinguishes case.
TEST_F(OrderTargetsTest, EveryStepActsOnTheFolderFoundWithoutRegardToCase) {
  source(QStringLiteral("p/FISKJGE15"), "new build");
  writeFile(QStringLiteral("program/PGMS/FISKJGE15"), "old build");
  writeFile(QStringLiteral("program/PGMS/Vorlagen/brief.rtf"), "old letter");
  source(QStringLiteral("p/brief.rtf"), "new letter");
  // The unlink and the copy must meet in the same folder. If only the unlink found PGMS, the
  // installed build would be deleted and the new one would land in a separate "pgms".
  writeOrders({line({"unlink", "[Pfad_J]\\pgms", "", "fiskjge15"}), line({"copy", "[Pfad_J]\\pgms", "\\p", "FISKJGE15"}),
               line({"create", "[Pfad_J]\\Pgms\\VORLAGEN", "\\p", "brief.rtf"}),
               line({"copy", "[Pfad_J]\\pgms\\neu", "\\p", "brief.rtf"})});
  EXPECT_EQ(runOrders(), RunOutcome::Finished);
  EXPECT_EQ(read(program(QStringLiteral("PGMS/FISKJGE15"))), "new build") << "the build is replaced, not deleted";
  EXPECT_EQ(read(program(QStringLiteral("PGMS/Vorlagen/brief.rtf"))), "old letter") << "create finds the existing file";
  EXPECT_EQ(read(program(QStringLiteral("PGMS/neu/brief.rtf"))), "new letter") << "a new level goes below the existing folder";
  // Exactly one folder may remain directly below the program folder; a "pgms" or "Pgms" beside it
  // would show up in this list.
  EXPECT_EQ(QDir(programFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QStringLiteral("PGMS")});
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(OrderTargetsTest, ALevelSwappedForALinkDuringTheRunIsRefusedAndNothingOutsideChanges) {
  source(QStringLiteral("a.txt"), "a");
  writeFile(QStringLiteral("data/Sub/keep.txt"), "k");
  writeFile(QStringLiteral("outside/victim.txt"), "victim");
  writeFile(QStringLiteral("outside/a.txt"), "outside a");
  writeOrders({line({"copy", "[DB_Pfad_J]\\Sub", "", "a.txt"}), line({"copy", "[DB_Pfad_J]\\Sub", "", "a.txt"}),
               line({"create", "[DB_Pfad_J]\\Sub\\deeper", "", "a.txt"}), line({"unlink", "[DB_Pfad_J]\\Sub", "", "victim.txt"}),
               line({"copy", "[DB_Pfad_J]", "", "a.txt"})});
  view.afterLine = [&](int n) {
    // The hook is called after each line's progress; the swap happens once, after the first line
    // has already used the real folder.
    if (n != 1) return;
    QDir(data(QStringLiteral("Sub"))).removeRecursively();
    ASSERT_EQ(::symlink(QFile::encodeName(dir() + QStringLiteral("outside")).constData(),
                        QFile::encodeName(data(QStringLiteral("Sub"))).constData()),
              0);
  };
  // Four messages are expected: one for each of the three refused lines and the closing
  // "<Fehler>".
  dialogs().msgBoxAnswers = {1, 1, 1, 1};
  EXPECT_EQ(runOrders(), RunOutcome::EndedWithErrors);
  // The outside folder holds a file of the same name as the source, so a copy through the link
  // would show as "a" here.
  EXPECT_EQ(read(outside(QStringLiteral("a.txt"))), "outside a");
  EXPECT_EQ(read(outside(QStringLiteral("victim.txt"))), "victim");
  EXPECT_FALSE(QFileInfo::exists(outside(QStringLiteral("deeper"))));
  EXPECT_EQ(read(data(QStringLiteral("a.txt"))), "a") << "the lines after a refused one still run";
  ASSERT_EQ(dialogs().msgBoxes.size(), 4u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(dialogs().msgBoxes[i].text.startsWith(QStringLiteral("Error 57\r"))) << i;
    EXPECT_TRUE(dialogs().msgBoxes[i].text.contains(QStringLiteral("Verweis"))) << dialogs().msgBoxes[i].text.toStdString();
  }
  EXPECT_EQ(dialogs().msgBoxes[3].text, QStringLiteral("<Fehler>"));
}

// Both links lead to the same outside file. Writing through a.txt would overwrite it and following
// b.txt would delete it; its unchanged content rules out both.
TEST_F(OrderTargetsTest, ATargetThatIsALinkIsReplacedItselfNotWhatItLeadsTo) {
  source(QStringLiteral("a.txt"), "new");
  writeFile(QStringLiteral("outside/secret.txt"), "secret");
  ASSERT_EQ(::symlink(QFile::encodeName(outside(QStringLiteral("secret.txt"))).constData(),
                      QFile::encodeName(data(QStringLiteral("a.txt"))).constData()),
            0);
  ASSERT_EQ(::symlink(QFile::encodeName(outside(QStringLiteral("secret.txt"))).constData(),
                      QFile::encodeName(data(QStringLiteral("b.txt"))).constData()),
            0);
  writeOrders({line({"copy", "[DB_Pfad_J]", "", "a.txt"}), line({"unlink", "[DB_Pfad_J]", "", "b.txt"})});
  EXPECT_EQ(runOrders(), RunOutcome::Finished);
  EXPECT_EQ(read(outside(QStringLiteral("secret.txt"))), "secret");
  // Reading the content alone would not tell a new file from a link followed to one. The mode from
  // lstat shows that a regular file now stands where the link was.
  EXPECT_TRUE(S_ISREG(statOf(data(QStringLiteral("a.txt"))).st_mode));
  EXPECT_EQ(read(data(QStringLiteral("a.txt"))), "new");
  EXPECT_FALSE(QFileInfo(data(QStringLiteral("b.txt"))).isSymLink());
}

// The sources have modes 0600 and 0700, so a result of 0664 cannot have come from the package. It
// must come from the replaced file or, for a new one, from the files already in the folder.
TEST_F(OrderTargetsTest, ReplacedFilesKeepOwnerGroupAndModeNewOnesTakeTheFoldersGroupAndTheirNeighboursMode) {
  source(QStringLiteral("db/Kunde.mdb"), "new db");
  source(QStringLiteral("db/Neu.mdb"), "new file");
  source(QStringLiteral("db/tool"), "#!");
  ::chmod(QFile::encodeName(packageFolder() + QStringLiteral("db/Kunde.mdb")).constData(), 0600);
  ::chmod(QFile::encodeName(packageFolder() + QStringLiteral("db/Neu.mdb")).constData(), 0600);
  ::chmod(QFile::encodeName(packageFolder() + QStringLiteral("db/tool")).constData(), 0700);
  writeFile(QStringLiteral("data/Kunde.mdb"), "old db");
  writeFile(QStringLiteral("data/Other.mdb"), "other");
  ::chmod(QFile::encodeName(data(QStringLiteral("Kunde.mdb"))).constData(), 0664);
  ::chmod(QFile::encodeName(data(QStringLiteral("Other.mdb"))).constData(), 0664);
  // As root, the files and the folder belong to a group of their own, as a shared data folder does.
  const bool root = ::geteuid() == 0;
  // Only root can give files to any owner and group. Without root the test uses the process's own
  // group and still checks the modes.
  const gid_t group = root ? 4242 : ::getegid();
  if (root) {
    // The replaced file gets an owner that is neither root nor the group's number, so a copy that
    // simply kept the running user as owner would be noticed.
    ASSERT_EQ(::chown(QFile::encodeName(dataFolder()).constData(), 0, group), 0);
    ASSERT_EQ(::chown(QFile::encodeName(data(QStringLiteral("Kunde.mdb"))).constData(), 4343, group), 0);
  }
  writeOrders({line({"copy", "[DB_Pfad_J]", "\\db", "Kunde.mdb"}), line({"copy", "[DB_Pfad_J]", "\\db", "Neu.mdb"}),
               line({"copy", "[DB_Pfad_J]", "\\db", "tool"})});
  EXPECT_EQ(runOrders(), RunOutcome::Finished);
  const struct stat replaced = statOf(data(QStringLiteral("Kunde.mdb")));
  EXPECT_EQ(read(data(QStringLiteral("Kunde.mdb"))), "new db");
  // The mask 07777 drops the file type from st_mode and leaves the permission and special bits.
  EXPECT_EQ(replaced.st_mode & 07777, 0664u);
  EXPECT_EQ(replaced.st_gid, group);
  if (root) {
    EXPECT_EQ(replaced.st_uid, 4343u);
  }
  const struct stat added = statOf(data(QStringLiteral("Neu.mdb")));
  EXPECT_EQ(added.st_mode & 07777, 0664u) << "the mode of the databases beside it";
  EXPECT_EQ(added.st_gid, group);
  // The neighbours give 0664 and the source 0700 has an execute right, so execute is added for
  // owner, group and others: 6, 6, 4 becomes 7, 7, 5.
  EXPECT_EQ(statOf(data(QStringLiteral("tool"))).st_mode & 07777, 0775u) << "a program keeps its execute rights";
}

TEST_F(OrderTargetsTest, TheDatabaseLockIsHeldForTheStep) {
  writeFile(QStringLiteral("data/Kunde.mdb"), "db");
  writeFile(QStringLiteral("data/Kunde.mdb.lock"), "");
  {
    // The inner block limits how long the lock is held: leaving it destroys held and releases the
    // lock, which the acquire after the block relies on.
    const setup::HeldFile held = setup::holdFile(data(QStringLiteral("Kunde.mdb")));
    EXPECT_FALSE(held.inUse);
    EXPECT_TRUE(held.lock.held());
    // Even a shared request fails, so the step's hold excludes readers as well as writers.
    const auto other = platform::PresenceLock::acquire(data(QStringLiteral("Kunde.mdb")), platform::PresenceLock::Mode::Shared);
    EXPECT_FALSE(other.ok()) << "nobody opens the database while the step has it";
  }
  EXPECT_TRUE(platform::PresenceLock::acquire(data(QStringLiteral("Kunde.mdb")), platform::PresenceLock::Mode::Shared).ok());
}

TEST_F(OrderTargetsTest, TheVersionSideFileGoesWithItsProgramWhateverTheOrderOfTheLines) {
  source(QStringLiteral("p/FISKJCH"), "new");
  source(QStringLiteral("p/FISKJCH.version"), "2.5.24.0");
  const struct {
    const char* installed;
    bool copied;
  } cases[] = {{"2.5.23.0", true}, {"2.5.25.0", false}, {"2.5.24.0", false}};
  const QStringList programLine{line({"copy", "[Pfad_J]\\PGMS", "\\p", "FISKJCH"})};
  const QStringList sideLine{line({"copy", "[Pfad_J]\\PGMS", "\\p", "FISKJCH.version"})};
  for (const auto& c : cases) {
    // With the side file's line first, copying it straight away would make the installed program
    // look as new as the package, and the program's own line would then be skipped. Both orders
    // must give the same result. The installed files are written afresh for each run.
    for (const QStringList& orders : {sideLine + programLine, programLine + sideLine}) {
      writeFile(QStringLiteral("program/PGMS/FISKJCH"), "installed");
      writeFile(QStringLiteral("program/PGMS/FISKJCH.version"), c.installed);
      writeOrders(orders);
      EXPECT_EQ(runOrders(), RunOutcome::Finished);
      EXPECT_EQ(read(program(QStringLiteral("PGMS/FISKJCH"))), c.copied ? "new" : "installed") << c.installed;
      EXPECT_EQ(read(program(QStringLiteral("PGMS/FISKJCH.version"))), c.copied ? "2.5.24.0" : c.installed) << c.installed;
    }
  }
  QFile::remove(program(QStringLiteral("PGMS/FISKJCH")));
  QFile::remove(program(QStringLiteral("PGMS/FISKJCH.version")));
  // Now nothing is installed, and the side file's line again comes before its program's. Both
  // lines use create, so this covers the case without an older version to compare.
  writeOrders({line({"create", "[Pfad_J]\\PGMS", "\\p", "FISKJCH.version"}), line({"create", "[Pfad_J]\\PGMS", "\\p", "FISKJCH"})});
  EXPECT_EQ(runOrders(), RunOutcome::Finished);
  EXPECT_EQ(read(program(QStringLiteral("PGMS/FISKJCH.version"))), "2.5.24.0") << "a created program brings its side file";
}

}  // namespace
}  // namespace setup_tests
