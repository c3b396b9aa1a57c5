// The installer's start-up: parameters, folders, the installation check and the caption.
#include "setup/StartUp.h"
#include "tests/setup/SetupFixture.h"
#include "tests/support/ScopedEnv.h"

namespace setup_tests {
namespace {

using setup::StartKind;

// Fixture for starts against a scratch installation. A test writes the package's parameters, puts
// program files into PGMS, calls startUp on the shared package and checks the returned kind
// together with the message boxes recorded on the way.
class StartUpTest : public SetupFixture {
 protected:
  void SetUp() override {
    SetupFixture::SetUp();
    const QString key = QStringLiteral("SOFTWARE\\Velmont\\Fiskaro");
    // The program folder is stored with a trailing slash, the data folder below with a trailing
    // backslash and in the other hive, so one start covers both separators and both hives.
    store().setValue(platform::Hive::CurrentUser, key, QStringLiteral("Pfad_J"), programFolder() + QLatin1Char('/'));
    store().setValue(platform::Hive::LocalMachine, key, QStringLiteral("DB_Pfad_J"), dataFolder() + QLatin1Char('\\'));
  }
  // The content is the same for each build, because the tests tell builds apart by file name
  // alone.
  void build(const QString& name) { writeFile(QStringLiteral("program/PGMS/") + name, "#!"); }

