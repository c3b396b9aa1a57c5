#include "platform/Paths.h"

#include "tests/support/CoreFixture.h"

#include <QFile>

#include <chrono>
#include <filesystem>

namespace {

class PathsTest : public testing_support::CoreFixture {};

TEST_F(PathsTest, ResolvePathFindsExistingSegmentsWithoutCase) {
  writeFile(QStringLiteral("GE/GE15J.MDB"), "db");
  writeFile(QStringLiteral("Data/a.txt"), "lower");
  writeFile(QStringLiteral("Data/A.TXT"), "upper");
  // The test folder itself written the Windows way.
  QString windowsDir = dir();
  windowsDir.replace(QLatin1Char('/'), QLatin1Char('\\'));

  const struct {
    const char* path;
    const char* resolved;
  } cases[] = {
      {"GE\\GE15J.mdb", "GE/GE15J.MDB"},
      {"ge/ge15j.Mdb", "GE/GE15J.MDB"},
      {"ge\\", "GE/"},
      {"ge\\BackUp\\Neu\\", "GE/BackUp/Neu/"},
      {"ge\\BackUp\\ge15j.mdb", "GE/BackUp/ge15j.mdb"},
      {"missing\\GE\\GE15J.mdb", "missing/GE/GE15J.mdb"},
      {"data\\a.txt", "Data/a.txt"},
      {"DATA\\A.TXT", "Data/A.TXT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(platform::resolvePath(windowsDir + QString::fromUtf8(c.path)), dir() + QString::fromUtf8(c.resolved));
  }
}

// A folder listed once is listed again as soon as it changes, also when it had been settled
// long before (its listing is then kept).
TEST_F(PathsTest, AChangedFolderIsListedAgain) {
  writeFile(QStringLiteral("Listed/keep.txt"), "x");
  const QString folder = dir() + QStringLiteral("Listed/");
  const std::filesystem::path path(QFile::encodeName(folder).toStdString());
  const auto settle = [&] { std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1)); };
  settle();
  EXPECT_EQ(platform::resolvePath(folder + QStringLiteral("NOTE.TXT")), folder + QStringLiteral("NOTE.TXT"));
  writeFile(QStringLiteral("Listed/note.txt"), "y");
  EXPECT_EQ(platform::resolvePath(folder + QStringLiteral("NOTE.TXT")), folder + QStringLiteral("note.txt"));
  settle();
  EXPECT_EQ(platform::resolvePath(folder + QStringLiteral("Keep.TXT")), folder + QStringLiteral("keep.txt"));
  ASSERT_TRUE(QFile::rename(folder + QStringLiteral("note.txt"), folder + QStringLiteral("Other.txt")));
  EXPECT_EQ(platform::resolvePath(folder + QStringLiteral("NOTE.TXT")), folder + QStringLiteral("NOTE.TXT"));
  EXPECT_EQ(platform::resolvePath(folder + QStringLiteral("other.TXT")), folder + QStringLiteral("Other.txt"));
}

// A batch lists a just changed folder once for its lookups, sees a change that moves the
// folder's time, and keeps nothing of such a folder once it ends.
TEST_F(PathsTest, ALookupBatchListsAFreshFolderOnceAndForgetsIt) {
  writeFile(QStringLiteral("Fresh/keep.txt"), "x");
  const QString folder = dir() + QStringLiteral("Fresh/");
  const std::filesystem::path path(QFile::encodeName(folder).toStdString());
  const auto now = std::filesystem::file_time_type::clock::now();
  const auto stamp = [&](std::chrono::seconds later) { std::filesystem::last_write_time(path, now + later); };
  stamp(std::chrono::seconds(0));
  {
    const platform::PathLookupBatch lookups;
    EXPECT_EQ(platform::resolvePath(folder + QStringLiteral("KEEP.TXT")), folder + QStringLiteral("keep.txt"));
    // Renamed within the same clock tick: the batch's listing still stands.
    ASSERT_TRUE(QFile::rename(folder + QStringLiteral("keep.txt"), folder + QStringLiteral("kept.txt")));
    stamp(std::chrono::seconds(0));
    EXPECT_EQ(platform::resolvePath(folder + QStringLiteral("KEEP.TXT")), folder + QStringLiteral("keep.txt"));
    // A change that moves the time is seen.
    writeFile(QStringLiteral("Fresh/note.txt"), "y");
    stamp(std::chrono::seconds(1));
    EXPECT_EQ(platform::resolvePath(folder + QStringLiteral("NOTE.TXT")), folder + QStringLiteral("note.txt"));
    ASSERT_TRUE(QFile::rename(folder + QStringLiteral("note.txt"), folder + QStringLiteral("Memo.txt")));
    stamp(std::chrono::seconds(1));
  }
  EXPECT_EQ(platform::resolvePath(folder + QStringLiteral("NOTE.TXT")), folder + QStringLiteral("NOTE.TXT"));
  EXPECT_EQ(platform::resolvePath(folder + QStringLiteral("memo.TXT")), folder + QStringLiteral("Memo.txt"));
}

}  // namespace
