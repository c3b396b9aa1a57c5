/*
 * Follows a tax return through the client browser: loaded from the client database as rows of text
 * cells, filtered, searched and sorted in the grid, and finally deleted. The loading and deleting
 * tests run on the databases of ReturnFixture, while the grid tests fill a grid with four rows of
 * their own. Cells are addressed by fixed column numbers throughout, with the return's id in
 * column 2, so a change to the column layout reaches nearly every test here. Deletion spans two
 * databases, the client database and the form data, and the tests count rows in both.
 */
#include "clients/BrowserGrid.h"
#include "clients/BrowserList.h"
#include "core/Texts.h"
#include "tests/clients/ReturnFixture.h"

#include <gtest/gtest.h>

namespace {

using testing_support::must;

// Ends every entry, the last one included, in the stored column widths. The group lists also have
// one in front.
const QString kSep(QChar(0xFF));

QString list(std::initializer_list<int> values) {
  QString text;
  for (int v : values) text += QString::number(v) + kSep;
  return text;
}

class BrowserListTest : public testing_support::ReturnFixture {
 protected:
  // Sorts the ids as text, so the tests don't depend on the order in which the rows are loaded.
  // Expected lists must be in text order as well.
  QStringList ids(const std::vector<QStringList>& rows) {
    QStringList result;
    for (const QStringList& row : rows) result << row.at(2);
    result.sort();
    return result;
  }
};

TEST_F(BrowserListTest, ListsTheReturnsOfTheYearWithTheirCellsAsShown) {
  const std::vector<QStringList> rows = clients::LoadBrowserList(0, clients::AllEntry());
  // Return 15 has no case-worker row and drops out; 17 is of 2013.
  EXPECT_EQ(ids(rows), (QStringList{"12", "13", "14", "16", "18"}));
  // The row is looked up by its id because the order of the rows is not promised.
  const auto company = std::find_if(rows.begin(), rows.end(), [](const QStringList& r) { return r.at(2) == "12"; });
  ASSERT_NE(company, rows.end());
  const QStringList& r = *company;
  // Stops the test here if the row has another size, since the at() calls below need their columns
  // to exist.
  ASSERT_EQ(r.size(), clients::kBrowserColumns);
  EXPECT_EQ(r.at(0), "");
  EXPECT_EQ(r.at(1), "1");
  EXPECT_EQ(r.at(3), "1001");
  EXPECT_EQ(r.at(4), "CH-660.1");
  EXPECT_EQ(r.at(6), "Alpha");
  EXPECT_EQ(r.at(7), "Alpha SA");
  EXPECT_EQ(r.at(8), "Holding");
  EXPECT_EQ(r.at(9), "1204");
  EXPECT_EQ(r.at(10), QString::fromUtf8("Genève*"));
  EXPECT_EQ(r.at(11), "2014");
  EXPECT_EQ(r.at(12), "GE");
  EXPECT_EQ(r.at(13), QString::fromUtf8("Sociétés 2014"));
  EXPECT_EQ(r.at(15), "MV");
  EXPECT_EQ(r.at(19), core::GetSprachText(QStringLiteral("Nein")));
  EXPECT_EQ(r.at(20), "erste Zeile");
  // An explicit year replaces the default one, which is how return 17 of 2013 appears. An empty
  // canton restricts nothing, just like the all-entry.
  EXPECT_EQ(ids(clients::LoadBrowserList(2014, QStringLiteral("ZH"))), QStringList{"16"});
  EXPECT_EQ(ids(clients::LoadBrowserList(2013, QString())), QStringList{"17"});
}

TEST_F(BrowserListTest, ShowsReturnsByTheUsersGroups) {
  // Only returns 12 and 13 get a group; the other listed returns stay without one.
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET BGRuppe = 3 WHERE SteuerPfVlID = 12")));
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET BGRuppe = 5 WHERE SteuerPfVlID = 13")));
  core::Projekt& p = core::gProjekt();
  struct Case {
    const char* name;
    bool user;
    bool admin;
    QString groups;
    QStringList expected;
  };
  // A group list has a separator on both sides of each id, so group 3 is found only as a whole
  // entry and not inside 35. A user with groups does not see the returns without a group, and an
  // administrator sees all of them whatever his own groups are.
  const Case cases[] = {
      {"no user database: only returns without group", false, false, QString(), {"14", "16", "18"}},
      {"a user of group 3", true, false, kSep + "3" + kSep, {"12"}},
      {"a user of groups 3 and 5", true, false, kSep + "3" + kSep + "5" + kSep, {"12", "13"}},
      {"a group id that only starts alike", true, false, kSep + "35" + kSep, {}},
      {"an administrator", true, true, kSep + "1" + kSep, {"12", "13", "14", "16", "18"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The project is global, so each case sets all three values and inherits nothing from the case
    // before.
    p.User = c.user;
    p.Admin = c.admin;
    p.BGruppen = c.groups;
    EXPECT_EQ(ids(clients::LoadBrowserList(0, QString())), c.expected);
  }
}

TEST_F(BrowserListTest, TheHighestClientNumberCountsEveryClient) {
  // Client 5 (1005) has only a Zurich return and still counts; a text number does not.
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPfl SET STPflNummer = ? WHERE SteuerPflID = 5"),
                         {core::fnEnDeCr(QStringLiteral("7000"))}));
  // If the digits were picked out of the text, this would give 9000 and beat the 7000 expected
  // below.
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPfl SET STPflNummer = ? WHERE SteuerPflID = 6"),
                         {core::fnEnDeCr(QStringLiteral("A-9000"))}));
  EXPECT_EQ(clients::HighestClientNo(), 7000);
}

