// The Zug main return's calculation on its arrays: the kind of taxation with its code, its
// details and the master value, the two loss chains and the open losses, the profits with the
// results of form BL, the hand-over record on 360 days, page A from the master data and the
// case officers' table, and the parsing of that table.
#include "MainReturnFixture.h"

#include "canton/zg/ZgCaseOfficers.h"
#include "canton/zg/ZgMainReturn.h"
#include "core/Projekt.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using canton_testing::FieldValues;
using canton_testing::handOverRecord;

// Each test sets fields by short names such as BVN024, runs the main return's calculation on the
// arrays and compares what it left in them. The fixture stands in for the surroundings: master
// data, records of form BL, letter lines and officers' phones, so a case changes these before it
// runs. A switch such as BVD000 set to 0 unlinks a value, which then keeps its entry instead of
// being computed. The last two tests leave the arrays aside and check the officers' table, first
// its parsing, then its single read from disk.
class ZgMainReturn : public canton_testing::MainReturnFixture {
 protected:
  // Puts the master data and the officers back, so a case may overwrite them without the next one
  // seeing it. The business year given here is a full one, so the profit is not scaled unless a
  // case changes the dates.
  void fresh() override {
    MainReturnFixture::fresh();
    master = {{"RegisterNr", "CH-170.3.029.029-9"}, {"BeginnGJahr", "01.01.2014"}, {"EndeGJahr", "31.12.2014"},
              {"VerName", "Treuhand Seehalden AG"}, {"VerVorname", "Monika Keiser"}, {"VerAdresse", "Kirchweg 5"},
              {"VerPLZ", "6398"}, {"VerOrt", "Seehalden"}, {"VerTel", "041 555 39 39"}, {"VerEmail", "k@seehalden.example"}};
    switchEverythingOn();
    officers = {{QStringLiteral("Iten Roland"), QStringLiteral("041 555 71 12")}};
  }

  // The phone lookup captures the fixture and searches officers when it is called, so the inputs
  // must not outlive the test.
  canton::zg::ZgCalcInputs inputs() {
    canton::zg::ZgCalcInputs in;
    in.item = recordItem();
    in.master = masterValue();
    in.address = letterLine;
    in.officerPhone = [this](const QString& name) { return canton::zg::phoneOf(officers, name); };
    in.municipality = QStringLiteral("Lorzenau");
    in.version = QStringLiteral("15.1.2");
    return in;
  }
  canton::zg::ZgMainReturnResult run() { return canton::zg::KalkHauptformularOn(gh, inputs()); }
  // Runs the whole calculation again and splits its record at character 0xFF. Items count from 1,
  // so item(5) is element 4, and the record must have at least n items.
  QString item(int n) { return run().record.split(QChar(0xFF)).at(n - 1); }

  std::vector<canton::zg::CaseOfficer> officers;
};

