// The Fribourg reader, hand-over writers and schedules on the stored pages of a return: the link
// flags a new form starts with (blank or exactly empty as each form asks), the business year
// from the master data, the signature lines while printing, the records of the sheets and the
// business year written back, the layouts of the schedules, the difference column of the
// securities schedules.
// The printed schedule heading is checked over the table of builds (EveryBuildScheduleHeadingTest.cpp).
// The forms left to the federal writer are checked over the table of builds
// (EveryBuildHandOverWritersTest.cpp).
#include "tests/canton/HandOverFixture.h"
#include "tests/canton/ReaderPagesFixture.h"

#include "canton/fr/FrCantonLayer.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "federal/FederalCatalogue.h"
#include "tests/canton/RecordItems.h"
#include "tests/core/ValueStoreFixture.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace {

using canton_testing::rec;

using namespace canton_testing::page_rows;

// The Fribourg reader, in German, on its reader pages, and the hand-over writers.
class FrReader : public canton_testing::ReaderPagesFixture<canton::fr::FrCantonLayer> {
 protected:
  FrReader() : ReaderPagesFixture("FR") {}
  void SetUp() override {
    ReaderPagesFixture::SetUp();
    core::gProjekt().Sprachwahl = 1;
  }

  static void write(const char* code, const char* sheet) { canton_testing::writeHandOver(code, sheet); }
  static const QString& record(int page) { return canton_testing::handOverRecord(page); }
};

