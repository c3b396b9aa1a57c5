#include "admin/AdminTasks.h"
#include "core/Ini.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/RecordingLauncher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::Hive;
using testing_support::RecordingLauncher;

const QString kTax = QStringLiteral("SOFTWARE\\Velmont\\Fiskaro");
const QString kSalary = QStringLiteral("SOFTWARE\\Velmont\\Brevora");

class AdminTasksTest : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    auto launcher = std::make_unique<RecordingLauncher>();
    launcher_ = launcher.get();
    platform::setLauncher(std::move(launcher));
    ini_ = dir() + QStringLiteral("machine/Velmont/consola.ini");
    QDir().mkpath(dir() + QStringLiteral("program/PGMS"));
    for (const char* name : {"FiskaroSecurityFix", "PrinterKeyFix"}) {
      const QString path = writeFile(QStringLiteral("program/PGMS/") + QString::fromLatin1(name), "#!/bin/sh\n");
      ::chmod(QFile::encodeName(path).constData(), 0755);
    }
  }

  void request(const QString& section, const QString& key, const QString& value) {
    ASSERT_TRUE(core::IniWrite(key, section, value, ini_));
  }

  struct Result {
    int exitCode;
    QString out;
    QString err;
  };
  Result run() {
    QString out;
    QString err;
    QTextStream o(&out);
    QTextStream e(&err);
    const int code = admin::RunAdminTasks(ini_, o, e);
    o.flush();
    e.flush();
    return {code, out, err};
  }

  QString program() const { return dir() + QStringLiteral("program/"); }

  RecordingLauncher* launcher_ = nullptr;
  QString ini_;
};

TEST_F(AdminTasksTest, WithoutARequestFileNothingChanges) {
  const Result r = run();
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out + r.err, QString());
  EXPECT_FALSE(store().keyExists(Hive::LocalMachine, QStringLiteral("SOFTWARE")));
  EXPECT_TRUE(launcher_->starts.empty());
}

TEST_F(AdminTasksTest, RequestsAreCarriedOutClearedAndTheFileDeleted) {
  store().setValue(Hive::LocalMachine, kTax + QStringLiteral("\\2003"), QStringLiteral("Pfad"), QLatin1Char('"') + program() + QLatin1Char('"'));
  request(QStringLiteral("Steuer"), QStringLiteral("STARTADMINAPP"), QStringLiteral("1"));
  request(QStringLiteral("Steuer"), QStringLiteral("NEW_DB_PFAD_N"), QStringLiteral("/srv/fiskaro/nat"));
  request(QStringLiteral("Steuer"), QStringLiteral("SETDBPATHRIGHTS"), QStringLiteral("1"));
  request(QStringLiteral("Steuer"), QStringLiteral("INITAYUMNI4"), QStringLiteral("1"));
  request(QStringLiteral("Brevora"), QStringLiteral("NEW_DB_PFAD_J"), QStringLiteral("/srv/brevora/jur"));
  // While the repair runs, the requests before it are cleared: empty values, keys kept.
  QString seen;
  launcher_->onStart = [&](const RecordingLauncher::Start&) {
    QFile file(ini_);
    file.open(QIODevice::ReadOnly);
    seen = QString::fromLatin1(file.readAll());
  };

  const Result r = run();
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_EQ(r.err, QString());
  EXPECT_FALSE(QFileInfo::exists(ini_));
  EXPECT_EQ(store().value(Hive::LocalMachine, kTax, QStringLiteral("DB_PFAD_N")), QStringLiteral("/srv/fiskaro/nat"));
  EXPECT_EQ(store().value(Hive::LocalMachine, kSalary, QStringLiteral("DB_PFAD_J")), QStringLiteral("/srv/brevora/jur"));
  EXPECT_FALSE(store().value(Hive::LocalMachine, kTax, QStringLiteral("DB_PFAD_J")));
  ASSERT_EQ(launcher_->starts.size(), 1u);
  EXPECT_EQ(launcher_->starts[0].program, program() + QStringLiteral("PGMS/FiskaroSecurityFix"));
  EXPECT_TRUE(launcher_->starts[0].arguments.isEmpty());
  EXPECT_TRUE(launcher_->waited.isEmpty());
  EXPECT_TRUE(seen.contains(QRegularExpression(QStringLiteral("STARTADMINAPP=\r?\n")))) << seen.toStdString();
  EXPECT_TRUE(seen.contains(QRegularExpression(QStringLiteral("NEW_DB_PFAD_N=\r?\n"))));
  EXPECT_TRUE(seen.contains(QStringLiteral("INITAYUMNI4=1")));
  EXPECT_TRUE(r.out.startsWith(QStringLiteral("INITAYUMNI4: ")));
}

