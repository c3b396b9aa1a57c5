/*
 * Builds a property grid from a schedule definition and its stored content, then checks row
 * counts, link cells, ticks, widths and formats, and the text written back for an edited entry.
 * Each test defines the schedule, stores content, and only then calls build(), because
 * BuildPropertyGrid takes the rows from what is stored. Stored rows that don't fit the grid go to
 * rowsBeyond. Writing back runs the other way, from the grid model into the schedule's Inhalt and
 * the database.
 */
#include "schedules/PropertyGridBuilder.h"
#include "schedules/ScheduleState.h"
#include "tests/schedules/ContentFixture.h"

#include <gtest/gtest.h>

// GoogleTest finds this by argument-dependent lookup, so it stands in QString's global namespace
// and not in the unnamed one below.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using namespace schedules;
using testing_support::must;

const QChar kBar(0x00A6);

QString bars(const char* text) { return QString::fromUtf8(text).replace(QLatin1Char('!'), kBar); }

// Stored rows "r1" … "rN" of five cells each: the designation, three texts and a check box.
QString rows(int count) {
  // rows(2) gives "2¦¦r1…¦r2…¦" and rows(0) gives "0¦¦": the count, one empty item, then one item
  // per row.
  QString content = QString::number(count) + kBar + kBar;
  for (int i = 1; i <= count; ++i) content += QStringLiteral("r%1\tb\tc\td\t").arg(i) + kBar;
  return content;
}

class PropertyGridBuild : public schedules_testing::ContentFixture {
 protected:
  Aufstellung& property(const char* typ = "L!!!!10!") {
    // After three head items the cells run row by row, five to a row: A1 to A5 fill layout row 0,
    // four empty cells and the X code fill layout row 1.
    Aufstellung& a = define(QStringLiteral("H00HHAVX000"), bars("0!5!!A1!A2!A3!A4!A5!!!!!XH00HIAVN001!"), {}, {}, bars(typ));
    a.Titel = QStringLiteral("Immeubles");
    a.Breite = bars("4!2!2!2!1!");
    a.Caption = bars("1!Immeuble!Commune!Valeur!Conjoint!Loué!");
    a.Datentyp = bars("8!8!6!8!11!");
    // Item i belongs to column i + 1, so column 3 gets code 2 and column 4 gets code 1.
    a.Ehefrau = bars("!!2!1!!");
    a.MaxLength = bars("!!10.2!!!");
    return a;
  }
  void build(Aufstellung& a) { BuildPropertyGrid(a, grid, options); }

  schedules::PropertyGrid grid;
  BuildOptions options;
};

}  // namespace

TEST_F(PropertyGridBuild, AFixedNumberOfRowsWhateverIsStored) {
  struct Case {
    int stored;
    int shownWithText;
    int beyond;
  } cases[] = {{3, 3, 0}, {12, 10, 2}, {0, 0, 0}};
  for (const Case& t : cases) {
    resetScheduleState();
    Aufstellung& a = property();
    if (t.stored > 0) store(a.key, rows(t.stored));
    build(a);
    const ScheduleGridModel& data = grid.grids.data;
    EXPECT_EQ(data.Rows(), 11) << t.stored << ": ten rows, no input row";
    int withText = 0;
    for (int r = 1; r < data.Rows(); ++r) withText += data.TextMatrix(r, 1).isEmpty() ? 0 : 1;
    EXPECT_EQ(withText, t.shownWithText) << t.stored;
    EXPECT_EQ(grid.rowsBeyond.size(), t.beyond) << t.stored;
    if (t.stored == 12) {
      EXPECT_EQ(grid.rowsBeyond.back(), QStringLiteral("r12\tb\tc\td\t"));
    }
    // All cases share one key, so without this the last case, which stores nothing, could find the
    // twelve rows of the case before it.
    must(db().execute(QStringLiteral("DELETE FROM AUFSTELLUNG")));
    reopen();
  }
}

TEST_F(PropertyGridBuild, LinkCellsPerLayoutRowTicksSpouseColumnsAndFormats) {
  Aufstellung& a = property();
  store(a.key, bars("2!!Villa\tGenève\t1234.56\t\t1!Chalet\tNyon\t\t\tü!"));
  build(a);
  const ScheduleGridModel& data = grid.grids.data;
  // The code "X" + key stands in layout row 1, column 5: grid row 2 only.
  for (int r = 1; r < data.Rows(); ++r) {
    EXPECT_EQ(data.cell(r, 5).picture == CellPicture::Dialog, r == 2) << r;
    EXPECT_EQ(data.CellData(r, 5), r == 2 ? QStringLiteral("XH00HIAVN001") : QString()) << r;
  }
  EXPECT_TRUE(data.cell(1, 5).checked) << "a stored \"1\" ticks";
  EXPECT_TRUE(data.cell(2, 5).checked) << "and a stored \"ü\"";
  // Spouse-only column 4 without spouse: width 0, out of the width sum; code 2 always shown.
  EXPECT_EQ(data.column(4).width, 0);
  EXPECT_GT(data.column(3).width, 0);
  const int available = grid.grids.gridWidth - 350 - 350;
  // The shares 4, 2, 2, 2 and 1 add up to 11; without column 4's 2 they add up to 9, of which
  // column 1 takes 4.
  EXPECT_EQ(data.column(1).width, 4 * available / 9);
  EXPECT_EQ(data.column(3).format, QStringLiteral("#,###.00"));
  EXPECT_EQ(grid.grids.totals.column(3).format, QStringLiteral("#,###.00"));
  EXPECT_EQ(data.column(0).width, 350);
}

TEST_F(PropertyGridBuild, WritingBackOneEntryKeepsTheOtherStoredRows) {
  Aufstellung& a = property();
  a.Data = bars("0!5!2!A1!A2!A3!A4!A5!");
  store(a.key, bars("2!!r1\tb\tc\td\t!r2\tb\tc\td\t!"));
  build(a);
  // Item 2 of the contents is carried along as it stands.
  a.Inhalt = bars("2!x!r1\tb\tc\td\t!r2\tb\tc\td\t!");
  ScheduleGridModel& data = grid.grids.data;
  data.setTextMatrix(3, 1, QStringLiteral("new 3"));
  data.setTextMatrix(4, 1, QStringLiteral("new 4"));
  data.cell(4, 5).checked = true;
  // A cell marked "C" keeps its text out of the content: "locked" is missing from row 3 in the
  // expected string.
  data.cell(3, 2).data = QStringLiteral("C");
  data.setTextMatrix(3, 2, QStringLiteral("locked"));
  // Entries have two lines here, so naming row 4 writes rows 3 and 4 together.
  WriteBackPropertyEntry(4, data, a);
  QString expected = QStringLiteral("4") + kBar + QStringLiteral("x") + kBar;
  expected += QStringLiteral("r1\tb\tc\td\t") + kBar + QStringLiteral("r2\tb\tc\td\t") + kBar;
  expected += QStringLiteral("new 3\t\t\t\t") + kBar + QStringLiteral("new 4\t\t\t\tü") + kBar;
  // Rows 5 to 10 follow as empty items, yet the count in front stays at 4, the last row with
  // content.
  for (int i = 5; i <= 10; ++i) expected += kBar;
  EXPECT_EQ(a.Inhalt, expected);
  ASSERT_TRUE(row(a.key).has_value()) << "stored";
}