  // Set while the fixture is constructed, so German is already in force when SetUp runs.
  testing_support::ScopedEnv all_{"LC_ALL", QByteArray("de_CH.UTF-8")};
};

TEST_F(StartUpTest, TheCaptionNamesYearProductAndInstallationInTheSystemsLanguage) {
  build(QStringLiteral("FISKJGE15"));
  // Serves the L case below, and shows that a build with an .exe suffix counts as installed too.
  build(QStringLiteral("FISKLGE15.exe"));
  // The first three rows change only the language, which picks the text key with no suffix, with F
  // or with I. The L row has no year, which leaves two blanks before the dash.
  struct Case {
    const char* locale;
    const char* natJur;
    const char* caption;
  } const cases[] = {
      {"de_CH.UTF-8", "J", "Fiskaro 2015 - <Jur2Text> <Installation>"},
      {"fr_CH.UTF-8", "J", "Fiskaro 2015 - <Jur2TextF> <InstallationF>"},
      {"it_CH.UTF-8", "J", "Fiskaro 2015 - <Jur2TextI> <InstallationI>"},
      {"de_CH.UTF-8", "L", "Fiskaro  - <LAText> <Installation>"},
  };
  for (const Case& c : cases) {
    // The language changes between starts within one process, so startUp has to read it afresh on
    // each call; a value kept from the first row would fail the second.
    qputenv("LC_ALL", c.locale);
    writeParameters(QStringLiteral("GE"), QLatin1String(c.natJur));
    // SetUp writes only Pfad_J, so the L row needs a folder value of its own.
    store().setValue(platform::Hive::CurrentUser, QStringLiteral("SOFTWARE\\Velmont\\Fiskaro"), QStringLiteral("Pfad_L"), programFolder());
    const setup::StartUpResult result = setup::startUp(package);
    EXPECT_EQ(result.kind, StartKind::RunNow) << c.locale << c.natJur;
    EXPECT_EQ(result.caption, QLatin1String(c.caption)) << c.locale << c.natJur;
    EXPECT_EQ(package.caption(), result.caption);
  }
  // The loop ends with L in the parameters; writing them anew returns to J, as the display name
  // below shows.
  writeParameters(QStringLiteral("GE"));
  qputenv("LC_ALL", "de_CH.UTF-8");
  const setup::StartUpResult result = setup::startUp(package);
  EXPECT_EQ(result.installation.programFolder, programFolder());
  EXPECT_EQ(result.installation.dataFolder, dataFolder()) << "one trailing separator goes";
  EXPECT_EQ(result.installation.displayName, QStringLiteral("Fiskaro jur.Pers"));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(StartUpTest, ThePackageNeedsItsBuildOrTheAllCantonProgram) {
  writeParameters(QStringLiteral("GE"));
  dialogs().msgBoxAnswers = {1};
  EXPECT_EQ(setup::startUp(package).kind, StartKind::NotInstalled);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  // The text holds all three languages whatever the system's language is, since LC_ALL is German
  // here.
  EXPECT_EQ(dialogs().msgBoxes[0].text, QStringLiteral("Deutsch:\r<NichtInstalliert>\r\rFrançais:\r<NichtInstalliertF>\r\r"
                                                       "Italiano:\r<NichtInstalliertI>"));
  EXPECT_EQ(dialogs().msgBoxes[0].title, QStringLiteral("critical"));
  EXPECT_EQ(dialogs().msgBoxes[0].style, setup::kStyleCritical);

  build(QStringLiteral("FISKJCH"));
  dialogs().msgBoxAnswers = {1};
  EXPECT_EQ(setup::startUp(package).kind, StartKind::NotInstalled) << "the all-canton program counts only with FullInst";
  writeParameters(QStringLiteral("GE"), QStringLiteral("J"), QStringLiteral("2015"), QStringLiteral("TRUE"));
  EXPECT_EQ(setup::startUp(package).kind, StartKind::RunNow);

  // FISKJCH is still in the folder but is a J program, so it does not help an N package.
  writeParameters(QStringLiteral("KL"), QStringLiteral("N"));
  store().setValue(platform::Hive::CurrentUser, QStringLiteral("SOFTWARE\\Velmont\\Fiskaro"), QStringLiteral("Pfad_N"), programFolder());
  dialogs().msgBoxAnswers = {1};
  EXPECT_EQ(setup::startUp(package).kind, StartKind::NotInstalled);
  build(QStringLiteral("fisknzh15.EXE"));
  EXPECT_EQ(setup::startUp(package).kind, StartKind::RunNow) << "any natural-person build, found in any case";
}

TEST_F(StartUpTest, AnAllCantonPackageOffersTheSelectionOnlyWhenItMayAddCantons) {
  for (int i = 0; i < setup::kKantonCount; ++i) build(QStringLiteral("FISKJ") + setup::KantonCode(i) + QStringLiteral("15"));
  writeParameters(QStringLiteral("CH"), QStringLiteral("J"), QStringLiteral("2015"), QStringLiteral("TRUE"));
  setup::StartUpResult result = setup::startUp(package);
  EXPECT_EQ(result.kind, StartKind::RunNow) << "every build installed";
  EXPECT_EQ(std::count(result.installation.flags.begin(), result.installation.flags.end(), true), setup::kKantonCount);

  // Index 25 belongs to ZH and 7 to GE; removing one build may clear only its own flag.
  QFile::remove(programFolder() + QStringLiteral("/PGMS/FISKJZH15"));
  result = setup::startUp(package);
  EXPECT_EQ(result.kind, StartKind::ChooseCantons);
  EXPECT_FALSE(result.installation.flags[25]);
  EXPECT_TRUE(result.installation.flags[7]);

  // The ZH build is still missing here; without FullInst that no longer leads to the selection.
  writeParameters(QStringLiteral("CH"), QStringLiteral("J"), QStringLiteral("2015"), QStringLiteral("FALSE"));
  EXPECT_EQ(setup::startUp(package).kind, StartKind::RunNow);
}

TEST_F(StartUpTest, AParameterOutsideItsValuesEndsTheStart) {
  // With the GE build in place, a failure can only come from the parameter under test.
  build(QStringLiteral("FISKJGE15"));
  // The row with "ge" shows that canton codes are compared with case, unlike the file names of the
  // builds.
  const struct {
    const char* kanton;
    const char* natJur;
    const char* jahr;
    const char* named;
  } cases[] = {{"XX", "J", "2015", "Kanton=XX"}, {"ge", "J", "2015", "Kanton=ge"}, {"GE", "Q", "2015", "NatJur=Q"},
               {"GE", "J", "15", "Jahr=15"}};
  for (const auto& c : cases) {
    // The boxes add up over the starts, so they are emptied to let each row expect exactly one.
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {1};
    writeParameters(QLatin1String(c.kanton), QLatin1String(c.natJur), QLatin1String(c.jahr));
    EXPECT_EQ(setup::startUp(package).kind, StartKind::Failed) << c.named;
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u) << c.named;
    EXPECT_TRUE(dialogs().msgBoxes[0].text.startsWith(QStringLiteral("Error 5\r"))) << c.named;
    EXPECT_TRUE(dialogs().msgBoxes[0].text.endsWith(QLatin1String(c.named))) << dialogs().msgBoxes[0].text.toStdString();
  }
}

TEST_F(StartUpTest, WithoutParametersEveryLookupIsReportedAndTheCheckFails) {
  build(QStringLiteral("FISKJGE15"));
  // Four failed lookups and the final message make five boxes, and each needs an answer. A failed
  // lookup does not end the start, which goes on to the installation check.
  dialogs().msgBoxAnswers = {1, 1, 1, 1, 1};
  EXPECT_EQ(setup::startUp(package).kind, StartKind::NotInstalled);
  ASSERT_EQ(dialogs().msgBoxes.size(), 5u);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(dialogs().msgBoxes[static_cast<std::size_t>(i)].text.startsWith(QStringLiteral("Error 53\r")));
  EXPECT_EQ(dialogs().msgBoxes[4].title, QStringLiteral("critical"));
}

}  // namespace
}  // namespace setup_tests
