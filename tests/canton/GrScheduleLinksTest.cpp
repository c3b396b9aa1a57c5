/*
 * Checks the table that links schedule keys to form fields, and the schedule definitions loaded
 * from file. A layout is one text: the number of rows, the number of columns and a third item that
 * may be empty, then the target cells row by row. The first group of tests reads these texts
 * directly; the second loads the definitions and checks that they match the same keys and that the
 * capital gain sheets K01 to K09 receive copies of sheet K00's schedules. The catalogue has to be
 * built before the definitions are loaded.
 */
#include "GrisonsFixture.h"
#include "tests/canton/ScheduleLinks.h"

#include "core/FederalForms.h"
#include "schedules/AssistentLesen.h"
#include "schedules/ScheduleState.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using canton_testing::kLayoutItem;
using canton_testing::layoutCells;
using canton_testing::layoutRow;

// Every key of the Graubünden schedule-link table.
const char* const kKeys[] = {
    "KJAKJDVN154", "KJAKJDVN105", "KJAKJDVN049", "KJAKJAVA033", "K5AK5AVA004", "KJAKJCVA003", "KJAKJBVX000",
    "KJAKJBVA003", "KJAKJBVA006", "GOSGOBVA003", "GOSGOBVA006", "GOSGOAVA000", "GOSGOAVA002", "GOSGOAVA004",
    "GOSGOAVA006", "K00KBAVN035", "K00KBAVA012", "G3SG3AVA018", "GJSGJAVA018", "D2LD2AVN060", "D3LD3AVN084",
    "WJVWJAVN039", "SJVSJAVA000", "SJVSJBVA000", "AAAAABVA003", "AAAAABVA008", "AAAAABVA020", "AAAAAAVX000",
    "SSLSSAVX000", "ABAABAVX000", "HJ0HJAVX000", "HJ0HJAVA104", "HJ0HJAVN018", "HJ0HJBVN045", "GHSGHBVX000",
    "GHSGHBVX001", "GHSGHCVA007", "GHSGHCVA003", "GHSGHCVA005", "GHSGHDVA014", "GHSGHDVX000", "VEAVEDVX000",
    "VEAVEDVA014", "VEAVEBVX000", "VEAVEBVA006", "VEAVECVA006", "VEAVECVA003", "VEAVECVA009", "VEAVECVA011"};

class GrScheduleLinks : public canton_testing::GrisonsFixture {
 protected:
  static QString layout(const char* key) { return canton_testing::scheduleLayout(key); }
};

// "5¦2¦¦A003¦N036¦..." means five rows of two columns, so A003 and N036 share the first row. A
// layout may name fewer cells than its grid holds, as "4¦2¦¦" does with none, but the order of the
// items decides which field a column fills.
TEST_F(GrScheduleLinks, LayoutsReadCharacterForCharacter) {
  EXPECT_EQ(layout("KJAKJCVA003"), QStringLiteral("5¦2¦¦A003¦N036¦A004¦N037¦A005¦N038¦A007¦N039¦A008¦N040¦"));
  EXPECT_EQ(layout("AAAAABVA020"), QStringLiteral("3¦1¦¦A020¦A021¦A022¦"));
  EXPECT_EQ(layout("KJAKJBVX000"), QStringLiteral("4¦2¦¦"));
  EXPECT_EQ(layout("KJAKJBVA003"), QStringLiteral("4¦2¦¦A003¦N005¦A004¦N006¦A005¦N007¦A010¦N014¦"));
  EXPECT_EQ(layout("VEAVEDVA014"),
            QStringLiteral("10¦1¦¦A014¦A015¦A016¦A017¦A018¦A019¦A020¦A021¦A010¦A011¦"));
  EXPECT_EQ(layout("GHSGHBVX001"),
            QStringLiteral("6¦3¦¦A011¦N016¦N017¦A012¦N018¦N019¦A013¦N020¦N021¦A014¦N022¦N023¦A017¦N042¦N043¦"));

  const QString debts = layout("SJVSJAVA000");
  EXPECT_TRUE(debts.startsWith(QStringLiteral(
      "20¦6¦2¦A000¦C¦A001¦C¦C¦C¦A003¦A005¦A004¦N000¦A002¦N001¦A006¦C¦A007¦")))
      << debts.toStdString();
  // The first and the last row are compared because the field numbers do not follow the columns:
  // A057 is followed by A059 and then A058.
  EXPECT_EQ(layoutRow(debts, 20), QString("A057¦A059¦A058¦N018¦A056¦N019").split(kLayoutItem));
  EXPECT_EQ(layout("SJVSJBVA000"), debts);

  const QString securities = layout("WJVWJAVN039");
  EXPECT_EQ(layoutRow(securities, 13).first(), QStringLiteral("A000_1"));
  EXPECT_TRUE(securities.endsWith(QStringLiteral("¦¦N039¦¦N040¦¦N041¦")));

  const QString depreciation = layout("AAAAABVA008");
  // From row 3 to row 4 the text fields advance by four (A010 to A014) and the amounts by one
  // (N015 to N016), so one row cannot be derived from the other with a single step.
  EXPECT_EQ(layoutRow(depreciation, 3), QString("A010¦A013¦N015¦N021¦N027¦R004").split(kLayoutItem));
  EXPECT_EQ(layoutRow(depreciation, 4), QString("A014¦A017¦N016¦N022¦N028¦R005").split(kLayoutItem));

  EXPECT_EQ(layout("G3SG3AVA018"), layout("GJSGJAVA018"));
  EXPECT_EQ(layout("GHSGHDVX000"), layout("VEAVEDVX000"));
}

