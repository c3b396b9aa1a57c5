/*
 * Checks unpacking of zip archives into a folder. Tests write a small archive, queue the answers
 * for the message boxes, call UnzipFiles and then compare the folder tree, the file contents and
 * the boxes shown. They cover where members are placed, what happens to files that already exist,
 * which members are refused or excluded, and how a failure is reported. UnzipFiles returns nothing
 * here, so a failure is recognised by its one message box, which carries the result code.
 */
#include "core/Zip.h"

#include "core/Globals.h"
#include "tests/core/ZipTestArchive.h"
#include "tests/support/CoreFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

// The numbers by which a Windows message box names the button pressed.
constexpr int kYes = 6;
constexpr int kNo = 7;
constexpr int kCancel = 2;
constexpr int kOk = 1;

class UnzipFilesTest : public testing_support::CoreFixture {
 protected:
  // Every file and folder below the folder, relative to it.
  static QStringList tree(const QString& folder) {
    QStringList entries;
    // Hidden and system entries are included so that a stray file or a dangling link cannot go
    // unnoticed. Links to folders are listed but not entered.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) entries << QDir(folder).relativeFilePath(it.next());
    // The iterator promises no order, and the result is compared with a fixed list.
    entries.sort();
    return entries;
  }
  static QByteArray content(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives the same as an empty one, so the tests compare with
    // contents that are not empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QString archive(const std::vector<zip_test::Member>& members) {
    const QString path = dir() + QStringLiteral("Export.Z15");
    zip_test::writeArchive(path, members);
    return path;
  }
  void expectResult(int code) {
    // Stops this helper alone when it fails; the calling test carries on with its next check.
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    EXPECT_EQ(dialogs().msgBoxes[0].text, QStringLiteral("Rückgabewert von windll_unzip: %1").arg(code));
    EXPECT_EQ(dialogs().msgBoxes[0].style, 16);
    EXPECT_EQ(dialogs().msgBoxes[0].title, QStringLiteral("windll_unzip"));
  }
};

TEST_F(UnzipFilesTest, PlacesMembersByBaseNameOrUnderTheirFoldersWithKeepFolders) {
  const struct {
    bool keepFolders;
    // Without folders, "Sub/Dir/b.txt" lands as b.txt and the folder entry "Sub/" creates nothing.
    // With folders, a backslash in a member name separates folders just as a slash does, so
    // "Win\c.txt" goes into Win.
    QStringList tree;
  } cases[] = {
      {false, {"Export.temp", "b.txt", "c.txt"}},
      {true, {"Export.temp", "Sub", "Sub/Dir", "Sub/Dir/b.txt", "Win", "Win/c.txt"}},
  };
  const QString path = archive({{QStringLiteral("Export.temp"), "export"},
                                {QStringLiteral("Sub/"), {}},
                                {QStringLiteral("Sub/Dir/b.txt"), "b"},
                                {QStringLiteral("Win\\c.txt"), "c"}});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keepFolders);
    // Each round gets a target of its own, so files of the first cannot appear in the tree of the
    // second.
    const QString target = dir() + QStringLiteral("tmp%1").arg(c.keepFolders);
    ASSERT_TRUE(QDir().mkpath(target));
    core::UnzipFiles(path, target, false, true, false, c.keepFolders, 0, {});
    EXPECT_EQ(tree(target), c.tree);
    EXPECT_EQ(content(target + QStringLiteral("/Export.temp")), QByteArray("export"));
    EXPECT_EQ(content(target + (c.keepFolders ? QStringLiteral("/Sub/Dir/b.txt") : QStringLiteral("/b.txt"))), "b");
  }
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// No keeps this one file, Cancel keeps it and the later ones too, Yes replaces it. The test below
// shows the effect of these results on a whole archive.
TEST_F(UnzipFilesTest, DllRepAsksAndMapsTheAnswers) {
  const struct {
    int answer;
    int result;
  } cases[] = {{kNo, core::kKeepFile}, {kCancel, core::kKeepAllFiles}, {kYes, core::kReplaceFile}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    // Emptied in each round, since exactly one box is expected per call.
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {c.answer};
    EXPECT_EQ(core::DllRep(QStringLiteral("a.txt")), c.result);
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    EXPECT_EQ(dialogs().msgBoxes[0].text, QStringLiteral("Datei 'a.txt' überschreiben?"));
    EXPECT_EQ(dialogs().msgBoxes[0].style, 35);
    EXPECT_EQ(dialogs().msgBoxes[0].title, QStringLiteral("Unzip - Zieldatei bereits vorhanden"));
    EXPECT_EQ(core::runState().gCurrentProc, QStringLiteral("DllRep"));
  }
}

