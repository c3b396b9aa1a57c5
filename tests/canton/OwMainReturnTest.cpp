// The Obwalden main return and data sheet on their arrays with inputs of the test: the header
// from the master data with the dates completed, the loss carry-forward of both columns, the
// profit with its links, the capital's opening and closing columns, the six-item record, and
// the data sheet of a company and of an association.
#include "canton/ow/OwMainReturn.h"

#include "core/ValueStore.h"
#include "tests/canton/SheetInputsFixture.h"

#include <gtest/gtest.h>

namespace {

using canton::ow::KalkHauptformularOn;

using namespace canton_testing::page_rows;

// The calculation rewrites the main return's arrays in place, and those arrays, `master` and
// `records` last for a whole test. A second `run()` therefore starts from what the first one left,
// which several tests use to change one flag or value and calculate again.
class OwMainReturn : public canton_testing::SheetInputsFixture<testing_support::CoreFixture> {
 protected:
  void SetUp() override {
    SheetInputsFixture::SetUp();
    in.municipality = QStringLiteral("Sarnaheim");
    addressLine = QStringLiteral("Zeile %1");
    // Every flag on, as a new main return reads.
    switchOn({{kA, 1}, {kB, 4}, {kC, 28}, {kD, 9}});
  }
  // The callback keeps the date the calculation hands out, so a test can compare it with the
  // field; the figures are read back from `main()`, the record and the profit from the result.
  canton::ow::OwMainReturnResult run() {
    return KalkHauptformularOn(main(), in, [this](const QString& date) { birthDate = date; });
  }

  QString birthDate;
};

TEST_F(OwMainReturn, TheHeaderFollowsTheMasterDataAndTheDatesAreCompleted) {
  master = {{"PID", "941"}, {"BeginnGJahr", "1.1.14"}, {"EndeGJahr", "31.12.2014"}, {"VerName", "Treuhand AG"},
            {"VerAdresse", "Seeweg 4"}, {"VerPLZ", "6060"}, {"VerOrt", "Sarnaheim"}, {"VerTel", "041"}, {"VerEmail", "x@y"}};
  // A short date gets two-digit day and month and a four-digit year, so 3.4.15 becomes 03.04.2015.
  // Text that is no date stays as typed.
  main().VA(kA, 13) = QStringLiteral("3.4.15");
  main().VA(kA, 14) = QStringLiteral("kein Datum");
  run();
  EXPECT_EQ(main().VA(kA, 0), QStringLiteral("Sarnaheim"));
  EXPECT_EQ(main().VA(kA, 1), QStringLiteral("941"));
  EXPECT_EQ(main().VA(kA, 2), QStringLiteral("Zeile 0"));
  EXPECT_EQ(main().VA(kA, 6), QStringLiteral("Zeile 4"));
  EXPECT_EQ(main().VA(kA, 13), QStringLiteral("03.04.2015"));
  // The callback receives the completed date, not the typed one.
  EXPECT_EQ(birthDate, QStringLiteral("03.04.2015"));
  EXPECT_EQ(main().VA(kA, 14), QStringLiteral("kein Datum"));
  EXPECT_EQ(main().VA(kA, 15), QStringLiteral("01.01.2014"));
  EXPECT_EQ(main().VA(kA, 25), QStringLiteral("6060 Sarnaheim"));
  EXPECT_EQ(main().VA(kA, 35), QStringLiteral("x@y"));
  EXPECT_EQ(main().VA(kC, 2), QStringLiteral("31.12.2014"));
  // The representative typed over stays.
  main().VD(kA, 1) = QStringLiteral("0");
  // The master data is unchanged for the second run; with flag A.VD1 at "0" the typed text has to
  // survive it.
  main().VA(kA, 23) = QStringLiteral("eigener Vertreter");
  run();
  EXPECT_EQ(main().VA(kA, 23), QStringLiteral("eigener Vertreter"));
}

TEST_F(OwMainReturn, TheLossCarryForwardOfColumnZero) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, const char*>> losses;  // D.VN index, amount
    const char* overwritten;                          // D.VN8 typed over, "" none
    const char* total;                                // D.VR0
    const char* offset;                               // D.VN8
    const char* open;                                 // D.VR2
    const char* carried;                              // B.VN21
  };
  // The total adds the negative amounts only, and the open loss is the total less the offset:
  // -5000 - (-3000) = -2000, carried to page B as 2000. In the second case the profit of 8000
  // absorbs just the 5000 listed before it; the -1000 listed after it stays open although 3000 of
  // profit is left. Without a loss the fields are empty, not "0".
  const Case cases[] = {
      {"offset", {{1, "-5000"}, {2, "3000"}}, "", "-5000", "-3000", "-2000", "2000"},
      {"open loss only", {{1, "-5000"}, {2, "8000"}, {3, "-1000"}}, "", "-6000", "-5000", "-1000", "1000"},
      {"profits only", {{1, "4000"}, {4, "7000"}}, "", "", "", "", ""},
      {"typed over", {{1, "-5000"}, {2, "3000"}}, "-1000", "-5000", "-1000", "-4000", "4000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The arrays carry over from case to case, so both columns are emptied first; otherwise
    // amounts of the previous case would enter the sums.
    for (int i = 1; i <= 17; ++i) main().VN(kD, i).clear();
    for (const auto& [index, amount] : c.losses) main().VN(kD, index) = QLatin1String(amount);
    // At "0" the typed offset in VN8 is kept, at "1" it is calculated. It is set for every case so
    // that a switched-off flag does not leak into the next.
    main().VD(kD, 9) = *c.overwritten ? QStringLiteral("0") : QStringLiteral("1");
    if (*c.overwritten) main().VN(kD, 8) = QLatin1String(c.overwritten);
    run();
    EXPECT_EQ(main().VR(kD, 0), QLatin1String(c.total));
    EXPECT_EQ(main().VN(kD, 8), QLatin1String(c.offset));
    EXPECT_EQ(main().VR(kD, 2), QLatin1String(c.open));
    EXPECT_EQ(main().VN(kB, 21), QLatin1String(c.carried));
    // Column 1 follows column 0 while its flags are on.
    EXPECT_EQ(main().VN(kD, 10), main().VN(kD, 1));
  }
}

