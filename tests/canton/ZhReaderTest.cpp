// The Zurich reader on the stored pages of a return: the switches a new form starts with, the ones
// the user switched off, the "empty" and "blank" tests, the main return's agreeing lines, DA-2's
// page C, the year's conditions, the print place and date, the shared steps.
// The print place and date of the shared kind are checked over the table of builds
// (EveryBuildReaderPlacesTest.cpp), with the forms each build leaves to the federal reader.
// The forms left to the federal reader are checked over the table of builds
// (EveryBuildReaderStatesTest.cpp).
#include "tests/canton/ReaderPagesFixture.h"

#include "canton/zh/ZhCantonLayer.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "tests/canton/RecordItems.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

// Return 1234 with the Zurich catalogue's pages of the forms read here.
class ZhReader : public canton_testing::ReaderPagesFixture<canton::zh::ZhCantonLayer> {
 protected:
  ZhReader() : ReaderPagesFixture("ZH") {}
};

TEST_F(ZhReader, ANewMainReturnStartsWithItsSwitchesOnAndAStoredZeroStaysOff) {
  read("GHS GH", "ABCD");
  const std::vector<std::pair<int, std::vector<int>>> on = {
      {kA, {0, 1, 2, 3}},
      {kB, {18, 19, 20, 40, 41, 42, 43, 52, 53, 151, 152}},
      {kC, {0, 1, 18, 35, 45}},
  };
  for (const auto& [page, indexes] : on)
    for (const int i : indexes) EXPECT_EQ(main().VD(page, i), "1") << page << " " << i;
  // Both columns of a new return are empty and so agree; C.D024 has no default.
  EXPECT_EQ(main().VD(kB, 0), "1");
  EXPECT_EQ(main().VD(kB, 47), "1");
  EXPECT_EQ(main().VD(kC, 11), "1");
  EXPECT_EQ(main().VD(kC, 24), "");
  EXPECT_EQ(main().VD(kB, 150), "360");

  main().VD(kB, 18) = QStringLiteral("0");
  main().VD(kC, 45) = QStringLiteral("0");
  main().VD(kB, 150) = QStringLiteral("365");
  main().VD(kB, 3) = QStringLiteral("0");
  save("GH", "GHS", "ABCD");
  for (int reading = 0; reading < 2; ++reading) {
    main().clear();
    read("GHS GH", "ABCD");
    EXPECT_EQ(main().VD(kB, 18), "0");
    EXPECT_EQ(main().VD(kC, 45), "0");
    EXPECT_EQ(main().VD(kB, 150), "365");
    EXPECT_EQ(main().VD(kB, 3), "0");
  }
}

// A line's flag comes on only while its two columns hold the same trimmed text; page B's first
// lines test the flag for blank, the others for empty. The page window reads the main return's
// arrays as they are when it opens it; stored values lose their trailing blanks.
TEST_F(ZhReader, ALineOfTheMainReturnIsSwitchedOnOnceItsColumnsAgree) {
  struct Case {
    int page, line, second;
    const char* flag;
    const char* first;
    const char* other;
    const char* after;
  };
  const Case cases[] = {
      {kB, 4, 25, "", "1000", "2000", ""},
      {kB, 4, 25, "", "1000", " 1000 ", "1"},
      {kB, 5, 26, " ", "1000", "1000", "1"},
      {kB, 17, 38, "0", "1000", "1000", "0"},
      {kB, 47, 50, "", "10", "20", ""},
      {kB, 47, 50, "", "10", "10", "1"},
      {kB, 47, 50, " ", "10", "10", " "},
      {kC, 12, 29, "", "300", "400", ""},
      {kC, 12, 29, "", "300", "300", "1"},
      {kC, 26, 43, " ", "300", "300", " "},
      {kC, 24, 41, "", "300", "300", ""},
      {kC, 18, 35, "", "300", "400", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.page) + " " + std::to_string(c.line) + " " + c.other);
    main().clear();
    main().VD(c.page, c.line) = QLatin1String(c.flag);
    main().VN(c.page, c.line) = QLatin1String(c.first);
    main().VN(c.page, c.second) = QLatin1String(c.other);
    core::cantonLayer().LesenHauptformular();
    EXPECT_EQ(main().VD(c.page, c.line), QLatin1String(c.after));
  }
  // Through storage: a line whose columns differ stays off; once they agree, the next reading
  // switches it on.
  main().clear();
  main().VN(kB, 2) = QStringLiteral("500");
  main().VN(kB, 23) = QStringLiteral("600");
  save("GH", "GHS", "ABCD");
  main().clear();
  read("GHS GH", "ABCD");
  EXPECT_EQ(main().VD(kB, 2), "");
  main().VN(kB, 23) = QStringLiteral("500");
  save("GH", "GHS", "ABCD");
  main().clear();
  read("GHS GH", "ABCD");
  EXPECT_EQ(main().VD(kB, 2), "1");
}

