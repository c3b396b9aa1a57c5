// The salary-certificate and share grids of the federal schedules, and the share kind texts.
#include "tests/federal/FederalFixture.h"

#include "core/NumericValue.h"
#include "core/ScheduleGridAccess.h"
#include "federal/ShareKinds.h"
#include "schedules/ScheduleState.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <map>

namespace {

using federal_testing::FederalFixture;

// A grid of texts with one heading row; back colours and cell data are recorded.
class GridDouble final : public core::ScheduleGridAccess {
 public:
  GridDouble(int rows, int fixedRows = 1) : rows_(rows), fixed_(fixedRows) {}
  // An unset cell reads as an empty string, and value() adds no entry to the map on such a read.
  // The size of text_ therefore counts just the cells written, which lets a test see that a
  // formatter left a grid alone.
  QString TextMatrix(int row, int column) const override { return text_.value({row, column}); }
  void setTextMatrix(int row, int column, const QString& text) override { text_[{row, column}] = text; }
  double ValueMatrix(int row, int column) const override { return core::numericValue(TextMatrix(row, column)); }
  int FixedRows() const override { return fixed_; }
  int Rows() const override { return rows_; }
  int Cols() const override { return 8; }
  QString CellData(int row, int column) const override { return data_.value({row, column}); }
  void setCellBackColor(int row, int column, std::uint32_t colour) override { colour_[{row, column}] = colour; }
  void setCellData(int row, int column, const QString& data) override { data_[{row, column}] = data; }

  QMap<QPair<int, int>, QString> text_;
  QMap<QPair<int, int>, std::uint32_t> colour_;
  QMap<QPair<int, int>, QString> data_;

 private:
  int rows_;
  int fixed_;
};

class GridFormattingTest : public FederalFixture {
 protected:
  // The schedule answers live in global state, so they are dropped here; otherwise a yes set by
  // answer() would still hold in the next test.
  void TearDown() override {
    schedules::resetScheduleState();
    FederalFixture::TearDown();
  }
  static void format(const char* key, core::ScheduleGridAccess& grid) { core::federalForms().FormatFederalGridAmounts(QLatin1String(key), &grid); }
  static void answer(const char* question, std::int16_t value) {
    schedules::scheduleState().gAufFragen.Add(QLatin1String(question)).Value = value;
  }
};

// Column 4 gets a default of 1 where it is empty and keeps an entered 0.8; column 5 gets the
// amount. The low rows come to 150 per unit of column 3: 12 × 150 = 1800, and 2 × 150 = 300 on
// sheet 15. The row with 50000 comes to 12 × 0.8 × 500 = 4800.
TEST_F(GridFormattingTest, SalaryLinesGetTheirCountAndAmountUpToSheetFifteen) {
  // Heading, two lines and the totals row, which stays untouched.
  GridDouble grid(4);
  grid.setTextMatrix(1, 2, QStringLiteral("12000"));
  grid.setTextMatrix(1, 3, QStringLiteral("12"));
  grid.setTextMatrix(2, 2, QStringLiteral("50000"));
  grid.setTextMatrix(2, 3, QStringLiteral("12"));
  grid.setTextMatrix(2, 4, QStringLiteral("0.8"));
  grid.setTextMatrix(3, 3, QStringLiteral("5"));
  format("L03LAAVN002", grid);
  EXPECT_EQ(grid.TextMatrix(1, 4), QStringLiteral("1"));
  EXPECT_EQ(grid.TextMatrix(1, 5), QStringLiteral("1800"));
  EXPECT_EQ(grid.TextMatrix(2, 4), QStringLiteral("0.8"));
  EXPECT_EQ(grid.TextMatrix(2, 5), QStringLiteral("4800"));
  EXPECT_EQ(grid.TextMatrix(3, 4), QString());

  // Each key breaks one part of the pattern: a sheet number above 15, another field at the end, no
  // digits for the sheet. Row 1 would be filled under a matching key, so two stored texts, the
  // inputs, prove that nothing was written.
  for (const char* key : {"L16LAAVN002", "L03LAAVA018", "LXXLAAVN002"}) {
    GridDouble other(3);
    other.setTextMatrix(1, 2, QStringLiteral("12000"));
    other.setTextMatrix(1, 3, QStringLiteral("12"));
    format(key, other);
    EXPECT_EQ(other.text_.size(), 2) << key;
  }
  GridDouble last(3);
  last.setTextMatrix(1, 2, QStringLiteral("100"));
  last.setTextMatrix(1, 3, QStringLiteral("2"));
  format("L15LAAVN002", last);
  EXPECT_EQ(last.TextMatrix(1, 5), QStringLiteral("300"));
}

// Column 2 below the heading gets two decimals and an apostrophe between thousands, with no zero
// before the point: 0.5 turns into .50. Row 3 checks that a text already in this form is read with
// its apostrophe, so formatting twice changes nothing.
TEST_F(GridFormattingTest, ShareAmountsAreGroupedTheSwissWay) {
  GridDouble grid(5);
  grid.setTextMatrix(0, 2, QStringLiteral("Capital"));
  grid.setTextMatrix(1, 2, QStringLiteral("1234567.5"));
  grid.setTextMatrix(2, 2, QStringLiteral("0.5"));
  grid.setTextMatrix(3, 2, QStringLiteral("1'000.00"));
  format("VSAVSAVA015", grid);
  EXPECT_EQ(grid.TextMatrix(0, 2), QStringLiteral("Capital"));
  EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("1'234'567.50"));
  EXPECT_EQ(grid.TextMatrix(2, 2), QStringLiteral(".50"));
  EXPECT_EQ(grid.TextMatrix(3, 2), QStringLiteral("1'000.00"));
}

