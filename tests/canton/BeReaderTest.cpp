// The Bern reader on the stored pages of a return: the link flags and days a new return starts
// with, the flags the user switched off, the "empty" and "blank" tests, the later allocation sheets
// that take their first sheet's link state, the print place and date.
// The print place and date of the shared kind are checked over the table of builds
// (EveryBuildReaderPlacesTest.cpp), with the forms each build leaves to the federal reader.
// The forms left to the federal reader are checked over the table of builds
// (EveryBuildReaderStatesTest.cpp).
#include "ReaderPagesFixture.h"

#include "canton/be/BeCantonLayer.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"
#include "tests/canton/RecordItems.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

class BeReader : public canton_testing::ReaderPagesFixture<canton::be::BeCantonLayer> {
 protected:
  BeReader() : ReaderPagesFixture("BE") {}
  // The hidden values of the page as "index=value" for the indices listed.
  static QStringList flags(const core::ValueArrays& arrays, int page, std::initializer_list<int> indices) {
    QStringList out;
    for (const int i : indices) out << QStringLiteral("%1=%2").arg(i).arg(arrays.VD(page, i));
    return out;
  }
};

// A new return: every listed flag becomes "1" and the business year 360 days; a stored "0"
// stays off at the next load, and so does a stored day count.
TEST_F(BeReader, ANewMainReturnSwitchesItsFlagsOnAndAStoredZeroStays) {
  read("GHS GH", "ABCD");
  const std::initializer_list<int> pageB{1, 3, 4, 5, 6, 8, 13, 14, 151, 152, 21, 23, 24, 25};
  const std::initializer_list<int> pageC{2, 5, 6, 8, 9, 10, 13, 14, 151, 160};
  for (const int i : {100, 131, 150}) EXPECT_EQ(main().VD(kA, i), "1") << i;
  for (const int i : pageB) EXPECT_EQ(main().VD(kB, i), "1") << "B " << i;
  for (const int i : pageC) EXPECT_EQ(main().VD(kC, i), "1") << "C " << i;
  EXPECT_EQ(main().VD(kB, 150), "360");
  // Flags no link uses stay empty.
  for (const int i : {0, 2, 7, 22}) EXPECT_EQ(main().VD(kB, i), "") << "B " << i;
  EXPECT_EQ(main().VD(kC, 1), "");

  for (const int i : pageB) main().VD(kB, i) = QStringLiteral("0");
  for (const int i : pageC) main().VD(kC, i) = QStringLiteral("0");
  main().VD(kB, 150) = QStringLiteral("0");
  main().VD(kA, 131) = QStringLiteral("0");
  save("GH", "GHS", "ABCD");
  main().clear();
  read("GHS GH", "ABCD");
  for (const int i : pageB) EXPECT_EQ(main().VD(kB, i), "0") << "B " << i;
  for (const int i : pageC) EXPECT_EQ(main().VD(kC, i), "0") << "C " << i;
  EXPECT_EQ(main().VD(kB, 150), "0") << "a stored day count is the reader's to keep";
  EXPECT_EQ(main().VD(kA, 131), "0");
}

// The main return's flags and days are set only when empty (a blank one stays as it is), as
// the reader runs again on the arrays in memory; the associations' return starts with its own
// flags and days.
TEST_F(BeReader, TheMainReturnSetsOnlyEmptyFlagsAndTheAssociationsReturnHasItsOwn) {
  main().clear();
  for (const auto& [page, index] : {std::pair{kB, 3}, std::pair{kC, 9}, std::pair{kA, 100}, std::pair{kB, 150}})
    main().VD(page, index) = QStringLiteral(" ");
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(flags(main(), kB, {1, 3, 150}), (QStringList{"1=1", "3= ", "150= "}));
  EXPECT_EQ(flags(main(), kC, {8, 9}), (QStringList{"8=1", "9= "}));
  EXPECT_EQ(flags(main(), kA, {100, 131}), (QStringList{"100= ", "131=1"}));

  form().clear();
  read("VJS VJ", "ABCD");
  EXPECT_EQ(flags(form(), kB, {0, 1, 10, 11, 150}), (QStringList{"0=", "1=1", "10=1", "11=", "150=360"}));
  EXPECT_EQ(flags(form(), kC, {0, 1, 6, 7}), (QStringList{"0=", "1=1", "6=1", "7="}));
  EXPECT_EQ(flags(form(), kA, {100, 131, 150}), (QStringList{"100=1", "131=1", "150=1"}));
  EXPECT_TRUE(main().VD(kB, 1) == QLatin1String("1"));
}

