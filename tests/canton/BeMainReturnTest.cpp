// The Bern main return on its arrays with inputs of the test: the layout migration, the header
// from the master data, the sheet totals and their flags, the capped losses, the share and the
// 360-day conversion, the capital page, the 26-item record and the default place.
#include "canton/be/BeMainReturn.h"

#include "core/Error.h"
#include "core/ValueStore.h"
#include "tests/canton/SheetInputsFixture.h"

#include <gtest/gtest.h>

namespace {

using canton::be::KalkHauptformularOn;

using namespace canton_testing::page_rows;

using canton_testing::sparseRecord;

// The base supplies the main return's arrays and the inputs in `in`; a test fills both, calls
// run() and reads the results back from the same arrays. SetUp leaves the flags on, so a test
// switches off just the link it wants to see ignored.
class BeMainReturn : public canton_testing::SheetInputsFixture<testing_support::CoreFixture> {
 protected:
  void SetUp() override {
    SheetInputsFixture::SetUp();
    in.municipality = QStringLiteral("Aarmatt");
    // The %1 takes the line's index, so A.VA0 reads "Zeile 0" and A.VA4 "Zeile 4"; a line that
    // turns up in another field can be recognised by its number.
    addressLine = QStringLiteral("Zeile %1");
    // The flags as the reader presets them.
    main().VD(kA, 100) = QStringLiteral("1");
    for (const int i : {1, 3, 4, 5, 6, 8, 13, 14, 151, 152, 21, 23, 24, 25}) main().VD(kB, i) = QStringLiteral("1");
    // 360 days leave the profit unconverted, so B.VN14 equals B.VR1 until a test sets other days.
    main().VD(kB, 150) = QStringLiteral("360");
    for (const int i : {2, 5, 6, 8, 9, 10, 13, 14, 151, 160}) main().VD(kC, i) = QStringLiteral("1");
  }
  // Computes in place: whatever one run leaves in the arrays is input to the next run of the same
  // test.
  canton::be::BeMainReturnResult run() { return KalkHauptformularOn(main(), in); }
  // b() and c() return references, so the same call sets an input before run() and reads the
  // result after it.
  QString& b(int i) { return main().VN(kB, i); }
  QString& c(int i) { return main().VN(kC, i); }
};

// The sum is cut off at 0 after each year, so a gain uses up earlier losses but is not carried
// forward: -5000 + 8000 gives 0, not 3000, and the following -1000 stays -1000. A result of 0 is
// written as empty text. Rounding keeps the decimals of the years until the end: -2000.4 - 0.5 =
// -2000.9 becomes -2001.
TEST_F(BeMainReturn, TheCappedRunningSumOfTheLosses) {
  struct Case {
    QStringList years;
    const char* result;
  };
  const Case cases[] = {
      {{"-5000", "3000", "-1000"}, "-3000"},
      {{"-5000", "8000", "-1000"}, "-1000"},
      {{"4000"}, ""},
      {{"", "-2000.4", "-0.5"}, "-2001"},
      {{}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.years.join(QLatin1Char(' ')).toStdString());
    EXPECT_EQ(canton::be::cappedRunningSum(c.years), QLatin1String(c.result));
  }
  // On the main return: the seven years from B.VN35 into B.VN12 and from B.VN42 into B.VN20.
  b(35) = QStringLiteral("-5000");
  b(36) = QStringLiteral("3000");
  b(37) = QStringLiteral("-1000");
  b(0) = QStringLiteral("10000");
  // First and last of the seven years; the blank ones between them count as nothing.
  b(42) = QStringLiteral("-700");
  b(48) = QStringLiteral("-300");
  run();
  EXPECT_EQ(b(12), "-3000");
  EXPECT_EQ(main().VR(kB, 1), "7000");
  EXPECT_EQ(b(20), "-1000");
  // 10000 - 1000. Taken from B.VR1, which already has the first losses deducted, it would be 6000.
  EXPECT_EQ(main().VR(kB, 3), "9000") << "B.VN15 takes B.VR0 while B.VN20 holds a loss";
}

TEST_F(BeMainReturn, TheHeaderFollowsTheMasterDataWhileLinked) {
  master = {{"RegisterNr", "CH-1"}, {"BeginnGJahr", "01.01.2014"}, {"EndeGJahr", "31.12.2014"}};
  run();
  EXPECT_EQ(main().VA(kA, 64), "2014");
  EXPECT_EQ(main().VA(kA, 5), "Aarmatt");
  EXPECT_EQ(main().VA(kA, 6), "CH-1");
  EXPECT_EQ(main().VA(kA, 19), "01.01.2014");
  EXPECT_EQ(main().VA(kA, 0), "Zeile 0");
  EXPECT_EQ(main().VA(kA, 4), "Zeile 4");
  // Without a representative the letter address stays empty.
  EXPECT_EQ(main().VA(kA, 59), "");

  // A representative takes over the first address lines, and the client's own five lines move to
  // A.VA59 to A.VA63.
  master.insert(QStringLiteral("VerName"), QStringLiteral("Treuhand AG"));
  master.insert(QStringLiteral("VerAdresse"), QStringLiteral("Marktgasse 3"));
  master.insert(QStringLiteral("VerPLZ"), QStringLiteral("3393"));
  master.insert(QStringLiteral("VerOrt"), QStringLiteral("Emmenhalden"));
  run();
  EXPECT_EQ(main().VA(kA, 0), "Treuhand AG");
  EXPECT_EQ(main().VA(kA, 2), "3393 Emmenhalden");
  EXPECT_EQ(main().VA(kA, 3), "");
  EXPECT_EQ(main().VA(kA, 59), "Zeile 0");
  EXPECT_EQ(main().VA(kA, 63), "Zeile 4");

  // Unlinked, page A keeps what was typed; the year is written all the same.
  main().VD(kA, 100) = QStringLiteral("0");
  main().VA(kA, 6) = QStringLiteral("eigene Nummer");
  // Emptied so that the year found below must come from this run and not from an earlier one.
  main().VA(kA, 64).clear();
  run();
  EXPECT_EQ(main().VA(kA, 6), "eigene Nummer");
  EXPECT_EQ(main().VA(kA, 64), "2014");
}

// The amounts move by a fixed offset of 4, B.VN25 to C.VN29 up to B.VN34 to C.VN38, and the source
// is emptied. The texts B.VA18 and B.VA19 go to C.VA12 and C.VA13.
TEST_F(BeMainReturn, TheFirstLayoutMovesToPageCOnlyInItsYear) {
  b(25) = QStringLiteral("111");
  b(34) = QStringLiteral("999");
  b(30) = QStringLiteral(" ");
  c(34) = QStringLiteral("55");
  b(49) = QStringLiteral("7");
  main().VA(kB, 18) = QStringLiteral("Text 18");
  main().VA(kB, 19) = QStringLiteral("Text 19");
  run();
  EXPECT_EQ(c(29), "111");
  EXPECT_EQ(b(25), "");
  EXPECT_EQ(c(38), "999");
  EXPECT_EQ(c(34), "55") << "a blank source leaves its target";
  EXPECT_EQ(main().VA(kC, 12), "Text 18");
  EXPECT_EQ(main().VA(kB, 19), "");
  EXPECT_EQ(main().VA(kC, 13), "Text 19");
  EXPECT_EQ(c(39), "") << "B.VN49 moved to C.VN39 and recomputed from C.VN32 over C.VN0";
  EXPECT_EQ(main().VR(kC, 6), "-943") << "C.VN29 111 less C.VN34 55 and C.VN38 999";

  // In a year other than that of the first layout, B.VN26 is an ordinary field and must not be
  // moved to C.VN30.
  in.year = 2016;
  b(26) = QStringLiteral("222");
  run();
  EXPECT_EQ(b(26), "222");
  EXPECT_EQ(c(30), "");
}

// Without sheets the linked totals are empty; a total typed over ("0") keeps its value.
TEST_F(BeMainReturn, TheSheetTotalsFollowTheirFlags) {
  // The same amount everywhere shows which totals a run empties and which it keeps.
  for (const int i : {1, 3, 4, 5, 6, 8}) b(i) = QStringLiteral("123");
  for (const int i : {8, 9, 10}) c(i) = QStringLiteral("123");
  main().VD(kB, 4) = QStringLiteral("0");
  main().VD(kC, 9) = QStringLiteral("0");
  run();
  for (const int i : {1, 3, 5, 6, 8}) EXPECT_EQ(b(i), "") << "B.VN" << i;
  EXPECT_EQ(b(4), "123");
  EXPECT_EQ(c(8), "");
  EXPECT_EQ(c(9), "123");
  EXPECT_EQ(c(10), "");

  // E0 items 1, 4, 6 (profit) and 2, 3, 5 (capital) summed rounded; E1 items 1 to 3 exactly.
  records.insert(QStringLiteral("E000"), sparseRecord({{1, "100.5"}, {2, "20"}, {3, "30"}, {4, "40"}, {5, "50"}, {6, "60"}}, 6));
  records.insert(QStringLiteral("E090"), sparseRecord({{1, "100.4"}, {2, "2"}, {6, "6"}}, 6));
  // Two times 0.6 tells the two ways of adding apart: the exact sum 1.2 becomes 1, while rounding
  // each sheet first would give 2. The -0.5 becomes -1, so halves round away from zero.
  records.insert(QStringLiteral("EE00"), sparseRecord({{1, "0.6"}, {2, "10"}, {3, "-0.5"}}, 4));
  records.insert(QStringLiteral("EE30"), sparseRecord({{1, "0.6"}, {2, "5"}}, 4));
  main().VD(kB, 4) = QStringLiteral("1");
  run();
  EXPECT_EQ(b(1), "201");
  EXPECT_EQ(b(3), "40");
  EXPECT_EQ(b(4), "66");
  EXPECT_EQ(b(5), "1") << "1.2 as whole-number text";
  EXPECT_EQ(b(6), "15");
  EXPECT_EQ(b(8), "-1");
  EXPECT_EQ(c(8), "22");
  EXPECT_EQ(c(10), "50");
  // 201 + 40 + 66 + 1 + 15 - 1 = 322.
  EXPECT_EQ(main().VR(kB, 0), "322") << "B.VN0 to B.VN8 rounded, less B.VN9 to B.VN11";
}

TEST_F(BeMainReturn, TheShareTheConversionAndTheParticipations) {
  struct Case {
    const char* name;
    const char* profit;  // B.VN0, which is B.VR1 here
    const char* days;    // B.VD150
    const char* source;  // B.VD151
    const char* share;   // item 27 of E20
    const char* vn13;
    const char* vn14;
  };
  const Case cases[] = {
      {"own profit", "80000", "360", "1", "62.500", "80000", "80000"},
      {"the Bern share", "80000", "360", "0", "62.500", "50000", "80000"},
      {"a share with decimals", "80001", "360", "0", "33.333", "26666.7333", "80001"},
      {"half a year", "100000", "180", "1", "", "100000", "200000"},
      {"a year of 365 days", "100000", "365", "1", "", "100000", "98630"},
      {"no days read as 360", "100000", "", "1", "", "100000", "100000"},
      {"0 days read as 360", "100000", "0", "1", "", "100000", "100000"},
      {"damaged days read as 360", "100000", "x", "1", "", "100000", "100000"},
      {"a loss", "-3600", "180", "1", "", "-3600", "-7200"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    b(0) = QLatin1String(k.profit);
    main().VD(kB, 150) = QLatin1String(k.days);
    main().VD(kB, 151) = QLatin1String(k.source);
    // Replaces the record of the case before, so an empty share does not inherit the last one.
    records.insert(QStringLiteral("E200"), sparseRecord({{27, k.share}}));
    run();
    EXPECT_EQ(b(13), QLatin1String(k.vn13));
    EXPECT_EQ(b(14), QLatin1String(k.vn14));
  }
  // B.VN21 takes the share with B.VD152 "0", else B.VR3; unlinked fields stay.
  b(0) = QStringLiteral("50000");
  records.insert(QStringLiteral("E200"), sparseRecord({{27, "40"}, {28, "25"}}));
  main().VD(kB, 152) = QStringLiteral("0");
  run();
  // 40 percent of 50000, from item 27; item 28 is the share of the capital.
  EXPECT_EQ(b(21), "20000");
  main().VD(kB, 152) = QStringLiteral("1");
  b(16) = QStringLiteral("1000");
  run();
  EXPECT_EQ(b(15), "50000") << "B.VN15 takes B.VR0 while B.VN16 to B.VN20 hold something";
  EXPECT_EQ(b(21), "51000");
  main().VD(kB, 13) = QStringLiteral("0");
  main().VD(kB, 14) = QStringLiteral("0");
  b(13) = QStringLiteral("1");
  b(14) = QStringLiteral("2");
  // The items cross over: item 9 goes to B.VN24 and item 10 to B.VN23, with their decimals as
  // handed over.
  records.insert(QStringLiteral("E300"), sparseRecord({{9, "12.500"}, {10, "7.250"}}, 10));
  run();
  EXPECT_EQ(b(13), "1");
  EXPECT_EQ(b(14), "2");
  EXPECT_EQ(b(24), "12.500");
  EXPECT_EQ(b(23), "7.250");
}

TEST_F(BeMainReturn, TheCapitalPage) {
  c(0) = QStringLiteral("400");
  c(32) = QStringLiteral("100");
  b(0) = QStringLiteral("1000");
  c(29) = QStringLiteral("500");
  c(25) = QStringLiteral("10");
  c(34) = QStringLiteral("100");
  run();
  EXPECT_EQ(c(39), "25.000");
  EXPECT_EQ(c(30), "1000");
  EXPECT_EQ(c(31), "1500");
  // C.VN29 500 plus the profit of 1000 in C.VN30.
  EXPECT_EQ(main().VR(kC, 6), "1300");
  EXPECT_EQ(c(7), "1300");
  EXPECT_EQ(c(2), "110");
  // The larger of C.VN0 + C.VN1 and all of C.VN0 to C.VN12 with C.VN28.
  EXPECT_EQ(c(24), "1810");
  EXPECT_EQ(c(13), "1810");
  EXPECT_EQ(c(16), "") << "no C.VN17 to C.VN20";
  c(17) = QStringLiteral("5");
  // Now C.VN0 + C.VN1 is -4600 and the full sum 1810 - 5000 = -3190, so the larger one is still
  // the full sum. Half of it by item 28 gives -1595 in C.VN13, and C.VN17 adds 5 to C.VN16 for
  // -3185 in C.VR3.
  c(1) = QStringLiteral("-5000");
  records.insert(QStringLiteral("E200"), sparseRecord({{28, "50"}}));
  main().VD(kC, 151) = QStringLiteral("0");
  run();
  EXPECT_EQ(c(24), "-3190");
  EXPECT_EQ(c(13), "-1595");
  EXPECT_EQ(c(16), "-3190");
  EXPECT_EQ(main().VR(kC, 3), "-3185");

  // C.VN39 divides by C.VN0, so an empty capital must also clear the 25.000 of the earlier runs.
  c(0).clear();
  run();
  EXPECT_EQ(c(39), "") << "no percentage of a capital of 0";
}

TEST_F(BeMainReturn, TheRecordOfTwentySixItemsAndTheDefaultPlace) {
  // The blanks around the date are trimmed before it enters the record.
  master = {{"BeginnGJahr", " 01.01.2014 "}, {"EndeGJahr", "31.12.2014"}};
  b(0) = QStringLiteral("100000");
  c(0) = QStringLiteral("900000");
  b(22) = QStringLiteral("22");
  main().VD(kB, 0) = QStringLiteral("b0");
  main().VD(kB, 2) = QStringLiteral("b2");
  // The calculation does not write C.VR2; the text set here comes back as items 16 and 18.
  main().VR(kC, 2) = QStringLiteral("gehalten");
  main().VA(kD, 27) = QStringLiteral("Aarmatt");
  records.insert(QStringLiteral("E300"), sparseRecord({{9, "12.5"}, {10, "7"}}, 10));
  const canton::be::BeMainReturnResult result = run();
  EXPECT_EQ(result.place, "Aarmatt");
  const QStringList got = result.record.split(kSep);
  ASSERT_EQ(got.size(), 27) << "26 items, each followed by the separator";
  EXPECT_EQ(got.last(), "");
  const QStringList expected = {"01.01.2014", "31.12.2014", "100000", "", "1", "b2", "100000", "100000", "", "22", "7", "b0",
                                "900000", "1000000", "1000000", "gehalten", "1000000", "gehalten", "12.5", "7", "",
                                "100000", "100000", "", "1000000", "1000000"};
  EXPECT_EQ(got.mid(0, 26), expected);
  // Item 17 is C.VR3 while C.VD1 reads other than 0.
  main().VD(kC, 1) = QStringLiteral("1");
  // C.VR3 is C.VN16 plus C.VN17, 1000000 + 9, which sets it apart from the plain 1000000 above.
  c(17) = QStringLiteral("9");
  EXPECT_EQ(run().record.split(kSep).value(16), "1000009");
}

TEST_F(BeMainReturn, AnAmountBeyondTheRangeNamesItsFieldAndChangesNothing) {
  b(0) = QStringLiteral("100000");
  b(35) = QStringLiteral("99999999999999999999");
  // Copied after the inputs are set, so a difference later can only come from run().
  const core::ValueArrays before = main();
  try {
    run();
    // Reached only when run() returns normally.
    FAIL() << "no error";
  } catch (const core::Error& e) {
    EXPECT_TRUE(e.description().contains(QStringLiteral("GHSGHBVN035"))) << e.description().toStdString();
  }
  // B.VN0 is valid and would give 100000 here, so an unchanged B.VR0 shows that the error came
  // before this result was written.
  EXPECT_EQ(main().VR(kB, 0), before.VR(kB, 0));
  EXPECT_EQ(main().VA(kA, 64), "");
}

}  // namespace