// A longer key still matches, as the "XYZ" shows, but one of ten characters does not. K01KBAVA012
// is not in the table although K00KBAVA012 is, so it gets the federal answer like the empty key.
TEST_F(GrScheduleLinks, KeysMatchByTheirFirstElevenCharactersElseTheFederalAnswer) {
  EXPECT_EQ(layout("KJAKJCVA003XYZ"), layout("KJAKJCVA003"));
  for (const char* key : {"K01KBAVA012", "KJAKJCVA00", "", "AAAAABVA021"})
    EXPECT_EQ(layout(key), core::federalForms().FederalScheduleData(QLatin1String(key))) << key;
}

// Each layout has no more cells than its grid, and every target lies within the counts of the
// page it names (the own page, or page B for "_1").
TEST_F(GrScheduleLinks, EveryCellFitsItsGridAndItsPage) {
  for (const char* key : kKeys) {
    const QString data = layout(key);
    ASSERT_FALSE(data.isEmpty()) << key;
    const QStringList header = data.split(kLayoutItem).mid(0, 3);
    const int rows = header.at(0).toInt();
    const int columns = header.at(1).toInt();
    // Must hold before the remainder below is taken: with 0 columns that would be a division by
    // zero.
    ASSERT_GT(rows * columns, 0) << key;
    const QStringList cells = layoutCells(data);
    EXPECT_LE(cells.size(), rows * columns) << key;
    // The cells must form complete rows; one item too few would shift the fields after it into the
    // wrong columns.
    EXPECT_EQ(cells.size() % columns, 0) << key;
    ASSERT_NO_FATAL_FAILURE(canton_testing::expectCellsOnTheirPages(key, {.markers = "GC", .uncounted = "", .pages = "1"}));
  }
}

}  // namespace

namespace {

using GrScheduleDefinitions = canton_testing::ScheduleLinksFixture<canton_testing::GrisonsFixture>;

// After the load the sheets K01 to K09 hold copies of sheet K00's schedules and questions,
// each tied to its own sheet; every layout key of the build has its definition.
TEST_F(GrScheduleDefinitions, TheFurtherCapitalGainSheetsGetSheetK00sSchedules) {
  buildCatalogue({.Kapital = true});
  schedules::AssistentLesen();
  // The text of the first message is evaluated only when the check fails, so `front()` is not
  // called on an empty list.
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
  ASSERT_NO_FATAL_FAILURE(canton_testing::expectDefinitionsOfTheLayouts(kKeys));
  const schedules::ScheduleState& state = schedules::scheduleState();
  for (const char* question : {"KJAKJDVD001", "KJAKJDVD002", "KJAKJDVD003"})
    EXPECT_EQ(state.gAufFragen.Item(QLatin1String(question)).MenuKey, QStringLiteral("KJAKJAVA033"));
  canton_testing::expectCapitalGainSheetsLikeK00(1, 9);
}

// A definitions file without sheet K00's acquisition list: one message naming it, and the rest
// loads, the sale lists and questions of the further sheets included.
TEST_F(GrScheduleDefinitions, AFileWithoutATemplateNamesItOnceAndLoadsTheRest) {
  // The definitions are written to a folder of the test's own with K00KBAVA012 left out, and the
  // program path is pointed there before the load.
  const QString folder = dir() + QStringLiteral("program/");
  ASSERT_NO_FATAL_FAILURE(
      canton_testing::writeDefinitionsWithout(folder, {"EG15J.xml", "SprachWahl.xml"}, "GR/GR15J.xml", "K00KBAVA012"));
  core::gProjekt().Pfad = folder;
  buildCatalogue({.Kapital = true});
  // The answer has to be queued before the load, since the message appears while it runs.
  dialogs().msgBoxAnswers.push_back(1);
  schedules::AssistentLesen();
  // Nine further sheets would need the template, yet one message is expected. The check also
  // guards `front()` below against an empty list.
  ASSERT_EQ(dialogs().msgBoxes.size(), 1U);
  EXPECT_TRUE(dialogs().msgBoxes.front().text.contains(QStringLiteral("K00KBAVA012")));
  const schedules::ScheduleState& state = schedules::scheduleState();
  // Without its template the copy for K05 does not exist, while the sale list and the question,
  // which have theirs, are copied as usual.
  EXPECT_EQ(state.gAufstellungen.Item(QStringLiteral("K05KBAVA012")), nullptr);
  EXPECT_NE(state.gAufstellungen.Item(QStringLiteral("K05KBAVN035")), nullptr);
  EXPECT_TRUE(state.gAufFragen.Contains(QStringLiteral("K05KBAVD003")));
  // The gap is reported but does not end the program.
  EXPECT_FALSE(dialogs().exitCode.has_value());
}

}  // namespace