// Each form's flags start on; a "0" the user's overwrite set stays. Most forms switch on a
// blank flag, the main return's page 3 only an exactly empty one.
TEST_F(FrReader, ANewFormStartsWithItsFlagsOnAndAStoredZeroOrBlankStaysAsTheFormAsks) {
  struct Case {
    const char* key;
    const char* mask;
    std::vector<std::pair<int, int>> on;
    std::vector<std::pair<int, int>> off;
  };
  const Case cases[] = {
      {"GHS GH", "ABCD", {{kA, 0}, {kA, 1}, {kC, 1}, {kC, 28}, {kD, 1}}, {{kA, 2}, {kC, 0}, {kC, 29}, {kD, 0}}},
      {"VEA VE", "ABCD", {{kA, 0}, {kA, 1}, {kC, 0}, {kC, 38}, {kD, 1}, {kD, 4}}, {{kA, 2}, {kB, 0}, {kD, 0}, {kD, 5}}},
      {"ABA AB", "AB--", {{kA, 0}, {kA, 3}, {kA, 6}, {kB, 2}, {kB, 6}, {kB, 98}}, {{kA, 1}, {kB, 1}, {kB, 7}}},
      {"AA0 AA", "AB--", {{kA, 0}, {kA, 1}, {kB, 1}}, {{kA, 2}, {kB, 0}}},
      {"HJA HJ", "A---", {{kA, 0}, {kA, 1}}, {{kA, 2}}},
      {"ZEA ZE", "A---", {{kA, 0}}, {{kA, 1}}},
      {"I01 IJ", "A---", {{kA, 0}, {kA, 10}}, {{kA, 11}}},
      {"WJA WJ", "A---", {{kA, 0}}, {{kA, 1}}},
      {"G00 GX", "A---", {{kA, 0}, {kA, 1}}, {{kA, 2}}},
      {"H00 VX", "A---", {{kA, 0}, {kA, 1}}, {{kA, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const QString key = QLatin1String(c.key);
    core::ValueArrays& arrays = key.startsWith(QLatin1String("GHS")) ? main() : form();
    arrays.clear();
    read(key, QLatin1String(c.mask));
    for (const auto& [page, index] : c.on) EXPECT_EQ(arrays.VD(page, index), QStringLiteral("1")) << page << " " << index;
    for (const auto& [page, index] : c.off) EXPECT_EQ(arrays.VD(page, index), QString()) << page << " " << index;
  }
  // A stored "0" stays; a blank flag of page A becomes "1", one of page 3 stays blank.
  main().clear();
  main().VD(kA, 1) = QStringLiteral("0");
  save(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
  main().clear();
  read(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
  EXPECT_EQ(main().VD(kA, 1), QStringLiteral("0"));
  main().VD(kA, 0) = QStringLiteral(" ");
  main().VD(kC, 5) = QStringLiteral(" ");
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(main().VD(kA, 0), QStringLiteral("1"));
  EXPECT_EQ(main().VD(kC, 5), QStringLiteral(" "));
  EXPECT_TRUE(federal->calls.isEmpty());
}

// The business year comes from the master data on every read, over what the page held; the
// supplementary sheets only load; the federal forms go to the federal reader.
TEST_F(FrReader, TheBusinessYearFollowsTheMasterDataAndOtherFormsGoToTheFederalReader) {
  core::gFelder().Add(QStringLiteral("BeginnGJahr"), QStringLiteral("01.04.2014"));
  core::gFelder().Add(QStringLiteral("EndeGJahr"), QStringLiteral("31.03.2015"));
  main().clear();
  main().VA(kA, 22) = QStringLiteral("01.01.2014");
  read(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
  EXPECT_EQ(main().VA(kA, 22), QStringLiteral("01.04.2014"));
  EXPECT_EQ(main().VA(kA, 23), QStringLiteral("31.03.2015"));
  form().clear();
  read(QStringLiteral("VEA VE"), QStringLiteral("ABCD"));
  EXPECT_EQ(form().VA(kA, 19), QStringLiteral("01.04.2014"));
  EXPECT_EQ(form().VA(kA, 20), QStringLiteral("31.03.2015"));

  form().clear();
  read(QStringLiteral("G31 G3"), QStringLiteral("A---"));
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(form().VD(kA, i), QString()) << i;
  read(QStringLiteral("DA2 D2"), QStringLiteral("AB--"));
  read(QStringLiteral("BLA BL"), QStringLiteral("AB--"));
  EXPECT_EQ(federal->calls, QStringList{"ReadFederalForm(D2)"});
  EXPECT_EQ(form().VD(kB, 115), QStringLiteral("1"));
  EXPECT_EQ(form().VD(kB, 116), QString());
}

// The signature lines take the print place and date only while printing, "le " before the date
// in French.
TEST_F(FrReader, TheSignatureLinesTakeThePrintPlaceAndDateWhilePrinting) {
  core::Projekt& p = core::gProjekt();
  struct Field {
    const char* key;
    const char* mask;
    int page, index;
  };
  const Field fields[] = {{"GHS GH", "ABCD", kD, 60}, {"VEA VE", "ABCD", kD, 6},  {"ABA AB", "AB--", kB, 0},
                          {"AA0 AA", "AB--", kB, 4},  {"HJA HJ", "A---", kA, 52}, {"ZEA ZE", "A---", kA, 32},
                          {"WJA WJ", "A---", kA, 149}};
  p.DruckOrt = QStringLiteral("Fribourg");
  p.DruckDate = QStringLiteral("15.04.2015");
  for (const Field& f : fields) {
    SCOPED_TRACE(f.key);
    const QString key = QLatin1String(f.key);
    core::ValueArrays& arrays = key.startsWith(QLatin1String("GHS")) ? main() : form();
    arrays.clear();
    arrays.VA(f.page, f.index) = QStringLiteral("kept");
    save(key, QLatin1String(f.mask));
    p.FD = false;
    read(key, QLatin1String(f.mask));
    EXPECT_EQ(arrays.VA(f.page, f.index), QStringLiteral("kept"));
    p.FD = true;
    p.Sprachwahl = 2;
    read(key, QLatin1String(f.mask));
    EXPECT_EQ(arrays.VA(f.page, f.index), QStringLiteral("Fribourg, le 15.04.2015"));
    p.Sprachwahl = 1;
    p.FD = false;
  }
}

TEST_F(FrReader, TheRecordsOfTheSheets) {
  struct Put {
    char kind;
    int page;
    int index;
    const char* value;
  };
  struct Case {
    const char* name;
    const char* code;
    const char* sheet;
    std::vector<Put> values;
    int page;
    QString expected;
  };
  const Case cases[] = {
      // The taxable profit is the allocated one when the allocation's flag field holds a value.
      {"association allocated", "VE", "VEA",
       {{'N', kC, 68, "x"}, {'N', kC, 69, "900"}, {'R', kC, 4, "400"}, {'R', kC, 5, "500"}, {'R', kD, 7, "7"}, {'R', kD, 5, "5"}},
       kA, rec({"900", "500", "7", "5", "400"})},
      {"association own", "VE", "VEA", {{'N', kC, 68, " "}, {'N', kC, 69, "900"}, {'R', kC, 4, "400"}}, kA,
       rec({"400", "", "", "", "400"})},
      {"depreciation", "AA", "AA2",
       {{'N', kA, 3, "10.5"}, {'N', kA, 39, "20"}, {'N', kB, 9, "5"}, {'R', kA, 20, "2"}, {'R', kB, 2, "3"},
        {'N', kA, 51, "1"}, {'N', kA, 59, "2"}, {'N', kA, 60, "99"}, {'N', kA, 77, "7"}},
       kA, rec({"36", "5", "3", "7"})},
      {"empty depreciation sheet", "AA", "AA0", {}, kA, rec({"", "", "", ""})},
      {"participations", "AB", "ABA", {{'R', kB, 3, "  1200 "}}, kB, rec({"1200"})},
      {"allocation without Fribourg", "IJ", "IJA", {{'A', kA, 5, "BE"}, {'R', kA, 1, "100"}, {'N', kA, 23, "50"}}, kA,
       rec({"0", "0", "", "", "", "", "", "", "", ""})},
      {"allocation", "IJ", "I02",
       {{'A', kA, 5, " fr "}, {'R', kA, 1, "100"}, {'N', kA, 23, "50"}, {'A', kA, 9, "FR"}, {'R', kA, 15, "25.5"},
        {'N', kA, 71, "10"}, {'A', kA, 7, "VD"}, {'R', kA, 8, "1000"}, {'N', kA, 120, "333"}, {'A', kA, 16, "Note"},
        {'R', kA, 0, "1"}, {'R', kA, 28, "2"}, {'N', kA, 16, "4"}, {'N', kA, 112, "6"}},
       kA, rec({"125.5", "60", "333", "Note", "3", "", "", "", "", "10"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::resetValueStore();
    for (const Put& put : c.values) {
      core::ValueArray& array =
          put.kind == 'A' ? core::VA() : put.kind == 'N' ? core::VN() : put.kind == 'R' ? core::VR() : core::VD();
      array(put.page, put.index) = QString::fromUtf8(put.value);
    }
    write(c.code, c.sheet);
    EXPECT_EQ(record(c.page), c.expected);
  }
  EXPECT_TRUE(federal->calls.isEmpty());
}

// Both main returns write the business year typed on their first page into the master data;
// the property return hands nothing over; the other forms go to the federal writer.
TEST_F(FrReader, TheMainReturnsWriteTheBusinessYearBackAndTheOtherWritersKeepTheRecords) {
  core::gFelder().Add(QStringLiteral("BeginnGJahr"), QStringLiteral("01.01.2014"));
  core::gFelder().Add(QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014"));
  core::resetValueStore();
  core::GHVA()(kA, 22) = QStringLiteral("01.07.2013");
  core::GHVA()(kA, 23) = QStringLiteral("30.06.2014");
  write("GH", "GHS");
  EXPECT_EQ(core::feldText(QStringLiteral("BeginnGJahr")), QStringLiteral("01.07.2013"));
  main().VA(kA, 22).clear();
  read(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
  EXPECT_EQ(main().VA(kA, 22), QStringLiteral("01.07.2013"));
  EXPECT_EQ(main().VA(kA, 23), QStringLiteral("30.06.2014"));

  core::VA()(kA, 19) = QStringLiteral("01.01.2014");
  write("VE", "VEA");
  EXPECT_EQ(core::feldText(QStringLiteral("BeginnGJahr")), QStringLiteral("01.01.2014"));
  EXPECT_EQ(core::feldText(QStringLiteral("EndeGJahr")), QString());

  core::valueStore().gUebergabePages.at(0) = rec({"kept"});
  write("HJ", "HJA");
  EXPECT_EQ(record(0), rec({"kept"}));
  EXPECT_TRUE(federal->calls.isEmpty());
}

// A schedule key longer than eleven characters finds its layout; unknown keys get the federal
// one.
TEST_F(FrReader, TheScheduleLayouts) {
  core::CantonLayer& layer = core::cantonLayer();
  const QString wj = layer.AufstellungFeldZiel(QStringLiteral("WJAWJAVA005"));
  EXPECT_TRUE(wj.startsWith(QStringLiteral("7¦7¦¦A005¦N000¦N001¦N002¦A006¦A007¦A008¦A009¦N003¦")));
  EXPECT_TRUE(wj.endsWith(QStringLiteral("A029¦N018¦N019¦N020¦A030¦A031¦A032¦")));
  EXPECT_EQ(layer.AufstellungFeldZiel(QStringLiteral("WJAWJAVA005_more")), wj);
  EXPECT_TRUE(layer.AufstellungFeldZiel(QStringLiteral("WJAWJAVA061"))
                  .startsWith(QStringLiteral("7¦7¦¦A061¦N042¦N043¦N044¦A062¦¦¦A063¦N045¦")));
  EXPECT_TRUE(layer.AufstellungFeldZiel(QStringLiteral("WJAWJAVA139")).endsWith(QStringLiteral("A147¦N116¦A148¦")));
  EXPECT_EQ(layer.AufstellungFeldZiel(QStringLiteral("VEAVEBVA060")).count(QChar(0xA6)), 3 + 15);
  EXPECT_TRUE(layer.AufstellungFeldZiel(QStringLiteral("VEAVEBVA018")).startsWith(QStringLiteral("9¦5¦¦A018¦N027¦N028¦N029¦A019¦")));
  federal->scheduleData = QStringLiteral("federal");
  EXPECT_EQ(layer.AufstellungFeldZiel(QStringLiteral("DA2D2AVA001")), QStringLiteral("federal"));
  EXPECT_EQ(federal->calls, QStringList{"FederalScheduleData(DA2D2AVA001)"});
}

// The schedule's grid as the schedule window holds it: fixed row 0, the last row for totals.
class Grid final : public core::ScheduleGridAccess {
 public:
  Grid(int rows, int cols) : rows_(rows), cols_(cols), cells_(static_cast<std::size_t>(rows * cols)) {}
  int Rows() const override { return rows_; }
  int Cols() const override { return cols_; }
  int FixedRows() const override { return 1; }
  QString TextMatrix(int row, int col) const override { return cells_.at(index(row, col)); }
  double ValueMatrix(int row, int col) const override { return TextMatrix(row, col).toDouble(); }
  void setTextMatrix(int row, int col, const QString& text) override { cells_.at(index(row, col)) = text; }
  QString CellData(int, int) const override { return {}; }
  void setCellData(int, int, const QString&) override {}
  void setCellBackColor(int, int, std::uint32_t) override {}

 private:
  std::size_t index(int row, int col) const { return static_cast<std::size_t>(row * cols_ + col); }
  int rows_;
  int cols_;
  std::vector<QString> cells_;
};

// The difference column of each line below the header but the last; a zero difference and a
// line with both cells empty leave it empty.
TEST_F(FrReader, TheDifferenceColumnOfTheSecuritiesSchedules) {
  struct Case {
    const char* key;
    int target, minuend, subtrahend;
  };
  const Case cases[] = {{"WJVWJAVA002", 6, 4, 5}, {"WJVWJAVA026xx", 6, 4, 5}, {"WJVWJAVA050", 7, 5, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Grid grid(5, 8);
    grid.setTextMatrix(1, c.minuend, QStringLiteral("1000"));
    grid.setTextMatrix(1, c.subtrahend, QStringLiteral("250.5"));
    grid.setTextMatrix(2, c.minuend, QStringLiteral("40"));
    grid.setTextMatrix(2, c.subtrahend, QStringLiteral("40"));
    grid.setTextMatrix(3, c.target, QStringLiteral("old"));
    grid.setTextMatrix(4, c.minuend, QStringLiteral("9"));
    grid.setTextMatrix(4, c.target, QStringLiteral("total"));
    core::cantonLayer().AufstellungUebertrag(QLatin1String(c.key), &grid);
    EXPECT_EQ(grid.TextMatrix(1, c.target), QStringLiteral("749.5"));
    EXPECT_EQ(grid.TextMatrix(2, c.target), QString());
    EXPECT_EQ(grid.TextMatrix(3, c.target), QString());
    EXPECT_EQ(grid.TextMatrix(4, c.target), QStringLiteral("total"));
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  Grid other(3, 8);
  core::cantonLayer().AufstellungUebertrag(QStringLiteral("WJAWJAVA005"), &other);
  EXPECT_EQ(federal->calls, QStringList{"FormatFederalGridAmounts(WJAWJAVA005)"});
}

}  // namespace
