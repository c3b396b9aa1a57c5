/*
 * Checks the transfer grid and the stored column layout without opening a window. The grid tests
 * share six seeded rows and read results back as row ids or marks, so an expected list shows
 * directly which rows a filter, search or range touched. A filter is set first and then takes
 * effect on the rows through applyFilters, which also returns the number of visible rows. The
 * layout test needs no fixture, as it works on plain width lists and their stored text.
 */
#include "clients/BrowserList.h"
#include "core/Texts.h"
#include "tests/support/CoreFixture.h"
#include "transfer/TransferGrid.h"
#include "transfer/TransferLayout.h"
#include "transfer/TransferModes.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using transfer::kHeaderRows;
using transfer::TransferGrid;

// Stands after every entry of a stored list, the last one included.
const QChar kSep(0xFF);

// A grid of rows by their names (column 5) and places (column 8); column 2 holds the row's id.
class TransferGridTest : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    geneva(dir()).Sprachwahl = 1;
    QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml"));
    struct Seed {
      const char* name;
      const char* ort;
      const char* kurz;
    };
    // The ids 1 to 6 follow this order. Meier's place has spaces around it to exercise trimming,
    // abteil begins in lower case, rows 2 and 4 have an empty column 4, and row 6 has no place.
    // The expected lists below depend on these details.
    const Seed seeds[] = {{"Zabo SA", "Bernex", "K1"}, {"Abt AG", "Bern", ""},     {"Meier", " Bern ", "K3"},
                          {"abteil", "Genève", ""},    {"Bernasconi", "Bernex", "K5"}, {"Ohne Ort", "", "K6"}};
    std::vector<QStringList> rows;
    int id = 1;
    for (const Seed& s : seeds) {
      QStringList cells;
      for (int c = 0; c < transfer::kTransferColumns; ++c) cells << QString();
      cells[2] = QString::number(id++);
      cells[4] = QLatin1String(s.kurz);
      cells[5] = QString::fromUtf8(s.name);
      cells[8] = QString::fromUtf8(s.ort);
      rows.push_back(cells);
    }
    // The rows must be in the grid before the filters are applied, as applying them decides row by
    // row what is hidden.
    grid.setRows(rows);
    grid.resetFilters();
    grid.applyFilters();
  }

  QStringList visibleIds() const {
    QStringList ids;
    for (int r = kHeaderRows; r < grid.rowCount(); ++r)
      if (!grid.isHidden(r)) ids << grid.cell(r, 2);
    return ids;
  }
  // Unlike visibleIds this includes hidden rows, so a test can see what a mark button did to rows
  // out of sight.
  QStringList marks() const {
    QStringList m;
    for (int r = kHeaderRows; r < grid.rowCount(); ++r) m << grid.cell(r, 0);
    return m;
  }
  static QString list(const QStringList& entries) {
    QString stored;
    for (const QString& e : entries) stored += e + kSep;
    return stored;
  }
  // A stored filter list with the value in one column, the all-entry of the language elsewhere.
  static QString filterList(int column, const QString& value, std::int16_t language = 1) {
    // Columns 0 to 2 get empty entries, since the all-entry is used from column 3 on. With column
    // 8 and Bernex, entry 8 is Bernex and the others from 3 to 19 are the all-entry.
    QStringList entries;
    for (int c = 0; c < transfer::kTransferColumns; ++c)
      entries << (c == column ? value : c >= 3 ? clients::AllEntry(language) : QString());
    return list(entries);
  }

  TransferGrid grid;
};

