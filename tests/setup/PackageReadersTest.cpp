// The readers of the package's parameter and language files, the canton codes, the language
// of the system and the settings helpers.
#include "setup/KantonCode.h"
#include "setup/Registry.h"
#include "setup/SystemLanguage.h"
#include "tests/setup/SetupFixture.h"
#include "tests/support/ScopedEnv.h"

namespace setup_tests {
namespace {

class PackageReadersTest : public SetupFixture {};

// The cases fix the details: the first of two matching lines wins, a value ends at a second equal
// sign ("2015=x" gives "2015"), and the last line needs no line end. A key that is absent and a
// key without a value both give an empty text and no message.
TEST_F(PackageReadersTest, TheFirstLineOfAKeyAnswersWhateverItsCase) {
  struct Case {
    const char* file;
    const char* key;
    const char* value;
  } const cases[] = {
      {"kanton=GE\r\n", "Kanton", "GE"},
      {"KANTON=GE\r\nKanton=ZH\r\n", "Kanton", "GE"},
      {"Jahr=2015=x\n", "Jahr", "2015"},
      {"NatJur=J", "NatJur", "J"},
      {"Kanton=GE\r\n", "Jahr", ""},
      {"Kanton=\r\n", "Kanton", ""},
  };
  for (const Case& c : cases) {
    // The same Package object serves all the cases while the file changes under it, so a lookup
    // has to read the current content and not an earlier one.
    writePackageFile(QStringLiteral("parameters.txt"), QString::fromLatin1(c.file));
    EXPECT_EQ(package.ReadParameter(QLatin1String(c.key)), QLatin1String(c.value)) << c.file;
  }
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(PackageReadersTest, LanguageTextsBreakLinesWithACarriageReturnAndNameTheProduct) {
  writePackageFile(QStringLiteral("language.txt"),
                   QStringLiteral("StartTextD=Bitte\\nwarten\r\nModulF=[ProductName] prêt\r\nLeerD=\r\n"));
  package.setCaption(QStringLiteral("Fiskaro 2015 - Jur"));
  // The file holds a backslash and the letter n, not a line break; the reader turns the two
  // characters into one carriage return.
  EXPECT_EQ(package.ReadLanguageText(QStringLiteral("StartTextD")), QStringLiteral("Bitte\rwarten"));
  EXPECT_EQ(package.ReadLanguageText(QStringLiteral("ModulF")), QStringLiteral("Fiskaro 2015 - Jur prêt"));
  package.setCaption(QStringLiteral("anders"));
  EXPECT_EQ(package.ReadLanguageText(QStringLiteral("ModulF")), QStringLiteral("anders prêt")) << "the caption of that moment";
  // An unknown key gives an empty text, the same result as a key with an empty value.
  EXPECT_EQ(package.ReadLanguageText(QStringLiteral("FehltD")), QString());
  package.setLanguage(2);
  // text() takes the key without its language letter: with language 2, "Modul" becomes "ModulF".
  // ReadLanguageText wants the complete key.
  EXPECT_EQ(package.text(QStringLiteral("Modul")), QStringLiteral("anders prêt"));
}

TEST_F(PackageReadersTest, AMissingFileOrALineWithoutEqualSignBeforeTheKeyIsReportedAtEveryLookup) {
  // Two answers go to the lookups in the missing file, which SetUp does not create, and the third
  // to the line without an equal sign further down.
  dialogs().msgBoxAnswers = {1, 1, 1};
  EXPECT_EQ(package.ReadParameter(QStringLiteral("Kanton")), QString());
  EXPECT_EQ(package.ReadParameter(QStringLiteral("Kanton")), QString());
  ASSERT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.startsWith(QStringLiteral("Error 53\r")));
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(packageFolder() + QStringLiteral("parameters.txt")));
  EXPECT_EQ(dialogs().msgBoxes[0].style, setup::kStyleCritical);
  EXPECT_EQ(dialogs().msgBoxes[0].title, package.caption());

