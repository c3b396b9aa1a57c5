#include "core/Globals.h"
#include "core/ValueStore.h"
#include "core/ValueString.h"
#include "tests/support/CoreFixture.h"

#include <gtest/gtest.h>

namespace {

using core::ValueCounts;

const QString kSep = QStringLiteral("ÿ");

class ValueStringTest : public testing_support::CoreFixture {};

TEST_F(ValueStringTest, TheExampleGoesBothWays) {
  core::VA()(0, 0) = QStringLiteral("AB");
  core::VA()(0, 1) = QStringLiteral("X  ");
  core::VN()(0, 0) = QStringLiteral("12.50");
  const ValueCounts counts{1, 0, -1, -1, -1};
  const QString memo = core::MakeMemo(kSep, false, 0, counts);
  EXPECT_EQ(memo, QStringLiteral("1þ0þ-1þ-1þ-1þABÿXÿ12.50ÿ"));
  EXPECT_EQ(core::runState().gCurrentProc, "MakeMemo");

  core::resetValueStore();
  core::Parse(memo, kSep, 1, ValueCounts{}, core::valueStore().pages);
  EXPECT_EQ(core::VA()(0, 0), "AB");
  EXPECT_EQ(core::VA()(0, 1), "X");
  EXPECT_EQ(core::VN()(0, 0), "12.50");
  EXPECT_EQ(core::VA()(0, 2), "");
}

TEST_F(ValueStringTest, MakeMemoTakesTheChosenArraysAndRowAndTrimsOnlyTrailingSpaces) {
  core::GHVA()(2, 0) = QStringLiteral(" Haupt\t ");
  core::VA()(2, 0) = QStringLiteral("Seite");
  core::GHFPF()(2, 1) = QStringLiteral("frei");
  EXPECT_EQ(core::MakeMemo(kSep, true, 2, {0, -1, -1, -1, 1}), QStringLiteral("0þ-1þ-1þ-1þ1þ Haupt\tÿÿfreiÿ"));
  EXPECT_EQ(core::MakeMemo(kSep, false, 2, {0, -1, -1, -1, -1}), QStringLiteral("0þ-1þ-1þ-1þ-1þSeiteÿ"));
}

TEST_F(ValueStringTest, MakeMemoBeyondAnArrayWritesEmptyValuesAndReportsOnce) {
  core::VA()(0, 650) = QStringLiteral("last");
  core::VN()(0, 0) = QStringLiteral("7");
  dialogs().msgBoxAnswers = {1};
  const QString memo = core::MakeMemo(kSep, false, 0, {652, 0, -1, -1, -1});
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, "MakeMemo: Subscript out of range");
  EXPECT_EQ(dialogs().msgBoxes[0].title, "");
  EXPECT_TRUE(memo.endsWith(QStringLiteral("lastÿÿÿ7ÿ")));
  EXPECT_EQ(memo.count(QChar(0xFF)), 654);

  core::resetValueStore();
  core::Parse(memo, kSep, 1, {}, core::valueStore().pages);
  EXPECT_EQ(core::VA()(0, 650), "last");
  EXPECT_EQ(core::VN()(0, 0), "7");
}

// The value strings Parse reads, with the caller's counts {VA, VN, VR, VD}, and what lands
// in page row 0 of the page arrays.
struct ParseCase {
  const char* name;
  QString stored;
  ValueCounts counts;
  std::vector<std::tuple<char, int, QString>> expected;  // kind letter, index, value
};

core::ValueArray& arrayOf(char kind) {
  switch (kind) {
    case 'A':
      return core::VA();
    case 'N':
      return core::VN();
    case 'R':
      return core::VR();
    case 'D':
      return core::VD();
    default:
      return core::FPF();
  }
}

