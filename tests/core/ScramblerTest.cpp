/*
 * Checks the text scrambler fnEnDeCr(), which is its own inverse: the same call scrambles a text
 * and restores it. Random texts cover the whole code page, and fixed byte sequences pin down the
 * stored format. Further tests cover empty input, the reuse of texts already converted while a
 * KeepScrambledTexts scope is alive, and characters outside the code page, which turn into
 * question marks and are logged.
 */
#include "core/Scrambler.h"
#include "platform/Win1252.h"

#include <QtGlobal>

#include "tests/support/CoreFixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <optional>

#include <random>

namespace {

using core::fnEnDeCr;
using platform::win1252::toUnicode;

// Dereferences the encoder's result directly, so the text must be encodable; the identity test
// asserts this with canEncode() before it converts the scrambled text.
QByteArray bytesOf(const QString& text) { return *platform::win1252::encode(text); }

// Texts over every character of the code page, with extra weight on the separators þ and ÿ,
// CR, LF and the block 0x80-0x9F.
std::vector<QString> sampleTexts() {
  // Repeats act as weights. The alphabet has 256 + 8 * 4 + 32 = 320 entries; þ, ÿ, CR and LF each
  // fill 9 of them and each code from 0x80 to 0x9F fills 2.
  QString alphabet;
  for (int b = 0; b < 256; ++b) alphabet += toUnicode(static_cast<unsigned char>(b));
  for (int repeat = 0; repeat < 8; ++repeat) alphabet += QStringLiteral("þÿ\r\n");
  for (int b = 0x80; b <= 0x9F; ++b) alphabet += toUnicode(static_cast<unsigned char>(b));
  // A fixed seed repeats the same texts on every run with the same standard library, so a failure
  // can be reproduced.
  std::mt19937 random(20150105);
  // Both bounds are inclusive, hence the size minus one.
  std::uniform_int_distribution<qsizetype> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> length(1, 400);
  std::vector<QString> texts;
  for (int i = 0; i < 400; ++i) {
    QString text;
    for (int n = length(random); n > 0; --n) text += alphabet[pick(random)];
    texts.push_back(text);
  }
  return texts;
}

TEST(Scrambler, TwiceIsIdentityForEveryCharacter) {
  for (const QString& text : sampleTexts()) {
    const QString scrambled = fnEnDeCr(text);
    ASSERT_EQ(scrambled.size(), text.size());
    ASSERT_TRUE(platform::win1252::canEncode(scrambled));
    ASSERT_EQ(fnEnDeCr(text), scrambled);  // deterministic
    ASSERT_EQ(fnEnDeCr(scrambled), text);
    // Codes 0-31 stay as they are: no NUL comes out where none went in.
    const QByteArray in = bytesOf(text);
    const QByteArray out = bytesOf(scrambled);
    for (qsizetype i = 0; i < in.size(); ++i) {
      ASSERT_EQ(out[i] == '\0', in[i] == '\0') << i;
      if (static_cast<unsigned char>(in[i]) < 32) {
        ASSERT_EQ(out[i], in[i]) << i;
      }
    }
  }
}

TEST(Scrambler, SeparatorsVanish) {
  QString separators;
  // 7919 leaves remainder 2 when divided by 3, so the product is divisible by 3 exactly when i is.
  // The result is the pattern ÿþþ, repeated over 4096 positions.
  for (int i = 0; i < 4096; ++i) separators += (i * 7919 % 3 == 0) ? QChar(u'ÿ') : QChar(u'þ');
  const QString scrambled = fnEnDeCr(separators);
  EXPECT_FALSE(scrambled.contains(QChar(u'þ')));
  EXPECT_FALSE(scrambled.contains(QChar(u'ÿ')));

  const QString stored = QStringLiteral("1þ0þ-1þ-1þ-1þABÿXÿ12.50ÿ");
  const QString scrambledValues = fnEnDeCr(stored);
  // A þ or ÿ in the scrambled text could not be told from a separator, so none may come out even
  // where the input has many.
  EXPECT_FALSE(scrambledValues.contains(QChar(u'þ')) || scrambledValues.contains(QChar(u'ÿ')));
  EXPECT_EQ(fnEnDeCr(scrambledValues), stored);
}

// The identity test would also pass for a different scrambler that undoes itself. Only fixed
// results show that texts stored earlier can still be read. The last case also shows NUL, CR and
// LF passing through unchanged as 00, 0d and 0a.
TEST(Scrambler, KnownAnswersKeepTheStoredFormat) {
  const struct {
    QString plain;
    const char* scrambledHex;
  } cases[] = {
      {QStringLiteral("1þ0þ-1þ-1þ-1þABÿXÿ12.50ÿ"), "34bb3992252e90242aba2f3eb27e53955db23d3a222a329b"},
      {QStringLiteral("Zürich"), "5fb95b456b77"},
      {QStringLiteral("E 05.01.2015"), "40253939262f3f272934333a"},
      {QString(QChar(u'\0')) + QStringLiteral("\r\n€"), "000d0aec"},
  };
  for (const auto& c : cases) EXPECT_EQ(bytesOf(fnEnDeCr(c.plain)).toHex(), QByteArray(c.scrambledHex)) << c.plain.toStdString();
}

TEST(Scrambler, NullAndEmptyGiveEmpty) {
  EXPECT_EQ(fnEnDeCr(QVariant()), QString());
  EXPECT_EQ(fnEnDeCr(QString()), QString());
  EXPECT_EQ(fnEnDeCr(QStringLiteral("")), QString());
  // A number is converted to its text first, so it comes back as the string "12.5".
  EXPECT_EQ(fnEnDeCr(fnEnDeCr(12.5)), QStringLiteral("12.5"));

  core::EnDecrypt scrambler;
  scrambler.setText(QStringLiteral("Wert"));
  EXPECT_EQ(scrambler.Text(), QStringLiteral("Wert"));
  EXPECT_EQ(scrambler.OutputText(), fnEnDeCr(QStringLiteral("Wert")));
}

TEST(Scrambler, TextsMetAgainGiveWhatTheScramblerGivesBothWays) {
  // More texts than are kept, each met several times and in both directions, in nested
  // scopes and after them.
  std::optional<core::KeepScrambledTexts> outer(std::in_place);
  for (int round = 0; round < 4; ++round) {
    std::optional<core::KeepScrambledTexts> inner;
    // Round 0 runs in the outer scope alone, round 1 in a nested one, round 2 in the outer one
    // after the inner has ended, and round 3 without any scope.
    if (round == 1) inner.emplace();
    if (round == 3) outer.reset();
    for (int i = 0; i < 700; ++i) {
      // Adds zero to six é, so that the texts differ in length and most contain a code above 127;
      // for i = 13 there are six.
      const QString plain = QStringLiteral("Wert %1 ").arg(i) + QString(i % 7, QChar(0xE9));
      core::EnDecrypt scrambler;
      scrambler.setText(plain);
      const QString scrambled = fnEnDeCr(plain);
      ASSERT_EQ(scrambled, scrambler.OutputText()) << i;
      ASSERT_EQ(fnEnDeCr(scrambled), plain) << i;
    }
  }
}

class ScramblerLogTest : public testing_support::CoreFixture {};

TEST_F(ScramblerLogTest, ATextOutsideTheCodePageIsReportedEachTimeItIsConverted) {
  geneva(dir());
  ASSERT_TRUE(QDir().mkpath(dir() + QStringLiteral("FiskaroLog")));
  const core::KeepScrambledTexts keep;
  // Only the inner call of each pass meets the arrow; the outer one gets the scrambled form of
  // "z?", which is encodable. Two passes therefore give two log entries, although the second meets
  // a text already converted within the scope.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(fnEnDeCr(fnEnDeCr(QStringLiteral("z→"))), QStringLiteral("z?"));
  QFile log(dir() + QStringLiteral("FiskaroLog/GE2015J.txt"));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromLatin1(log.readAll()).count(QStringLiteral("U+2192")), 2);
}