TEST_F(OwMainReturn, ProfitCapitalAndTheRecord) {
  main().VN(kB, 0) = QStringLiteral("120000.40");
  main().VN(kB, 3) = QStringLiteral("10000");
  main().VN(kB, 14) = QStringLiteral("20000");
  main().VN(kB, 24) = QStringLiteral("5000");
  // A leftover value that the calculation must empty, like C.VN31 below.
  main().VN(kB, 23) = QStringLiteral("999");
  records.insert(QStringLiteral("ABA1"), QStringLiteral("12.5") + kSep);
  main().VN(kC, 0) = QStringLiteral("100000");
  main().VN(kC, 2) = QStringLiteral("800");
  main().VN(kC, 30) = QStringLiteral("2000");
  main().VN(kC, 31) = QStringLiteral("31");
  const auto result = run();
  // The sums are rounded to whole francs: 120000.40 + 10000 gives 130000. Less 20000 that is
  // 110000, and less 5000 it is the taxable 105000.
  EXPECT_EQ(main().VR(kB, 0), QStringLiteral("130000"));
  EXPECT_EQ(main().VR(kB, 3), QStringLiteral("110000"));
  EXPECT_EQ(main().VN(kB, 22), QStringLiteral("105000"));
  EXPECT_EQ(main().VN(kB, 23), QString());
  EXPECT_EQ(main().VN(kB, 25), QStringLiteral("12.5"));
  // The linked profit keeps its centimes here; only the sum is rounded: 100000 + 120000.40 - 800 =
  // 219200.
  EXPECT_EQ(main().VN(kC, 1), QStringLiteral("120000.40"));
  EXPECT_EQ(main().VR(kC, 2), QStringLiteral("219200"));
  EXPECT_EQ(main().VN(kC, 20), QStringLiteral("219200"));
  EXPECT_EQ(main().VN(kC, 38), QStringLiteral("219200"));
  EXPECT_EQ(main().VN(kC, 31), QString());
  EXPECT_EQ(main().VN(kC, 12), QStringLiteral("2000")) << "the opening column follows the closing one";
  // The last item is compared with the field itself, so this checks that the two agree, not the
  // amount.
  EXPECT_EQ(result.record, QStringList({"120000.40", "12.5", "12.5", "105000", "110000", main().VN(kC, 48)}).join(kSep) + kSep);
  EXPECT_EQ(result.profit, QStringLiteral("105000"));
  // Without a participations form the percentage and items 2 and 3 stay empty.
  records.clear();
  const auto without = run();
  EXPECT_EQ(main().VN(kB, 25), QString());
  EXPECT_EQ(without.record.split(kSep).mid(1, 2), (QStringList{"", ""}));
}

