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

// The computation command on each open demo return, handed over as the program switch does,
// opens the Thurgau window with the company's municipality; closed, the program ends with
// status 0.
TEST_F(ThurgauProgramTest, TheComputationWindowOpensOnEachDemoReturnAndTheProgramEndsWithStatusZero) {
  const struct {
    const char* opened;
    const char* type;
    const char* municipality;
  } returns[] = {{"<0000000060><GHS GHB>", "259", "Gemeindesteuer, Frauenfeld (150.0%)"},
                 {"<0000000061><GAS GAA>", "265", "Gemeindesteuer, Kreuzlingen (155.0%)"}};
  for (const auto& [opened, type, municipality] : returns) {
    SCOPED_TRACE(opened);
    QFile::remove(userSettings());
    ASSERT_TRUE(QFile::copy(userSettings() + QStringLiteral(".fresh"), userSettings()));
    ASSERT_TRUE(storeReturnType("TG", type));
    const ProgramRun run = runProgram(QStringLiteral("click:Ignorieren;page;menu:Steuerberechnung...;expect:%1;"
                                                     "click:Abbrechen;menu:Beenden;menu:Beenden")
                                          .arg(QLatin1String(municipality)),
                                      {QLatin1String(opened)}, QStringLiteral(FISKARO_TG_PROGRAM));
    EXPECT_FALSE(run.crashed) << run.errors.toStdString();
    EXPECT_EQ(run.status, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("driver: done expect"))) << run.errors.toStdString();
    EXPECT_FALSE(run.errors.contains(QStringLiteral("exception"))) << run.errors.toStdString();
  }
}

}  // namespace
