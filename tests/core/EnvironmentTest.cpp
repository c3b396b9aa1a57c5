/*
 * Checks the temp folder path and the reading of environment variables, with ScopedEnv setting or
 * removing the variables before the lookups.
 */
#include "core/Environment.h"

#include "tests/support/ScopedEnv.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using testing_support::ScopedEnv;

TEST(Environment, TmpDirIsThePrivateFolderWithoutTrailingSeparator) {
  const QString tmp = core::GetTmpDir();
  ASSERT_FALSE(tmp.isEmpty());
  EXPECT_FALSE(tmp.endsWith(QLatin1Char('/')));
  EXPECT_TRUE(QFileInfo(tmp).isDir());
  EXPECT_EQ(core::GetTmpDir(), tmp);
}

TEST(Environment, VariablesReadWholeOrEmpty) {
  // 300 characters, so a read that stops at a shorter fixed buffer would show.
  const QByteArray longValue(300, 'p');
  ScopedEnv set("FISKARO_TEST_VAR", longValue);
  // std::nullopt leaves the variable absent, which has to read as an empty string.
  ScopedEnv unset("FISKARO_TEST_UNSET", std::nullopt);
  ScopedEnv common("CommonProgramFiles", QByteArray("/opt/common"));
  EXPECT_EQ(core::GetEnvVar(QStringLiteral("FISKARO_TEST_VAR")), QString::fromLatin1(longValue));
  EXPECT_EQ(core::GetEnvVar(QStringLiteral("FISKARO_TEST_UNSET")), QString());
  EXPECT_EQ(core::GetCommonFilesDir(), QStringLiteral("/opt/common"));
}

}  // namespace