TEST_F(ZhReader, TheOtherFormsSwitchesTheirTestsAndTheYearsTheyDependOn) {
  struct Case {
    const char* key;
    const char* mask;
    int year;
    int page, index;
    const char* stored;
    const char* read;
  };
  const Case cases[] = {
      // The allocation's day counts start at "0"; its C.D002 from 2008 on.
      {"SAA SA", "ABCD", 2015, kC, 150, "", "0"},
      {"SAA SA", "ABCD", 2015, kC, 151, "", "0"},
      {"SAA SA", "ABCD", 2015, kC, 151, "30", "30"},
      {"SAA SA", "ABCD", 2015, kC, 43, "0", "0"},
      {"SAA SA", "ABCD", 2015, kB, 60, "", "1"},
      {"SAA SA", "ABCD", 2015, kC, 2, "", "1"},
      {"SAA SA", "ABCD", 2007, kC, 2, "", ""},
      {"DA2 D2", "ABCD", 2015, kA, 2, "", "1"},
      // DA-3 tests for blank.
      {"D3A D3", "ABC-", 2015, kA, 3, " ", "1"},
      {"D3A D3", "ABC-", 2015, kB, 1, "", "1"},
      {"VJA VJ", "ABCD", 2015, kA, 3, "", "1"},
      {"VJA VJ", "ABCD", 2015, kB, 24, " ", "1"},
      {"VJA VJ", "ABCD", 2010, kB, 28, " ", "1"},
      {"VJA VJ", "ABCD", 2009, kB, 28, "", ""},
      {"VJA VJ", "ABCD", 2009, kC, 32, "", ""},
      {"VJA VJ", "ABCD", 2015, kC, 32, "", "1"},
      {"HJ0 HJ", "A---", 2015, kA, 0, "", "1"},
      {"EAA EA", "AB--", 2015, kB, 100, "", "1"},
      {"AEA AE", "A---", 2015, kA, 100, "", "1"},
      {"AI0 AI", "AB--", 2015, kB, 1, "", "1"},
      {"BJA BJ", "AB--", 2015, kA, 1, "", "1"},
      {"BEA BE", "A---", 2015, kA, 4, "", "1"},
      {"EJA EJ", "A---", 2015, kA, 100, "", "1"},
      {"SL0 SL", "AB--", 2015, kB, 1, "", "1"},
      {"SL0 SL", "AB--", 2007, kB, 1, "", ""},
      // The shared steps. Stored values lose their trailing blanks, so that the empty and the
      // blank tests agree on a stored page; the power of attorney keeps no hidden values.
      {"NAA NA", "A---", 2015, kA, 1, "", "1"},
      {"FRA FR", "A---", 2015, kA, 0, "", "1"},
      {"VVA VV", "A---", 2015, kA, 1, " ", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.year) + " " + std::to_string(c.page) + " " + std::to_string(c.index));
    core::gProjekt().setYear(static_cast<std::int16_t>(c.year));
    form().clear();
    form().VD(c.page, c.index) = QLatin1String(c.stored);
    const QString key = QLatin1String(c.key);
    save(key.mid(4, 2).toLatin1().constData(), key.left(3).toLatin1().constData(), c.mask);
    form().clear();
    read(c.key, c.mask);
    EXPECT_EQ(form().VD(c.page, c.index), QLatin1String(c.read));
  }
  EXPECT_TRUE(federal->calls.isEmpty()) << federal->calls.join(QLatin1Char(' ')).toStdString();
}

// Page C of DA-2 follows page B at every reading; its last three amounts only while page B is
// the current page, that is when the reading ends on page B.
TEST_F(ZhReader, DaTwoPageCFollowsPageB) {
  for (const char* mask : {"ABCD", "AB--"}) {
    SCOPED_TRACE(mask);
    form().clear();
    form().VA(kB, 0) = QStringLiteral("Obligation");
    form().VA(kB, 203) = QStringLiteral("Ende");
    form().VN(kB, 169) = QStringLiteral("169");
    form().VN(kB, 172) = QStringLiteral("172");
    form().VA(kC, 204) = QStringLiteral("eigen");
    form().VN(kC, 170) = QStringLiteral("alt");
    save("D2", "DA2", "ABCD");
    form().clear();
    read("DA2 D2", mask);
    const bool pageB = core::gTaxForm().curPage == QLatin1String("B");
    EXPECT_EQ(pageB, QLatin1String(mask) == QLatin1String("AB--"));
    EXPECT_EQ(form().VA(kC, 0), "Obligation");
    EXPECT_EQ(form().VA(kC, 203), "Ende");
    EXPECT_EQ(form().VN(kC, 169), "169");
    EXPECT_EQ(form().VA(kC, 204), pageB ? "" : "eigen");
    EXPECT_EQ(form().VN(kC, 170), pageB ? "" : "alt");
    EXPECT_EQ(form().VN(kC, 172), pageB ? "172" : "");
  }
}

}  // namespace
