// The Obwalden segment accounts, hidden equity and extension request on their arrays with
// inputs of the test.
#include "canton/ow/OwSmallForms.h"

#include "core/ValueStore.h"
#include "tests/canton/SheetInputsFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace canton_testing::page_rows;

// Runs KalkSROn, KalkVKOn and KalkFROn on pages in memory, with master data, address lines and
// other forms' records supplied by the test. Typed values and results share `pages()`, so the
// tests call a calculation again after changing a few cells to tell apart what is recomputed, what
// is filled only when blank and what a flag holds back. Cells not reset in between carry over into
// the next call.
class OwSmallForms : public canton_testing::SheetInputsFixture<testing_support::CoreFixture> {
 protected:
  void SetUp() override {
    SheetInputsFixture::SetUp();
    addressLine = QStringLiteral("Zeile %1");
    master = {{"PID", "941"}, {"NameSt", "Sarnaheim Holzbau AG"}, {"VornameSt", "Zimmerei"},
              {"Strasse", "Brünigstrasse 41"}, {"PLZ", "6060"}, {"Ort", "Sarnaheim"}, {"TelGSt", "041 5"}};
  }
};

TEST_F(OwSmallForms, TheSegmentAccountsShareAndAllocate) {
  open("SRA", "SR");
  // The total of 200000 less 50000 leaves 150000 in A.VN2. The share of 50000 is 25.000 percent,
  // which splits the 10000 of A.VN68 into 2500 and 7500.
  pages().VN(kA, 58) = QStringLiteral("200000");
  pages().VN(kA, 0) = QStringLiteral("50000");
  pages().VN(kA, 68) = QStringLiteral("10000");
  // This row's amount still reaches A.VN29 although its share in A.VN27 stays empty for want of a
  // flag.
  pages().VN(kA, 69) = QStringLiteral("4000");
  pages().VD(kA, 23) = QStringLiteral("1");
  pages().VD(kA, 21) = pages().VD(kA, 22) = QStringLiteral("1");
  // The first items of the two BT sheets are added, 700 + 300 = 1000 in A.VN71; from AB30 the
  // fourth item, 450, goes to A.VN7.
  records.insert(QStringLiteral("BT01"), QStringLiteral("700") + kSep);
  records.insert(QStringLiteral("BT21"), QStringLiteral("300") + kSep);
  records.insert(QStringLiteral("AB30"), QStringLiteral("1|2|3|450|").replace(QLatin1Char('|'), kSep));
  pages().VN(kA, 55) = QStringLiteral("12");
  canton::ow::KalkSROn(pages(), in);
  EXPECT_EQ(pages().VA(kA, 1), QStringLiteral("Sarnaheim Holzbau AG Zimmerei"));
  EXPECT_EQ(pages().VA(kA, 2), QStringLiteral("Brünigstrasse 41, 6060 Sarnaheim"));
  EXPECT_EQ(pages().VN(kA, 54), QStringLiteral("10"));
  EXPECT_EQ(pages().VN(kA, 55), QStringLiteral("12")) << "a typed second rate stays";
  EXPECT_EQ(pages().VN(kA, 71), QStringLiteral("1000"));
  EXPECT_EQ(pages().VN(kA, 7), QStringLiteral("450"));
  EXPECT_EQ(pages().VN(kA, 2), QStringLiteral("150000"));
  EXPECT_EQ(pages().VN(kA, 67), QStringLiteral("200000"));
  EXPECT_EQ(pages().VR(kA, 24), QStringLiteral("50000"));
  EXPECT_EQ(pages().VR(kA, 33), QStringLiteral("25.000"));
  EXPECT_EQ(pages().VN(kA, 24), QStringLiteral("2500"));
  EXPECT_EQ(pages().VN(kA, 26), QStringLiteral("7500"));
  EXPECT_EQ(pages().VN(kA, 27), QString()) << "an allocation row without its flag";
  EXPECT_EQ(pages().VN(kA, 29), QStringLiteral("4000"));
  // A zero total gives no shares and so nothing allocated.
  pages().clear();
  // Flag and amount are set again, so an empty A.VN24 can only come from the missing share. The
  // emptied second rate returns to its default of 10.
  pages().VD(kA, 23) = QStringLiteral("1");
  pages().VN(kA, 68) = QStringLiteral("10000");
  canton::ow::KalkSROn(pages(), in);
  EXPECT_EQ(pages().VR(kA, 33), QString());
  EXPECT_EQ(pages().VN(kA, 24), QString());
  EXPECT_EQ(pages().VN(kA, 55), QStringLiteral("10"));
}

