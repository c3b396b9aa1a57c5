// The real Appenzell Innerrhoden program, started offscreen on a fresh demo folder with the demo
// company's page 1 of the main return handed over, worked through by the driver plugin: it opens
// the page and the tax computation window with the demo figures, and ends with status 0.
#include "tests/program/ProgramFixture.h"

namespace {

using program_tests::ProgramRun;

class InnerrhodenProgramTest : public program_tests::ProgramFixture {};

TEST_F(InnerrhodenProgramTest, TheDemoReturnOpensOnItsFirstPageAndTheComputationWindowOpens) {
  const ProgramRun run =
      runProgram(QStringLiteral("click:Ignorieren;page;menu:Steuerberechnung...;"
                                "expect:52'290.00;click:Abbrechen;menu:Beenden;menu:Beenden"),
                 {QStringLiteral("<0000000078><GHS GHA>")}, QStringLiteral(FISKARO_AI_PROGRAM));
  EXPECT_FALSE(run.crashed) << run.errors.toStdString();
  EXPECT_EQ(run.status, 0) << run.errors.toStdString();
  EXPECT_TRUE(run.errors.contains(QStringLiteral("driver: done page"))) << run.errors.toStdString();
  EXPECT_TRUE(run.errors.contains(QStringLiteral("driver: done expect"))) << run.errors.toStdString();
  EXPECT_FALSE(run.errors.contains(QStringLiteral("exception"))) << run.errors.toStdString();
}

}  // namespace
