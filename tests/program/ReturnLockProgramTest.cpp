// Two real Geneva programs on one data folder, each driven by the plugin and kept in step by
// marker files: the return one program has open is refused to the other with the holder's
// name, and a save never writes over a page that another program stored since it was read.
#include "tests/program/ProgramFixture.h"

#include "core/FormRecordsets.h"
#include "core/RecordCache.h"
#include "core/Scrambler.h"

#include <QProcess>
#include <QSysInfo>

namespace {

using program_tests::kLumenMainPage;
using program_tests::ProgramRun;

class ReturnLockProgramTest : public program_tests::ProgramFixture {
 protected:
  // A marker file of this run.
  QString marker(const char* name) const { return markers_.filePath(QLatin1String(name)); }

  // Waits, while the program runs, until it has made the marker.
  static bool awaitMarker(QProcess& program, const QString& file) {
    while (!QFile::exists(file)) {
      if (program.state() == QProcess::NotRunning) return false;
      program.waitForFinished(100);
    }
    return true;
  }

  // The profit N000 of page 2's stored values: the first numeric value, behind the header's
  // five counts and the text values.
  static QStringList fields(const QString& stored) { return stored.split(QChar(0xFF)); }
  static int profitField(const QString& stored) {
    return stored.section(QChar(0xFE), 0, 0).toInt() + 1;
  }
  static QString profit(const QString& stored) {
    return fields(stored.section(QChar(0xFE), 5)).value(profitField(stored));
  }
  static QString withProfit(const QString& stored, const QString& value) {
    QStringList body = fields(stored.section(QChar(0xFE), 5));
    body[profitField(stored)] = value;
    return stored.section(QChar(0xFE), 0, 4) + QChar(0xFE) + body.join(QChar(0xFF));
  }

  static QString lockFile() { return data() + QStringLiteral("/fiskaroJur.MDB.1.lock"); }

  QTemporaryDir markers_;
};

TEST_F(ReturnLockProgramTest, TheSecondProgramIsToldWhoHoldsTheReturnAndDoesNotOpenIt) {
  QProcess first;
  startProgram(first,
               QStringLiteral("click:Ignorer;page;mark:%1;await:%2;menu:Quitter;menu:Quitter").arg(marker("open"), marker("told")),
               {kLumenMainPage});
  ASSERT_TRUE(awaitMarker(first, marker("open"))) << finished(first).errors.toStdString();
  EXPECT_TRUE(QFile::exists(lockFile()));

  const ProgramRun second = runProgram(
      QStringLiteral("click:Ignorer;expect:Cette déclaration est ouverte par;expect:%1;click:OK;mark:%2;menu:Quitter")
          .arg(QSysInfo::machineHostName(), marker("told")),
      {kLumenMainPage});
  const ProgramRun firstRun = finished(first);
  for (const ProgramRun* run : {&firstRun, &second}) {
    EXPECT_FALSE(run->crashed) << run->errors.toStdString();
    EXPECT_EQ(run->status, 0) << run->errors.toStdString();
  }
  EXPECT_TRUE(second.errors.contains(QStringLiteral("driver: done click:OK"))) << second.errors.toStdString();
  EXPECT_TRUE(firstRun.errors.contains(QStringLiteral("driver: done menu:Quitter"))) << firstRun.errors.toStdString();
  EXPECT_FALSE(QFile::exists(lockFile()));

  // Free again, the return opens in the next program.
  const ProgramRun third = runProgram(QStringLiteral("click:Ignorer;page;menu:Quitter;menu:Quitter"), {kLumenMainPage});
  EXPECT_EQ(third.status, 0) << third.errors.toStdString();
  EXPECT_TRUE(third.errors.contains(QStringLiteral("driver: done page"))) << third.errors.toStdString();
}

// Lumen's page 2 open in the program while another program stores 111111 as its profit: the
// program's save (Ctrl+S, then leaving) says so and keeps the stored profit, never 500000.
TEST_F(ReturnLockProgramTest, ASaveKeepsThePageAnotherProgramStoredSinceItWasRead) {
  QProcess program;
  startProgram(program,
               QStringLiteral("click:Ignorer;page;mark:%1;await:%2;key:Ctrl+S;expect:a été enregistrée dans un autre programme;"
                              "expect:N000 : enregistré « 111111 », ici « 500000 »;click:OK;menu:Quitter;menu:Quitter")
                   .arg(marker("open"), marker("stored")),
               {QStringLiteral("<0000000001><GHS GHB>")});
  ASSERT_TRUE(awaitMarker(program, marker("open"))) << finished(program).errors.toStdString();

  auto formData = platform::Database::open(data() + QStringLiteral("/GE/GE15J.MDB"));
  ASSERT_TRUE(formData.ok());
  auto page = core::RecordCache::load(formData.value(), QStringLiteral("FORMULARE"), QStringLiteral("DBField"),
                                      QStringLiteral("Kunde_Nr"), QStringLiteral("B1"));
  ASSERT_TRUE(page.ok());
  ASSERT_TRUE(page->setVersionColumn(core::kPageVersionColumn).ok());
  const auto stored = page->value(QStringLiteral("GHS"), QStringLiteral("Wert"));
  ASSERT_TRUE(stored.ok() && stored.value());
  QString values = core::fnEnDeCr(stored.value()->toString());
  ASSERT_EQ(profit(values), "500000") << values.toStdString();
  values = withProfit(values, QStringLiteral("111111"));
  ASSERT_EQ(profit(values), "111111") << values.toStdString();
  ASSERT_TRUE(page->write(formData.value(), QStringLiteral("GHS"), {{QStringLiteral("Wert"), core::fnEnDeCr(values)}}).ok());
  ASSERT_TRUE(QFile(marker("stored")).open(QIODevice::WriteOnly));

  const ProgramRun run = finished(program);
  EXPECT_FALSE(run.crashed) << run.errors.toStdString();
  EXPECT_EQ(run.status, 0) << run.errors.toStdString();
  EXPECT_TRUE(run.errors.contains(QStringLiteral("driver: done click:OK"))) << run.errors.toStdString();
  auto rows = formData->select(QStringLiteral("SELECT Wert FROM FORMULARE WHERE Kunde_Nr = 'B1' AND DBField = 'GHS'"));
  ASSERT_TRUE(rows.ok() && !rows->rows.empty());
  const QString after = core::fnEnDeCr(rows->rows.front().at(0).toString());
  EXPECT_EQ(profit(after), "111111") << after.toStdString();
}

}  // namespace