TEST_F(BeReader, TheSheetsSwitchTheirFlagsOn) {
  struct Case {
    const char* key;
    std::initializer_list<int> on;
    std::initializer_list<int> off;
  };
  const Case cases[] = {
      {"E00 E0", {100}, {0, 1}},      {"EE1 E1", {100}, {0}},         {"E20 E2", {0, 1, 2, 3}, {4, 100}},
      {"E30 E3", {100, 1, 2, 54}, {0, 3}}, {"E42 E4", {100}, {0, 1}}, {"E50 E5", {0, 1, 2, 3}, {4}},
      {"VVA VV", {0, 1}, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    form().clear();
    read(c.key, "A---");
    for (const int i : c.on) EXPECT_EQ(form().VD(kA, i), "1") << i;
    for (const int i : c.off) EXPECT_EQ(form().VD(kA, i), "") << i;
  }
}

// A later E2 or E5 sheet without a state of its own takes its first sheet's link state of the
// rates from that sheet's record; a first sheet never saved leaves it empty.
TEST_F(BeReader, TheLaterAllocationSheetsTakeTheFirstSheetsLinkState) {
  struct Case {
    const char* first;
    const char* firstKey;
    const char* later;
    int item;
  };
  const Case cases[] = {{"E20", "E20 E2", "E21 E2", 29}, {"E50", "E50 E5", "E53 E5", 31}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.later);
    form().clear();
    read(c.later, "A---");
    EXPECT_EQ(form().VD(kA, 3), "") << "the first sheet was never saved";

    form().clear();
    QString record;
    for (int i = 1; i <= c.item; ++i) record += (i == c.item ? QStringLiteral("0") : QString()) + core::valueStore().gFieldSep;
    core::setCachedUebergabe(QLatin1String(c.first), QStringLiteral("A"), record);
    read(c.later, "A---");
    EXPECT_EQ(form().VD(kA, 3), "0");
    // A state of its own stays, and the first sheet itself starts linked.
    form().VD(kA, 3) = QStringLiteral("1");
    const QString later = QLatin1String(c.later);
    save(later.mid(4, 2).toLatin1().constData(), later.left(3).toLatin1().constData(), "A---");
    form().clear();
    read(c.later, "A---");
    EXPECT_EQ(form().VD(kA, 3), "1");
    form().clear();
    read(c.firstKey, "A---");
    EXPECT_EQ(form().VD(kA, 3), "1");
  }
}

// The signature line of page A gets the place and date only when a signatory is named in
// A.VA31 to 34 (blanks name nobody).
TEST_F(BeReader, TheSignatureLineNeedsASignatory) {
  core::Projekt& p = core::gProjekt();
  p.DruckOrt = QStringLiteral("Bern");
  p.DruckDate = QStringLiteral("15.04.2015");
  struct Case {
    const char* key;
    int signatory;
    const char* name;
    const char* line;
  };
  const Case cases[] = {
      {"GHS GH", 31, "Anna Muster", "Bern, 15.04.2015"}, {"GHS GH", 34, "Anna Muster", "Bern, 15.04.2015"},
      {"GHS GH", 33, "   ", "stored"},                  {"GHS GH", 30, "Anna Muster", "stored"},
      {"VJS VJ", 32, "Anna Muster", "Bern, 15.04.2015"}, {"VJS VJ", 31, "", "stored"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.signatory));
    const bool mainReturn = QLatin1String(c.key).startsWith(QLatin1String("GHS"));
    core::ValueArrays& arrays = mainReturn ? main() : form();
    arrays.clear();
    arrays.VA(kA, c.signatory) = QLatin1String(c.name);
    arrays.VA(kA, 35) = QStringLiteral("stored");
    save(mainReturn ? "GH" : "VJ", mainReturn ? "GHS" : "VJS", "ABCD");
    p.FD = true;
    read(c.key, "ABCD");
    p.FD = false;
    EXPECT_EQ(arrays.VA(kA, 35), QLatin1String(c.line));
    EXPECT_EQ(arrays.VA(kD, 26), "Bern, 15.04.2015") << "page D's line in every case";
  }
}

}  // namespace