TEST_F(ZgMainReturn, TheKindOfTaxationGivesItsCodeItsDetailsAndTheMasterValue) {
  struct Case {
    const char* name;
    FieldValues given;
    const char* code;
    // Checked apart from the code because the two can differ: with DVA007 and DVA010 both ticked
    // the code is 30, that of the first box, while gradSt is 2, as for a mixed company alone.
    int gradSt;
    FieldValues expected;
  };
  // Every detail starts ticked, so a case shows which ones the calculation clears for its kind. A
  // domicile company, for example, keeps DVA025 and DVA032 but loses DVA011 and DVA027.
  const FieldValues details = {{"DVA011", "ü"}, {"DVA012", "ü"}, {"DVA013", "8"},  {"DVA025", "ü"}, {"DVA026", "ü"},
                               {"DVA027", "ü"}, {"DVA028", "ü"}, {"DVA032", "ü"}, {"DVA033", "ü"}};
  const Case cases[] = {
      {"none ticked", {}, "30", 0,
       {{"DVA007", "ü"}, {"DVA011", ""}, {"DVA013", ""}, {"DVA025", ""}, {"DVA027", ""}, {"DVA032", ""}, {"DVA033", ""}}},
      {"holding without its first option", {{"DVA008", "ü"}, {"DVA011", ""}}, "33", 1,
       {{"DVA007", ""}, {"DVA012", "ü"}, {"DVA013", ""}, {"DVA025", ""}, {"DVA028", ""}, {"DVA033", ""}}},
      {"holding with its first option", {{"DVA008", "ü"}}, "35", 1, {{"DVA011", "ü"}, {"DVA012", "ü"}}},
      {"domicile company", {{"DVA009", "ü"}}, "41", 3,
       {{"DVA011", ""}, {"DVA012", ""}, {"DVA013", ""}, {"DVA025", "ü"}, {"DVA027", ""}, {"DVA032", "ü"}}},
      {"mixed company", {{"DVA010", "ü"}}, "43", 2,
       {{"DVA011", ""}, {"DVA013", "8"}, {"DVA025", ""}, {"DVA027", "ü"}, {"DVA028", "ü"}, {"DVA032", ""}}},
      {"the first ticked box counts", {{"DVA007", "ü"}, {"DVA010", "ü"}}, "30", 2, {{"DVA013", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The order matters: the details come after the reset and the case's own values last, so that
    // a case can empty a detail again. Emptying DVA011 this way turns a holding's code from 35
    // into 33.
    fresh();
    set(details);
    set(c.given);
    const auto result = run();
    expect(c.expected, c.name);
    expect({{"AVD171", c.code}, {"AVD010", "Fiskaro Version 15.1.2"}}, c.name);
    EXPECT_EQ(result.gradSt, c.gradSt);
  }
}

// A chain adds the years in order and carries only a loss forward. -50000, 20000 and 10000 leave
// -20000, which appears as a positive open loss of 20000; 30000 followed by -10000 leaves -10000,
// since the earlier profit is dropped. The canton's chain begins at DVN019 and goes on with DVN008
// and DVN009: -7000 - 1000 + 3000 = -5000.
TEST_F(ZgMainReturn, TheLossChainsStopAtZeroAndTheOpenLossesAreNeverNegative) {
  struct Case {
    const char* name;
    FieldValues given;
    FieldValues expected;
  };
  const Case cases[] = {
      {"a loss partly offset", {{"DVN000", "-50000"}, {"DVN001", "20000"}, {"DVN002", "10000"}},
       {{"DVR000", "-20000"}, {"BVN020", "20000"}}},
      {"a loss wholly offset", {{"DVN000", "-50000"}, {"DVN001", "80000"}}, {{"DVR000", ""}, {"BVN020", ""}}},
      {"a profit before the loss does not offset it", {{"DVN000", "30000"}, {"DVN001", "-10000"}},
       {{"DVR000", "-10000"}, {"BVN020", "10000"}}},
      {"the canton's chain starts from its own field", {{"DVN019", "-7000"}, {"DVN008", "-1000"}, {"DVN009", "3000"}},
       {{"DVR001", "-5000"}, {"BVN044", "5000"}, {"DVR000", ""}}},
      {"an overwritten negative open loss goes", {{"BVD000", "0"}, {"BVN020", "-500"}, {"BVN044", "-1"}},
       {{"BVN020", ""}, {"BVN044", ""}}},
      {"an overwritten positive open loss stays", {{"BVD000", "0"}, {"BVN020", "4000"}, {"BVN024", "10000"}},
       {{"BVN020", "4000"}, {"BVN021", "6000"}, {"BVR006", "6000"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    set(c.given);
    run();
    expect(c.expected, c.name);
  }
}

// The federal column follows the canton's while linked; the profits of the canton take the
// divisional accounts' result, or give way to the participation deduction of page D.
TEST_F(ZgMainReturn, TheProfitsFollowTheCantonColumnAndFormBL) {
  struct Case {
    const char* name;
    FieldValues given;
    QStringList divisions;     // the record of BL page C
    QStringList participations;  // the record of BL page D
    FieldValues expected;
  };
  // In the first case the canton's column gives 300000 + 20000 - 5000 = 315000, less 4000 is
  // 311000. The federal column takes over 300000 and 5000 but keeps its own 1000, as BVD201 is 0:
  // 301000 - 5000 = 296000, less 2000 is 294000. The later cases show the order of precedence: a
  // holding or domicile company without its answers gets no profit even if page C has a result,
  // and a page C result empties BVN047 while BVN023 still takes page D's 12.5.
  const Case cases[] = {
      {"the columns and differences",
       {{"BVN024", "300000"}, {"BVN025", "20000"}, {"BVN037", "5000"}, {"BVD201", "0"}, {"BVN001", "1000"},
        {"BVN046", "4000"}, {"BVN022", "2000"}},
       {}, {},
       {{"BVN000", "300000"}, {"BVN001", "1000"}, {"BVN013", "5000"}, {"BVR000", "301000"}, {"BVR002", "5000"},
        {"BVR004", "296000"}, {"BVR001", "320000"}, {"BVR003", "5000"}, {"BVR005", "315000"}, {"BVN021", "296000"},
        {"BVN045", "315000"}, {"BVR006", "294000"}, {"BVN048", "311000"}, {"BVN047", "0"}, {"BVN023", "0"}, {"BVD221", "311000"}}},
      {"the divisional accounts' result", {{"BVN024", "300000"}}, {"120000"}, {"12.5"},
       {{"BVN048", "120000"}, {"BVN047", ""}, {"BVN023", "12.5"}}},
      {"the participation deduction without divisions", {{"BVN024", "300000"}}, {}, {"12.5"},
       {{"BVN048", "300000"}, {"BVN047", "12.5"}, {"BVN023", "12.5"}}},
      {"a holding without sub-option", {{"BVN024", "300000"}, {"DVA008", "ü"}}, {}, {"12.5"},
       {{"BVN048", ""}, {"BVN047", ""}, {"BVN023", "12.5"}}},
      {"a holding with a sub-option", {{"BVN024", "300000"}, {"DVA008", "ü"}, {"DVA012", "ü"}}, {}, {"12.5"},
       {{"BVN048", "300000"}, {"BVN047", "12.5"}}},
      {"a domicile company without its answers", {{"BVN024", "300000"}, {"DVA009", "ü"}}, {"5"}, {},
       {{"BVN048", ""}, {"BVN047", ""}}},
      {"unlinked profits keep their values",
       {{"BVN024", "300000"}, {"BVD053", "0"}, {"BVN048", "7"}, {"BVD001", "0"}, {"BVN047", "8"}, {"BVN023", "9"}},
       {"120000"}, {"12.5"},
       {{"BVN048", "7"}, {"BVN047", "8"}, {"BVN023", "9"}}},
      {"a loss of the canton", {{"BVN024", "-1000"}}, {}, {}, {{"BVN048", "-1000"}, {"BVD221", "0"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    // A case without a page C or D record must not find the one an earlier case stored.
    records.clear();
    set(c.given);
    // An empty list means that the page has no record at all, not a record with an empty item.
    if (!c.divisions.isEmpty()) record("BLA C", c.divisions);
    if (!c.participations.isEmpty()) record("BLA D", c.participations);
    run();
    expect(c.expected, c.name);
  }
}

// The figures build on each other: -20000 + 250000 = 230000, less 10000 + 100 gives 219900. With
// 500000 and 100 + 50 that makes 720050, and 30000 less is 690050; these two totals return as
// items 9 and 10 of the record.
TEST_F(ZgMainReturn, TheCapitalAndTheRecord) {
  set({{"BVN024", "250000"}, {"CVN000", "-20000"}, {"CVN002", "10000"}, {"CVN046", "500000"}, {"CVN004", "100"},
       {"CVN047", "50"}, {"CVN045", "30000"}, {"AVA010", " Iten Roland "}, {"AVA017", "01.01.2014"},
       {"AVA018", "31.12.2014"}});
  const auto result = run();
  expect({{"CVN001", "250000"}, {"CVR000", "230000"}, {"CVR001", "10100"}, {"CVN063", "219900"}, {"CVN035", "219900"},
          {"CVN044", ""}, {"CVN053", ""}, {"CVN062", "20000"}, {"CVN028", "500000"}, {"CVN029", "150"},
          {"CVR008", "500050"}, {"CVR009", "500000"}, {"CVR005", "720050"}, {"CVR006", "720050"}, {"CVR007", "690050"},
          {"CVA011", "01.01.2014"}, {"CVA003", "31.12.2014"}, {"AVA011", "041 555 71 12"}});
  // The officer's name is entered with blanks around it and handed over without them.
  EXPECT_EQ(result.record, handOverRecord({"250000", "0", "0", "", "250000", "250000", "250000", "", "720050", "690050",
                                           "Iten Roland"}));
  EXPECT_EQ(result.profitKanton, QStringLiteral("250000"));
  EXPECT_EQ(result.profitBund, QStringLiteral("250000"));
}

// Item 5 is the canton's profit on a year of 360 days.
TEST_F(ZgMainReturn, TheRateDeterminingProfitOnAYearOf360Days) {
  struct Case {
    const char* begin;
    const char* end;
    const char* profit;
    const char* item;
  };
  // Months count 30 days: July to December is 180 days, so 100000 x 360 / 180 = 200000. The 21
  // months of the last case are 630 days, and 100001 x 360 / 630 is rounded to 57143. A loss is
  // not scaled, and neither is a profit whose year has no beginning.
  const Case cases[] = {{"01.07.2014", "31.12.2014", "100000", "200000"}, {"01.01.2014", "31.12.2014", "100000", "100000"},
                        {"01.07.2014", "31.12.2014", "-5000", "-5000"},   {"", "31.12.2014", "100000", "100000"},
                        {"01.01.2014", "30.09.2015", "100001", "57143"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.begin);
    fresh();
    // Must follow fresh(), which would put the full year back.
    master["BeginnGJahr"] = c.begin;
    master["EndeGJahr"] = c.end;
    set({{"BVD002", "0"}, {"BVN045", c.profit}});
    EXPECT_EQ(item(5), QLatin1String(c.item));
  }
}

// Keiser Andreas is not in the officers' table, so the phone entered by hand stays; an officer who
// is found gets the table's number.
TEST_F(ZgMainReturn, PageAFromTheMasterDataTheRepresentativeAndTheOfficer) {
  set({{"AVA010", "Keiser Andreas"}, {"AVA011", "eigen"}, {"DVA024", "Lorzenau"}});
  const auto result = run();
  expect({{"AVA000", "CH-170.3.029.029-9"}, {"AVA001", "Lorzenau"}, {"AVA005", "Zeile 0"}, {"AVA009", "Zeile 4"},
          {"AVA026", "Treuhand Seehalden AG Monika Keiser"}, {"AVA027", "Kirchweg 5, 6398 Seehalden"},
          {"AVA029", "041 555 39 39"}, {"AVA031", "k@seehalden.example"}, {"AVA032", "Treuhand Seehalden AG Monika Keiser"},
          {"AVA033", "Kirchweg 5, 6398 Seehalden"}, {"AVA034", "041 555 39 39"}, {"AVA036", "k@seehalden.example"},
          {"AVA011", "eigen"}});
  EXPECT_EQ(result.place, QStringLiteral("Lorzenau"));

  // Without a street the comma goes but the blank before the postcode stays. AVD032 at 0 keeps the
  // typed name in AVA032. There is no reset in between, so these runs work on the fields the first
  // one left.
  master["VerAdresse"] = "";
  set({{"AVD032", "0"}, {"AVA032", "eigen"}});
  run();
  expect({{"AVA027", " 6398 Seehalden"}, {"AVA032", "eigen"}});
  master["VerAdresse"] = "Postfach 3, Kirchweg 5";
  run();
  expect({{"AVA027", "Postfach 3, Kirchweg 5, 6398 Seehalden"}});
}

TEST(ZgCaseOfficers, TheTableReadsOrNamesTheLineThatDoesNot) {
  struct Case {
    const char* text;
    int rows;
    const char* error;
  };
  // Blank lines, lines starting with # and a carriage return at the end are accepted. Any other
  // line needs exactly a name and a phone with one tab between them. One bad line empties the
  // whole result, as the second line of the third case does, and the error counts lines from 1. An
  // empty text is a valid table without rows.
  const Case cases[] = {
      {"# sample\n\nIten Roland\t041 555 71 12\r\nKamer Esther\t041 555 71 13\n", 2, ""},
      {"Iten Roland 041 555 71 12\n", 0, "Zeile 1"},
      {"Iten Roland\t041 555 71 12\n\t041\n", 0, "Zeile 2"},
      {"Iten Roland\t\n", 0, "Zeile 1"},
      {"Iten Roland\t041\tx\n", 0, "Zeile 1"},
      {"", 0, ""},
      {"Iten\xff\t041\n", 0, "UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const canton::zg::CaseOfficerTable table = canton::zg::parseCaseOfficers(QByteArray(c.text));
    EXPECT_EQ(static_cast<int>(table.rows.size()), c.rows);
    EXPECT_EQ(table.error, QLatin1String(c.error));
  }
  // The first of two rows with the same name wins. The name is trimmed before the search, but
  // upper and lower case must match.
  const auto rows = canton::zg::parseCaseOfficers("Iten Roland\t041 1\nIten Roland\t041 2\n").rows;
  EXPECT_EQ(canton::zg::phoneOf(rows, QStringLiteral("  Iten Roland ")), QStringLiteral("041 1"));
  EXPECT_EQ(canton::zg::phoneOf(rows, QStringLiteral("iten roland")), QString());
  EXPECT_EQ(canton::zg::phoneOf(rows, QString()), QString());
}

// The build's table is read once from the program folder; a missing one is reported once,
// naming the file, and leaves every phone empty.
TEST_F(ZgMainReturn, TheOfficersTableIsReadOnceAndAMissingOneReportedOnce) {
  core::gProjekt().Pfad = dir();
  // The table is kept beyond a single call, so whatever an earlier test loaded has to be dropped
  // before the missing file can be noticed.
  canton::zg::resetCaseOfficers();
  // One answer for the one message box expected; the second lookup must not open another.
  dialogs().msgBoxAnswers = {1};
  EXPECT_EQ(canton::zg::SachbearbeiterTelefon(QStringLiteral("Iten Roland")), QString());
  EXPECT_EQ(canton::zg::SachbearbeiterTelefon(QStringLiteral("Kamer Esther")), QString());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes.front().text.contains(QStringLiteral("ZG15Sachbearbeiter.txt")))
      << dialogs().msgBoxes.front().text.toStdString();

  ASSERT_TRUE(QDir().mkpath(dir() + QStringLiteral("ZG")));
  QFile table(dir() + QStringLiteral("ZG/ZG15Sachbearbeiter.txt"));
  ASSERT_TRUE(table.open(QIODevice::WriteOnly));
  table.write("Iten Roland\t041 555 71 12\n");
  // Closing writes the buffered text to disk, so the read after the next reset finds it.
  table.close();
  // The failed read is remembered too: the file exists now, yet the phone stays empty until the
  // reset.
  EXPECT_EQ(canton::zg::SachbearbeiterTelefon(QStringLiteral("Iten Roland")), QString()) << "read once";
  canton::zg::resetCaseOfficers();
  EXPECT_EQ(canton::zg::SachbearbeiterTelefon(QStringLiteral(" Iten Roland")), QStringLiteral("041 555 71 12"));
  EXPECT_EQ(canton::zg::SachbearbeiterTelefon(QString()), QString());
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
  // Drops the rows of this test's folder so that later tests do not see them.
  canton::zg::resetCaseOfficers();
}

}  // namespace
