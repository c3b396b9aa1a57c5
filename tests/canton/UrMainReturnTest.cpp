// The Uri main return headless on its arrays: the PID from the register number, the address and
// the representative, the "Betrifft" block, the loss table of page D, the pairs and totals of
// page B, the profit dialog's sources, the rate-determining profit over the business year's
// days, the participation deductions, the equity of page C and the eight-item record.
#include "canton/ur/UrMainReturn.h"

#include "SheetInputsFixture.h"

#include "core/ValueStore.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

// Every test writes fields into the arrays, calls run() and reads the results back from the same
// arrays. Arrays and master data belong to the fixture, so values pass from one table row to the
// next unless cleared.
class UrMainReturn : public canton_testing::SheetInputsFixture<testing_support::ValueStoreFixture> {
 protected:
  void SetUp() override {
    SheetInputsFixture::SetUp();
    master = {{"PID", "945"},           {"RegisterNr", "CH-120.3.045.045-5"}, {"VerName", "Treuhand Gotthardau AG"},
              {"VerVorname", ""},       {"VerAdresse", "Postgasse 7"},        {"VerPLZ", "6493"},
              {"VerOrt", "Gotthardau"}, {"VerTel", "041 555 44 44"},          {"BeginnGJahr", "01.01.2014"},
              {"EndeGJahr", "31.12.2014"}};
    in.municipality = QStringLiteral("Reussfeld");
  }
  canton::ur::UrMainReturnResult run() {
    return canton::ur::KalkHauptformularOn(arrays(), in, [this](const QString& pid) { master.insert(QStringLiteral("PID"), pid); });
  }

};

