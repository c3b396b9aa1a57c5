/*
 * Checks the conversion between drive letters and network shares, which depends on a replaceable
 * table of drives. The fixture installs a table with one mapped and one local drive and puts the
 * previous one back afterwards. Conversions run through a helper that turns the expected error
 * into an empty optional, so a table row can state either a path or a failure. The tolerant flag
 * decides between the two when the table has no answer.
 */
#include "core/UncPaths.h"

#include "core/Error.h"
#include "platform/Drives.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class UncPathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // X: stands for a share; c: has an empty target, which makes it a local drive. Its lower-case
    // letter also tests that drive names are put in upper case.
    previous_ = platform::setDrives({{QStringLiteral("X:"), QStringLiteral("\\\\srv\\share")},
                                     {QStringLiteral("c:"), QString()}});
  }
  // Without this the test for the production table could meet the drives of this fixture,
  // depending on the order of the tests.
  void TearDown() override { platform::setDrives(previous_); }

 private:
  platform::DriveTable previous_;
};

// The result, or nothing when the conversion raised error 5.
template <typename Conversion>
std::optional<QString> attempt(Conversion conversion, const QString& path, bool tolerant) {
  try {
    return conversion(path, tolerant);
  } catch (const core::Error& e) {
    // Another error number fails the test here, even though the row still sees a plain failure.
    EXPECT_EQ(e.number(), core::errc::kInvalidArgument);
    return std::nullopt;
  }
}

TEST(UncPathsProduction, NoDrivesSoEveryPathIsLocal) {
  EXPECT_TRUE(core::GetDriveList().isEmpty());
  // With no drives to match, the tolerant call gives the path back with a closing backslash.
  EXPECT_EQ(core::UNCToDrivePath(QStringLiteral("\\\\srv\\share\\d"), true), QStringLiteral("\\\\srv\\share\\d\\"));
  EXPECT_FALSE(core::IsNetworkPath(QStringLiteral("/home/anna/Daten/")));
}

TEST_F(UncPathsTest, DriveListComesFromTheDriveTable) {
  // The list is in alphabetical order, though the table names X: first.
  EXPECT_EQ(core::GetDriveList(), QStringList({QStringLiteral("C:"), QStringLiteral("X:")}));
}

TEST_F(UncPathsTest, UncToDrivePath) {
  const struct {
    const char* path;
    bool tolerant;
    // An empty optional means that the call must raise the error. The share has to end at a
    // separator: \\srv\sharex\d begins with \\srv\share as text but is a different share, and a
    // plain prefix test would wrongly give a path on X:. C: passes the strict call because the
    // table knows it, while D: does not.
    std::optional<const char*> result;
  } cases[] = {
      {R"(\\srv\share\d)", false, R"(X:\d\)"},
      {R"(\\SRV\Share\d\e\)", false, R"(X:\d\e\)"},
      {R"(\\srv\share)", false, R"(X:\)"},
      {R"(\\srv\sharex\d)", true, R"(\\srv\sharex\d\)"},
      {R"(\\srv\sharex\d)", false, std::nullopt},
      {R"(C:\local)", false, R"(C:\local\)"},
      {R"(D:\local)", true, R"(D:\local\)"},
      {R"(D:\local)", false, std::nullopt},
      {"/home/anna/", true, "/home/anna/"},
  };
  for (const auto& c : cases) {
    const auto result = attempt(core::UNCToDrivePath, QString::fromUtf8(c.path), c.tolerant);
    EXPECT_EQ(result, c.result ? std::optional(QString::fromUtf8(*c.result)) : std::nullopt) << c.path;
  }
}

TEST_F(UncPathsTest, DriveToUncPath) {
  // A bare letter counts as a drive. A local drive has no share, so the strict call fails and the
  // tolerant one returns the path, closed with a backslash.
  const struct {
    const char* path;
    bool tolerant;
    std::optional<const char*> result;
  } cases[] = {
      {"x", false, R"(\\srv\share\)"},
      {R"(X:\d)", false, R"(\\srv\share\d\)"},
      {R"(x:\d\)", false, R"(\\srv\share\d\)"},
      {R"(C:\a)", true, R"(C:\a\)"},
      {R"(C:\a)", false, std::nullopt},
      {R"(\\srv\share\d)", true, R"(\\srv\share\d\)"},
  };
  for (const auto& c : cases) {
    const auto result = attempt(core::DriveToUNCPath, QString::fromUtf8(c.path), c.tolerant);
    EXPECT_EQ(result, c.result ? std::optional(QString::fromUtf8(*c.result)) : std::nullopt) << c.path;
  }
}

TEST_F(UncPathsTest, NetworkAndUncPaths) {
  EXPECT_TRUE(core::IsNetworkPath(QStringLiteral("X:\\Daten")));
  // IsNetworkPath accepts a mapped drive as well as a share path; IsUNCPath goes by the form of
  // the path, so X: is refused there.
  EXPECT_TRUE(core::IsNetworkPath(QStringLiteral("\\\\srv\\share\\Daten")));
  EXPECT_FALSE(core::IsNetworkPath(QStringLiteral("C:\\Daten")));
  EXPECT_TRUE(core::IsUNCPath(QStringLiteral("\\\\srv")));
  EXPECT_FALSE(core::IsUNCPath(QStringLiteral("X:\\Daten")));
}

TEST(GetUNCPath, GivesTheFdfFileSpecification) {
  const struct {
    const char* path;
    const char* result;
  } cases[] = {
      {R"(C:\a\b)", "/C/a/b"},
      {R"(\\srv\share\x)", "/srv/share/x"},
      {R"(C:\Programme/Fiskaro\Wegleitung.pdf)", "/C/Programme/Fiskaro/Wegleitung.pdf"},
      {"/opt/fiskaro/Wegleitung.pdf", "/opt/fiskaro/Wegleitung.pdf"},
  };
  // The drive loses its colon and gains a leading slash, the two backslashes of a share shrink to
  // one slash, and mixed separators all become slashes.
  for (const auto& c : cases) EXPECT_EQ(core::GetUNCPath(QString::fromUtf8(c.path)), QString::fromUtf8(c.result));
}

}  // namespace
