// The deadline grid's rows by mode, its repeated requests and computed due dates, its stored
// widths and filters, and the filters over its rows.
#include "core/ConfigLists.h"
#include "office/FristenEinstellungen.h"
#include "office/FristenGrid.h"
#include "office/FristenGridLaden.h"
#include "office/FristenSpalten.h"
#include "tests/office/FristenFixture.h"

#include <QMap>
#include <QSet>

namespace office_tests {
namespace {

using office::FristenGridLaden;
namespace modus = office::modus;
namespace spalte = office::spalte;

// Loads deadline rows from the fixture's client database through FristenGridLaden and checks them
// by column index, then drives FristenGrid on handmade rows that need no database. Tests of the
// loader change the stored returns with SQL first and load afterwards, because a load shows the
// data as it stands at that moment. User name, rights and groups sit in the shared
// core::gProjekt(), so they too must be set before the call they are meant to affect. Between
// these, the parsers for stored widths, filters, search column and options are called directly.
// The constant is the character that separates the entries in the stored lists.
const QChar kSep(0xFF);

class FristenGridTest : public FristenFixture {
 protected:
  // Keeps one id per row, so a return with two requests shows up twice and the expected lists
  // check row order and repetition together.
  static QStringList returnsOf(const office::FristenLadung& ladung) {
    QStringList ids;
    for (const QStringList& row : ladung.rows) ids << row.at(spalte::ReturnId);
    return ids;
  }
};

// The steps build on each other: the updates made halfway stay in force for every list loaded
// after them.
TEST_F(FristenGridTest, EachModeListsItsReturnsWithTheirRequests) {
  const office::FristenLadung all = FristenGridLaden(14, modus::BEWILL);
  EXPECT_EQ(returnsOf(all), (QStringList{"12", "12", "13", "14", "15"}));
  const QStringList& first = all.rows.front();
  EXPECT_EQ(first.size(), office::kFristenSpalten);
  EXPECT_EQ(first.at(spalte::Sachbearbeiter), "MV");
  EXPECT_EQ(first.at(7), "Alpha SA");
  EXPECT_EQ(first.at(13), "GE");
  EXPECT_EQ(first.at(15), "Genève");
  EXPECT_EQ(first.at(spalte::Eingereicht), "15.01.2015");
  EXPECT_EQ(first.at(spalte::AntragBis), "30.06.2015");
  EXPECT_EQ(first.at(spalte::Inaktiv), text("Nein"));
  EXPECT_EQ(first.at(spalte::Fristdatum), "30.09.2015");
  EXPECT_FALSE(first.at(spalte::FristId).isEmpty());
  // The return whose case worker row is missing is still listed, with an empty short name.
  EXPECT_EQ(all.rows.back().at(spalte::Sachbearbeiter), "");
  // An empty request id marks a row whose return has no request yet; the row is listed all the
  // same so that one can be entered.
  EXPECT_EQ(all.rows.back().at(spalte::FristId), "");

  // Done returns drop out of the request mode; the client lists keep inactive and recurring ones.
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET Erledigt = '2015-03-01' WHERE SteuerPfVlID = 13")));
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET Inaktiv = -1 WHERE SteuerPfVlID = 14")));
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET Laufkunde = -1 WHERE SteuerPfVlID = 15")));
  // By now 13 is done, 14 inactive and 15 recurring. This mode drops all three, while FAELLIG in
  // the next check still lists the done return 13.
  EXPECT_EQ(returnsOf(FristenGridLaden(14, modus::BESTIMMTERKUNDE)), (QStringList{"12", "12"}));
  EXPECT_EQ(returnsOf(FristenGridLaden(14, modus::FAELLIG)), (QStringList{"12", "12", "13"}));
  const office::FristenLadung list = FristenGridLaden(14, modus::KUNDENLISTEDRUCK);
  const QStringList listed = returnsOf(list);
  // Comparing as sets leaves the order open and folds the two rows of return 12 into one entry.
  EXPECT_EQ(QSet<QString>(listed.begin(), listed.end()), (QSet<QString>{"12", "13", "14", "15"}));
  // The date was stored as 2015-03-01 and must reach the cell as day.month.year. The row is looked
  // up by id because the order of this list is not fixed here.
  EXPECT_EQ(list.rows.at(static_cast<std::size_t>(listed.indexOf("13"))).at(12), "01.03.2015");

  // The receipt mode: one row per active return, no authority and no request columns.
  const office::FristenLadung empfang = FristenGridLaden(14, modus::EMPFANGSEL);
  // Return 12 comes once although it has two requests, 14 is gone because it was made inactive,
  // and 16 appears because this mode does not ask for a deadline authority.
  EXPECT_EQ(returnsOf(empfang), (QStringList{"12", "13", "15", "16"}));
  EXPECT_EQ(empfang.rows.front().size(), office::kFristenSpaltenEmpfang);
  for (int c : {3, 14, 15, 16, 17, 18}) EXPECT_EQ(empfang.rows.front().at(c), "") << c;
}

// Three views of the same data, with 13 in group 3, 14 in group 4 and the others in none. Without
// user mode, 13 and 14 are hidden. A user of groups 3 and 33 sees just 13, so returns without a
// group are hidden from users. An administrator gets all five rows even though User and the group
// list are still set.
TEST_F(FristenGridTest, UsersSeeTheirGroupsAndWithoutUserModeOnlyReturnsWithoutGroup) {
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET BGRuppe = 3 WHERE SteuerPfVlID = 13")));
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET BGRuppe = 4 WHERE SteuerPfVlID = 14")));
  core::Projekt& p = core::gProjekt();
  EXPECT_EQ(returnsOf(FristenGridLaden(14, modus::FAELLIG)), (QStringList{"12", "12", "15"}));
  p.User = true;
  // Separators stand before, between and after the numbers, so each group is enclosed on both
  // sides and 3 can be told from 33.
  p.BGruppen = kSep + QStringLiteral("3") + kSep + QStringLiteral("33") + kSep;
  EXPECT_EQ(returnsOf(FristenGridLaden(14, modus::FAELLIG)), QStringList{"13"});
  p.Admin = true;
  EXPECT_EQ(returnsOf(FristenGridLaden(14, modus::FAELLIG)).size(), 5);
}

// Eingereicht, AntragBis and Bewilligt must all agree for a request to count as repeated. The
// third request equals the first and goes; the second differs in its approval date and stays.
TEST_F(FristenGridTest, ALaterRepeatedRequestIsDeletedAndOneDifferingInOneDateStays) {
  must(kundeDb().execute(QStringLiteral("DELETE FROM A_Frist")));
  addRequest(13, QStringLiteral("01.03.2015"), QStringLiteral("30.09.2015"), QString());
  addRequest(13, QStringLiteral("01.03.2015"), QStringLiteral("30.09.2015"), QStringLiteral("30.09.2015"));
  addRequest(13, QStringLiteral("01.03.2015"), QStringLiteral("30.09.2015"), QString());
  addRequest(17, QStringLiteral("01.03.2014"), QStringLiteral("30.09.2014"), QString());
  addRequest(17, QStringLiteral("01.03.2014"), QStringLiteral("30.09.2014"), QString());
  EXPECT_EQ(office::DoppelteFristenEntfernen(), 1);
  // The order matters: requests come back by FristID, so finding the unapproved one first shows
  // that the earlier copy was kept and the later one deleted.
  EXPECT_EQ(requests(13), (QStringList{"01.03.2015/30.09.2015/", "01.03.2015/30.09.2015/30.09.2015"}));
  // Returns of another tax period keep theirs.
  EXPECT_EQ(requests(17).size(), 2);
}

// With a business year ending on 31.12.2014 and a term of 6monat, return 13 gets 30.06.2015.
// Return 14 is moved to a type whose InterneBez ends in KUJ and stays without a date, and 12 keeps
// the date it already has.
TEST_F(FristenGridTest, AMissingDueDateIsComputedUnlessTheReturnIsSubAnnual) {
  writeFile(QStringLiteral("fiskaro2015.xml"), R"(<?xml version="1.0" encoding="UTF-8"?>
<fiskaro><Fristen version="Juristische Personen"><canton canton="GE">
<cbo art="normal" frist="6monat" v1="30.09."/></canton></Fristen></fiskaro>)");
  must(kundeDb().execute(QStringLiteral("INSERT INTO SteTyp (SteTypID, JahrID, KantonID, SpracheID, StPflTypID, "
                                        "SteTypName, InterneBez) VALUES (27, 3, 8, 2, 14, 'Sociétés UJ', '2014-GE---J-KUJ')")));
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET EndeGJahr = ? WHERE SteuerPfVlID IN (13, 15)"),
                         {core::fnEnDeCr(QStringLiteral("31.12.2014"))}));
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET SteTypID = 27 WHERE SteuerPfVlID = 14")));
  const office::FristenLadung ladung = FristenGridLaden(14, modus::FAELLIG);
  EXPECT_TRUE(ladung.dueDateComputed);
  // The two rows of return 12 share one key here; the later row overwrites the earlier one.
  QMap<QString, QString> due;
  for (const QStringList& row : ladung.rows) due[row.at(spalte::ReturnId)] = row.at(spalte::Fristdatum);
  EXPECT_EQ(due.value("13"), "30.06.2015");
  EXPECT_EQ(due.value("14"), "");
  EXPECT_EQ(due.value("12"), "30.09.2015");
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

// Tries an empty rules file and one cut off in the middle of a tag. Several returns lack a due
// date, yet loading must ask for attention once per load and not once per return.
TEST_F(FristenGridTest, UnreadableRulesAreNamedOnceAndLeaveTheDueDatesEmpty) {
  for (const QByteArray& broken : {QByteArray(), QByteArray("<fiskaro><Fristen")}) {
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {1};
    writeFile(QStringLiteral("fiskaro2015.xml"), broken);
    const office::FristenLadung ladung = FristenGridLaden(14, modus::FAELLIG);
    EXPECT_FALSE(ladung.dueDateComputed);
    // Row 2 is return 13, after the two rows of return 12.
    EXPECT_EQ(ladung.rows.at(2).at(spalte::Fristdatum), "");
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    EXPECT_TRUE(dialogs().msgBoxes[0].text.endsWith(core::configFilePath()));
  }
}

TEST_F(FristenGridTest, StoredWidthsOfAnotherLengthTakeTheFallback) {
  QString forty;
  // Column 24 gets a width of 40, columns 25 to 38 get 0 and the rest 700. The widths that are too
  // small must come back as the default of their own column, such as 660 for column 25, while 700
  // passes unchanged.
  for (int c = 0; c < 40; ++c) forty += QString::number(c == 24 ? 40 : (c >= 25 && c <= 38 ? 0 : 700)) + kSep;
  const std::vector<int> stored = office::FristenSpaltenBreiten(forty, 40);
  EXPECT_EQ(stored[3], 700);
  EXPECT_EQ(stored[24], 1000);
  EXPECT_EQ(stored[27], 1500);
  EXPECT_EQ(stored[25], 660);
  EXPECT_EQ(stored[38], 1000);
  // No entry, one entry and 41 entries: the count must match the 40 columns exactly, or the whole
  // text is dropped in favour of the fallback widths.
  for (const QString& wrong : {QString(), QStringLiteral("700") + kSep, forty + QStringLiteral("700") + kSep}) {
    const std::vector<int> fallback = office::FristenSpaltenBreiten(wrong, 40);
    EXPECT_EQ(fallback[0], 300);
    EXPECT_EQ(fallback[7], 1500);
    EXPECT_EQ(fallback[24], 1000);
    EXPECT_EQ(fallback[31], 500);
    EXPECT_EQ(fallback[39], 0);
  }
  // Widths below 50 are raised to 50 on writing, so 0 and 10 both become 50 and 1200 stays. Every
  // entry ends with a separator, the last one included.
  const QString written = office::GespeicherteBreiten({0, 10, 1200});
  EXPECT_EQ(written, QStringLiteral("50") + kSep + QStringLiteral("50") + kSep + QStringLiteral("1200") + kSep);
}

TEST_F(FristenGridTest, StoredFiltersAreReadBackOrDiscarded) {
  QStringList filters(40);
  filters[13] = QStringLiteral("GE");
  filters[5] = QStringLiteral("(Tous)");
  const QString stored = office::FilterText(filters);
  EXPECT_TRUE(stored.startsWith(kSep));
  EXPECT_EQ(stored.count(kSep), 40);
  const auto read = office::GespeicherteFilter(stored, 40);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->at(13), "GE");
  EXPECT_EQ(read->at(5), "(Tous)");
  // The same text is good for 40 columns but not for 39, so filters saved for a grid of another
  // size are not applied to the wrong columns.
  EXPECT_FALSE(office::GespeicherteFilter(stored, 39));
  // Overwriting the leading separator leaves 39 of them, one too few.
  EXPECT_FALSE(office::GespeicherteFilter(QStringLiteral("0") + stored.mid(1), 40));
  // This text still has its 40 separators and is refused all the same, so the count alone does not
  // make a stored filter acceptable.
  EXPECT_FALSE(office::GespeicherteFilter(QString(stored).replace(QStringLiteral("(Tous)"), QStringLiteral("(Alle) ")), 40));
  EXPECT_FALSE(office::GespeicherteFilter(QString(), 40));