TEST_F(BrowserListTest, ReadsTheReturnPassword) {
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET Password = ? WHERE SteuerPfVlID = 12"),
                         {core::fnEnDeCr(QStringLiteral("geheim"))}));
  // The three results differ on purpose: a stored password, an empty string for a return without
  // one, and no value for a return that does not exist.
  EXPECT_EQ(clients::ReadReturnPassword(12), std::optional<QString>(QStringLiteral("geheim")));
  EXPECT_EQ(clients::ReadReturnPassword(13), std::optional<QString>(QString()));
  EXPECT_EQ(clients::ReadReturnPassword(999), std::nullopt);
}

TEST(BrowserColumnWidths, TakeTheStoredListByItsCount) {
  std::vector<int> stored24(24);
  for (int i = 0; i < 24; ++i) stored24[i] = 100 + i;
  QString text24;
  for (int v : stored24) text24 += QString::number(v) + kSep;
  EXPECT_EQ(clients::BrowserColumnWidths(text24), stored24);

  QString text22;
  for (int i = 0; i < 22; ++i) text22 += QString::number(100 + i) + kSep;
  // A list of 22 keeps its values and gets 1125 and 600 for the two columns it lacks.
  std::vector<int> expected22(stored24.begin(), stored24.begin() + 22);
  expected22.push_back(1125);
  expected22.push_back(600);
  EXPECT_EQ(clients::BrowserColumnWidths(text22), expected22);

  QString text23;
  for (int i = 0; i < 23; ++i) text23 += QString::number(100 + i) + kSep;
  // The earlier default has 21 values; with 1125 and 600 the last column gets width 0.
  std::vector<int> replaced = clients::BrowserColumnWidths(text23);
  // The default's 21 values fill places 0 to 20, so the first 1125 is its own last value and the
  // second is the added one.
  EXPECT_EQ(replaced.at(20), 1125);
  EXPECT_EQ(replaced.at(21), 1125);
  EXPECT_EQ(replaced.at(22), 600);
  EXPECT_EQ(replaced.at(23), 0);
  // 300 instead of the stored 100 shows that a list of 23 is dropped as a whole, not completed.
  EXPECT_EQ(replaced.at(0), 300);

  // In a full list of 24, a width of 0 in column 21 is read back as 660.
  std::vector<int> zero21 = stored24;
  zero21[21] = 0;
  QString textZero;
  for (int v : zero21) textZero += QString::number(v) + kSep;
  EXPECT_EQ(clients::BrowserColumnWidths(textZero).at(21), 660);

  // Widths below 50 are stored as 50: 10 and 0 are raised, and 60 stays.
  EXPECT_EQ(clients::StoredColumnWidths({10, 60, 0}), list({50, 60, 50}));
}

class BrowserGridTest : public testing_support::ReturnFixture {
 protected:
  void SetUp() override {
    ReturnFixture::SetUp();
    // The names differ in case but share a prefix, and the ids include 10, so that text order and
    // number order differ.
    grid.setRows({row("1", "AB Holding", "GE", ""), row("2", "Abc", "ZH", "x"), row("3", "ab", "GE", "y"),
                  row("10", "Beta", "GE", "")});
    grid.resetFilters();
  }
  // Gives the row its full number of columns first, so every index is valid, then sets just the
  // cells the tests look at. The id serves as client number too.
  static QStringList row(const char* id, const char* name, const char* canton, const char* comment) {
    QStringList cells;
    for (int c = 0; c < clients::kBrowserColumns; ++c) cells << QString();
    cells[2] = QString::fromLatin1(id);
    cells[3] = QString::fromLatin1(id);
    cells[7] = QString::fromLatin1(name);
    cells[12] = QString::fromLatin1(canton);
    cells[20] = QString::fromLatin1(comment);
    return cells;
  }
  // Filtering hides rows but leaves them in the grid, so the hidden ones are skipped here. The ids
  // come in grid order.
  QStringList visible() {
    QStringList shown;
    for (int r = 0; r < grid.rowCount(); ++r)
      if (!grid.isHidden(r)) shown << grid.cell(r, 2);
    return shown;
  }
  clients::BrowserGrid grid;
};