TEST_F(ValueStringTest, ParseReadsHeadersAndBodies) {
  const std::vector<ParseCase> cases = {
      {"no header: the caller's counts and 59 free texts",
       QStringLiteral("aÿbÿ12ÿrÿdÿf0ÿf1ÿ"),
       {1, 0, 0, 0, 0},
       {{'A', 0, "a"}, {'A', 1, "b"}, {'N', 0, "12"}, {'R', 0, "r"}, {'D', 0, "d"}, {'F', 0, "f0"}, {'F', 1, "f1"}}},
      {"no header and no counts: everything is free text",
       QStringLiteral("xÿyÿ"),
       {-1, -1, -1, -1, -1},
       {{'F', 0, "x"}, {'F', 1, "y"}}},
      {"a string starting with þ has no header",
       QStringLiteral("þ0þ0þ0þ0þAÿBÿ"),
       {0, 0, -1, -1, -1},
       {{'A', 0, "þ0þ0þ0þ0þA"}, {'N', 0, "B"}}},
      {"the header wins over the caller's counts",
       QStringLiteral("0þ1þ-1þ0þ-1þaÿn0ÿn1ÿdÿ"),
       {5, 5, 5, 5, 5},
       {{'A', 0, "a"}, {'N', 0, "n0"}, {'N', 1, "n1"}, {'D', 0, "d"}, {'A', 1, ""}}},
      {"numeric values are cleaned, free and hidden texts are not",
       QStringLiteral("0þ0þ-1þ0þ0þ1'234,50ÿ1'234,50ÿ1'234,50ÿ1'234,50ÿ"),
       {},
       {{'A', 0, "1'234,50"}, {'N', 0, "1234.50"}, {'D', 0, "1'234,50"}, {'F', 0, "1'234,50"}}},
      {"nothing is trimmed", QStringLiteral("0þ-1þ-1þ-1þ-1þ a ÿ"), {}, {{'A', 0, " a "}}},
      {"text after the last separator is no value",
       QStringLiteral("1þ-1þ-1þ-1þ-1þaÿtail"),
       {},
       {{'A', 0, "a"}, {'A', 1, ""}}},
      {"fewer than five þ give an empty body", QStringLiteral("1þ0þaÿbÿ"), {}, {{'A', 0, ""}, {'A', 1, ""}}},
      {"a count that is no number counts 0", QStringLiteral("xþ0þ-1þ-1þ-1þaÿbÿ"), {}, {{'A', 0, "a"}, {'N', 0, "b"}}},
  };
  for (const ParseCase& c : cases) {
    core::resetValueStore();
    core::Parse(c.stored, kSep, 1, c.counts, core::valueStore().pages);
    for (const auto& [kind, index, value] : c.expected)
      EXPECT_EQ(arrayOf(kind)(0, index), value) << c.name << ": " << kind << index;
  }
}

TEST_F(ValueStringTest, ValuesBeyondAnArrayAreDroppedAndLaterKindsKeepTheirPlace) {
  QString stored = QStringLiteral("700þ0þ-1þ-1þ-1þ");
  for (int i = 0; i <= 700; ++i) stored += QStringLiteral("v%1ÿ").arg(i);
  stored += QStringLiteral("nÿ");
  core::Parse(stored, kSep, 1, {}, core::valueStore().pages);
  EXPECT_EQ(core::VA()(0, 0), "v0");
  EXPECT_EQ(core::VA()(0, 650), "v650");
  EXPECT_EQ(core::VN()(0, 0), "n");
  EXPECT_EQ(core::VN()(0, 1), "");
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(ValueStringTest, ParseFillsTheRowOfThePageNumberAndEndsValuesAtAnySeparator) {
  core::Parse(QStringLiteral("aÿb|c"), QStringLiteral("ÿ|"), 3, {2, -1, -1, -1, -1}, core::valueStore().mainForm);
  EXPECT_EQ(core::GHVA()(2, 0), "a");
  EXPECT_EQ(core::GHVA()(2, 1), "b");
  EXPECT_EQ(core::GHVA()(2, 2), "");
  EXPECT_EQ(core::GHVA()(0, 0), "");
  EXPECT_EQ(core::VA()(2, 0), "");
}

}  // namespace
