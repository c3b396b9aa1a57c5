// The real Neuchâtel program, started offscreen on a fresh demo folder with the demo company's
// page 2 of the main return handed over, worked through by the driver plugin: it opens the page and
// ends with status 0.
#include "tests/program/ProgramFixture.h"

namespace {

using program_tests::ProgramRun;

class NeuchatelProgramTest : public program_tests::ProgramFixture {};

TEST_F(NeuchatelProgramTest, TheDemoReturnOpensOnItsSecondPageAndTheProgramEndsWithStatusZero) {
  const ProgramRun run = runProgram(QStringLiteral("click:Ignorer;page;menu:Quitter;menu:Quitter"),
                                    {QStringLiteral("<0000000069><GHS GHB>")}, QStringLiteral(FISKARO_NE_PROGRAM));
  EXPECT_FALSE(run.crashed) << run.errors.toStdString();
  EXPECT_EQ(run.status, 0) << run.errors.toStdString();
  EXPECT_TRUE(run.errors.contains(QStringLiteral("driver: done page"))) << run.errors.toStdString();
  EXPECT_FALSE(run.errors.contains(QStringLiteral("exception"))) << run.errors.toStdString();
}

}  // namespace
