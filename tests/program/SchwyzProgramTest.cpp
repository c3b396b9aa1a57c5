// The real Schwyz program, started offscreen on a fresh demo folder with a demo return's page
// handed over, worked through by the driver plugin: it opens the page, the computation command
// opens the company window, and the program ends with status 0.
#include "tests/program/ProgramFixture.h"

#include <QFile>

namespace {

using program_tests::ProgramRun;

class SchwyzProgramTest : public program_tests::ProgramFixture {};

TEST_F(SchwyzProgramTest, TheDemoReturnOpensOnItsSecondPageAndTheProgramEndsWithStatusZero) {
  const ProgramRun run = runProgram(QStringLiteral("click:Ignorieren;page;menu:Beenden;menu:Beenden"),
                                    {QStringLiteral("<0000000063><GHS GHB>")}, QStringLiteral(FISKARO_SZ_PROGRAM));
  EXPECT_FALSE(run.crashed) << run.errors.toStdString();
  EXPECT_EQ(run.status, 0) << run.errors.toStdString();
  EXPECT_TRUE(run.errors.contains(QStringLiteral("driver: done page"))) << run.errors.toStdString();
  EXPECT_FALSE(run.errors.contains(QStringLiteral("exception"))) << run.errors.toStdString();
}

// The capital company in Schwyz and the holding in Freienbach, each with its municipality's
// sample multiplier of legal entities.
TEST_F(SchwyzProgramTest, TheComputationWindowOpensOnEachDemoCompanyAndTheProgramEndsWithStatusZero) {
  for (const auto& [opened, municipality] : {std::pair{"<0000000063><GHS GHB>", "Gemeinde- und Kirchensteuer, Schwyz (165.0%)"},
                                             std::pair{"<0000000081><GHS GHB>", "Gemeinde- und Kirchensteuer, Freienbach (110.0%)"}}) {
    SCOPED_TRACE(opened);
    QFile::remove(userSettings());
    ASSERT_TRUE(QFile::copy(userSettings() + QStringLiteral(".fresh"), userSettings()));
    ASSERT_TRUE(storeReturnType("SZ", "275"));
    const ProgramRun run = runProgram(QStringLiteral("click:Ignorieren;page;menu:Steuerberechnung...;expect:%1;"
                                                     "click:Abbrechen;menu:Beenden;menu:Beenden")
                                          .arg(QLatin1String(municipality)),
                                      {QLatin1String(opened)}, QStringLiteral(FISKARO_SZ_PROGRAM));
    EXPECT_FALSE(run.crashed) << run.errors.toStdString();
    EXPECT_EQ(run.status, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("driver: done expect"))) << run.errors.toStdString();
    EXPECT_FALSE(run.errors.contains(QStringLiteral("exception"))) << run.errors.toStdString();
  }
}

}  // namespace