  // Empty or non-numeric text gives column 13, numbers below 2 are raised to 2, and blanks around
  // a number are ignored.
  const struct {
    const char* stored;
    int column;
  } columns[] = {{"", 13}, {"x", 13}, {"1", 2}, {"-4", 2}, {"7", 7}, {" 21 ", 21}};
  for (const auto& c : columns) EXPECT_EQ(office::SuchSpalte(QLatin1String(c.stored)), c.column) << c.stored;
  for (const char* option : {"", "2", "-1", "ja"}) EXPECT_FALSE(office::OptionGesetzt(QLatin1String(option))) << option;
  EXPECT_TRUE(office::OptionGesetzt(QStringLiteral("1")));
}

// Row 1 is received and open, row 2 is done and approved but not received, row 3 is received and
// done. Each case combines one column filter with the three boxes, which stand in the order form
// received, not done, not approved.
TEST_F(FristenGridTest, FiltersHideRowsByValueAndTheBoxesBesideThem) {
  office::FristenGrid grid;
  const auto row = [](const char* id, const char* erhalten, const char* erledigt, const char* bewilligt) {
    QStringList cells(office::kFristenSpalten);
    cells[spalte::ReturnId] = QLatin1String(id);
    cells[10] = QLatin1String(erhalten);
    cells[12] = QLatin1String(erledigt);
    cells[spalte::Bewilligt] = QLatin1String(bewilligt);
    cells[spalte::Kanton] = QStringLiteral("GE");
    return cells;
  };
  grid.setRows(office::kFristenSpalten, {row("1", "01.02.2015", "", ""), row("2", "", "01.04.2015", "30.09.2015"),
                                         row("3", "01.02.2015", "01.05.2015", "")});
  const auto shown = [&] {
    QStringList ids;
    for (int r = 0; r < grid.rowCount(); ++r)
      if (!grid.isHidden(r)) ids << grid.cell(r, spalte::ReturnId);
    return ids;
  };
  const QString all = QStringLiteral("(Tous)");
  const QString nonEmpty = QStringLiteral("(Non vide)");
  const struct {
    const char* name;
    int column;
    QString filter;
    // An empty initializer leaves all three boxes off.
    office::FilterBoxen boxen;
    QStringList visible;
    bool set;
  } cases[] = {
      {"all-value", 12, all, {}, {"1", "2", "3"}, false},
      {"German all-value", 12, QStringLiteral("(Alle)"), {}, {"1", "2", "3"}, false},
      {"not empty", 12, nonEmpty, {}, {"2", "3"}, true},
      {"a value", 12, QStringLiteral("01.04.2015"), {}, {"2"}, true},
      {"a blank", 12, QStringLiteral(" "), {}, {"1"}, true},
      {"not empty and only not done", 12, nonEmpty, {false, true, false}, {"2", "3"}, true},
      {"only not done", 12, all, {false, true, false}, {"1"}, false},
      {"only not approved", 12, all, {false, false, true}, {"1", "3"}, false},
      {"only form received", 12, all, {true, false, false}, {"1", "3"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Filters stay in the grid between cases, so each case has to start from a cleared state.
    grid.resetFilters();
    grid.setFilter(c.column, c.filter);
    EXPECT_EQ(grid.FilterAnwenden(c.boxen), c.visible.size());
    EXPECT_EQ(shown(), c.visible);
    // Boxes do not count as a set filter: "only not done" hides two rows and still expects false.
    EXPECT_EQ(grid.filterSet(), c.set);
    EXPECT_EQ(grid.filtered(c.column), c.set);
  }
}

// Compared as text, 01.02.2016 would come before 31.12.2015. Cells without a valid date rank equal
// and lead the list, in the order in which they were added.
TEST_F(FristenGridTest, DatesSortAsDatesAndANonDateAsEmpty) {
  office::FristenGrid grid;
  std::vector<QStringList> rows;
  for (const char* date : {"01.02.2016", "kein Datum", "31.12.2015", ""}) {
    QStringList cells(office::kFristenSpalten);
    cells[spalte::Fristdatum] = QLatin1String(date);
    rows.push_back(cells);
  }
  grid.setRows(office::kFristenSpalten, rows);
  grid.sortByColumn(spalte::Fristdatum);
  QStringList order;
  for (int r = 0; r < grid.rowCount(); ++r) order << grid.cell(r, spalte::Fristdatum);
  EXPECT_EQ(order, (QStringList{"kein Datum", "", "31.12.2015", "01.02.2016"}));
  grid.setSearchColumn(spalte::Fristdatum);
  // The leading blank is ignored, so the search text 31.1 finds 31.12.2015 in row 2 of the sorted
  // grid. A text of blanks alone must not match anything.
  EXPECT_EQ(grid.findPrefix(QStringLiteral(" 31.1")), 2);
  EXPECT_FALSE(grid.findPrefix(QStringLiteral("  ")));
}

}  // namespace
}  // namespace office_tests