TEST_F(BrowserGridTest, FiltersKeepTheRowsTheirValuesSay) {
  struct Case {
    const char* name;
    int column;
    QString filter;
    QStringList expected;
  };
  // A single blank selects empty cells. The all and non-empty entries are recognised in other
  // languages too, because a saved filter may come from a session in another language.
  const Case cases[] = {
      {"the all-entry keeps all", 12, clients::AllEntry(), {"1", "2", "3", "10"}},
      {"the all-entry saved in French", 12, clients::AllEntry(2), {"1", "2", "3", "10"}},
      {"a value keeps exact matches", 12, QStringLiteral("GE"), {"1", "3", "10"}},
      {"the blank item keeps empty values", 20, QStringLiteral(" "), {"1", "10"}},
      {"the non-empty entry with its blank keeps values", 20, clients::NonEmptyEntry() + QLatin1Char(' '), {"2", "3"}},
      {"the non-empty entry saved in Italian", 20, clients::NonEmptyEntry(3), {"2", "3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid.resetFilters();
    grid.setFilter(c.column, c.filter);
    // The result tells whether a filter is in force; choosing the all-entry counts as none.
    const bool set = grid.applyColumnFilters();
    EXPECT_EQ(visible(), c.expected);
    EXPECT_EQ(set, !clients::IsAllEntry(c.filter.trimmed()));
  }
  // Filters on several columns must all hold: GE leaves 1, 3 and 10, and the empty comment then
  // takes out 3.
  grid.resetFilters();
  grid.setFilter(12, QStringLiteral("GE"));
  grid.setFilter(20, QStringLiteral(" "));
  grid.applyColumnFilters();
  EXPECT_EQ(visible(), (QStringList{"1", "10"}));
  EXPECT_EQ(grid.visibleCount(), 2);
}

TEST_F(BrowserGridTest, TheAllEntryOfAnyLanguageStillCountsAfterALanguageChange) {
  // The French text is taken before the language changes, as a saved filter would be.
  const QString french = clients::AllEntry(2);
  core::gProjekt().Sprachwahl = 1;
  EXPECT_TRUE(clients::IsAllEntry(french));
  EXPECT_EQ(clients::AllEntry(), QStringLiteral("(") + core::GetSprachText(QStringLiteral("Alle"), 1) + ")");
  EXPECT_NE(clients::AllEntry(), french);
  EXPECT_FALSE(clients::IsAllEntry(QStringLiteral("GE")));
}

TEST_F(BrowserGridTest, TheFilterListOffersTheEntriesAndTheVisibleValues) {
  // This leaves rows 1 and 10, both of GE, so ZH is not offered for column 12 until the filters
  // are reset.
  grid.setFilter(20, QStringLiteral(" "));
  grid.applyColumnFilters();
  EXPECT_EQ(grid.filterItems(12),
            (QStringList{clients::AllEntry(), clients::NonEmptyEntry() + " ", " ", QStringLiteral("GE")}));
  grid.resetFilters();
  grid.applyColumnFilters();
  EXPECT_EQ(grid.filterItems(12), (QStringList{clients::AllEntry(), clients::NonEmptyEntry() + " ", " ", "GE", "ZH"}));
}

TEST_F(BrowserGridTest, SearchFindsTheFirstVisiblePrefixWithoutCaseAndSortingKnowsNumbers) {
  grid.setSearchColumn(7);
  EXPECT_EQ(grid.findPrefix(QStringLiteral("ab")), std::optional<int>(0));
  grid.setFilter(12, QStringLiteral("ZH"));
  grid.applyColumnFilters();
  // The result is the row's index in the whole grid: "Abc" is the only visible row but still has
  // index 1. The blanks around the search text are ignored.
  EXPECT_EQ(grid.findPrefix(QStringLiteral(" AB ")), std::optional<int>(1));
  EXPECT_EQ(grid.findPrefix(QStringLiteral("x")), std::nullopt);
  grid.resetFilters();
  grid.applyColumnFilters();
  // Sorted as text, "10" would come before "2".
  grid.sortByColumn(3);
  QStringList order;
  for (int r = 0; r < grid.rowCount(); ++r) order << grid.cell(r, 3);
  EXPECT_EQ(order, (QStringList{"1", "2", "3", "10"}));
  grid.sortByColumn(7);
  order.clear();
  for (int r = 0; r < grid.rowCount(); ++r) order << grid.cell(r, 7);
  EXPECT_EQ(order, (QStringList{"ab", "AB Holding", "Abc", "Beta"}));
}

TEST_F(BrowserGridTest, AppendedRowsFillTheirCellsAndRemovalTakesEveryRowOfTheReturn) {
  // Only four cells are given; the row is filled up with empty ones to the last column.
  const int row = grid.appendRow({"", "9", "99", "1099"});
  EXPECT_EQ(grid.cell(row, 3), "1099");
  EXPECT_EQ(grid.cell(row, 23), "");
  grid.appendRow({"", "9", "99"});
  EXPECT_EQ(grid.removeReturn(QStringLiteral("99")), 2);
  EXPECT_EQ(grid.rowCount(), 4);
}

class DeleteReturnTest : public testing_support::ReturnFixture {
 protected:
  // Counts a return's rows in six tables with two kinds of key. The first three put a page letter
  // before the number, as in "A12", so the rest after the letter is compared as a whole and 112 is
  // not taken for 12. That id is bound as text because SQLite never finds the text from substr
  // equal to an integer.
  qint64 formRows(std::int32_t id) {
    platform::Database form = openFormData();
    qint64 n = 0;
    for (const char* table : {"FORMULARE", "ZUSTAND", "UEBERGABE"})
      n += count(form, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE substr(Kunde_Nr, 2) = ?").arg(table),
                 {QString::number(id)});
    for (const char* table : {"AUFSTELLUNG", "FRAGEN", "ASSISTENT"})
      n += count(form, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Kunde_Nr = ?").arg(table), {id});
    return n;
  }
  qint64 rows(const char* sql, std::int32_t id) { return count(kundeDb(), QString::fromLatin1(sql), {id}); }
};

TEST_F(DeleteReturnTest, TheOnlyReturnTakesItsClientRequestsAndFormRows) {
  // Rows must exist beforehand, or the zero counts after the deletion would prove nothing.
  ASSERT_GT(formRows(kCompany), 0);
  ASSERT_EQ(rows("SELECT COUNT(*) FROM A_Frist WHERE SteuerPflVID = ?", kCompany), 2);
  // True says that this is the client's only return, so the client's own row goes with it.
  ASSERT_TRUE(clients::DeleteReturnData(true, 1, kCompany));
  EXPECT_EQ(rows("SELECT COUNT(*) FROM A_SteuerPfl WHERE SteuerPflID = ?", 1), 0);
  EXPECT_EQ(rows("SELECT COUNT(*) FROM A_SteuerPflV WHERE SteuerPfVlID = ?", kCompany), 0);
  EXPECT_EQ(rows("SELECT COUNT(*) FROM A_Frist WHERE SteuerPflVID = ?", kCompany), 0);
  EXPECT_EQ(formRows(kCompany), 0);
  // The rows of return 112 ("A112") stay.
  EXPECT_EQ(formRows(112), 2);
}

TEST_F(DeleteReturnTest, OneOfTwoReturnsLeavesTheClientAndTheOtherReturn) {
  // Gives client 1 a second return, which is why false is passed below and the client's row must
  // stay.
  must(kundeDb().execute(QStringLiteral("INSERT INTO A_SteuerPflV (SteuerPfVlID, SteuerPflID, SteTypID, VGmdID, "
                                        "SachbeID, MandatID) VALUES (19, 1, 23, 3101, 1, 1)")));
  ASSERT_TRUE(clients::DeleteReturnData(false, 1, kCompany));
  EXPECT_EQ(rows("SELECT COUNT(*) FROM A_SteuerPfl WHERE SteuerPflID = ?", 1), 1);
  EXPECT_EQ(rows("SELECT COUNT(*) FROM A_SteuerPflV WHERE SteuerPfVlID = ?", 19), 1);
  EXPECT_EQ(rows("SELECT COUNT(*) FROM A_SteuerPflV WHERE SteuerPfVlID = ?", kCompany), 0);
}

TEST_F(DeleteReturnTest, AFailureRollsBackBothDatabasesAndShowsOneMessage) {
  // A trigger makes the client database refuse the delete after the form rows went.
  must(kundeDb().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON A_SteuerPflV "
                                        "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
  // The message box of the failure takes its answer from this queue.
  dialogs().msgBoxAnswers.push_back(1);
  EXPECT_FALSE(clients::DeleteReturnData(true, 1, kCompany));
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
  // The requests and the form rows must both be there again, which takes a rollback in each of the
  // two databases.
  EXPECT_EQ(rows("SELECT COUNT(*) FROM A_Frist WHERE SteuerPflVID = ?", kCompany), 2);
  EXPECT_EQ(rows("SELECT COUNT(*) FROM A_SteuerPflV WHERE SteuerPfVlID = ?", kCompany), 1);
  EXPECT_GT(formRows(kCompany), 0);
}

}  // namespace