// The address block closes up: an empty first name takes no line, so "6493 Gotthardau" stands in
// A004 without one and in A005 with "Anna Zgraggen".
TEST_F(UrMainReturn, TheHeadAddressRepresentativeAndConcerningBlock) {
  struct Case {
    const char* name;
    const char* pid;
    const char* a042;
    const char* d037;
    const char* firstName;
    QStringList address;  // A001 to A006
    QStringList concerning;  // A037, A041, A043
  };
  // A042 picks the address: empty gives the letter address, either mark gives the representative.
  // D037 decides on the block: "0" leaves its three fields alone, "1" fills them for the mark "ü"
  // and empties them otherwise.
  const Case cases[] = {
      {"a PID and the letter address", "945", "", "1", "", {"945", "Adr0", "Adr1", "Adr2", "Adr3", "Adr4"}, {"", "", ""}},
      {"no PID: the register number", "", "", "0", "", {"CH-120.3.045.045-5", "Adr0", "Adr1", "Adr2", "Adr3", "Adr4"},
       {"kept", "kept", "kept"}},
      {"ticked: the representative and the concerning block", "945", "ü", "1", "",
       {"945", "Treuhand Gotthardau AG", "Postgasse 7", "6493 Gotthardau", "", ""}, {"Adr0", "Adr4", "Betrifft:"}},
      {"another mark: the representative, the block emptied", "945", "x", "1", "Anna Zgraggen",
       {"945", "Treuhand Gotthardau AG", "Anna Zgraggen", "Postgasse 7", "6493 Gotthardau", ""}, {"", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    arrays().clear();
    // Set again for each row, since the run with the empty PID leaves the register number in the
    // master data.
    master.insert(QStringLiteral("PID"), QLatin1String(c.pid));
    master.insert(QStringLiteral("VerVorname"), QLatin1String(c.firstName));
    // The mark "ü" takes two bytes in UTF-8, and QLatin1String would turn them into two characters
    // that no longer match it.
    arrays().VA(kA, 42) = QString::fromUtf8(c.a042);
    arrays().VD(kA, 37) = QLatin1String(c.d037);
    arrays().VD(kA, 1) = QStringLiteral("1");
    for (const int i : {37, 41, 43}) arrays().VA(kA, i) = QStringLiteral("kept");
    arrays().VA(kA, 6) = QStringLiteral("old");
    run();
    QStringList address;
    for (int i = 1; i <= 6; ++i) address << arrays().VA(kA, i);
    EXPECT_EQ(address, c.address);
    EXPECT_EQ((QStringList{arrays().VA(kA, 37), arrays().VA(kA, 41), arrays().VA(kA, 43)}), c.concerning);
    EXPECT_EQ(arrays().VA(kA, 0), "Reussfeld");
    EXPECT_EQ(arrays().VA(kA, 19), "31.12.2014");
    EXPECT_EQ(arrays().VA(kA, 33), "041 555 44 44");
    EXPECT_EQ(master.value(QStringLiteral("PID")), c.address.front()) << "the master data hold the PID shown";
  }
}

TEST_F(UrMainReturn, TheLossTableOffsetsTheOpenLossesInEachColumn) {
  struct Case {
    const char* name;
    QStringList federal;  // N000 .. N007
    const char* lost;
    const char* used;
    const char* open;
  };
  // A profit uses up only losses that stand before it. In the third row 5000 covers the earlier
  // 1000 but not the later 200, so 1000 is used and -1200 plus 1000 leaves -200 open. Where
  // nothing is lost or used, the field is empty, not "0".
  const Case cases[] = {
      {"two losses, then a profit", {"-1000", "-500", "1200"}, "-1500", "1200", "-300"},
      {"a profit before every loss uses nothing", {"800", "-1000"}, "-1000", "", "-1000"},
      {"a profit larger than the losses", {"-1000", "5000", "-200"}, "-1200", "1000", "-200"},
      {"no losses", {"500", "700"}, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    arrays().clear();
    for (int k = 0; k <= 9; ++k) arrays().VD(kD, k) = QStringLiteral("1");
    arrays().VD(kD, 7) = QStringLiteral("0");
    for (int j = 0; j < c.federal.size(); ++j) arrays().VN(kD, j) = c.federal[j];
    run();
    EXPECT_EQ(arrays().VR(kD, 0), QLatin1String(c.lost));
    EXPECT_EQ(arrays().VN(kD, 8), QLatin1String(c.used));
    EXPECT_EQ(arrays().VR(kD, 1), QLatin1String(c.open));
    // The cantonal column took the federal years and shows the same.
    EXPECT_EQ(arrays().VR(kD, 2), QLatin1String(c.lost));
    EXPECT_EQ(arrays().VN(kD, 17), QLatin1String(c.used));
    EXPECT_EQ(arrays().VN(kB, 44), QLatin1String(c.open));
    EXPECT_EQ(arrays().VN(kB, 45), QLatin1String(c.open));
  }
  // Switched off, the offsets stay as typed.
  arrays().clear();
  // With the flags cleared, the profit of 600 is not set against the loss: the typed 100 stays,
  // and -1000 plus 100 leaves -900.
  arrays().VN(kD, 0) = QStringLiteral("-1000");
  arrays().VN(kD, 1) = QStringLiteral("600");
  arrays().VN(kD, 8) = QStringLiteral("100");
  run();
  EXPECT_EQ(arrays().VN(kD, 8), "100");
  EXPECT_EQ(arrays().VR(kD, 1), "-900");
}

TEST_F(UrMainReturn, ThePairsTotalsAndProfits) {
  // An even flag D(i) links the pair N(i) and N(i+1): at "1" the federal N(i) is overwritten with
  // the cantonal N(i+1), which is why "typed over" turns into 300000.
  for (int i = 0; i <= 42; i += 2) arrays().VD(kB, i) = QStringLiteral("1");
  arrays().VN(kB, 1) = QStringLiteral("300000");
  arrays().VN(kB, 0) = QStringLiteral("typed over");
  arrays().VN(kB, 3) = QStringLiteral("20000.60");
  arrays().VN(kB, 29) = QStringLiteral("60000");
  arrays().VN(kB, 40) = QStringLiteral("999");
  // Pair 40 counts on the cantonal side only. Its 1000 raises R003 to 61000, while R002 stays at
  // 60000 because the 999 typed in N040 is emptied and does not enter the total.
  arrays().VN(kB, 41) = QStringLiteral("1000");
  arrays().VD(kB, 2) = QStringLiteral("0");
  arrays().VN(kB, 2) = QStringLiteral("15000");
  for (const int i : {46, 49, 52, 53, 150, 151}) arrays().VD(kB, i) = QStringLiteral("1");
  items.insert(QStringLiteral("ABA/0/4"), QStringLiteral("3.125"));
  items.insert(QStringLiteral("ABA/0/5"), QStringLiteral("2.500"));
  const canton::ur::UrMainReturnResult result = run();
  EXPECT_EQ(arrays().VN(kB, 0), "300000");
  EXPECT_EQ(arrays().VN(kB, 2), "15000") << "an unlinked pair keeps its federal value";
  EXPECT_EQ(arrays().VN(kB, 28), "60000");
  EXPECT_EQ(arrays().VN(kB, 40), "") << "pair 40 is never linked and always empty";
  EXPECT_EQ(arrays().VR(kB, 0), "315000");
  // 300000 plus 20000.60 gives 320000.60, shown rounded as 320001; the profit in R007 is then
  // 320001 less 61000.
  EXPECT_EQ(arrays().VR(kB, 1), "320001");
  EXPECT_EQ(arrays().VR(kB, 2), "60000");
  EXPECT_EQ(arrays().VR(kB, 3), "61000");
  EXPECT_EQ(arrays().VR(kB, 6), "255000");
  EXPECT_EQ(arrays().VR(kB, 7), "259001");
  EXPECT_EQ(arrays().VN(kB, 46), "255000");
  EXPECT_EQ(arrays().VN(kB, 47), "259001");
  EXPECT_EQ(arrays().VD(kB, 152), "360") << "no days: a year of 360";
  EXPECT_EQ(arrays().VN(kB, 49), "259001");
  EXPECT_EQ(arrays().VN(kB, 52), "3.125");
  EXPECT_EQ(arrays().VN(kB, 53), "2.500");
  EXPECT_EQ(result.profit, "259001");
  EXPECT_EQ(result.federalProfit, "255000");
}

TEST_F(UrMainReturn, TheDialogsSettingsDecideTheProfitsAndTheRateDeterminingProfit) {
  struct Case {
    const char* name;
    const char* d046;
    const char* d151;
    const char* d049;
    const char* days;
    const char* n047;
    const char* n049;
  };
  // The rate-determining profit is N047 times 360 divided by the days: 50000 * 360 / 180 = 100000.
  // A count of 0 is taken as 360, which also avoids a division by zero.
  const Case cases[] = {
      {"180 days double the profit", "0", "", "1", "180", "50000", "100000"},
      {"0 days count as 360", "0", "", "1", "0", "50000", "50000"},
      {"a separate cantonal profit", "1", "0", "1", "360", "70000", "70000"},
      {"the rate link switched off keeps its value", "0", "", "0", "180", "50000", "12345"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    arrays().clear();
    // Page B would give 40000, the typed field holds 50000 and D154 holds 70000. Three different
    // numbers show which source was taken; with D046 at "0" the typed 50000 stays.
    arrays().VN(kB, 1) = QStringLiteral("40000");
    arrays().VD(kB, 46) = QLatin1String(c.d046);
    arrays().VD(kB, 150) = QStringLiteral("1");
    arrays().VD(kB, 151) = QLatin1String(c.d151);
    arrays().VD(kB, 154) = QStringLiteral("70000");
    arrays().VN(kB, 47) = QStringLiteral("50000");
    arrays().VN(kB, 49) = QStringLiteral("12345");
    arrays().VD(kB, 49) = QLatin1String(c.d049);
    arrays().VD(kB, 152) = QLatin1String(c.days);
    run();
    EXPECT_EQ(arrays().VN(kB, 47), QLatin1String(c.n047));
    EXPECT_EQ(arrays().VN(kB, 49), QLatin1String(c.n049));
  }
}

TEST_F(UrMainReturn, TheEquityOfPageCAndTheRecord) {
  arrays().VN(kB, 0) = QStringLiteral("90000");
  arrays().VD(kC, 1) = QStringLiteral("1");
  arrays().VN(kC, 0) = QStringLiteral("1000000");
  arrays().VN(kC, 2) = QStringLiteral("700000");
  arrays().VN(kC, 27) = QStringLiteral("350000");
  arrays().VN(kC, 11) = QStringLiteral("500000");
  arrays().VD(kC, 12) = QStringLiteral("1");
  arrays().VN(kC, 28) = QStringLiteral("1001");
  arrays().VD(kC, 18) = QStringLiteral("1");
  arrays().VD(kC, 45) = QStringLiteral("1");
  arrays().VD(kC, 150) = QStringLiteral("1");
  const canton::ur::UrMainReturnResult result = run();
  EXPECT_EQ(arrays().VN(kC, 1), "90000") << "the cantonal profit is 0: the federal one";
  // 1000000 plus the profit of 90000 makes 1090000; less the 700000 of N002 that leaves 390000,
  // which N034 and N018 take over.
  EXPECT_EQ(arrays().VR(kC, 0), "1090000");
  EXPECT_EQ(arrays().VA(kC, 0), "200.00");
  EXPECT_EQ(arrays().VR(kC, 2), "390000");
  EXPECT_EQ(arrays().VN(kC, 34), "390000");
  EXPECT_EQ(arrays().VN(kC, 18), "390000");
  EXPECT_EQ(arrays().VN(kC, 12), "1001");
  EXPECT_EQ(arrays().VR(kC, 3), "891001");
  EXPECT_EQ(arrays().VR(kC, 5), "891001");
  EXPECT_EQ(arrays().VR(kC, 6), "741001") << "the year's profit N034 is in the closing column";
  EXPECT_EQ(arrays().VN(kC, 45), "741001");
  const QString sep(QChar(0xFF));
  EXPECT_EQ(result.record, QStringList({"90000", "", "", "", "", "", "741001", "891001"}).join(sep) + sep);

  // A loss of the year and an opening capital above what remains raise the equity to it.
  arrays().VN(kC, 2) = QStringLiteral("1200000");
  // The second run starts from the arrays the first one filled, with only N002 changed. 1090000
  // less 1200000 is a loss of 110000, so N034 must lose its earlier 390000, and the loss stands
  // unsigned in N043 and N044.
  const canton::ur::UrMainReturnResult loss = run();
  EXPECT_EQ(arrays().VN(kC, 34), "");
  EXPECT_EQ(arrays().VN(kC, 44), "110000");
  EXPECT_EQ(arrays().VN(kC, 43), "110000");
  // 500000 + 1001 - 110000 is 391001, and 350000 + 1001 - 110000 is 241001; both lie below N011
  // and N027, which therefore count instead.
  EXPECT_EQ(arrays().VR(kC, 5), "500000") << "raised to the opening value N011";
  EXPECT_EQ(arrays().VR(kC, 6), "350000") << "raised to N027";
  // The eighth item lies halfway between 501001, which is 500000 plus 1001, and the raised 500000,
  // and it is handed over unrounded.
  EXPECT_EQ(loss.record.split(sep).at(7), "500500.5");
}

TEST_F(UrMainReturn, AnEmptyReturnHandsOverEightEmptyItems) {
  const canton::ur::UrMainReturnResult result = run();
  const QStringList handed = result.record.split(QChar(0xFF));
  // Eight closing separators split into nine parts, the last one empty. The check is fatal because
  // the loop below indexes into the list.
  ASSERT_EQ(handed.size(), 9);
  EXPECT_TRUE(handed.last().isEmpty());
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(handed[i].isEmpty()) << i;
}

}  // namespace
