// The shipped language file holds every key the program looks up.
#include "core/Texts.h"

#include "core/Projekt.h"
#include "tests/support/CoreFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace {

using core::GetSprachText;

const QString kSourceDir = QStringLiteral(FISKARO_SOURCE_DIR "/");

// The keys passed as string literals to GetSprachText in a source text.
QStringList literalKeys(const QString& source) {
  // After the bracket the pattern allows one Qt string wrapper and an encoding prefix, with line
  // breaks in between, and then captures the literal's raw body. A backslash is consumed together
  // with the character after it, so an escaped quote does not end the literal. Calls with a
  // variable and the declaration itself have no quote in that place and do not match. The raw
  // string needs its own delimiter because the pattern contains a bracket followed by a quote.
  static const QRegularExpression call(QStringLiteral(
      R"re(GetSprachText\s*\(\s*(?:(?:QStringLiteral|QLatin1String|QLatin1StringView|QStringView|QString(?:::fromUtf8|::fromLatin1)?)\s*\(\s*)?(?:u8|u|L)?"((?:[^"\\\n]|\\.)*)")re"));
  QStringList keys;
  for (auto it = call.globalMatch(source); it.hasNext();) {
    const QString literal = it.next().captured(1);
    QString key;
    // Turns the source spelling into the key the program sees at run time, since that is what the
    // language file holds.
    for (qsizetype i = 0; i < literal.size(); ++i) {
      if (literal[i] != QLatin1Char('\\') || i + 1 == literal.size()) {
        key += literal[i];
        continue;
      }
      // Stepping past the escaped character keeps it from being read again: two backslashes
      // followed by n give one backslash and an n, not a line break.
      const QChar escaped = literal[++i];
      key += escaped == QLatin1Char('n') ? QChar('\n') : escaped == QLatin1Char('t') ? QChar('\t') : escaped;
    }
    keys << key;
  }
  return keys;
}

// The program's sources: every folder of the source tree but the tests, the benchmarks,
// hidden folders and build trees.
QStringList programSources() {
  QStringList files;
  const auto folders = QDir(kSourceDir).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  for (const QFileInfo& folder : folders) {
    if (folder.fileName() == QLatin1String("tests") || folder.fileName() == QLatin1String("bench")) continue;
    // CMake puts this file at the top of a build tree, so such a folder is recognised under any
    // name.
    if (QFile::exists(folder.filePath() + QStringLiteral("/CMakeCache.txt"))) continue;
    QDirIterator it(folder.filePath(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
  }
  return files;
}

class LanguageFileKeysTest : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    // The texts are global state, so they are reset before the path is set to the shipped data,
    // and again afterwards for the tests that follow.
    core::resetSprachTexts();
    core::gProjekt().Pfad = kSourceDir + QStringLiteral("data/");
  }
  void TearDown() override {
    core::resetSprachTexts();
    CoreFixture::TearDown();
  }
};

// Tests the scanner itself. If its pattern matched nothing, the check of all sources below would
// have no keys to look at and would pass.
TEST(LanguageKeyScanTest, FindsLiteralKeysInEveryCallForm) {
  const std::pair<const char*, QStringList> cases[] = {
      {R"(GetSprachText(QStringLiteral("btnJa")))", {QStringLiteral("btnJa")}},
      {R"(core::GetSprachText( QStringLiteral( "btnNein" ), 2))", {QStringLiteral("btnNein")}},
      {"GetSprachText(\n      QStringLiteral(\"btnWeiter\"))", {QStringLiteral("btnWeiter")}},
      {R"(GetSprachText("Ja") + GetSprachText(QLatin1String("Nein")))", {QStringLiteral("Ja"), QStringLiteral("Nein")}},
      {R"(GetSprachText(u"Sag \"Ja\" \\ 'Nein'"))", {QStringLiteral("Sag \"Ja\" \\ 'Nein'")}},
      {R"(GetSprachText(QString::fromUtf8("Natürliche Personen")))", {QStringLiteral("Natürliche Personen")}},
      {R"(GetSprachText(QStringLiteral("")))", {QString()}},
      {R"(GetSprachText(key, 1))", {}},
      {R"(QString GetSprachText(const QString& key, std::int16_t language = 0);)", {}},
  };
  for (const auto& [source, keys] : cases) EXPECT_EQ(literalKeys(QString::fromUtf8(source)), keys) << source;
}

TEST_F(LanguageFileKeysTest, EveryKeyOfTheSourcesExistsInAllThreeLanguages) {
  const QStringList files = programSources();
  // Guards against an empty or wrong source folder, for which the loop would pass without checking
  // anything.
  ASSERT_TRUE(files.contains(kSourceDir + QStringLiteral("core/Texts.cpp")))
      << "sources not found in " << FISKARO_SOURCE_DIR;
  for (const QString& path : files) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    // A key without a text gives an empty string, which is how a gap in one of the languages 1 to
    // 3 shows up.
    for (const QString& key : literalKeys(QString::fromUtf8(file.readAll())))
      for (std::int16_t language = 1; language <= 3; ++language)
        EXPECT_FALSE(GetSprachText(key, language).isEmpty())
            << '"' << key.toStdString() << "\" in language " << language << ", used in " << path.toStdString();
  }
}

TEST_F(LanguageFileKeysTest, ShipsTheKeysOfTheMessageWindows) {
  const char* buttons[] = {"btnAbbrechen", "btnAbbruch", "btnWiederholen", "btnIgnorieren",   "btnJa",
                           "btnNein",      "btnJaAlle",  "btnNeinAlle",    "btnSendeBericht", "btnWeiter"};
  // In Qt the & marks the letter that triggers a button from the keyboard, so each caption needs
  // one in each language.
  for (const char* key : buttons)
    for (std::int16_t language = 1; language <= 3; ++language)
      EXPECT_TRUE(GetSprachText(QString::fromLatin1(key), language).contains(QLatin1Char('&')))
          << key << " in language " << language << ": a button caption with its access key";

  // These are separate entries from the button captions: "Ja" is plain text, "btnJa" has an access
  // key. An & here would mean that the two were mixed up.
  for (const char* key : {"Ja", "Nein", "Meldung nicht mehr anzeigen"})
    for (std::int16_t language = 1; language <= 3; ++language) {
      const QString text = GetSprachText(QString::fromLatin1(key), language);
      EXPECT_FALSE(text.isEmpty()) << key << " in language " << language;
      EXPECT_FALSE(text.contains(QLatin1Char('&'))) << key << " in language " << language;
    }
}

TEST_F(LanguageFileKeysTest, IsUtf8WithDeclaration) {
  QFile file(core::gProjekt().Pfad + QStringLiteral("SprachWahl.xml"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The declaration has to be the very first bytes, so a byte order mark in front of it fails as
  // well.
  EXPECT_TRUE(file.readLine().startsWith(R"(<?xml version="1.0" encoding="UTF-8"?>)"));
  // The accented letter comes out right only if the bytes really are UTF-8, as the declaration
  // says.
  EXPECT_EQ(GetSprachText(QStringLiteral("btnJa"), 3), QStringLiteral("&Sì"));
}

}  // namespace
