// The Appenzell Ausserrhoden reader on the stored pages of a return: the link states a new main
// return starts with, the IBAN and the company kind from the master data, the federal column of
// page B that follows an equal canton value, the values a stored page keeps, the sheets' first link
// and place-and-date lines.
// The forms left to the federal reader are checked over the table of builds
// (EveryBuildReaderStatesTest.cpp).
#include "ReaderPagesFixture.h"

#include "canton/ar/ArCantonLayer.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"
#include "tests/canton/RecordItems.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

const QString kTicked = QStringLiteral("ü");

class ArReader : public canton_testing::ReaderPagesFixture<canton::ar::ArCantonLayer> {
 protected:
  ArReader() : ReaderPagesFixture("AR") {}
  static void setMaster(const char* column, const core::Variant& value) {
    core::Felder& felder = core::gFelder();
    if (felder.Contains(QLatin1String(column))) felder.Item(QLatin1String(column)).Wert = value;
    else felder.Add(QLatin1String(column), value);
  }
  static void setMaster(bool mitarbeit, bool mitarbeitVoll, const QString& iban) {
    setMaster("Mitarbeit", core::Variant(mitarbeit));
    setMaster("MitarbeitVoll", core::Variant(mitarbeitVoll));
    setMaster("IBANNr", core::Variant(iban));
  }
};

TEST_F(ArReader, ANewMainReturnStartsLinked) {
  read("GHS GH", "ABCD");
  for (const int i : {0, 1, 100, 128, 130}) EXPECT_EQ(main().VD(kA, i), "1") << "A " << i;
  for (const int i : {46, 47, 49, 52, 53, 150, 151}) EXPECT_EQ(main().VD(kB, i), "1") << "B " << i;
  EXPECT_EQ(main().VD(kB, 152), "360");
  // Every pair of page B is empty, so equal: the federal column follows.
  for (int n = 0; n <= 42; n += 2) EXPECT_EQ(main().VD(kB, n), "1") << "B " << n;
  for (const int i : {1, 2, 11, 26, 43, 45, 150}) EXPECT_EQ(main().VD(kC, i), "1") << "C " << i;
  for (int i = 0; i <= 9; ++i) EXPECT_EQ(main().VD(kD, i), "1") << "D " << i;
  for (const auto& [page, index] : {std::pair{kA, 2}, std::pair{kB, 1}, std::pair{kB, 153}, std::pair{kC, 0}, std::pair{kC, 44},
                                    std::pair{kC, 153}, std::pair{kD, 10}})
    EXPECT_EQ(main().VD(page, index), "") << page << " " << index;
  EXPECT_TRUE(federal->calls.isEmpty());
}

// A stored "0" switches nothing on: days of 0 stay 0 (the calculation makes them 360 when it
// needs them), a pair with differing values keeps its empty state.
TEST_F(ArReader, StoredStatesAndUnequalPairsStayAsTheyAre) {
  main().clear();
  main().VD(kB, 152) = QStringLiteral("0");
  main().VD(kB, 46) = QStringLiteral("0");
  main().VN(kB, 0) = QStringLiteral("1000");
  main().VN(kB, 1) = QStringLiteral("1200");
  main().VN(kB, 2) = QStringLiteral(" 500");
  main().VN(kB, 3) = QStringLiteral("500 ");
  main().VD(kD, 4) = QStringLiteral(" ");
  save("GH", "GHS", "ABCD");
  main().clear();
  read("GHS GH", "ABCD");
  EXPECT_EQ(main().VD(kB, 152), "0");
  EXPECT_EQ(main().VD(kB, 46), "0");
  EXPECT_EQ(main().VD(kB, 0), "");
  EXPECT_EQ(main().VD(kB, 2), "1");
  EXPECT_EQ(main().VD(kD, 4), "1") << "blanks count as blank on page D";
}

TEST_F(ArReader, TheIbanAndTheCompanyKindComeFromTheMasterData) {
  struct Case {
    const char* name;
    bool mitarbeit, mitarbeitVoll;
    QStringList stored;    // D.VA28 to VA30 before reading
    QStringList expected;  // after
  };
  const QString t = kTicked;
  const Case cases[] = {
      {"holding", true, false, {"", t, t}, {t, "", ""}},
      {"administrative company", false, true, {t, "", ""}, {"", t, ""}},
      {"administrative company, third box ticked", false, true, {t, "", t}, {t, "", t}},
      {"administrative company, second box ticked", false, true, {t, t, ""}, {t, t, ""}},
      {"both marks", true, true, {"", "", t}, {"", t, ""}},
      {"neither", false, false, {"", t, ""}, {"", t, ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setMaster(c.mitarbeit, c.mitarbeitVoll, QStringLiteral("CH93 0076 2011 6238 5295 7"));
    main().clear();
    for (int i = 0; i < 3; ++i) main().VA(kD, 28 + i) = c.stored[i];
    main().VA(kA, 25) = QStringLiteral("typed");
    core::cantonLayer().LesenHauptformular();
    QStringList boxes;
    for (int i = 28; i <= 30; ++i) boxes << main().VA(kD, i);
    EXPECT_EQ(boxes, c.expected);
    EXPECT_EQ(main().VA(kA, 25), "CH93 0076 2011 6238 5295 7");
  }
}

TEST_F(ArReader, TheSheetsSwitchTheirFirstLinkOnAndTakeThePrintPlaceAndDate) {
  core::Projekt& p = core::gProjekt();
  p.DruckOrt = QStringLiteral("Herisau");
  p.DruckDate = QStringLiteral("15.04.2015");
  for (const auto& [key, group, code, mask] : {std::tuple{"A00 AA", "A00", "AA", "AB--"}, std::tuple{"ARL AR", "ARL", "AR", "AB--"},
                                               std::tuple{"R01 AR", "R01", "AR", "A---"}}) {
    SCOPED_TRACE(key);
    form().clear();
    save(code, group, mask);
    for (const bool printing : {false, true}) {
      p.FD = printing;
      read(key, mask);
      EXPECT_EQ(form().VD(kA, 0), "1");
      EXPECT_EQ(form().VD(kA, 1), "");
      if (QLatin1String(code) == QLatin1String("AA")) {
        EXPECT_EQ(form().VA(kA, 47), printing ? QStringLiteral("Herisau, 15.04.2015") : QString());
      }
    }
    p.FD = false;
  }
  form().clear();
  form().VD(kA, 0) = QStringLiteral("0");
  save("AR", "ARL", "AB--");
  read("ARL AR", "AB--");
  EXPECT_EQ(form().VD(kA, 0), "0");
  EXPECT_TRUE(federal->calls.isEmpty());
}

}  // namespace