TEST_F(TransferGridTest, FiltersCombineAndMeanWhatTheirEntriesSay) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, QString>> filters;
    QStringList visible;
  };
  // Bernex alone gives rows 1 and 5, and K5 in column 4 narrows that to row 5. Setting column 4
  // back to the all-entry must bring row 1 back but not the rows that column 8 still hides.
  const Case cases[] = {
      {"a value matches the trimmed cell exactly", {{8, QStringLiteral("Bern")}}, {"2", "3"}},
      {"the not-empty entry hides exactly the empty cells", {{8, clients::NonEmptyEntry()}}, {"1", "2", "3", "4", "5"}},
      {"the blank entry shows exactly the empty cells", {{8, QStringLiteral(" ")}}, {"6"}},
      {"the French all-entry is no filter", {{8, clients::AllEntry(2)}}, {"1", "2", "3", "4", "5", "6"}},
      {"the Italian not-empty entry counts", {{4, clients::NonEmptyEntry(3)}}, {"1", "3", "5", "6"}},
      {"two columns combine with AND", {{8, QStringLiteral("Bernex")}, {4, QStringLiteral("K5")}}, {"5"}},
      {"resetting one shows the rows hidden only by it",
       {{8, QStringLiteral("Bernex")}, {4, QStringLiteral("K5")}, {4, clients::AllEntry()}},
       {"1", "5"}},
      {"the case counts", {{8, QStringLiteral("bern")}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid.resetFilters();
    int visible = 0;
    // The filters are applied after each step and not once at the end, so a later step has to show
    // rows again that an earlier one hid.
    for (const auto& [column, value] : c.filters) {
      grid.setFilter(column, value);
      visible = grid.applyFilters();
    }
    EXPECT_EQ(visibleIds(), c.visible);
    EXPECT_EQ(visible, c.visible.size());
  }
}

TEST_F(TransferGridTest, StoredFiltersAreRestoredAndAFilterThatHidesEverythingIsReset) {
  struct Case {
    const char* name;
    QString stored;
    QStringList visible;
    QString filterOf8;
  };
  const Case cases[] = {
      {"a stored value", filterList(8, QStringLiteral("Bernex")), {"1", "5"}, QStringLiteral("Bernex")},
      {"stored in French: no filter in German", filterList(8, clients::AllEntry(2), 2),
       {"1", "2", "3", "4", "5", "6"}, clients::AllEntry(2)},
      {"a value no row has", filterList(8, QStringLiteral("Basel")), {"1", "2", "3", "4", "5", "6"},
       clients::AllEntry()},
      {"nothing stored", QString(), {"1", "2", "3", "4", "5", "6"}, clients::AllEntry()},
  };
  // The grid is not reset between cases, so each restore must also replace the filter left by the
  // one before, such as Bernex from the first case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(transfer::RestoreFilters(grid, c.stored), c.visible.size());
    EXPECT_EQ(visibleIds(), c.visible);
    EXPECT_EQ(grid.filter(8), c.filterOf8);
    // When all six rows are visible, column 8 must not count as filtered, even if it still holds
    // the French all-entry.
    EXPECT_FALSE(grid.filtered(8) && c.visible.size() == 6);
  }
  // What is stored comes back as it was.
  grid.setFilter(8, QStringLiteral("Bern"));
  // The filter was set without applyFilters, so the stored text comes from the filter values and
  // not from the visible rows.
  const QString stored = transfer::StoredFilters(grid);
  TransferGrid other;
  // The row needs Bern in column 8: a restored filter that hid every row would be reset and the
  // check below would fail.
  other.setRows({QStringList{"", "", "9", "", "", "", "", "", "Bern"}});
  transfer::RestoreFilters(other, stored);
  EXPECT_EQ(other.filter(8), QStringLiteral("Bern"));
  EXPECT_EQ(other.filter(5), clients::AllEntry());
}

TEST_F(TransferGridTest, AFilterListHoldsEachVisibleTrimmedValueOnceInRowOrder) {
  EXPECT_EQ(grid.filterItems(8), (QStringList{clients::AllEntry(), clients::NonEmptyEntry(), QStringLiteral(" "),
                                              QStringLiteral("Bernex"), QStringLiteral("Bern"),
                                              QString::fromUtf8("Genève")}));
  // This hides rows 2 and 4. Genève disappears from the list with row 4, while Bern remains
  // because row 3 also has it once trimmed. mid(3) skips the three fixed entries at the front.
  grid.setFilter(4, clients::NonEmptyEntry());
  grid.applyFilters();
  // Only the rows visible under the other columns' filters give values.
  EXPECT_EQ(grid.filterItems(8).mid(3), (QStringList{"Bernex", "Bern"}));
}

TEST_F(TransferGridTest, SearchFindsTheFirstVisibleRowBeginningWithTheText) {
  const int nameColumn = 5;
  // Both Abt AG and abteil begin with ab when case is ignored; the upper row wins, which is id 2.
  EXPECT_EQ(grid.cell(*grid.findPrefix(nameColumn, QStringLiteral("ab")), 2), QStringLiteral("2"));
  EXPECT_EQ(grid.findPrefix(nameColumn, QStringLiteral("abo")), std::nullopt);  // "Zabo" only in its middle
  // Text made of spaces alone counts as no search, otherwise it could match any row.
  EXPECT_EQ(grid.findPrefix(nameColumn, QStringLiteral("  ")), std::nullopt);
  grid.setFilter(8, QString::fromUtf8("Genève"));
  grid.applyFilters();
  EXPECT_EQ(grid.cell(*grid.findPrefix(nameColumn, QStringLiteral("AB")), 2), QStringLiteral("4"));
  // Bernex leaves Zabo SA and Bernasconi, and neither begins with ab.
  grid.setFilter(8, QStringLiteral("Bernex"));
  grid.applyFilters();
  EXPECT_EQ(grid.findPrefix(nameColumn, QStringLiteral("ab")), std::nullopt);  // never a hidden row
}

