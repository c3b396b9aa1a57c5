/*
 * Checks the functions that take single fields out of delimited texts, and the retry question of
 * SP_Retry. Parse_Out, Parse_Out_Direct and POD166 share one cursor that outlives the call and is
 * not tied to a text, so the order of the calls within a test matters. Parse_Out_Pos and
 * POD166_long leave that cursor alone, which the tests show by reading on with Parse_Out
 * afterwards. A field counts only if a delimiter follows it.
 */
#include "core/DelimitedFields.h"
#include "core/Globals.h"
#include "core/SpRetry.h"
#include "core/ValueStore.h"
#include "tests/support/CoreFixture.h"

#include <gtest/gtest.h>

namespace {

using core::Parse_Out;
using core::Parse_Out_Direct;

const QString kBar = QStringLiteral("¦");

class DelimitedFieldsTest : public testing_support::CoreFixture {};

TEST_F(DelimitedFieldsTest, ParseOutReadsFieldsInSequenceFromOneSharedCursor) {
  const QString text = QStringLiteral("a¦b");
  EXPECT_EQ(Parse_Out(text, 1, kBar), "a");
  // No delimiter follows b, so the last field is lost and the result is empty.
  EXPECT_EQ(Parse_Out(text, 2, kBar), "");
  EXPECT_EQ(core::runState().gCurrentProc, "Parse_Out$");

  // Any number but 1 just takes the next field; without a delimiter behind, the cursor stays.
  const QString list = QStringLiteral("  x ¦ y¦z");
  // Number 1 puts the cursor back to the start. Leading blanks of a field are dropped, trailing
  // ones stay.
  EXPECT_EQ(Parse_Out(list, 1, kBar), "x ");
  EXPECT_EQ(Parse_Out(list, 7, kBar), "y");
  EXPECT_EQ(Parse_Out(list, 3, kBar), "");
  EXPECT_EQ(Parse_Out(list, 4, kBar), "");
  EXPECT_EQ(Parse_Out(list, 1, kBar), "x ");

  // Another caller moves the same cursor: behind "pÿ" it stands at position 2.
  EXPECT_EQ(Parse_Out(QStringLiteral("pÿqÿ"), 1), "p");
  // Position 2 lies behind the two leading blanks of list, so the first field is read although
  // number 2 was asked for.
  EXPECT_EQ(Parse_Out(list, 2, kBar), "x ");
}

TEST_F(DelimitedFieldsTest, AMissingOrBlankDelimiterIsTheCharacterOfCode255) {
  // Parse_Out must ignore this separator, so the bar stays in the field 2|3. Parse_Out_Direct does
  // use it when no delimiter is given.
  core::valueStore().gFieldSep = QStringLiteral("|");
  const QString text = QStringLiteral("1ÿ2|3ÿ");
  EXPECT_EQ(Parse_Out(text, 1), "1");
  EXPECT_EQ(Parse_Out(text, 2, QStringLiteral("  ")), "2|3");
  EXPECT_EQ(Parse_Out(QStringLiteral("ab--cd--"), 1, QStringLiteral("--")), "ab");
  EXPECT_EQ(Parse_Out(QStringLiteral("ab--cd--"), 2, QStringLiteral("--")), "cd");
}

TEST_F(DelimitedFieldsTest, ParseOutPosKeepsItsOwnCursor) {
  qsizetype cursor = 0;
  const QString text = QStringLiteral("a¦b¦");
  EXPECT_EQ(core::Parse_Out_Pos(text, 1, cursor), "a");
  EXPECT_EQ(Parse_Out(QStringLiteral("xÿyÿ"), 1), "x");
  EXPECT_EQ(core::Parse_Out_Pos(text, 2, cursor), "b");
  // Both fields and their delimiters have been read: a¦b¦ is four characters long. The Parse_Out
  // call in between moved neither this cursor nor the field read next.
  EXPECT_EQ(cursor, 4);
  EXPECT_EQ(Parse_Out(QStringLiteral("xÿyÿ"), 2), "y");
}

TEST_F(DelimitedFieldsTest, ParseOutDirectRereadsFromTheStartUnlessNextOnly) {
  const QString text = QStringLiteral("aÿbÿcÿ");
  EXPECT_EQ(Parse_Out_Direct(text, 3), "c");
  EXPECT_EQ(Parse_Out_Direct(text, 2), "b");
  EXPECT_EQ(Parse_Out_Direct(text, 2), "b");
  EXPECT_EQ(Parse_Out_Direct(text, 0), "");
  EXPECT_EQ(Parse_Out_Direct(text, -1), "");
  EXPECT_EQ(core::runState().gCurrentProc, "Parse_Out_Direct");

  EXPECT_EQ(Parse_Out(text, 1), "a");
  // With the last argument true the number 9 is ignored and the field behind the shared cursor is
  // read, here b after a.
  EXPECT_EQ(Parse_Out_Direct(text, 9, QString(), true), "b");

  core::valueStore().gFieldSep = QStringLiteral(";");
  EXPECT_EQ(Parse_Out_Direct(QStringLiteral("u;v;"), 2), "v");
  // A delimiter passed in takes precedence over gFieldSep, so u;v is the first field and w the
  // second.
  EXPECT_EQ(Parse_Out_Direct(QStringLiteral("u;v¦w¦"), 2, kBar), "w");
}

TEST_F(DelimitedFieldsTest, Pod166ReadsFieldNOfABrokenBarList) {
  const std::vector<std::tuple<QString, std::int16_t, QString>> cases = {
      {QStringLiteral("a¦b¦c¦"), 2, QStringLiteral("b")},
      {QStringLiteral("a¦b¦c¦"), 0, QString()},
      {QStringLiteral("a¦ b¦"), 2, QStringLiteral("b")},
      {QStringLiteral("a¦b¦c"), 3, QString()},
  };
  for (const auto& [text, n, expected] : cases) EXPECT_EQ(core::POD166(text, n), expected) << text.toStdString() << n;
  // POD166 reads through Parse_Out, which is why it moves the shared cursor.
  EXPECT_EQ(core::runState().gCurrentProc, "Parse_Out$");

  // The shared cursor stands behind the field read, or behind the last field when n goes beyond.
  EXPECT_EQ(core::POD166(QStringLiteral("a¦b¦c¦"), 2), "b");
  EXPECT_EQ(Parse_Out(QStringLiteral("a¦b¦c¦"), 2, kBar), "c");
  EXPECT_EQ(core::POD166(QStringLiteral("a¦b¦"), 5), "");
  // The text differs from the one before on purpose: x stands at position 4, just where the cursor
  // was left behind a¦b¦.
  EXPECT_EQ(Parse_Out(QStringLiteral("a¦b¦x¦"), 2, kBar), "x");
  EXPECT_EQ(Parse_Out_Direct(QStringLiteral("aÿbÿ"), 1), "a");
  // Parse_Out_Direct leaves the shared cursor behind the field it read as well.
  EXPECT_EQ(Parse_Out(QStringLiteral("aÿbÿ"), 2), "b");
}

// The 32-bit form reads parts past 32,767 and leaves the shared cursor where it is.
TEST_F(DelimitedFieldsTest, Pod166LongCountsPartsBeyondSixteenBits) {
  const std::vector<std::tuple<QString, std::int32_t, QString>> cases = {
      {QStringLiteral("a¦b¦c"), 2, QStringLiteral("b")},
      {QStringLiteral("a¦b¦c"), 3, QString()},
      {QStringLiteral("a¦  b¦"), 2, QStringLiteral("b")},
      {QStringLiteral("a¦b¦"), 0, QString()},
      {QStringLiteral("a¦b¦"), -1, QString()},
      {QString(), 1, QString()},
  };
  for (const auto& [text, n, expected] : cases) EXPECT_EQ(core::POD166_long(text, n), expected) << text.toStdString() << n;

  QString many;
  for (int i = 1; i <= 40000; ++i) many += QString::number(i) + QStringLiteral("¦");
  EXPECT_EQ(core::POD166_long(many, 40000), "40000");
  // 32768 is the first number that no longer fits a signed 16-bit count.
  EXPECT_EQ(core::POD166_long(many, 32768), "32768");
  EXPECT_EQ(core::POD166_long(many, 40001), "");
  EXPECT_EQ(Parse_Out(QStringLiteral("a¦b¦c¦"), 1, kBar), "a");
  core::POD166_long(many, 5);
  // The cursor still stands behind a from the Parse_Out call above; had POD166_long moved it, b
  // would not come next.
  EXPECT_EQ(Parse_Out(QStringLiteral("a¦b¦c¦"), 2, kBar), "b");
}

TEST_F(DelimitedFieldsTest, SpRetryAsksWithTheNumberAndIsTrueOnlyForRetry) {
  // Of the three answers tried, 4 alone means retry; 2 and 1 must both give false.
  for (const auto& [answer, retry] : {std::pair{4, true}, std::pair{2, false}, std::pair{1, false}}) {
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {answer};
    EXPECT_EQ(core::SP_Retry(3043, QStringLiteral("Disk error")), retry) << answer;
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    EXPECT_EQ(dialogs().msgBoxes[0].text, "Disk error, Error Nr. : 3043");
    EXPECT_EQ(dialogs().msgBoxes[0].style, 21);
    EXPECT_EQ(dialogs().msgBoxes[0].title, "");
  }
  EXPECT_EQ(core::runState().gCurrentProc, "SP_Retry%");
}

}  // namespace