TEST_F(UnzipFilesTest, ExistingFilesFollowTheFlagsAndTheAnswers) {
  const struct {
    const char* what;
    // Overwriting all takes precedence over asking. With neither flag, an existing file is kept
    // without a question.
    bool prompt;
    bool overwriteAll;
    std::deque<int> answers;
    QByteArray a;
    QByteArray b;
    // The names expected in the questions, in order. They are base names, because this test
    // unpacks without folders: "ordner/b.txt" meets the existing b.txt. After Cancel there is one
    // question for two existing files.
    QStringList asked;
  } cases[] = {
      {"overwrite all, never asked", true, true, {}, "neu", "neu", {}},
      {"neither flag keeps", false, false, {}, "alt", "alt", {}},
      {"Yes replaces, No keeps", true, false, {kYes, kNo}, "neu", "alt", {"a.txt", "b.txt"}},
      {"No keeps, Yes replaces", true, false, {kNo, kYes}, "alt", "neu", {"a.txt", "b.txt"}},
      {"Cancel keeps this and every later file", true, false, {kCancel}, "alt", "alt", {"a.txt"}},
  };
  const QString path = archive(
      {{QStringLiteral("a.txt"), "neu"}, {QStringLiteral("c.txt"), "neu"}, {QStringLiteral("ordner/b.txt"), "neu"}});
  const QString target = dir() + QStringLiteral("tmp/");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes c.txt from the round before. It has to be new each time, to show that a member
    // without an existing file is unpacked whatever the flags and answers are.
    QDir(target).removeRecursively();
    writeFile(QStringLiteral("tmp/a.txt"), "alt");
    writeFile(QStringLiteral("tmp/b.txt"), "alt");
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = c.answers;

    core::UnzipFiles(path, target, c.prompt, c.overwriteAll, false, false, 0, {});

    EXPECT_EQ(content(target + QStringLiteral("a.txt")), c.a);
    EXPECT_EQ(content(target + QStringLiteral("b.txt")), c.b);
    EXPECT_EQ(content(target + QStringLiteral("c.txt")), QByteArray("neu"));
    EXPECT_EQ(tree(target), (QStringList{"a.txt", "b.txt", "c.txt"}));
    QStringList asked;
    for (const auto& box : dialogs().msgBoxes) asked << box.text;
    QStringList expected;
    for (const QString& name : c.asked) expected << QStringLiteral("Datei '%1' überschreiben?").arg(name);
    EXPECT_EQ(asked, expected);
  }
}

TEST_F(UnzipFilesTest, UnsafeMembersAreRefusedAndNothingLandsOutsideTheTarget) {
  // An absolute path into the test folder. Unlike /abs, its folder exists and can be written to,
  // so a missing folder cannot be what stops the file.
  const QString outside = dir() + QStringLiteral("draussen/x");
  const struct {
    const char* what;
    zip_test::Member member;
  } cases[] = {
      {"parent", {QStringLiteral("../x"), "boese"}},
      {"parent inside the name", {QStringLiteral("sub/../../draussen/x"), "boese"}},
      {"parent with backslashes", {QStringLiteral("..\\draussen\\x"), "boese"}},
      {"absolute", {QStringLiteral("/abs/x"), "boese"}},
      {"absolute into the test folder", {outside, "boese"}},
      {"drive letter", {QStringLiteral("C:\\x"), "boese"}},
      {"drive-relative", {QStringLiteral("C:x"), "boese"}},
      {"symbolic link", {QStringLiteral("link"), outside.toUtf8(), std::nullopt, true}},
  };
  // Both modes are needed: without folders the base name x would fit inside the target, and the
  // member must be refused all the same.
  for (const bool keepFolders : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << " keepFolders=" << keepFolders);
      QDir(dir()).removeRecursively();
      ASSERT_TRUE(QDir().mkpath(dir() + QStringLiteral("draussen")));
      // The refused member sits between two ordinary ones, which shows that unpacking goes on
      // after it. The link's content is the path it points to, as zip archives store links.
      const QString path =
          archive({{QStringLiteral("vorher.txt"), "ok"}, c.member, {QStringLiteral("nachher.txt"), "ok"}});
      dialogs().msgBoxes.clear();
      dialogs().msgBoxAnswers = {kOk};

      core::UnzipFiles(path, dir() + QStringLiteral("ziel"), false, true, false, keepFolders, 0, {});

      expectResult(core::kUnsafeMember);
      // Lists the whole test folder, so a file put beside the target would be seen as well.
      EXPECT_EQ(tree(dir()), (QStringList{"Export.Z15", "draussen", "ziel", "ziel/nachher.txt", "ziel/vorher.txt"}));
      EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/abs")));
    }
  }
}

