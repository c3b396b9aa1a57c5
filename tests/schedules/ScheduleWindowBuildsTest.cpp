#include "core/Projekt.h"
#include "schedules/ScheduleGridBuilder.h"
#include "schedules/ScheduleGridController.h"
#include "schedules/ScheduleGridOps.h"
#include "schedules/ScheduleState.h"
#include "tests/support/CoreFixture.h"

#include <QFile>

#include <gtest/gtest.h>

// The schedule windows' cell lists and totals, in the Geneva build and in the builds that
// follow the Graubünden rules.
namespace {

using namespace schedules;

const QChar kBar(0x00A6);

QString parts(std::initializer_list<const char*> items) {
  QString text;
  for (const char* item : items) text += QString::fromUtf8(item) + kBar;
  return text;
}

// Two text columns, two lines per entry, and an amount column that is summed.
Aufstellung twoLines(std::initializer_list<const char*> lists) {
  Aufstellung a;
  a.key = QStringLiteral("SJVSJAVA000");
  a.Breite = parts({"2", "2", "1"});
  a.Caption = parts({"1", "Text", "Text", "Betrag"});
  a.Datentyp = parts({"8", "8", "6"});
  a.Kalk = parts({"", "", "T"});
  a.ComboList = parts(lists);
  a.Data = parts({"4", "3", "2", "A000", "A001", "N000", "A002", "", "N001"});
  a.Inhalt = QStringLiteral("4¦¦a\tb\t1¦c\td\t2¦e\tf\t3¦g\th\t4¦");
  return a;
}

class ScheduleWindowBuilds : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    geneva(dir());
    QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml"));
    options.inhaltGeladen = true;
  }
  void TearDown() override {
    resetScheduleState();
    CoreFixture::TearDown();
  }
  void build(Aufstellung& a, const char* canton) {
    core::gProjekt().setKanton(QLatin1String(canton));
    BuildScheduleGrid(a, grids, options);
  }

  ScheduleGrids grids;
  BuildOptions options;
};

// Row 2 is the second line of the first entry; the lists of the second line are the second
// half of the definitions.
TEST_F(ScheduleWindowBuilds, TheSecondLineTakesItsListFromTheSecondHalf) {
  struct Case {
    const char* canton;
    const char* secondLine;  // the definition of column 1 on line 2
    bool cellList;           // the cell gets a list of its own
    const char* startsWith;
  };
  const Case cases[] = {
      {"GE", "a|b|", false, ""},           // Geneva: the column's list of line 1
      {"GR", "a|b|", true, "a|b|"},        // the line's own literal list
      {"GR", "KANTONE", true, "|GR\t"},    // a named list, the build's canton first
      {"GR", "KANTONEO", true, "|GR\t"},   // the cantons without abroad
      {"GR", "TITELART", true, "TITELART"},  // no kinds of title in this build: a literal
      {"GR", "", false, ""},               // no definition and no target field: no list
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.canton) + " " + c.secondLine);
    Aufstellung a = twoLines({"x|y|", "", "", c.secondLine, "", ""});
    build(a, c.canton);
    ScheduleGridController ctl(grids.data, grids.totals, a);
    ASSERT_TRUE(ctl.BeforeEdit(2, 1));
    const QString list = grids.data.cell(2, 1).list;
    EXPECT_EQ(!list.isEmpty(), c.cellList) << list.left(30).toStdString();
    EXPECT_TRUE(!c.cellList || list.startsWith(QString::fromUtf8(c.startsWith))) << list.left(30).toStdString();
    if (c.canton == std::string("GR") && c.secondLine == std::string("KANTONE")) {
      EXPECT_TRUE(list.contains(QStringLiteral("|AU\t")));
    }
    if (c.canton == std::string("GR") && c.secondLine == std::string("KANTONEO")) {
      EXPECT_FALSE(list.contains(QStringLiteral("|AU\t")));
    }
  }
}

// The editor's length: digits and the point of "9.2", the number itself, none for dates and
// computed columns; the securities lists of the other builds take each line's own lengths.
TEST_F(ScheduleWindowBuilds, EditorLengthsByColumnAndLine) {
  struct Case {
    const char* canton;
    GridRules rules;
    int row;
    int col;
    int length;
  };
  const Case cases[] = {
      {"GE", GridRules::Generic, 1, 1, 10},    {"GR", GridRules::Generic, 1, 1, 10},
      {"GR", GridRules::Generic, 2, 1, 10},    {"GR", GridRules::Generic, 1, 2, 12},
      {"GR", GridRules::Generic, 1, 3, 0},     {"GE", GridRules::Securities, 2, 1, 10},
      {"GR", GridRules::Securities, 2, 1, 30}, {"GR", GridRules::Securities, 3, 1, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.canton) + " row " + std::to_string(c.row) + " col " + std::to_string(c.col));
    Aufstellung a = twoLines({"", "", "", "", "", ""});
    a.Kalk = parts({"", "", "C"});
    a.MaxLength = parts({"9.2", "12", "8", "", "30", "", ""});
    build(a, c.canton);
    ScheduleGridController ctl(grids.data, grids.totals, a, c.rules);
    EXPECT_EQ(ctl.EditorMaxLength(c.col, c.row), c.length);
  }
  Aufstellung dated = twoLines({"", "", "", "", "", ""});
  dated.Datentyp = parts({"7", "8", "6"});
  dated.MaxLength = parts({"10", "12", "8"});
  build(dated, "GR");
  EXPECT_EQ(ScheduleGridController(grids.data, grids.totals, dated).EditorMaxLength(1), 0) << "a date column";
}

// A cell the totals cannot read: Geneva stops writing totals, the other builds pass it over.
TEST_F(ScheduleWindowBuilds, AnUnreadableCellIsPassedOverOutsideGeneva) {
  for (const char* canton : {"GE", "GR"}) {
    SCOPED_TRACE(canton);
    Aufstellung a = twoLines({"", "", "", "", "", ""});
    a.Kalk = parts({"", "T", "T"});
    build(a, canton);
    ScheduleGridModel& g = grids.data;
    g.cell(1, 2).text = QStringLiteral("99999999999999999999999");
    g.cell(1, 3).text = QStringLiteral("100");
    g.cell(2, 3).text = QStringLiteral("50");  // the entries 3 and 4 hold 3 and 4
    grids.totals.cell(0, 3).text.clear();
    ShowColumnTotals(g, grids.totals, a);
    EXPECT_EQ(grids.totals.cell(0, 3).text, QLatin1String(canton) == QLatin1String("GE") ? QString() : QStringLiteral("157"));
  }
}

}  // namespace