TEST_F(GridFormattingTest, AnsweredYesCorrectsKindsAndMarksTheCodeColumn) {
  schedules::scheduleState().gAufstellung = QStringLiteral("VSAVSAVA015");
  // The answer belongs to the same schedule as the grid key: both begin with VSAVSAV. With 1, the
  // kind text in row 1 is corrected and its code goes to column 6; row 2 has a kind without a code
  // but is marked all the same.
  answer("VSAVSAVD014", 1);
  GridDouble grid(4);
  grid.setTextMatrix(0, 1, QStringLiteral("Genre"));
  grid.setTextMatrix(1, 1, QStringLiteral("Simmrechtsaktien"));
  grid.setTextMatrix(2, 1, QStringLiteral("unknown"));
  format("VSAVSAVA015", grid);
  EXPECT_EQ(grid.TextMatrix(0, 1), QStringLiteral("Genre"));
  EXPECT_EQ(grid.TextMatrix(0, 6), QString());
  EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("Stimmrechtsaktien"));
  EXPECT_EQ(grid.TextMatrix(1, 6), QStringLiteral("0103"));
  EXPECT_EQ(grid.TextMatrix(2, 6), QString());
  for (int row : {1, 2}) {
    EXPECT_EQ(grid.colour_.value({row, 6}), 0xE0E0E0);
    EXPECT_EQ(grid.data_.value({row, 6}), QStringLiteral("E"));
  }
  EXPECT_FALSE(grid.colour_.contains({3, 6}));
}

TEST_F(GridFormattingTest, AnsweredNoOrUnansweredLeavesWhiteAndEmptyData) {
  for (const bool defined : {true, false}) {
    // The first pass stores an answer of 0, so the state is emptied before each pass; otherwise
    // the second would still find that answer and not test a question left out.
    schedules::resetScheduleState();
    if (defined) answer("PGAPGAVD014", 0);
    GridDouble grid(3);
    grid.setTextMatrix(1, 1, QStringLiteral("Simm"));
    // The mark of a yes is put in first, to show that the formatter clears it and does not merely
    // leave the cell as it was.
    grid.setCellData(1, 6, QStringLiteral("E"));
    format("PGAPGAVA015", grid);
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("Simm"));
    EXPECT_EQ(grid.colour_.value({1, 6}), 0xFFFFFF);
    EXPECT_EQ(grid.data_.value({1, 6}), QString());
  }
}

TEST_F(GridFormattingTest, NoGridIsLeftAlone) {
  core::federalForms().FormatFederalGridAmounts(QStringLiteral("PGAPGAVA015"), nullptr);
}

