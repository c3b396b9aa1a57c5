// The order run on scratch folders and settings in memory, without a window.
#include "platform/Clock.h"
#include "setup/FileOrders.h"
#include "tests/setup/SetupFixture.h"

#include <QFileInfo>

#include <sys/stat.h>

namespace setup_tests {
namespace {

using setup::RunOutcome;

// Fixture for whole runs. A test puts files and an orders.txt into the package folder, calls
// runOrders and then compares the program folder, the settings store, the calls recorded in view
// and the message boxes. An order line names the command, the target folder, the source folder
// within the package, the file and, optionally, a canton.
class UpdateRunTest : public SetupFixture {
 protected:
  // A source file of the package, with a modification time of its own.
  QString source(const QString& relativePath, const QByteArray& content, const QDateTime& modified = QDateTime(QDate(2015, 11, 2), QTime(8, 0))) {
    const QString path = writeFile(QStringLiteral("package/") + relativePath, content);
    QFile file(path);
    // setFileTime works only on an open file, and it comes after the content is written because
    // writing would set a new time.
    file.open(QIODevice::ReadWrite);
    file.setFileTime(modified, QFileDevice::FileModificationTime);
    return path;
  }
  QString program(const QString& relativePath) const { return programFolder() + QLatin1Char('/') + relativePath; }
};

TEST_F(UpdateRunTest, EveryLineRunsWhateverItsEnding) {
  source(QStringLiteral("p/a.txt"), "a");
  const QString copy = line({"copy", "[Pfad_J]\\x", "\\p", "a.txt"});
  // Each row holds three orders. In the second, two end with CR LF and the last has no break, so a
  // run that counts breaks instead of lines would report two.
  const struct {
    const char* name;
    QByteArray orders;
    int lines;
  } cases[] = {
      {"CR LF", (copy + QStringLiteral("\r\n")).repeated(3).toLatin1(), 3},
      {"no final break", ((copy + QStringLiteral("\r\n")).repeated(2) + copy).toLatin1(), 3},
      {"LF", (copy + QStringLiteral("\n")).repeated(3).toLatin1(), 3},
  };
  for (const auto& c : cases) {
    // The recorder adds up over runs, so it is emptied before the counts of the next row are
    // compared.
    view = {};
    writeFile(QStringLiteral("package/orders.txt"), c.orders);
    EXPECT_EQ(runOrders(), RunOutcome::Finished) << c.name;
    EXPECT_EQ(view.infos.size(), static_cast<std::size_t>(c.lines)) << c.name;
    ASSERT_EQ(view.progress.size(), static_cast<std::size_t>(c.lines)) << c.name;
    EXPECT_EQ(view.progress.back().percent, QStringLiteral("100 %")) << c.name;
  }
  view = {};
  writeOrders({});
  EXPECT_EQ(runOrders(), RunOutcome::Finished) << "an empty file finishes at once";
  EXPECT_TRUE(view.progress.empty());
  // The window is hidden even though no line ran and no progress was reported.
  EXPECT_EQ(view.hides, 1);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(UpdateRunTest, AnAllCantonPackageRunsTheLinesOfTheChosenCantons) {
  source(QStringLiteral("p/a.txt"), "a");
  // No flag is set yet, so at first only "alle" and "KL" pass. A line without a canton and one
  // with "ge" in small letters are passed over as well.
  installation.kanton = QStringLiteral("CH");
  writeOrders({line({"copy", "[Pfad_J]\\GE", "\\p", "a.txt", "GE"}), line({"copy", "[Pfad_J]\\alle", "\\p", "a.txt", "alle"}),
               line({"copy", "[Pfad_J]\\KL", "\\p", "a.txt", "KL"}), line({"copy", "[Pfad_J]\\ohne", "\\p", "a.txt"}),
               line({"copy", "[Pfad_J]\\ge", "\\p", "a.txt", "ge"})});
  EXPECT_EQ(runOrders(), RunOutcome::Finished);
  for (const char* folder : {"alle", "KL"}) EXPECT_TRUE(QFile::exists(program(QLatin1String(folder) + QStringLiteral("/a.txt")))) << folder;
  for (const char* folder : {"GE", "ohne", "ge"}) EXPECT_FALSE(QFile::exists(program(QLatin1String(folder) + QStringLiteral("/a.txt")))) << folder;
  EXPECT_EQ(view.progress.size(), 5u) << "passed-over lines count for the progress";

  // Index 7 is the flag of GE, and setting it lets the first line run.
  installation.flags[7] = true;
  EXPECT_EQ(runOrders(), RunOutcome::Finished);
  EXPECT_TRUE(QFile::exists(program(QStringLiteral("GE/a.txt"))));

  // The folders of the earlier runs are removed, otherwise their files would satisfy the checks
  // that follow.
  QDir(programFolder()).removeRecursively();
  QDir().mkpath(programFolder());
  installation.kanton = QStringLiteral("GE");
  installation.flags = {};
  EXPECT_EQ(runOrders(), RunOutcome::Finished);
  for (const char* folder : {"GE", "alle", "KL", "ohne"})
    EXPECT_TRUE(QFile::exists(program(QLatin1String(folder) + QStringLiteral("/a.txt")))) << "a GE package ignores column 4: " << folder;
  // The line with "ge" runs as well, but its path resolves to the folder GE made by the first
  // line. The listing is compared by exact name, so a second folder would show up.
  EXPECT_FALSE(QDir(programFolder()).entryList(QDir::Dirs).contains(QStringLiteral("ge"))) << "\"ge\" is the folder GE";
}

TEST_F(UpdateRunTest, PathTokensNameTheDataAndTheProgramFolder) {
  source(QStringLiteral("a.txt"), "a");
  // An empty source column stands for the package's root folder. The third line uses a token
  // ending in N in a J installation and still gets the data folder, here without a subfolder.
  writeOrders({line({"copy", "[DB_Pfad_J]\\x", "", "a.txt"}), line({"copy", "[Pfad]\\x", "", "a.txt"}),
               line({"copy", "[DB_Pfad_N]", "", "a.txt"})});
  EXPECT_EQ(runOrders(), RunOutcome::Finished);
  EXPECT_EQ(read(dataFolder() + QStringLiteral("/x/a.txt")), "a");
  EXPECT_EQ(read(programFolder() + QStringLiteral("/x/a.txt")), "a");
  EXPECT_EQ(read(dataFolder() + QStringLiteral("/a.txt")), "a");
}

TEST_F(UpdateRunTest, CopyOverwritesAndKeepsTheSourcesTimeCreateKeepsAnExistingFileUnlinkIsSilent) {
  // Whole seconds, so that the time read back from the copy can be compared for equality.
  const QDateTime modified(QDate(2015, 11, 2), QTime(8, 0));
  source(QStringLiteral("p/a.txt"), "new", modified);
  // The mode set next has the set-user-id bit and write permission for all, neither of which may
  // reach the copy.
  source(QStringLiteral("p/tool"), "#!", modified);
  ::chmod(QFile::encodeName(packageFolder() + QStringLiteral("p/tool")).constData(), 04777);
  writeFile(QStringLiteral("program/a.txt"), "old");
  // The package has no p/b.txt. The create order for it must therefore notice the existing target
  // before it asks for a source.
  writeFile(QStringLiteral("program/b.txt"), "kept");
  writeFile(QStringLiteral("program/gone.txt"), "x");
  ::chmod(QFile::encodeName(program(QStringLiteral("a.txt"))).constData(), 0444);
  writeOrders({line({"copy", "[Pfad_J]", "\\p", "a.txt"}), line({"create", "[Pfad_J]", "\\p", "b.txt"}),
               line({"create", "[Pfad_J]\\neu", "\\p", "a.txt"}), line({"unlink", "[Pfad_J]", "", "gone.txt"}),
               line({"unlink", "[Pfad_J]", "", "never.txt"}), line({"copy", "[Pfad_J]\\PGMS", "\\p", "tool"})});
  // This umask would leave group write permission on new files and folders, 0777 becoming 0775, so
  // the 0755 expected below has to be set by the run itself. The umask belongs to the whole
  // process and is put back straight after the run.
  const mode_t umask = ::umask(002);
  EXPECT_EQ(runOrders(), RunOutcome::Finished);
  ::umask(umask);
  EXPECT_EQ(read(program(QStringLiteral("a.txt"))), "new") << "a read-only target is replaced without a question";
  EXPECT_EQ(QFileInfo(program(QStringLiteral("a.txt"))).lastModified(), modified);
  EXPECT_EQ(read(program(QStringLiteral("b.txt"))), "kept");
  EXPECT_EQ(read(program(QStringLiteral("neu/a.txt"))), "new");
  EXPECT_FALSE(QFile::exists(program(QStringLiteral("gone.txt"))));
  struct stat info {};
  // The raw mode is read with stat because Qt's file permissions have no set-id bits.
  ASSERT_EQ(::stat(QFile::encodeName(program(QStringLiteral("PGMS/tool"))).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0755u) << "no set-id bits, no write for others";
  ASSERT_EQ(::stat(QFile::encodeName(program(QStringLiteral("neu"))).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0755u) << "a new folder is not writable for the group";
  // The file name is shown for each line, also when create keeps the target or unlink finds
  // nothing.
  EXPECT_EQ(view.infos, (std::vector<QString>{QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("a.txt"),
                                              QStringLiteral("gone.txt"), QStringLiteral("never.txt"), QStringLiteral("tool")}));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  // Names with a leading dot are listed only when Hidden is asked for.
  EXPECT_TRUE(QDir(programFolder()).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral(".a.txt")).isEmpty())
      << "no staged file is left";
}

TEST_F(UpdateRunTest, TheAllCantonProgramIsCopiedOnlyOverAnOlderVersion) {
  source(QStringLiteral("p/FISKJCH"), "new");
  // The version of a program stands in a text file beside it, named after the program with
  // .version added.
  source(QStringLiteral("p/FISKJCH.version"), "2.5.24.0");
  writeFile(QStringLiteral("program/PGMS/FISKJCH"), "old");
  writeFile(QStringLiteral("program/PGMS/FISKJCH.version"), "2.5.23.0");
  EXPECT_EQ(setup::VersionNumber(QStringLiteral("2.5.24.0")), 2074000);
  EXPECT_EQ(setup::VersionNumber(QStringLiteral("2.5.23.0")), 2073000);
  // Both give 1010000, because 10 in the third place weighs as much as 1 in the second. Versions
  // that differ can thus count as equal.
  EXPECT_EQ(setup::VersionNumber(QStringLiteral("1.0.10.0")), setup::VersionNumber(QStringLiteral("1.1.0.0")));
  // A part that is not a number counts 0, so only 3 * 1000000 remains.
  EXPECT_EQ(setup::VersionNumber(QStringLiteral("3.x")), 3000000);
  // Only the first part drops out; the 1 behind it still adds 10000.
  EXPECT_EQ(setup::VersionNumber(QStringLiteral("888888888888888883.1")), 10000) << "a part too large counts 0";
  writeOrders({line({"copy", "[Pfad_J]\\PGMS", "\\p", "FISKJCH"})});
  EXPECT_EQ(runOrders(), RunOutcome::Finished);
  EXPECT_EQ(read(program(QStringLiteral("PGMS/FISKJCH"))), "new");

  view = {};
  // The content differs from the source, so an unwanted copy would be noticed.
  writeFile(QStringLiteral("program/PGMS/FISKJCH"), "same");
  // The missing fourth part changes nothing: 2.5.24 gives 2074000 as well, and an equal number is
  // not older.
  writeFile(QStringLiteral("program/PGMS/FISKJCH.version"), "2.5.24");
  EXPECT_EQ(runOrders(), RunOutcome::Finished);
  EXPECT_EQ(read(program(QStringLiteral("PGMS/FISKJCH"))), "same") << "equal versions";
  // A program that is passed over is not announced either.
  EXPECT_TRUE(view.infos.empty());

  QFile::remove(program(QStringLiteral("PGMS/FISKJCH")));
  QFile::remove(program(QStringLiteral("PGMS/FISKJCH.version")));
  EXPECT_EQ(runOrders(), RunOutcome::Finished);
  EXPECT_EQ(read(program(QStringLiteral("PGMS/FISKJCH"))), "new") << "a missing target counts 0";
}

TEST_F(UpdateRunTest, SetkeyAndLogkeyWriteBelowTheMachinesSoftwareKey) {
  const auto machine = platform::Hive::LocalMachine;
  const QString log = QStringLiteral("SOFTWARE\\Velmont\\Fiskaro\\Log\\");
  // Number 00001 is taken in the machine hive and 00002 in the user's. The new entry must become
  // 00003, so the search for a free number has to look at both hives although it writes to only
  // one.
  store().setValue(machine, log + QStringLiteral("00001"), QStringLiteral("Paket"), QStringLiteral("alt"));
  store().setValue(platform::Hive::CurrentUser, log + QStringLiteral("00002"), QStringLiteral("Paket"), QStringLiteral("alt"));
  // The two escaped bytes are the section sign in UTF-8, the place where logkey puts the
  // five-digit number. The blanks around 15.1 are cut before the value is stored.
  writeOrders({line({"setkey", "Velmont\\Fiskaro", "Update", "  15.1  "}),
               line({"logkey", "Velmont\\Fiskaro\\Log\\\xc2\xa7", "Paket", "15.1"})});
  EXPECT_EQ(runOrders(), RunOutcome::Finished);
  EXPECT_EQ(store().value(machine, QStringLiteral("SOFTWARE\\Velmont\\Fiskaro"), QStringLiteral("Update")), QStringLiteral("15.1"));
  const QString entry = log + QStringLiteral("00003");
  EXPECT_EQ(store().value(machine, entry, QStringLiteral("Paket")), QStringLiteral("15.1"));
  // Beside the ordered value, logkey records the time, canton, NatJur and year of the
  // installation.
  EXPECT_EQ(store().value(machine, entry, QStringLiteral("Installationszeit")),
            platform::clock::now().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
  EXPECT_EQ(store().value(machine, entry, QStringLiteral("Kanton")), QStringLiteral("GE"));
  EXPECT_EQ(store().value(machine, entry, QStringLiteral("NatJur")), QStringLiteral("J"));
  EXPECT_EQ(store().value(machine, entry, QStringLiteral("Jahr")), QStringLiteral("2015"));
  EXPECT_FALSE(store().value(platform::Hive::CurrentUser, entry, QStringLiteral("Paket")));
  // The display shows the setkey value with its blanks, after one separating blank, while logkey
  // joins name and value with an equals sign.
  EXPECT_EQ(view.infos, (std::vector<QString>{QStringLiteral("write reg: Update   15.1  "), QStringLiteral("write reg: Paket=15.1")}));

  writeOrders({line({"logkey", "Velmont\\Fiskaro\\Einmal", "Paket", "15.2"})});
  // The value exists before the run, so reading 15.2 afterwards proves that it was overwritten and
  // that no numbered key was made.
  store().setValue(machine, QStringLiteral("SOFTWARE\\Velmont\\Fiskaro\\Einmal"), QStringLiteral("Paket"), QStringLiteral("15.1"));
  EXPECT_EQ(runOrders(), RunOutcome::Finished);
  EXPECT_EQ(store().value(machine, QStringLiteral("SOFTWARE\\Velmont\\Fiskaro\\Einmal"), QStringLiteral("Paket")), QStringLiteral("15.2"))
      << "a key without a number sign is written once";
}

TEST_F(UpdateRunTest, TheProgressRoundsHalvesToEvenAndShowsTheBarFromFifteenTwips) {
  // Eight lines give steps of 12.5 percent, half of which fall on a half. The command need not be
  // a known one to count.
  writeOrders(QStringList(8, line({"noop"})));
  EXPECT_EQ(runOrders(), RunOutcome::Finished);
  QStringList percents;
  for (const auto& p : view.progress) percents << p.percent;
  // 12.5 goes down to 12 and 37.5 up to 38, each time to the even neighbour; likewise 62.5 gives
  // 62 and 87.5 gives 88.
  EXPECT_EQ(percents, QString("12 %|25 %|38 %|50 %|62 %|75 %|88 %|100 %").split(QLatin1Char('|')));
  EXPECT_EQ(view.progress.front().barTwips, 671);
  EXPECT_TRUE(view.progress.front().barVisible);
  EXPECT_EQ(view.progress.back().barTwips, setup::kBarFullTwips);

  view = {};
  // Each of 400 empty lines is worth 0.25 percent, small enough to catch the bar on both sides of
  // its limit: 13 twips stay hidden, 27 are shown.
  writeOrders(QStringList(400, QString()));
  EXPECT_EQ(runOrders(), RunOutcome::Finished);
  ASSERT_EQ(view.progress.size(), 400u);
  EXPECT_EQ(view.progress[0].barTwips, 13);
  EXPECT_FALSE(view.progress[0].barVisible);
  EXPECT_EQ(view.progress[1].barTwips, 27);
  EXPECT_TRUE(view.progress[1].barVisible);
  EXPECT_EQ(view.progress[5].percent, QStringLiteral("2 %"));
  EXPECT_EQ(view.progress[9].percent, QStringLiteral("2 %"));
  EXPECT_EQ(view.progress[199].percent, QStringLiteral("50 %"));
}

TEST_F(UpdateRunTest, AConfirmedAbortEndsTheRunBeforeTheNextLine) {
  source(QStringLiteral("a.txt"), "a");
  writeOrders({line({"copy", "[Pfad_J]\\1", "", "a.txt"}), QString(), line({"copy", "[Pfad_J]\\2", "", "a.txt"})});
  // The callback gets the number of the finished line, counted from 1, so the abort is confirmed
  // between the first copy and the empty line.
  view.afterLine = [&](int n) {
    if (n == 1) abort.confirmed = true;
  };
  EXPECT_EQ(runOrders(), RunOutcome::Aborted);
  EXPECT_TRUE(QFile::exists(program(QStringLiteral("1/a.txt"))));
  EXPECT_FALSE(QFile::exists(program(QStringLiteral("2/a.txt"))));
  EXPECT_EQ(view.progress.size(), 2u) << "the empty line does not look at the flags";
}

TEST_F(UpdateRunTest, AStartDuringTheRunStartsNothing) {
  writeOrders({line({"noop"}), line({"noop"})});
  // The run is built here instead of through runOrders, because the nested start has to reach the
  // same object.
  setup::UpdateRun run(package, installation, view, abort);
  std::vector<RunOutcome> nested;
  // The nested start must return before it handles a line; otherwise it would call this callback
  // again and recurse.
  view.afterLine = [&](int) { nested.push_back(run.run()); };
  EXPECT_EQ(run.run(), RunOutcome::Finished);
  EXPECT_EQ(nested, (std::vector<RunOutcome>{RunOutcome::AlreadyRunning, RunOutcome::AlreadyRunning}));
  EXPECT_EQ(view.progress.size(), 2u);
  // The mark has to be taken back at the end, or the object could not be started again.
  EXPECT_FALSE(run.running());
}

TEST_F(UpdateRunTest, MissingFilesStopTheRunAndFailedWritesEndItWithTheErrorText) {
  source(QStringLiteral("a.txt"), "a");
  source(QStringLiteral("b.txt"), "b");
  writeOrders({line({"copy", "[Pfad_J]", "", "a.txt"}), line({"copy", "[Pfad_J]", "", "b.txt"}), line({"copy", "[Pfad_J]\\c", "", "a.txt"})});
  view.afterLine = [&](int n) {
    // The file is there when the run starts and disappears just before the second line needs it.
    if (n == 1) QFile::remove(packageFolder() + QStringLiteral("b.txt"));
  };
  dialogs().msgBoxAnswers = {1};
  EXPECT_EQ(runOrders(), RunOutcome::Stopped);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  // The message names the target path, although it is the source that is missing.
  EXPECT_EQ(dialogs().msgBoxes[0].text, program(QStringLiteral("b.txt")) + QStringLiteral(" <DateiFehlt>"));
  EXPECT_EQ(dialogs().msgBoxes[0].style, setup::kStyleCritical);
  // A missing file ends the run at once, so the third line is not reached.
  EXPECT_FALSE(QFile::exists(program(QStringLiteral("c/a.txt"))));

  dialogs().msgBoxes.clear();
  // Resetting the view also drops the callback set above.
  view = {};
  QFile::remove(packageFolder() + QStringLiteral("orders.txt"));
  dialogs().msgBoxAnswers = {1};
  EXPECT_EQ(runOrders(), RunOutcome::Stopped);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, packageFolder() + QStringLiteral("orders.txt <DateiFehlt>"));

  dialogs().msgBoxes.clear();
  view = {};
  // Makes the setkey order fail on writing. Unlike a missing file, this failure is reported, noted
  // in errorFlag and followed by the next line.
  store().setReadOnly(platform::Hive::LocalMachine, true);
  writeOrders({line({"setkey", "Velmont\\Fiskaro", "Update", "15.1"}), line({"copy", "[Pfad_J]\\d", "", "a.txt"})});
  // One answer is for the error itself, the other for the closing message at the end of the run.
  dialogs().msgBoxAnswers = {1, 1};
  EXPECT_EQ(runOrders(), RunOutcome::EndedWithErrors);
  EXPECT_TRUE(errorFlag);
  ASSERT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.startsWith(QStringLiteral("Error 57\r")));
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("Update"))) << "names the value";
  EXPECT_EQ(dialogs().msgBoxes[1].text, QStringLiteral("<Fehler>"));
  EXPECT_TRUE(QFile::exists(program(QStringLiteral("d/a.txt")))) << "the failed line is skipped, the rest runs";
}

}  // namespace
}  // namespace setup_tests
