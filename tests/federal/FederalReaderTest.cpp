/*
 * Runs the federal reader on page arrays in memory and checks which fields it fills when a form is
 * read. The two-letter code selects the rules, the canton can restrict them, and the random
 * generator supplies the number of form 25. The arrays keep what a read has written, so a test
 * that needs a fresh form assigns pageArrays() again. Place and date come from the global project,
 * so a print run set up by printRun() also applies to the later reads of that test.
 */
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"
#include "federal/FederalReader.h"
#include "tests/federal/TableContext.h"
#include "tests/support/CoreFixture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using federal_testing::pageArrays;

class FederalReaderTest : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    geneva(dir());
  }
  void read(const QString& code, const QString& canton = QStringLiteral("GE")) {
    federal::readFederalForm(code, form, canton, random);
  }
  // A print run with the place and date of the print dialog.
  static void printRun(std::int16_t language, bool onlyEmpty = false) {
    // FD is what turns the following reads into a print run, and DruckNurLeer decides whether
    // fields that already have text are kept.
    core::Projekt& p = core::gProjekt();
    p.FD = true;
    p.DruckOrt = QStringLiteral("Genève");
    p.DruckDate = QStringLiteral("31.12.2015");
    p.Sprachwahl = language;
    p.DruckNurLeer = onlyEmpty;
  }

  core::ValueArrays form = pageArrays();
  // The fixed seed gives the same numbers on every run, so the count of distinct numbers below is
  // repeatable.
  QRandomGenerator random{2015};
};

TEST_F(FederalReaderTest, UnknownAndLowerCaseCodesChangeNothing) {
  // SS fills switches and ss does not, so codes are case-sensitive. VA(0, 77) is checked as well
  // because RV writes its number there.
  for (const char* code : {"vs", "BK", "KL", "LA", "ss", ""}) {
    read(QLatin1String(code));
    for (int i = 0; i <= 40; ++i) EXPECT_TRUE(form.VD(0, i).isEmpty()) << code << " " << i;
    EXPECT_TRUE(form.VA(0, 77).isEmpty()) << code;
  }
}

TEST_F(FederalReaderTest, EmptySwitchesGetTheirInitialValueAndSetOnesStay) {
  form.VD(0, 3) = QStringLiteral("0");
  form.VD(0, 4) = QStringLiteral("x");  // neither empty nor "1": off, and kept
  read(QStringLiteral("SS"));
  EXPECT_EQ(form.VD(0, 0), QStringLiteral("1"));
  EXPECT_EQ(form.VD(0, 19), QStringLiteral("1"));
  EXPECT_EQ(form.VD(0, 3), QStringLiteral("0"));
  EXPECT_EQ(form.VD(0, 4), QStringLiteral("x"));
  // The filled switches of this row end at index 19.
  EXPECT_TRUE(form.VD(0, 20).isEmpty());
}

TEST_F(FederalReaderTest, ABlankSwitchCountsAsEmptyOnlyWhereTheRowSaysSo) {
  form.VD(0, 0) = QStringLiteral("  ");
  read(QStringLiteral("G2"));
  EXPECT_EQ(form.VD(0, 0), QStringLiteral("1"));
  // A fresh form is needed because G2 has already turned the two spaces into 1, while SS must meet
  // them unchanged and leave them.
  form = pageArrays();
  form.VD(0, 0) = QStringLiteral("  ");
  read(QStringLiteral("SS"));
  EXPECT_EQ(form.VD(0, 0), QStringLiteral("  "));
}

TEST_F(FederalReaderTest, RowsWithOtherInitialValues) {
  read(QStringLiteral("KK"));
  EXPECT_EQ(form.VD(0, 0), QStringLiteral("1"));
  EXPECT_EQ(form.VD(2, 1), QStringLiteral("0"));
  EXPECT_EQ(form.VD(2, 2), QStringLiteral("0"));
  for (int i = 3; i <= 5; ++i) EXPECT_EQ(form.VD(2, i), QStringLiteral("1")) << i;
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(form.VD(3, i), QStringLiteral("1")) << i;

  // Without fresh arrays, values written by KK would count as set and BL would keep them.
  form = pageArrays();
  read(QStringLiteral("BL"));
  EXPECT_EQ(form.VD(0, 16), QStringLiteral("0"));
  EXPECT_EQ(form.VD(0, 15), QStringLiteral("1"));
  EXPECT_EQ(form.VD(0, 115), QStringLiteral("1"));
  EXPECT_EQ(form.VD(1, 100), QStringLiteral("1"));
}

