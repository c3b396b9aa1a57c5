/*
 * Checks the lookup of translated texts in SprachWahl.xml, which is read from the project folder
 * and then kept in memory. The language comes from the call's argument, else from Sprachwahl, else
 * from Language. Since both the loaded texts and the project settings outlive a single call, the
 * fixture resets the texts before and after each test and points the project at its own folder. A
 * failed load is not kept, so a later call tries the file again.
 */
#include "core/Texts.h"

#include "core/Projekt.h"
#include "tests/support/CoreFixture.h"

#include <QFile>

namespace {

using core::GetSprachText;
using core::gProjekt;

// The text starts right after the opening parenthesis because an XML declaration must be the very
// first thing in a document. "Doppelt" is there twice on purpose of the lookup order: its second
// group alone has language 2.
const QByteArray kLanguageFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<fiskaro>
  <elements name="Herr">
    <element sprache="1">Herr</element>
    <element sprache="2">Monsieur</element>
    <element sprache="3">Signore</element>
  </elements>
  <elements name="NurDeutsch">
    <element sprache="1">nur deutsch</element>
  </elements>
  <elements name="Sag &quot;Ja&quot; oder 'Nein'">
    <element sprache="1">gefunden</element>
  </elements>
  <elements name="Doppelt">
    <element sprache="1">erster</element>
    <element sprache="1">zweiter</element>
  </elements>
  <elements name="Doppelt">
    <element sprache="1">dritter</element>
    <element sprache="2">troisième</element>
  </elements>
</fiskaro>
)";

class TextsTest : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    // Drops texts loaded by an earlier test; otherwise they would answer in place of the file
    // written by this one.
    core::resetSprachTexts();
    gProjekt().Pfad = dir();
  }
  void TearDown() override {
    core::resetSprachTexts();
    CoreFixture::TearDown();
  }
  void writeLanguageFile(const QByteArray& content) const { writeFile(QStringLiteral("SprachWahl.xml"), content); }
};

struct LanguageCase {
  std::int16_t argument;
  std::int16_t sprachwahl;
  std::int16_t language;
  const char* expected;
};

// 0 as argument or Sprachwahl means not set. With Language 1 the number becomes 2 and gives
// "Monsieur". An argument of -1 is not taken as unset: it gives nothing, although Sprachwahl 2
// would have found a text.
TEST_F(TextsTest, LanguageComesFromArgumentThenSprachwahlThenLanguage) {
  writeLanguageFile(kLanguageFile);
  const LanguageCase cases[] = {
      {0, 0, 1, "Monsieur"},                        // Language counts from 0
      {0, 0, 0, "Herr"},     {0, 3, 1, "Signore"},  // Sprachwahl before Language
      {2, 3, 0, "Monsieur"},                        // the argument before both
      {4, 2, 2, "Herr"},                            // 4 reads as German
      {5, 0, 0, ""},         {-1, 2, 0, ""},
  };
  for (const auto& c : cases) {
    // The settings change between calls while the file stays loaded, so they must be read at each
    // lookup.
    gProjekt().Sprachwahl = c.sprachwahl;
    gProjekt().Language = c.language;
    EXPECT_EQ(GetSprachText(QStringLiteral("Herr"), c.argument), QString::fromUtf8(c.expected))
        << "argument " << c.argument << ", Sprachwahl " << c.sprachwahl << ", Language " << c.language;
  }
}

TEST_F(TextsTest, KeysMatchExactlyAndMissingLanguagesGiveNothing) {
  writeLanguageFile(kLanguageFile);
  EXPECT_EQ(GetSprachText(QStringLiteral("NurDeutsch"), 1), QStringLiteral("nur deutsch"));
  // There is no falling back to German for a missing language.
  EXPECT_EQ(GetSprachText(QStringLiteral("NurDeutsch"), 3), QString());
  EXPECT_EQ(GetSprachText(QStringLiteral("Sag \"Ja\" oder 'Nein'"), 1), QStringLiteral("gefunden"));
  EXPECT_EQ(GetSprachText(QStringLiteral("herr"), 1), QString());
  EXPECT_EQ(GetSprachText(QStringLiteral("Herr "), 1), QString());
  EXPECT_EQ(GetSprachText(QString(), 1), QString());
}

TEST_F(TextsTest, FirstMatchInDocumentOrderWins) {
  writeLanguageFile(kLanguageFile);
  EXPECT_EQ(GetSprachText(QStringLiteral("Doppelt"), 1), QStringLiteral("erster"));
  // The first "Doppelt" group has no text for language 2, so the search must go on to the next
  // group of the same name.
  EXPECT_EQ(GetSprachText(QStringLiteral("Doppelt"), 2), QStringLiteral("troisième"));
}

TEST_F(TextsTest, UnreadableFileGivesNothingUntilItIsThere) {
  const QByteArray broken[] = {
      QByteArray(),                                                         // missing
      R"(<fiskaro><elements name="Herr"><element sprache="1">Herr</elem)",  // cut short
      "no XML at all",
  };
  for (const QByteArray& content : broken) {
    core::resetSprachTexts();
    // The round before left a good file behind, which has to go before the next broken one is
    // tried.
    QFile::remove(dir() + QStringLiteral("SprachWahl.xml"));
    // Only a null array stands for a missing file.
    if (!content.isNull()) writeLanguageFile(content);
    EXPECT_EQ(GetSprachText(QStringLiteral("Herr"), 1), QString()) << content.toStdString();
    writeLanguageFile(kLanguageFile);
    // No reset comes before this call, which is what proves that the failure was not remembered.
    EXPECT_EQ(GetSprachText(QStringLiteral("Herr"), 1), QStringLiteral("Herr")) << content.toStdString();
  }
}

TEST_F(TextsTest, LoadedFileStaysInUse) {
  writeLanguageFile(kLanguageFile);
  EXPECT_EQ(GetSprachText(QStringLiteral("Herr"), 2), QStringLiteral("Monsieur"));
  // The replaced file is ignored until the texts are reset.
  writeLanguageFile(R"(<fiskaro><elements name="Herr"><element sprache="2">changé</element></elements></fiskaro>)");
  EXPECT_EQ(GetSprachText(QStringLiteral("Herr"), 2), QStringLiteral("Monsieur"));
}

TEST_F(TextsTest, FileNameIsFoundWithoutRegardToCase) {
  writeFile(QStringLiteral("SPRACHWAHL.XML"), kLanguageFile);
  EXPECT_EQ(GetSprachText(QStringLiteral("Herr"), 3), QStringLiteral("Signore"));
}

TEST_F(TextsTest, SprachNrTurnsLettersIntoNumbers) {
  // One lower-case letter is accepted and anything else gives 0, the value GetSprachText reads as
  // no language given.
  const std::pair<const char*, std::int16_t> cases[] = {{"d", 1}, {"f", 2}, {"i", 3}, {"D", 0}, {"", 0}, {"de", 0}};
  for (const auto& [letter, number] : cases) EXPECT_EQ(core::SprachNr(QString::fromLatin1(letter)), number) << letter;
}

}  // namespace