TEST_F(ScramblerLogTest, CharacterOutsideTheCodePageBecomesQuestionMarkAndIsLogged) {
  geneva(dir());
  ASSERT_TRUE(QDir().mkpath(dir() + QStringLiteral("FiskaroLog")));
  const QString scrambled = fnEnDeCr(QStringLiteral("a→b→"));
  EXPECT_EQ(fnEnDeCr(scrambled), QStringLiteral("a?b?"));
  QFile log(dir() + QStringLiteral("FiskaroLog/GE2015J.txt"));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QString line = QString::fromLatin1(log.readAll());
  // The count covers both arrows of the text, reported together in one entry.
  EXPECT_TRUE(line.startsWith(QStringLiteral("fnEnDeCr, 0, 2 character(s)"))) << line.toStdString();
  EXPECT_TRUE(line.contains(QStringLiteral("U+2192"))) << line.toStdString();
}

TEST_F(ScramblerLogTest, AMissingLogFolderDoesNotStopTheScrambling) {
  // The log folder is never created here, so the report cannot be written, yet the text must still
  // be converted.
  geneva(dir() + QStringLiteral("nowhere/"));
  EXPECT_EQ(fnEnDeCr(fnEnDeCr(QStringLiteral("x→"))), QStringLiteral("x?"));
}

}  // namespace
