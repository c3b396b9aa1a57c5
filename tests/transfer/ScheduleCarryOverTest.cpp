/*
 * Runs TransformSchedule over small tables of rows and compares the rows, the count and both
 * output texts. The input text is built by content(), while bars() turns readable masks and orders
 * into their real separator. A mask says per column what happens to its cells, an order says where
 * an old column goes, and the two column counts say how wide rows are read and written.
 */
#include "transfer/ScheduleCarryOver.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using transfer::TransformSchedule;

const QString kBar = QStringLiteral("\u00A6");

// A content string from rows of "|"-separated cells: "3¦¦a\tb\tc¦…".
QString content(const QStringList& rows) {
  // The row count is followed by two bars and each row ends with one, so two rows "a" and "b" give
  // 2¦¦a¦b¦.
  QString text = QString::number(rows.size()) + kBar + kBar;
  for (QString row : rows) text += row.replace(QLatin1Char('|'), QLatin1Char('\t')) + kBar;
  return text;
}

QString bars(const char* text) { return QString::fromUtf8(text).replace(QLatin1Char('|'), QChar(0x00A6)); }

struct Case {
  const char* what;
  QStringList old;
  const char* mask;   // "|" for "¦"
  const char* order;  // "|" for "¦"
  int newColumns;
  int oldColumns;
  int count;
  QStringList rows;  // cells "|"-separated
};

// Mask and order entries count columns from 1: in "||1|" the third entry is set, so column 3 is
// emptied. D drops a row whose cell is filled, and NY moves a date on by a year, leaving an empty
// cell where the text is no date. In the order "1||3|4|5|2|" the sixth entry sends old column 6 to
// column 2, and the empty second entry drops old column 2. Without mask and order, rows aren't
// even padded.
TEST(ScheduleCarryOver, MasksAndOrdersShapeTheRows) {
  const std::vector<Case> cases = {
      {"column 3 emptied", {"a|b|c", "d|e|f", "g|h|i"}, "||1|", "", 3, 0, 3, {"a|b|", "d|e|", "g|h|"}},
      {"rows with column 6 set dropped",
       {"a|b|c|d|e||g|h|i|j|k", "a|b|c|d|e|X|g|h|i|j|k", "1|2|3|4|5||7|8|9|10|11"},
       "|||||D|1|1||1||", "", 11, 0, 2, {"a|b|c|d|e||||i||k", "1|2|3|4|5||||9||11"}},
      {"old column 6 into column 2, old column 2 dropped",
       {"a|b|c|d|e|f"}, "", "1||3|4|5|2|", 6, 0, 1, {"a|f|c|d|e|"}},
      {"date moved a year", {"x|31.12.2013", "y|kein Datum"}, "|NY|", "", 2, 0, 2, {"x|31.12.2014", "y|"}},
      {"old rows read with more columns", {"a|b|c|d"}, "|||1|", "", 2, 4, 1, {"a|b"}},
      {"short rows padded", {"a"}, "||1|", "", 3, 0, 1, {"a||"}},
      {"plain rows pass unchanged", {"a|b", "c"}, "", "", 5, 0, 2, {"a|b", "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto carried =
        TransformSchedule(content(c.old), bars(c.mask), bars(c.order), c.newColumns, c.oldColumns);
    EXPECT_EQ(carried.count, c.count);
    QString expected;
    for (QString row : c.rows) expected += row.replace(QLatin1Char('|'), QLatin1Char('\t')) + kBar;
    EXPECT_EQ(carried.rows, expected);
    EXPECT_EQ(carried.content(), QString::number(c.count) + kBar + kBar + expected);
    EXPECT_EQ(carried.resultText(), QString::number(c.count) + QChar(0xFF) + expected + QChar(0xFF));
  }
}

TEST(ScheduleCarryOver, EmptyRowsAreBlankButKeepTheirCount) {
  // The mask empties the x of the second row, and the lone space in the third counts as blank, so
  // nothing visible is left in three rows.
  const auto carried = TransformSchedule(content({"||", "|x|", " ||"}), bars("|1|"), {}, 3, 0);
  EXPECT_TRUE(carried.blank());
  EXPECT_EQ(carried.count, 3);
  EXPECT_FALSE(TransformSchedule(content({"a"}), bars("||1|"), {}, 3, 0).blank());
}

TEST(ScheduleCarryOver, ContentThatDoesNotParseCarriesNothing) {
  for (const QString& old : {QString(), QStringLiteral("nonsense"), bars("x||a|"), bars("-4||a|"), bars("9||a|")}) {
    SCOPED_TRACE(old.toStdString());
    const auto carried = TransformSchedule(old, bars("||1|"), {}, 3, 0);
    // A wrong announced count, such as 9 for a single row, must not reach the result: the count
    // has to match the bars really present.
    EXPECT_EQ(carried.count, carried.rows.count(QChar(0x00A6)));
    EXPECT_LE(carried.count, 1);
  }
}

}  // namespace