TEST_F(AdminTasksTest, ProgramFolderFollowsTheProductKeyThenItsFallback) {
  store().setValue(Hive::LocalMachine, kTax + QStringLiteral("\\2003"), QStringLiteral("Pfad"), QStringLiteral("/old/"));
  EXPECT_EQ(admin::programFolder(kTax, kTax + QStringLiteral("\\2003")), QStringLiteral("/old/"));
  store().setValue(Hive::LocalMachine, kTax, QStringLiteral("Pfad_J"), QStringLiteral("\"/opt/fiskaro\""));
  EXPECT_EQ(admin::programFolder(kTax, kTax + QStringLiteral("\\2003")), QStringLiteral("/old/"))
      << "Pfad_N falls back on the fallback key before Pfad_J is read";
  store().deleteValue(Hive::LocalMachine, kTax + QStringLiteral("\\2003"), QStringLiteral("Pfad"));
  EXPECT_EQ(admin::programFolder(kTax, kTax + QStringLiteral("\\2003")), QStringLiteral("/opt/fiskaro/"));
  // The user's own settings play no part.
  store().setValue(Hive::CurrentUser, kSalary, QStringLiteral("Pfad"), QStringLiteral("/home/x/"));
  EXPECT_EQ(admin::programFolder(kSalary, kSalary), QString());
}

TEST_F(AdminTasksTest, UntrustedRequestFilesAreRefusedWholeAndLeft) {
  request(QStringLiteral("Steuer"), QStringLiteral("NEW_DB_PFAD_J"), QStringLiteral("/srv/fiskaro"));
  ::chmod(QFile::encodeName(ini_).constData(), 0666);
  Result r = run();
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.err.contains(QStringLiteral("writable by its group or others"))) << r.err.toStdString();
  EXPECT_TRUE(QFileInfo::exists(ini_));

  ::chmod(QFile::encodeName(ini_).constData(), 0600);
  QFile::rename(ini_, ini_ + QStringLiteral(".real"));
  QFile::link(ini_ + QStringLiteral(".real"), ini_);
  r = run();
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.err.contains(QStringLiteral("is a link"))) << r.err.toStdString();
  EXPECT_TRUE(QFileInfo(ini_).isSymLink());
  EXPECT_FALSE(store().keyExists(Hive::LocalMachine, kTax));

  // A file of another user (only the superuser can give one away).
  QFile::remove(ini_);
  QFile::rename(ini_ + QStringLiteral(".real"), ini_);
  if (::geteuid() == 0 && ::chown(QFile::encodeName(ini_).constData(), 65534, 65534) == 0) {
    r = run();
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("belongs to neither root nor the running user"))) << r.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(ini_));
  }
  EXPECT_FALSE(store().keyExists(Hive::LocalMachine, kTax));
}

TEST_F(AdminTasksTest, RefusedRequestsStopTheRunAndStoreNothing) {
  const QString tooLong = QStringLiteral("/srv/") + QString(122, QLatin1Char('a'));
  ASSERT_EQ(tooLong.size(), 127);
  const struct {
    QString value;
    const char* reason;
  } cases[] = {
      {QStringLiteral("/etc"), "system folder /etc"},
      {QStringLiteral("/usr/local/data"), "system folder /usr"},
      {QStringLiteral("/"), "of all users"},
      {QStringLiteral("x/y"), "not an absolute path"},
      {QStringLiteral("/srv/../etc"), "holds \"..\""},
      {tooLong, "too long"},
  };
  store().setValue(Hive::LocalMachine, kTax, QStringLiteral("Pfad"), program());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.toStdString());
    request(QStringLiteral("Steuer"), QStringLiteral("NEW_DB_PFAD_J"), c.value);
    request(QStringLiteral("Steuer"), QStringLiteral("SETDBPATHRIGHTS"), QStringLiteral("1"));
    const Result r = run();
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("NEW_DB_PFAD_J"))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QLatin1String(c.reason))) << r.err.toStdString();
    EXPECT_FALSE(store().value(Hive::LocalMachine, kTax, QStringLiteral("DB_PFAD_J")));
    EXPECT_TRUE(launcher_->starts.empty());
    EXPECT_FALSE(QFileInfo::exists(ini_));
  }
}

TEST_F(AdminTasksTest, RepairProgramsStartOnlyFromTrustedFolders) {
  store().setValue(Hive::LocalMachine, kTax, QStringLiteral("Pfad_J"), program());
  request(QStringLiteral("Steuer"), QStringLiteral("SETAYUMNI4RIGHTS"), QStringLiteral("1"));
  ::chmod(QFile::encodeName(program() + QStringLiteral("PGMS")).constData(), 0777);
  Result r = run();
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.err.contains(QStringLiteral("SETAYUMNI4RIGHTS"))) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains(QStringLiteral("writable by others")));
  EXPECT_TRUE(launcher_->starts.empty());
  EXPECT_FALSE(QFileInfo::exists(ini_));

  ::chmod(QFile::encodeName(program() + QStringLiteral("PGMS")).constData(), 0755);
  request(QStringLiteral("Steuer"), QStringLiteral("SETAYUMNI4RIGHTS"), QStringLiteral("1"));
  r = run();
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  ASSERT_EQ(launcher_->starts.size(), 1u);
  EXPECT_EQ(launcher_->starts[0].program, program() + QStringLiteral("PGMS/PrinterKeyFix"));

  // A program that does not start is named.
  launcher_->programsStart = false;
  request(QStringLiteral("Steuer"), QStringLiteral("SETDBPATHRIGHTS"), QStringLiteral("1"));
  r = run();
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.err.contains(QStringLiteral("could not be started")));
}

}  // namespace
