// The file version read from the side file the build writes beside each program.
#include "platform/FileVersion.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(FileVersionTest, FourNumbersMissingPartsZeroNothingForAMissingOrNonNumericFile) {
  QTemporaryDir dir;
  const QString program = dir.path() + QStringLiteral("/FISKJGE15");
  // Asked before the loop writes the first side file.
  EXPECT_FALSE(platform::fileVersion(program)) << "no side file";
  const struct {
    const char* text;
    std::optional<platform::FileVersion> version;
  } cases[] = {
      {"21.0.1", platform::FileVersion{21, 0, 1, 0}},
      {"2.5.24.0\n", platform::FileVersion{2, 5, 24, 0}},
      {"7", platform::FileVersion{7, 0, 0, 0}},
      {"-1.2.3", platform::FileVersion{-1, 2, 3, 0}},
      {"", std::nullopt},
      {"1.x.3", std::nullopt},
      {"1.2.3.4.5", std::nullopt},
      {"1..3", std::nullopt},
  };
  // Only the side file is made, never the program, so its path is all that is used. A final line
  // break is allowed; an empty part or a fifth number gives nothing.
  for (const auto& c : cases) {
    QFile file(program + QStringLiteral(".version"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.text);
    file.close();
    EXPECT_EQ(platform::fileVersion(program), c.version) << c.text;
  }
}

}  // namespace