// Both replacements also work inside longer words and together in one text. Texts with other
// capitals, and the empty text, come back as they are.
TEST(ShareCapitalKindText, CorrectsBothPatternsCaseSensitively) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"Simm", "Stimm"}, {"stammstamm", "stamm"}, {"Simmrechts-stammstammanteile", "Stimmrechts-stammanteile"},
               {"simm", "simm"}, {"Stammstamm", "Stammstamm"}, {"Namenaktien", "Namenaktien"}, {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(federal::ShareCapitalKindText(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

class ShareTitleKindCodeTest : public FederalFixture {
 protected:
  // A program folder with the given title kind files of form VS.
  void files(const std::map<int, QByteArray>& contents) {
    const QString folder = dir() + QStringLiteral("titles/");
    QDir().mkpath(folder);
    for (const auto& [language, bytes] : contents) {
      QFile f(folder + QStringLiteral("VS_TitelArt%1.txt").arg(language));
      // A failed ASSERT leaves only this helper, not the calling test. The file is opened without
      // the Text flag so that line ends and single-byte accents reach the disk as given.
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(bytes);
    }
    core::gProjekt().Pfad = folder;
  }
};

TEST_F(ShareTitleKindCodeTest, OwnLanguageFirstThenTheOthersTrimmedAndUpperCased) {
  files({{1, "0101 Namenaktien\r\n0107 Nur deutsch\r\n"}, {2, "0201 Actions nominatives\r\n0202   Bons  \r\n"},
         {3, "0301 Namenaktien\r\n"}});
  core::gProjekt().Sprachwahl = 2;
  EXPECT_EQ(federal::ShareTitleKindCode(QStringLiteral("  bons "), QStringLiteral("VS")), QStringLiteral("0202"));
  EXPECT_EQ(federal::ShareTitleKindCode(QStringLiteral("nur DEUTSCH"), QStringLiteral("VS")), QStringLiteral("0107"));
  // Language 1 is searched before 3.
  EXPECT_EQ(federal::ShareTitleKindCode(QStringLiteral("Namenaktien"), QStringLiteral("VS")), QStringLiteral("0101"));
  core::gProjekt().Sprachwahl = 3;
  EXPECT_EQ(federal::ShareTitleKindCode(QStringLiteral("Namenaktien"), QStringLiteral("VS")), QStringLiteral("0301"));
  EXPECT_EQ(federal::ShareTitleKindCode(QStringLiteral("Namenaktien"), QStringLiteral("PG")), QString());
  EXPECT_EQ(federal::ShareTitleKindCode(QStringLiteral("nowhere"), QStringLiteral("VS")), QString());
}

TEST_F(ShareTitleKindCodeTest, TextsAreWindows1252AndNoFilesGiveNothing) {
  // The byte E0 is à in Windows-1252. The search text is upper case, so the file has to be decoded
  // first and then compared without regard to case; read as UTF-8 the byte would be invalid and
  // not match.
  files({{2, "0103 Actions \xe0 droit de vote\r\n"}});
  core::gProjekt().Sprachwahl = 2;
  EXPECT_EQ(federal::ShareTitleKindCode(QStringLiteral("ACTIONS À DROIT DE VOTE"), QStringLiteral("VS")), QStringLiteral("0103"));
  // An empty map writes nothing and deletes nothing, so the file of the first half is removed by
  // hand.
  files({});
  QFile::remove(core::gProjekt().Pfad + QStringLiteral("VS_TitelArt2.txt"));
  EXPECT_EQ(federal::ShareTitleKindCode(QStringLiteral("Actions à droit de vote"), QStringLiteral("VS")), QString());
}

TEST_F(ShareTitleKindCodeTest, TheShippedFilesHoldTheCodesOfEachLanguage) {
  core::gProjekt().Pfad = federal_testing::kSourceDir + QStringLiteral("data/");
  core::gProjekt().Sprachwahl = 2;
  EXPECT_EQ(federal::ShareTitleKindCode(QStringLiteral("Actions à droit de vote privilégié"), QStringLiteral("VS")), QStringLiteral("0103"));
  EXPECT_EQ(federal::ShareTitleKindCode(QStringLiteral("Stammanteile"), QStringLiteral("PG")), QStringLiteral("0201"));
}

}  // namespace
