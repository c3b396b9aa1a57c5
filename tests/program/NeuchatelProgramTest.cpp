// The real Neuchâtel program, started offscreen on a fresh demo folder with the demo company's
// page 2 of the main return handed over, worked through by the driver plugin: it opens the page and
// ends with status 0; the tax computation shows the company window with the demo's figures.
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

// The separate statement of 815,000 at 7 %, the federal tax on 826,600 and the capital tax on
// 4,477,000 at 2.5 per mille: 57,050 twice and 70,261.
TEST_F(NeuchatelProgramTest, TheTaxComputationShowsTheDemoCompanysFigures) {
  const ProgramRun run =
      runProgram(QStringLiteral("click:Ignorer;page;menu:Calcul de l'impôt...;expect:184'361.00;click:Annuler;"
                                "menu:Quitter;menu:Quitter"),
                 {QStringLiteral("<0000000069><GHS GHB>")}, QStringLiteral(FISKARO_NE_PROGRAM));
  EXPECT_FALSE(run.crashed) << run.errors.toStdString();
  EXPECT_EQ(run.status, 0) << run.errors.toStdString();
  EXPECT_TRUE(run.errors.contains(QStringLiteral("driver: done expect:184'361.00"))) << run.errors.toStdString();
}

}  // namespace