TEST_F(OwMainReturn, ANegativeCapitalGoesIntoTheLossColumnsAndTheOpeningValueIsNeverUndercut) {
  main().VN(kC, 2) = QStringLiteral("700");
  // With these flags on, the opening column would take the closing values and replace the 2000 and
  // 8000 typed below.
  for (int i = 12; i <= 28; ++i) main().VD(kC, i) = QStringLiteral("0");
  main().VN(kC, 12) = QStringLiteral("2000");
  main().VN(kC, 14) = QStringLiteral("8000");
  run();
  EXPECT_EQ(main().VR(kC, 2), QStringLiteral("-700"));
  // The deficit is stored without its sign in both columns, while the capital fields VN20 and VN38
  // stay empty.
  EXPECT_EQ(main().VN(kC, 29), QStringLiteral("700"));
  EXPECT_EQ(main().VN(kC, 47), QStringLiteral("700"));
  EXPECT_EQ(main().VN(kC, 20), QString());
  EXPECT_EQ(main().VN(kC, 38), QString());
  // Switching this flag off keeps the typed 15000; the run before filled the same field with 700.
  main().VD(kC, 5) = QStringLiteral("0");
  main().VN(kC, 29) = QStringLiteral("15000");
  run();
  EXPECT_EQ(main().VR(kC, 3), QStringLiteral("10000"));
  // 2000 + 8000 less 15000 would be -5000, but the result stops at the 2000 of VN12.
  EXPECT_EQ(main().VR(kC, 5), QStringLiteral("2000"));
}

// The data sheet takes the company's figures from the main return and an association's from the
// record of its return; an association whose return was never saved shows nothing.
TEST_F(OwMainReturn, TheDataSheetOfACompanyAndOfAnAssociation) {
  master = {{"PID", "941"}, {"Land", "CH"}};
  main().VN(kB, 22) = QStringLiteral("105000");
  main().VN(kC, 48) = QStringLiteral("221200");
  main().VR(kB, 3) = QStringLiteral("110000");
  canton::SheetInputs sheet = in;
  sheet.group = QStringLiteral("BCA");
  sheet.formCode = QStringLiteral("BC");
  sheet.mainForm = &main();
  struct Case {
    const char* kind;
    bool kapital;
    const char* record;
    QStringList results;
  };
  // The association's record holds its second and third items in the opposite order to the sheet:
  // 7000, 9000, 50000 is shown as 7000, 50000, 9000. In the last case the main return still holds
  // the company's figures, so the blanks show that they are not used instead.
  const Case cases[] = {
      {"company", true, "", {"105000", "221200", "110000"}},
      {"association", false, "7000|9000|50000|", {"7000", "50000", "9000"}},
      {"association never saved", false, "", {"", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    sheet.kapital = c.kapital;
    records.clear();
    if (*c.record) records.insert(QStringLiteral("VJS0"), QString::fromLatin1(c.record).replace(QLatin1Char('|'), kSep));
    // Emptied so that figures of the previous case cannot satisfy this one.
    pages().clear();
    canton::ow::KalkBCOn(pages(), sheet);
    EXPECT_EQ(pages().VA(kA, 0), QStringLiteral("941"));
    EXPECT_EQ(pages().VA(kA, 1), QStringLiteral("Sarnaheim"));
    EXPECT_EQ(pages().VA(kA, 6), QStringLiteral("Zeile 4"));
    EXPECT_EQ(pages().VA(kA, 7), QStringLiteral("CH"));
    EXPECT_EQ((QStringList{pages().VR(kA, 0), pages().VR(kA, 1), pages().VR(kA, 2)}), c.results);
  }
}

}  // namespace
