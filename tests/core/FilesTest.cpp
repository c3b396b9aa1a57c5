/*
 * Tests folder creation, conditional copying and the date text of a file on real files below the
 * fixture's folder. A test writes its files, gives them fixed change times with stamp(), calls the
 * function and reads the outcome back through content() or QFileInfo. Stamping has to follow
 * writing, because a write sets a new change time.
 */
#include "core/Files.h"

#include "core/Error.h"
#include "tests/support/CoreFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class FilesTest : public testing_support::CoreFixture {
 protected:
  // Opening with ReadWrite keeps the existing content, where WriteOnly alone would empty the file.
  // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
  static void stamp(const QString& path, const QDateTime& moment) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(moment, QFileDevice::FileModificationTime));
  }
  // A file that cannot be opened gives empty bytes, just like an empty file, so callers that must
  // tell the two apart also check existence.
  static QByteArray content(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

// Runs in another working folder for the scope.
class ScopedCurrentDir {
 public:
  // The working folder belongs to the whole process. The old one is read in the initializer,
  // before the body changes it.
  explicit ScopedCurrentDir(const QString& dir) : previous_(QDir::currentPath()) { QDir::setCurrent(dir); }
  ~ScopedCurrentDir() { QDir::setCurrent(previous_); }
  // A copy would set the folder back a second time, possibly in the middle of another scope.
  ScopedCurrentDir(const ScopedCurrentDir&) = delete;
  ScopedCurrentDir& operator=(const ScopedCurrentDir&) = delete;

 private:
  QString previous_;
};

TEST_F(FilesTest, CreateFolderTreeMakesEveryLevelWithEitherSeparator) {
  core::CreateFolderTree(dir() + QStringLiteral("eins\\zwei/drei"));
  EXPECT_TRUE(QFileInfo(dir() + QStringLiteral("eins/zwei/drei")).isDir());
}

TEST_F(FilesTest, CreateFolderTreeIsSilentOnExistingPathsAndErrors) {
  ASSERT_TRUE(QDir().mkpath(dir() + QStringLiteral("Daten/BackUp")));
  // Datei is a plain file, so no folder can be made below it. The call has to swallow that failure
  // and leave the file alone.
  writeFile(QStringLiteral("Datei"), "x");
  EXPECT_NO_THROW(core::CreateFolderTree(dir() + QStringLiteral("Daten/BackUp")));
  EXPECT_NO_THROW(core::CreateFolderTree(dir() + QStringLiteral("Datei/unter")));
  EXPECT_TRUE(QFileInfo(dir() + QStringLiteral("Datei")).isFile());
}

TEST_F(FilesTest, CreateFolderTreeSkipsParentsShorterThanFourCharacters) {
  // Relative paths are needed here: with dir() in front no parent would be short enough to be
  // skipped.
  const ScopedCurrentDir here(dir());
  // The parent ab has two characters and is skipped, so cdef cannot be made either. abcd below has
  // exactly four and is made.
  core::CreateFolderTree(QStringLiteral("ab\\cdef"));
  EXPECT_FALSE(QFileInfo::exists(dir() + QStringLiteral("ab")));
  core::CreateFolderTree(QStringLiteral("abcd\\ef"));
  EXPECT_TRUE(QFileInfo(dir() + QStringLiteral("abcd/ef")).isDir());
}

TEST_F(FilesTest, CreateFolderTreeTakesAtMostHundredPaths) {
  // 99 times a/ and a last a make 100 levels, the deepest tree that is still made whole.
  const QString hundred = QStringLiteral("a/").repeated(99) + QLatin1Char('a');
  core::CreateFolderTree(dir() + hundred);
  EXPECT_TRUE(QFileInfo(dir() + hundred).isDir());

  // One level more: the topmost new folder is beyond the hundred and nothing below it can be made.
  core::CreateFolderTree(dir() + QStringLiteral("y/") + hundred);
  EXPECT_FALSE(QFileInfo::exists(dir() + QStringLiteral("y")));
}

TEST_F(FilesTest, CopyIfNewerCopiesByFlagsAndExistence) {
  const QDateTime older(QDate(2015, 1, 10), QTime(8, 0));
  const QDateTime later(QDate(2015, 6, 1), QTime(8, 0));
  enum class Target { Missing, Older, Newer, Same };
  // A missing target is filled whatever the flags, and a missing source changes nothing.
  // checkNewer replaces only a target that is older than the source, so equal times count as up to
  // date. overwrite replaces even a newer target.
  const struct {
    bool source;
    Target target;
    bool checkNewer;
    bool overwrite;
    bool copied;
  } cases[] = {
      {true, Target::Missing, false, false, true},  {true, Target::Older, false, false, false},
      {true, Target::Older, true, false, true},     {true, Target::Newer, true, false, false},
      {true, Target::Same, true, false, false},     {true, Target::Newer, false, true, true},
      {true, Target::Missing, true, true, true},    {false, Target::Older, true, true, false},
      {false, Target::Missing, true, true, false},
  };
  int n = 0;
  for (const auto& c : cases) {
    const QString from = dir() + QStringLiteral("from%1/").arg(n);
    const QString to = dir() + QStringLiteral("to%1/").arg(n);
    // Raised after the folder names are built, so the first case works in from0/ and to0/ but is
    // reported as case 1.
    ++n;
    ASSERT_TRUE(QDir().mkpath(from));
    ASSERT_TRUE(QDir().mkpath(to));
    if (c.source) {
      // writeFile() expects a path relative to dir(), so the prefix is cut off again, leaving
      // from0/ for the first case.
      writeFile(from.mid(dir().size()) + QStringLiteral("BKTO.fisk"), "neu");
      stamp(from + QStringLiteral("BKTO.fisk"), later);
    }
    if (c.target != Target::Missing) {
      writeFile(to.mid(dir().size()) + QStringLiteral("BKTO.fisk"), "alt");
      stamp(to + QStringLiteral("BKTO.fisk"),
            c.target == Target::Older ? older : c.target == Target::Newer ? later.addDays(1) : later);
    }
    core::CopyIfNewer(from, to, QStringLiteral("BKTO.fisk"), c.checkNewer, c.overwrite);
    const QByteArray expected = c.copied ? "neu" : c.target == Target::Missing ? "" : "alt";
    EXPECT_EQ(content(to + QStringLiteral("BKTO.fisk")), expected) << "case " << n;
    EXPECT_EQ(QFileInfo::exists(to + QStringLiteral("BKTO.fisk")), c.copied || c.target != Target::Missing)
        << "case " << n;
  }
}

TEST_F(FilesTest, CopyIfNewerTakesTheSourceNameAndKeepsTheChangeTime) {
  const QDateTime moment(QDate(2015, 3, 5), QTime(14, 30));
  stamp(writeFile(QStringLiteral("vorlage/leer.mdb"), "leer"), moment);
  ASSERT_TRUE(QDir().mkpath(dir() + QStringLiteral("daten")));
  // The last argument names the source file when it differs from the target: leer.mdb arrives as
  // GE15J.mdb.
  core::CopyIfNewer(dir() + QStringLiteral("vorlage/"), dir() + QStringLiteral("daten/"), QStringLiteral("GE15J.mdb"),
                    true, false, QStringLiteral("leer.mdb"));
  EXPECT_EQ(content(dir() + QStringLiteral("daten/GE15J.mdb")), "leer");
  // With the change time kept, source and copy count as equally old, and a repeated call with
  // checkNewer leaves the copy alone.
  EXPECT_EQ(QFileInfo(dir() + QStringLiteral("daten/GE15J.mdb")).lastModified(), moment);
}

TEST_F(FilesTest, CopyIfNewerPassesCopyErrorsToTheCaller) {
  writeFile(QStringLiteral("quelle/a.txt"), "a");
  try {
    // The folder fehlt/ does not exist. CopyIfNewer does not create it but throws.
    core::CopyIfNewer(dir() + QStringLiteral("quelle/"), dir() + QStringLiteral("fehlt/"), QStringLiteral("a.txt"),
                      false, true);
    FAIL() << "no error";
  } catch (const core::Error& e) {
    EXPECT_EQ(e.number(), core::errc::kPathNotFound);
  }
}

TEST_F(FilesTest, FileDateTextGivesTheLocalDayWithoutLeadingZeros) {
  const struct {
    // The late hour guards the local day: in a time zone behind UTC, 23:59 on 31 December taken as
    // UTC would give 1.1.2016.
    QDateTime changed;
    const char* text;
  } cases[] = {{QDateTime(QDate(2015, 3, 5), QTime(10, 0)), "5.3.2015"},
               {QDateTime(QDate(2015, 12, 31), QTime(23, 59)), "31.12.2015"}};
  for (const auto& c : cases) {
    const QString path = writeFile(QStringLiteral("Liste.grd"), "x");
    stamp(path, c.changed);
    EXPECT_EQ(core::FileDateText(path), QLatin1String(c.text));
  }
  EXPECT_TRUE(dialogs().systemBoxes.empty());
}

TEST_F(FilesTest, FileDateTextReportsAMissingFile) {
  // A missing file raises no exception here; it gives an empty text and one system box.
  EXPECT_EQ(core::FileDateText(dir() + QStringLiteral("fehlt.rtf")), QString());
  ASSERT_EQ(dialogs().systemBoxes.size(), 1u);
  EXPECT_EQ(dialogs().systemBoxes[0].text, QStringLiteral("Die Datei wurde nicht gefunden"));
  EXPECT_EQ(dialogs().systemBoxes[0].title, QStringLiteral("Fehler"));
}

}  // namespace