  writePackageFile(QStringLiteral("parameters.txt"), QStringLiteral("Kanton=GE\r\nkaputt\r\nJahr=2015\r\n"));
  EXPECT_EQ(package.ReadParameter(QStringLiteral("Kanton")), QStringLiteral("GE")) << "found before the bad line";
  EXPECT_EQ(package.ReadParameter(QStringLiteral("Jahr")), QString());
  ASSERT_EQ(dialogs().msgBoxes.size(), 3u);
  EXPECT_TRUE(dialogs().msgBoxes[2].text.startsWith(QStringLiteral("Error 9\r")));
  EXPECT_TRUE(dialogs().msgBoxes[2].text.contains(QStringLiteral("2"))) << "names the line";
}

// Valid indexes run from 0 to 26, with FL after the 26 cantons. Outside that range the code is
// empty, and in the other direction an unknown code gives -1. Unlike the parameter keys, codes are
// matched exactly, so "ge" is not found.
TEST(KantonCodeTest, IndexesTheCantonsAndNothingOutside) {
  const std::pair<int, const char*> cases[] = {{0, "AG"}, {7, "GE"}, {25, "ZH"}, {26, "FL"}, {27, ""}, {-1, ""}};
  for (const auto& [index, code] : cases) EXPECT_EQ(setup::KantonCode(index), QLatin1String(code)) << index;
  EXPECT_EQ(setup::KantonIndex(QStringLiteral("GE")), 7);
  EXPECT_EQ(setup::KantonIndex(QStringLiteral("ge")), -1);
  EXPECT_EQ(setup::KantonIndex(QStringLiteral("KL")), -1);
}

TEST(SystemLanguageTest, FrenchAndItalianAreRecognisedEverythingElseIsGerman) {
  // Swiss and other variants of a language share one result, and an unknown number such as 9999
  // falls back to German.
  const std::pair<int, const char*> identifiers[] = {{2055, "de"}, {1031, "de"}, {9999, "de"}, {4108, "fr"},
                                                     {1036, "fr"}, {2064, "it"}, {1040, "it"}};
  for (const auto& [identifier, code] : identifiers) EXPECT_EQ(setup::languageOfIdentifier(identifier), QLatin1String(code)) << identifier;
  // Only the language at the front counts; country and encoding may be present or absent. English
  // and the "C" locale fall back to German.
  const std::pair<const char*, const char*> locales[] = {
      {"fr_CH", "fr"}, {"it_CH", "it"}, {"en_US", "de"}, {"fr_CH.UTF-8", "fr"}, {"it", "it"}, {"C", "de"}};
  for (const auto& [locale, code] : locales) EXPECT_EQ(setup::languageOfLocale(QLatin1String(locale)), QLatin1String(code)) << locale;

  // LC_ALL has to be unset first, since a value from the machine running the tests would override
  // the two variables compared here.
  testing_support::ScopedEnv all("LC_ALL", std::nullopt);
  testing_support::ScopedEnv messages("LC_MESSAGES", QByteArray("it_CH.UTF-8"));
  testing_support::ScopedEnv lang("LANG", QByteArray("fr_CH.UTF-8"));
  EXPECT_EQ(setup::SystemLanguageCode(), QStringLiteral("it")) << "LC_MESSAGES comes before LANG";
  // LC_MESSAGES still says Italian at this point, so French shows that LC_ALL takes precedence.
  qputenv("LC_ALL", "fr_FR");
  EXPECT_EQ(setup::SystemLanguageCode(), QStringLiteral("fr"));
}

TEST_F(PackageReadersTest, SettingsAreReadUserFirstAndWrittenTrimmed) {
  const QString key = QStringLiteral("SOFTWARE\\Velmont\\Fiskaro");
  // An empty user value does not hide the machine's: the first read still returns /opt/fiskaro.
  // Once the user value is filled, it wins.
  store().setValue(platform::Hive::CurrentUser, key, QStringLiteral("Pfad_J"), QString());
  store().setValue(platform::Hive::LocalMachine, key, QStringLiteral("Pfad_J"), QStringLiteral("/opt/fiskaro"));
  EXPECT_EQ(setup::RegReadValue(key, QStringLiteral("Pfad_J"), QString()), QStringLiteral("/opt/fiskaro"));
  store().setValue(platform::Hive::CurrentUser, key, QStringLiteral("Pfad_J"), QStringLiteral("/home/a"));
  // The value name is written in small letters here, so names are found without regard to case.
  // The default is returned only when neither hive has the value, as for "Fehlt".
  EXPECT_EQ(setup::RegReadValue(key, QStringLiteral("pfad_j"), QString()), QStringLiteral("/home/a"));
  EXPECT_EQ(setup::RegReadValue(key, QStringLiteral("Fehlt"), QStringLiteral("vorgabe")), QStringLiteral("vorgabe"));
  store().setValue(platform::Hive::LocalMachine, key, QStringLiteral("Zahl"), QStringLiteral("5"));
  EXPECT_EQ(setup::RegReadValue(key, QStringLiteral("Zahl"), QString()), QStringLiteral("5"));

  EXPECT_TRUE(setup::RegWriteString(platform::Hive::LocalMachine, key, QStringLiteral("DB_Pfad_J"), QStringLiteral("  /srv/data  ")));
  EXPECT_EQ(store().value(platform::Hive::LocalMachine, key, QStringLiteral("DB_Pfad_J")), QStringLiteral("/srv/data"));
  // A write that the store refuses comes back as false, which the caller has to check.
  store().setReadOnly(platform::Hive::LocalMachine, true);
  EXPECT_FALSE(setup::RegWriteString(platform::Hive::LocalMachine, key, QStringLiteral("DB_Pfad_J"), QStringLiteral("x")));
}

}  // namespace
}  // namespace setup_tests