TEST_F(UnzipFilesTest, SymbolicLinksInTheTargetAreNotFollowed) {
  ASSERT_TRUE(QDir().mkpath(dir() + QStringLiteral("draussen")));
  ASSERT_TRUE(QDir().mkpath(dir() + QStringLiteral("ziel")));
  writeFile(QStringLiteral("draussen/a.txt"), "alt");
  // These links exist before unpacking: one replaces a folder on the way to a member, the other
  // sits at the place of a member itself.
  ASSERT_TRUE(QFile::link(dir() + QStringLiteral("draussen"), dir() + QStringLiteral("ziel/ordner")));
  ASSERT_TRUE(QFile::link(dir() + QStringLiteral("draussen/a.txt"), dir() + QStringLiteral("ziel/a.txt")));
  const QString path = archive({{QStringLiteral("ordner/x.txt"), "boese"}, {QStringLiteral("a.txt"), "boese"}});
  dialogs().msgBoxAnswers = {kOk};

  core::UnzipFiles(path, dir() + QStringLiteral("ziel"), false, true, false, true, 0, {});

  // Two members meet a link, yet one box reports the result for the whole run.
  expectResult(core::kUnsafeMember);
  // Had the folder link been followed, x.txt would be listed here; had the file link been
  // followed, the content checked next would be "boese".
  EXPECT_EQ(tree(dir() + QStringLiteral("draussen")), QStringList{"a.txt"});
  EXPECT_EQ(content(dir() + QStringLiteral("draussen/a.txt")), QByteArray("alt"));
}

TEST_F(UnzipFilesTest, ExcludedMembersAreSkippedWithoutRegardToCase) {
  const QString path = archive(
      {{QStringLiteral("Export.temp"), "e"}, {QStringLiteral("Sub/Skip.TXT"), "s"}, {QStringLiteral("keep.txt"), "k"}});
  core::UnzipFiles(path, dir() + QStringLiteral("tmp"), false, true, false, true, 0,
                   {QStringLiteral("export.TEMP"), QStringLiteral("sub/skip.txt")});
  // Exclusion compares the full member name with its folder. The folder Sub is missing too, so it
  // is not created for a member that is skipped.
  EXPECT_EQ(tree(dir() + QStringLiteral("tmp")), QStringList{"keep.txt"});
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(UnzipFilesTest, AnArchiveThatCannotBeOpenedShowsLibzipsNumber) {
  const struct {
    const char* what;
    QByteArray content;
    int code;
  } cases[] = {{"missing", {}, ZIP_ER_NOENT},
               {"not a zip archive", QByteArray("kein Archiv").repeated(10), ZIP_ER_NOZIP}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = dir() + QStringLiteral("%1.zip").arg(c.code);
    // Empty content stands for the missing archive, so no file is written.
    if (!c.content.isEmpty()) writeFile(QFileInfo(path).fileName(), c.content);
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {kOk};
    core::UnzipFiles(path, dir() + QStringLiteral("tmp"), false, true, false, false, 0, {});
    expectResult(c.code);
    // An archive that cannot be opened must not leave a new, empty target folder behind.
    EXPECT_FALSE(QFileInfo::exists(dir() + QStringLiteral("tmp")));
  }
}

}  // namespace