TEST_F(FederalReaderTest, FormTwentyFiveDrawsANewNumberOfDigitsOneToNineAtEveryRead) {
  const QRegularExpression sixDigits(QStringLiteral("^[1-9]{6}$"));
  QStringList numbers;
  for (int run = 0; run < 20; ++run) {
    read(QStringLiteral("RV"));
    EXPECT_TRUE(sixDigits.match(form.VA(0, 77)).hasMatch()) << form.VA(0, 77).toStdString();
    numbers << form.VA(0, 77);
  }
  numbers.removeDuplicates();
  // Up to four repeats among the twenty draws are tolerated.
  EXPECT_GT(numbers.size(), 15);
  EXPECT_EQ(form.VD(0, 80), QStringLiteral("1"));
}

TEST_F(FederalReaderTest, ShareLineTitlesFollowTheStoredCodesUntilTheUserPicksThem) {
  // Code field 15 + i belongs to title field 43 + i, so code 3 in VD(0, 17) becomes the title in
  // VA(0, 45). The typed title is replaced as long as VD(0, 20) is not 1, and kept once it is.
  for (int i = 0; i <= 3; ++i) form.VD(0, 15 + i) = QString::number(i + 1);
  form.VA(0, 43) = QStringLiteral("typed");
  read(QStringLiteral("VS"));
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(form.VA(0, 43 + i), QString::number(i + 1));

  form.VA(0, 43) = QStringLiteral("typed");
  form.VD(0, 20) = QStringLiteral("1");
  read(QStringLiteral("PG"));
  EXPECT_EQ(form.VA(0, 43), QStringLiteral("typed"));
}

TEST_F(FederalReaderTest, ParticipationRowOfTheGenevaReader) {
  read(QStringLiteral("AB"));
  EXPECT_EQ(form.VD(0, 0), QStringLiteral("1"));
  EXPECT_EQ(form.VD(1, 5), QStringLiteral("1"));
  EXPECT_EQ(form.VD(1, 36), QStringLiteral("1"));
  EXPECT_TRUE(form.VD(1, 6).isEmpty());
}

TEST_F(FederalReaderTest, FormTTOnlyInTheGenevaBuild) {
  read(QStringLiteral("TT"), QStringLiteral("ZH"));
  EXPECT_TRUE(form.VD(0, 0).isEmpty());
  // The form is still untouched after ZH, so the 1 comes from this read.
  read(QStringLiteral("TT"));
  EXPECT_EQ(form.VD(0, 0), QStringLiteral("1"));
}

TEST_F(FederalReaderTest, SignatureFieldsAreFilledOnlyDuringAPrintRun) {
  form.VA(0, 22) = QStringLiteral("Carouge");
  read(QStringLiteral("EP"));
  EXPECT_EQ(form.VA(0, 22), QStringLiteral("Carouge"));

  struct Case {
    std::int16_t language;
    bool onlyEmpty;
    const char* before;
    const char* after;
  };
  // Language 2 puts "le" before the date, language 1 does not. Existing text is overwritten unless
  // onlyEmpty is set, so Carouge survives in the third row, while the empty field of the fourth is
  // filled.
  const Case cases[] = {
      {2, false, "", "Genève, le 31.12.2015"},
      {1, false, "Carouge", "Genève, 31.12.2015"},
      {2, true, "Carouge", "Carouge"},
      {2, true, "", "Genève, le 31.12.2015"},
  };
  for (const Case& c : cases) {
    printRun(c.language, c.onlyEmpty);
    form.VA(0, 22) = QString::fromUtf8(c.before);
    read(QStringLiteral("EP"));
    EXPECT_EQ(form.VA(0, 22), QString::fromUtf8(c.after)) << c.language << c.onlyEmpty << c.before;
  }
}

TEST_F(FederalReaderTest, SecuritiesListsTakePlaceAndDateIntoTwoFields) {
  printRun(2);
  read(QStringLiteral("WJ"));
  EXPECT_EQ(form.VA(1, 40), QStringLiteral("Genève"));
  EXPECT_EQ(form.VA(1, 42), QStringLiteral("31.12.2015"));
  // The date alone: no place anywhere.
  read(QStringLiteral("VT"));
  EXPECT_EQ(form.VA(0, 21), QStringLiteral("31.12.2015"));
  EXPECT_TRUE(form.VA(0, 20).isEmpty());
}

TEST_F(FederalReaderTest, FillDateIfEmptyTakesTheDefaultDate) {
  // The index comes before the row, so 5, 1 means VA(1, 5). Without a default date the field stays
  // empty. Later, spaces count as empty and an existing date is kept.
  federal::FillDateIfEmpty(form, 5, 1);
  EXPECT_TRUE(form.VA(1, 5).isEmpty());
  core::runState().gDefaultDate = QStringLiteral("30.06.2016");
  form.VA(1, 5) = QStringLiteral("  ");
  federal::FillDateIfEmpty(form, 5, 1);
  EXPECT_EQ(form.VA(1, 5), QStringLiteral("30.06.2016"));
  form.VA(1, 6) = QStringLiteral("01.01.2016");
  federal::FillDateIfEmpty(form, 6, 1);
  EXPECT_EQ(form.VA(1, 6), QStringLiteral("01.01.2016"));
}

}  // namespace