TEST_F(TransferGridTest, SortingIsAscendingWithNumbersAsNumbers) {
  grid.sortByColumn(5);
  QStringList names;
  for (int r = kHeaderRows; r < grid.rowCount(); ++r) names << grid.cell(r, 5);
  // Case is ignored: a plain comparison of character codes would put abteil after Zabo SA.
  EXPECT_EQ(names, (QStringList{"Abt AG", "abteil", "Bernasconi", "Meier", "Ohne Ort", "Zabo SA"}));
  TransferGrid numbers;
  // Compared as text the order would be 10, 100, 9. The rows are read back at 3, 4 and 5, directly
  // below the caption rows.
  numbers.setRows({{"", "", "", "10"}, {"", "", "", "9"}, {"", "", "", "100"}});
  numbers.sortByColumn(3);
  EXPECT_EQ((QStringList{numbers.cell(3, 3), numbers.cell(4, 3), numbers.cell(5, 3)}), (QStringList{"9", "10", "100"}));
}

TEST_F(TransferGridTest, MarksFollowClicksRangesAndTheMarkButtons) {
  grid.setCell(kHeaderRows, 0, QStringLiteral("-1"));
  // Shift from a marked row over four rows: all five take the opposite of its mark.
  grid.setCell(kHeaderRows + 2, 0, QStringLiteral("-1"));
  grid.markRange(kHeaderRows, kHeaderRows + 4);
  EXPECT_EQ(marks(), (QStringList{"0", "0", "0", "0", "0", ""}));
  // The first argument is the row whose mark decides, even when the range runs upwards. Its mark
  // is empty, so rows 3 to 5 counted from kHeaderRows all become -1.
  grid.markRange(kHeaderRows + 5, kHeaderRows + 3);
  EXPECT_EQ(marks(), (QStringList{"0", "0", "0", "-1", "-1", "-1"}));
  grid.toggleMark(kHeaderRows + 4);
  EXPECT_EQ(grid.cell(kHeaderRows + 4, 0), QStringLiteral("0"));

  grid.setFilter(8, QStringLiteral("Bernex"));
  grid.applyFilters();
  // Only the first and fifth rows are visible. They are marked, and the hidden rows are set to 0,
  // including the fourth and sixth that were marked before.
  grid.markAll();
  EXPECT_EQ(marks(), (QStringList{"-1", "0", "0", "0", "-1", "0"}));
  EXPECT_TRUE(grid.isMarked(kHeaderRows));
  EXPECT_FALSE(grid.isMarked(kHeaderRows + 1));
  // A mark of a row the filter hides does not count.
  grid.setCell(kHeaderRows + 1, 0, QStringLiteral("-1"));
  EXPECT_FALSE(grid.isMarked(kHeaderRows + 1));
  // Clears hidden rows as well: the mark just written into the hidden second row has to be gone.
  grid.unmarkAll();
  EXPECT_EQ(marks(), QStringList(6, QStringLiteral("0")));
}

TEST(TransferLayoutTest, StoredWidthsComeBackAndBadEntriesTakeTheirDefaults) {
  const std::vector<int> defaults = transfer::DefaultWidths(4);
  ASSERT_EQ(defaults.size(), 20u);
  // Builds the stored form with a separator after each entry, as list does in the grid fixture,
  // which a plain TEST cannot reach.
  const auto stored = [](const QStringList& entries) {
    QString text;
    for (const QString& e : entries) text += e + kSep;
    return text;
  };
  QStringList full;
  for (int c = 0; c < 20; ++c) full << QString::number(100 + c);
  struct Case {
    const char* name;
    QString stored;
    std::vector<std::pair<int, int>> expected;  // column, width
  };
  // Column 0 stays at 300 although the list says 100. An entry that is missing, empty, negative or
  // not a whole number takes the default of its own column and does not shift the later ones: 720
  // still lands in column 5. In column 19 a stored 0 gives 1000.
  const Case cases[] = {
      {"a complete list; column 0 keeps its width", stored(full), {{0, 300}, {1, 101}, {5, 105}, {19, 119}}},
      {"a short list", stored({"300", "60", "70"}), {{1, 60}, {2, 70}, {3, defaults[3]}, {19, 1000}}},
      {"an empty list", QString(), {{3, defaults[3]}, {11, defaults[11]}}},
      {"a damaged list", stored({"300", "x", "", "-5", "1.5e3", "720"}),
       {{1, defaults[1]}, {2, defaults[2]}, {3, defaults[3]}, {4, defaults[4]}, {5, 720}, {6, defaults[6]}}},
      {"a column 19 of 0", stored(full.mid(0, 19) << "0"), {{19, 1000}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<int> widths = transfer::RestoredWidths(4, c.stored);
    ASSERT_EQ(widths.size(), 20u);
    for (const auto& [column, width] : c.expected) EXPECT_EQ(widths[column], width) << column;
  }
  // The width of column 0 depends on the mode: 800 in mode 16 against 300 in mode 4.
  EXPECT_EQ(transfer::RestoredWidths(16, QString())[0], 800);
  // Widths below 50 are raised when stored, so 10 and 0 both become 50 while 50 and 51 stay as
  // they are.
  EXPECT_EQ(transfer::StoredWidths({10, 50, 51, 0}), stored({"50", "50", "51", "50"}));
}

}  // namespace
