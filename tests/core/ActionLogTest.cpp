/*
 * Tests the text log that core::LogAction appends to: a line holds the three arguments, then
 * domain, user and time, separated by commas. The fixture fixes the build that the log's file name
 * reflects and sets both environment variables. Tests that expect output call makeFolder first,
 * since LogAction reports a missing folder instead of creating it. Results are compared as raw
 * bytes, so encoding and line ends count as well.
 */
#include "core/ActionLog.h"

#include "core/Error.h"
#include "core/Projekt.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/ScopedEnv.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>

namespace {

using testing_support::ScopedEnv;

class ActionLogTest : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    geneva(dir());
  }

  QString logFile() const { return dir() + QStringLiteral("FiskaroLog/GE2015J.txt"); }
  // A missing file and an empty one look the same here, which is why the missing-folder test asks
  // QFile::exists.
  QByteArray logged() const {
    QFile file(logFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  void makeFolder() const { ASSERT_TRUE(QDir().mkpath(dir() + QStringLiteral("FiskaroLog"))); }

  // Members are constructed before SetUp runs, so both values hold for the whole test body.
  ScopedEnv domain_{"USERDOMAIN", QByteArray("FIRMA")};
  ScopedEnv user_{"USERNAME", QByteArray("anna")};
};

TEST_F(ActionLogTest, AppendsOneCrLfLinePerEntry) {
  makeFolder();
  core::LogAction(QStringLiteral("SaveRecForm  GHS FORMULARE"), QStringLiteral("0"),
                  QStringLiteral("Falsche Kundennummer"));
  core::LogAction(QStringLiteral("KundeInit, 4711"), QStringLiteral("53"), QStringLiteral("File not found"));
  EXPECT_EQ(logged(),
            "SaveRecForm  GHS FORMULARE, 0, Falsche Kundennummer, FIRMA, anna, 14.03.2016 09:26:53\r\n"
            "KundeInit, 4711, 53, File not found, FIRMA, anna, 14.03.2016 09:26:53\r\n");
}

TEST_F(ActionLogTest, FallsBackToHostNameAndUser) {
  makeFolder();
  // std::nullopt stands for an unset variable. The domain then falls back to the host name and
  // USERNAME to USER.
  ScopedEnv noDomain("USERDOMAIN", std::nullopt);
  ScopedEnv noUserName("USERNAME", std::nullopt);
  ScopedEnv user("USER", QByteArray("beat"));
  core::LogAction(QStringLiteral("t"), QStringLiteral("0"), QStringLiteral("d"));
  EXPECT_EQ(QString::fromLatin1(logged()),
            QStringLiteral("t, 0, d, %1, beat, 14.03.2016 09:26:53\r\n").arg(QSysInfo::machineHostName()));
}

TEST_F(ActionLogTest, LineBreaksInsideFieldsBecomeBlanks) {
  makeFolder();
  // Each CR and each LF becomes one blank, so CR LF leaves two. Otherwise the text after it would
  // read as an entry of its own.
  core::LogAction(QStringLiteral("a\r\nforged, 0, x"), QStringLiteral("0\n"), QStringLiteral("b\rc"));
  EXPECT_EQ(logged(), "a  forged, 0, x, 0 , b c, FIRMA, anna, 14.03.2016 09:26:53\r\n");
}

TEST_F(ActionLogTest, WritesWindows1252AndMarksWhatItCannotCarry) {
  makeFolder();
  // ü, è and € have bytes in Windows-1252 (FC, E8, 80), the arrow has none. The emoji is two
  // UTF-16 units but must yield a single mark with its full code point.
  core::LogAction(QStringLiteral("Zürich → Genève €"), QStringLiteral("0"), QString::fromUtf8("\xF0\x9F\x98\x80"));
  EXPECT_EQ(logged(), "Z\xFCrich <U+2192> Gen\xE8ve \x80, 0, <U+1F600>, FIRMA, anna, 14.03.2016 09:26:53\r\n");
}

TEST_F(ActionLogTest, MissingFolderIsAnErrorToTheCaller) {
  try {
    core::LogAction(QStringLiteral("t"), QStringLiteral("0"), QStringLiteral("d"));
    FAIL() << "no error";
  } catch (const core::Error& e) {
    EXPECT_EQ(e.number(), core::errc::kPathNotFound);
  }
  EXPECT_FALSE(QFile::exists(logFile()));
}

}  // namespace
