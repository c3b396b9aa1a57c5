// The real Nidwalden program, started offscreen on a fresh demo folder with a demo return's page
// handed over, worked through by the driver plugin: the tax computation command shows the
// company window with the cantonal multiplier in its caption on the company's and on the
// corporation's return, its preview opens and closes, and the program ends with status 0.
#include "tests/program/ProgramFixture.h"

namespace {

using program_tests::ProgramRun;

class NidwaldenProgramTest : public program_tests::ProgramFixture {};

TEST_F(NidwaldenProgramTest, TheComputationWindowAndItsPreviewOpenOnTheCompanyAndTheCorporation) {
  const struct {
    const char* opened;
    const char* type;
  } returns[] = {{"<0000000075><GHS GHB>", "323"}, {"<0000000076><KJS KJB>", "327"}};
  for (const auto& [opened, type] : returns) {
    SCOPED_TRACE(opened);
    ASSERT_TRUE(storeReturnType("NW", type));
    const ProgramRun run = runProgram(QStringLiteral("click:Ignorieren;page;menu:Steuerberechnung...;expect:Staatssteuer (51%);"
                                                     "click:Voransicht;key:Escape;click:Abbrechen;menu:Beenden;menu:Beenden"),
                                      {QLatin1String(opened)}, QStringLiteral(FISKARO_NW_PROGRAM));
    EXPECT_FALSE(run.crashed) << run.errors.toStdString();
    EXPECT_EQ(run.status, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("driver: done expect"))) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("driver: done key"))) << run.errors.toStdString();
    EXPECT_FALSE(run.errors.contains(QStringLiteral("exception"))) << run.errors.toStdString();
  }
}

}  // namespace
