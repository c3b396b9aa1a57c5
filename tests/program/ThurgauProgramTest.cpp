// The real Thurgau program, started offscreen on a fresh demo folder with the demo company's page
// 2 of the main return handed over, worked through by the driver plugin: it opens the page and
// ends with status 0; and the tax computation window on the demo return.
#include "tests/program/ProgramFixture.h"

namespace {

using program_tests::ProgramRun;

class ThurgauProgramTest : public program_tests::ProgramFixture {};

TEST_F(ThurgauProgramTest, TheDemoReturnOpensOnItsSecondPageAndTheProgramEndsWithStatusZero) {
  const ProgramRun run = runProgram(QStringLiteral("click:Ignorieren;page;menu:Beenden;menu:Beenden"),
                                    {QStringLiteral("<0000000060><GHS GHB>")}, QStringLiteral(FISKARO_TG_PROGRAM));
  EXPECT_FALSE(run.crashed) << run.errors.toStdString();
  EXPECT_EQ(run.status, 0) << run.errors.toStdString();
  EXPECT_TRUE(run.errors.contains(QStringLiteral("driver: done page"))) << run.errors.toStdString();
  EXPECT_FALSE(run.errors.contains(QStringLiteral("exception"))) << run.errors.toStdString();
}

}  // namespace

namespace {

// The computation command on the open demo return opens the Thurgau window with the demo
// company's municipality; closed, the program ends with status 0.
TEST_F(ThurgauProgramTest, TheComputationWindowOpensOnTheDemoReturnAndTheProgramEndsWithStatusZero) {
  const ProgramRun run =
      runProgram(QStringLiteral("click:Ignorieren;page;menu:Steuerberechnung...;expect:Gemeindesteuer, Frauenfeld (150.0%);"
                                "click:Abbrechen;menu:Beenden;menu:Beenden"),
                 {QStringLiteral("<0000000060><GHS GHB>")}, QStringLiteral(FISKARO_TG_PROGRAM));
  EXPECT_FALSE(run.crashed) << run.errors.toStdString();
  EXPECT_EQ(run.status, 0) << run.errors.toStdString();
  EXPECT_TRUE(run.errors.contains(QStringLiteral("driver: done expect"))) << run.errors.toStdString();
  EXPECT_FALSE(run.errors.contains(QStringLiteral("exception"))) << run.errors.toStdString();
}

}  // namespace
