#include "platform/Paths.h"

#include "tests/support/CoreFixture.h"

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

}  // namespace
