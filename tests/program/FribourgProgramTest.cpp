// The real Fribourg program, started offscreen on a fresh demo folder, which stores no language
// for it: it asks for one at its first start, takes French, opens the demo company's return on
// the page handed over and ends with status 0.
#include "tests/program/ProgramFixture.h"

#include <QFile>

namespace {

using program_tests::ProgramRun;

class FribourgProgramTest : public program_tests::ProgramFixture {};

TEST_F(FribourgProgramTest, AsksForTheLanguageOpensTheDemoReturnInFrenchAndEndsWithStatusZero) {
  for (const char* page : {"GHS GHA", "IJA IJA", "GHS GHC"}) {
    SCOPED_TRACE(page);
    // Every run starts as the first: no language stored.
    QFile::remove(userSettings());
    ASSERT_TRUE(QFile::copy(userSettings() + QStringLiteral(".fresh"), userSettings()));
    const ProgramRun run =
        runProgram(QStringLiteral("click:Français;click:OK;click:Ignorer;page;menu:Quitter;menu:Quitter"),
                   {QStringLiteral("<0000000048><%1>").arg(QLatin1String(page))}, QStringLiteral(FISKARO_FR_PROGRAM));
    EXPECT_FALSE(run.crashed) << run.errors.toStdString();
    EXPECT_EQ(run.status, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("driver: done page"))) << run.errors.toStdString();
    EXPECT_FALSE(run.errors.contains(QStringLiteral("exception"))) << run.errors.toStdString();
  }
}

}  // namespace