TEST_F(OwSmallForms, HiddenEquityResetsItsRatesAndComputesTheInterest) {
  open("VKL", "VK");
  // A typed value here does not last: the calculation puts 85 back, unlike the rate in A.VN87,
  // which is filled with 3.75 only while blank.
  pages().VN(kA, 6) = QStringLiteral("99");
  pages().VN(kA, 61) = QStringLiteral("5000");
  pages().VN(kA, 0) = QStringLiteral("500000");
  pages().VN(kA, 1) = QStringLiteral("650000");
  pages().VN(kA, 78) = QStringLiteral("100001");
  pages().VN(kA, 79) = QStringLiteral("100000");
  pages().VN(kA, 85) = QStringLiteral("9999");
  canton::ow::KalkVKOn(pages(), in);
  EXPECT_EQ(pages().VN(kA, 6), QStringLiteral("85"));
  EXPECT_EQ(pages().VN(kA, 62), QStringLiteral("0"));
  EXPECT_EQ(pages().VN(kA, 63), QString());
  EXPECT_EQ(pages().VN(kA, 3), QStringLiteral("650000"));
  EXPECT_EQ(pages().VN(kA, 69), QStringLiteral("0"));
  EXPECT_EQ(pages().VN(kA, 81), QStringLiteral("100001"));
  EXPECT_EQ(pages().VN(kA, 87), QStringLiteral("3.75"));
  EXPECT_EQ(pages().VN(kA, 80), QStringLiteral("0")) << "the smaller of the two";
  EXPECT_EQ(pages().VN(kA, 86), QString()) << "nothing while A.VN80 is not above 0";

  // The pages are not cleared, so the second run works on the first one's results with these cells
  // changed.
  pages().VN(kA, 78) = QStringLiteral("800000");
  pages().VN(kA, 79).clear();
  // Replaces the 3.75 the first run filled in; 2.5 percent of 400000 gives the 10000 in A.VN84.
  pages().VN(kA, 87) = QStringLiteral("2.5");
  canton::ow::KalkVKOn(pages(), in);
  EXPECT_EQ(pages().VN(kA, 88), QStringLiteral("400000"));
  EXPECT_EQ(pages().VN(kA, 84), QStringLiteral("10000"));
  EXPECT_EQ(pages().VN(kA, 87), QStringLiteral("2.5"));
}

TEST_F(OwSmallForms, TheExtensionRequestFillsItsContactBlockOnlyWhileLinked) {
  open("FRA", "FR");
  // The flag covers the contact block alone: the number and the address lines are filled even
  // while it is "0".
  pages().VD(kA, 1) = QStringLiteral("0");
  pages().VA(kA, 11) = QStringLiteral("eigene");
  canton::ow::KalkFROn(pages(), in);
  EXPECT_EQ(pages().VA(kA, 0), QStringLiteral("941"));
  EXPECT_EQ(pages().VA(kA, 5), QStringLiteral("Zeile 4"));
  EXPECT_EQ(pages().VA(kA, 11), QStringLiteral("eigene"));
  pages().VD(kA, 1) = QStringLiteral("1");
  canton::ow::KalkFROn(pages(), in);
  EXPECT_EQ(pages().VA(kA, 11), QStringLiteral("Zeile 1"));
  EXPECT_EQ(pages().VA(kA, 12), QStringLiteral("041 5"));
  EXPECT_EQ(pages().VA(kA, 13), QStringLiteral("Zeile 3, Zeile 4"));
  // Without a representative the contact comes from the taxpayer's own address lines; once these
  // entries exist, they take its place.
  master.insert(QStringLiteral("VerName"), QStringLiteral("Treuhand AG"));
  master.insert(QStringLiteral("VerAdresse"), QStringLiteral("Seeweg 4"));
  master.insert(QStringLiteral("VerPLZ"), QStringLiteral("6060"));
  master.insert(QStringLiteral("VerOrt"), QStringLiteral("Sarnaheim"));
  canton::ow::KalkFROn(pages(), in);
  EXPECT_EQ(pages().VA(kA, 11), QStringLiteral("Treuhand AG"));
  EXPECT_EQ(pages().VA(kA, 13), QStringLiteral("Seeweg 4, 6060 Sarnaheim"));
}

}  // namespace
