// The real Fribourg program, started offscreen on a fresh demo folder, which stores no language
// for it: it asks for one at its first start, takes French, opens the demo company's return on
// the page handed over and ends with status 0; the tax computation command opens the company
// window on the demo company and the associations' window on the demo association.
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

TEST_F(FribourgProgramTest, TheTaxComputationOpensTheWindowOfEachDemoReturnAndTheProgramEndsWithStatusZero) {
  // Each return comes as the program switch hands it over: with its return type stored for the
  // build, so that the menus of its kind of taxpayer are built.
  const struct {
    const char* opened;
    const char* type;
  } returns[] = {{"<0000000048><GHS GHA>", "207"}, {"<0000000049><VEA VEA>", "209"}};
  for (const auto& [opened, type] : returns) {
    SCOPED_TRACE(opened);
    QFile::remove(userSettings());
    ASSERT_TRUE(QFile::copy(userSettings() + QStringLiteral(".fresh"), userSettings()));
    ASSERT_TRUE(storeReturnType("FR", type));
    const ProgramRun run = runProgram(
        QStringLiteral("click:Français;click:OK;click:Ignorer;page;menu:Calcul de l'impôt...;click:Annuler;menu:Quitter;menu:Quitter"),
        {QLatin1String(opened)}, QStringLiteral(FISKARO_FR_PROGRAM));
    EXPECT_FALSE(run.crashed) << run.errors.toStdString();
    EXPECT_EQ(run.status, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("driver: done click:Annuler"))) << run.errors.toStdString();
    EXPECT_FALSE(run.errors.contains(QStringLiteral("exception"))) << run.errors.toStdString();
  }
}

}  // namespace
