// The real Valais program, started offscreen on a fresh demo folder, which stores French as its
// language: it opens the demo company's return on the page handed over, in French, and ends with
// status 0.
#include "tests/program/ProgramFixture.h"

namespace {

using program_tests::ProgramRun;

class ValaisProgramTest : public program_tests::ProgramFixture {};

TEST_F(ValaisProgramTest, TheDemoReturnOpensOnThePageHandedOverAndTheProgramEndsWithStatusZero) {
  for (const char* page : {"GHS GHA", "GHS GHD", "SAA SAA"}) {
    SCOPED_TRACE(page);
    const ProgramRun run = runProgram(QStringLiteral("click:Ignorer;page;menu:Quitter;menu:Quitter"),
                                      {QStringLiteral("<0000000072><%1>").arg(QLatin1String(page))},
                                      QStringLiteral(FISKARO_VS_PROGRAM));
    EXPECT_FALSE(run.crashed) << run.errors.toStdString();
    EXPECT_EQ(run.status, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("driver: done page"))) << run.errors.toStdString();
    EXPECT_FALSE(run.errors.contains(QStringLiteral("exception"))) << run.errors.toStdString();
  }
}

}  // namespace
