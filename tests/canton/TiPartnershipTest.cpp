// The partnership questionnaire of the Ticino build on its arrays: the address block, the
// first partner's share as what the others leave, the split of the results over the partners
// with the remainder on the first, page C with the federal form's records and page D.
#include "canton/ti/TiPartnership.h"
#include "core/Error.h"
#include "tests/canton/TiSheetFixture.h"

#include <gtest/gtest.h>

namespace {

using canton::kA;
using canton::kB;
using canton::kC;
using canton::kD;

class TiPartnership : public canton_testing::TiSheetFixture {
 protected:
  void SetUp() override {
    TiSheetFixture::SetUp();
    open("COA", "CO");
    setFlags("1", 10);
    a(kA, 23) = QStringLiteral("x");
  }
  void shares(const QStringList& first, const QStringList& second = {}) {
    for (int k = 0; k < 5; ++k) {
      a(kB, 2 * k + 5) = first.value(k);
      a(kB, 2 * k + 6) = second.value(k);
    }
  }
  // The questionnaire's routine; its default place.
  QString co() {
    QString place;
    run([&place](canton::Sheet& s) { place = canton::ti::KalkFormCOOn(s); });
    return place;
  }
};

// The first partner holds what the four others leave, while COA A023 is filled in.
TEST_F(TiPartnership, TheFirstPartnersShareIsWhatTheOthersLeave) {
  const struct {
    const char* name;
    QStringList shares;  // partners 1 to 5
    bool derived;
    const char* first;
  } cases[] = {
      {"30, 20, 10 and 15 leave 25", {"", "30", "20", "10", "15"}, true, "25"},
      {"the others take 100", {"", "50", "50", "", ""}, true, ""},
      {"above 100", {"", "60", "50", "", ""}, true, "-10"},
      {"decimals", {"", "33.33", "33.33", "", ""}, true, "33.34"},
      {"a share that is no number counts 0", {"", "viel", "40", "", ""}, true, "60"},
      {"A023 blank keeps the typed share", {"12", "30", "20", "", ""}, false, "12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    shares(c.shares, c.shares);
    a(kA, 23) = c.derived ? QStringLiteral("x") : QStringLiteral("  ");
    co();
    EXPECT_EQ(a(kB, 5), QLatin1String(c.first));
    EXPECT_EQ(a(kB, 6), QLatin1String(c.first));
  }
}

// B R002 = 100 over 33.34, 33.33 and 33.33: each part rounds to 33, the remainder goes to the
// first partner, so the parts add up to the result; the second result alike. A flag that is
// not "1" keeps the typed amounts, remainder included.
TEST_F(TiPartnership, TheSplitPutsTheRemainderOnTheFirstPartner) {
  a(kA, 23) = QString();
  shares({"33.34", "33.33", "33.33"}, {"50", "25", "25"});
  n(kB, 1) = QStringLiteral("100");
  n(kB, 13) = QStringLiteral("999");
  n(kB, 17) = QStringLiteral("50");
  n(kB, 9) = QStringLiteral("49");
  co();
  EXPECT_EQ(r(kB, 2), "100");
  EXPECT_EQ(r(kB, 3), "999");
  EXPECT_EQ(r(kB, 5), "1100") << "R002 to R004 less N009";
  EXPECT_EQ(n(kB, 19), "34");
  EXPECT_EQ(n(kB, 22), "33");
  EXPECT_EQ(n(kB, 25), "33");
  EXPECT_EQ(n(kB, 20), "499") << "999 by 50 %: 500 less the remainder of -1";
  EXPECT_EQ(n(kB, 23), "250");
  EXPECT_EQ(n(kB, 26), "250");
  EXPECT_EQ(r(kB, 6), "533");
  EXPECT_EQ(r(kB, 11), "1099");

  d(kB, 1) = QStringLiteral("0");
  n(kB, 19) = QStringLiteral("10");
  n(kB, 22) = QStringLiteral("20");
  co();
  EXPECT_EQ(n(kB, 19), "10");
  EXPECT_EQ(n(kB, 22), "20");
}

TEST_F(TiPartnership, TheAddressBlockPageCAndPageD) {
  master = {{"RegisterNr", "CH-501"}, {"VerName", ""}, {"VornameSt", "Rossi"}, {"NameSt", "& Bianchi"},
            {"TelGSt", "091 1"}, {"TelPrivat", "091 2"}};
  record("WK00", {"100", "200"});
  record("WK01", {"10", "20"});
  a(kD, 16) = QStringLiteral("Mendrisio");
  shares({"", "40", "", "", ""});
  n(kC, 12) = QStringLiteral("5000");
  n(kC, 13) = QStringLiteral("9000");
  n(kC, 54) = QStringLiteral("700");
  n(kC, 56) = QStringLiteral("100");
  n(kD, 0) = QStringLiteral("3000");
  n(kD, 4) = QStringLiteral("1000");
  n(kD, 3) = QStringLiteral("500");
  EXPECT_EQ(co(), "Mendrisio");
  EXPECT_EQ(a(kA, 0), "CH-501");
  EXPECT_EQ(a(kA, 1), "Pontevecchio");
  EXPECT_EQ(a(kA, 6), "Riga 4");
  EXPECT_EQ(a(kA, 10), "Rossi & Bianchi");
  EXPECT_EQ(a(kA, 11), "091 2");
  EXPECT_EQ(n(kC, 26), "110");
  EXPECT_EQ(n(kC, 27), "220");
  EXPECT_EQ(r(kC, 7), "9220") << "the federal form's amount counts among the lines";
  EXPECT_EQ(n(kC, 48), "600");
  EXPECT_EQ(n(kC, 49), "600") << "the same value in both columns";
  EXPECT_EQ(r(kC, 9), "9820");
  // Page D: T = 4000; the partners' percentages of T; 9220 - 4000 split 60/40.
  EXPECT_EQ(a(kD, 0), "75.00");
  EXPECT_EQ(a(kD, 2), "25.00");
  EXPECT_EQ(a(kD, 1), "60");
  EXPECT_EQ(a(kD, 3), "40");
  EXPECT_EQ(n(kD, 5), "2088");
  EXPECT_EQ(n(kD, 1), "3132");
  EXPECT_EQ(r(kD, 0), "5632");
  EXPECT_EQ(r(kD, 1), "3088");
  EXPECT_EQ(r(kD, 5), "8720");

  // With no first amounts the percentages are empty.
  n(kD, 0).clear();
  n(kD, 4).clear();
  co();
  EXPECT_EQ(a(kD, 0), "");
  EXPECT_EQ(a(kD, 2), "");
}

TEST_F(TiPartnership, AnAmountBeyondRangeNamesItsFieldAndChangesNothing) {
  n(kB, 1) = QStringLiteral("99999999999999999999");
  const core::ValueArrays before = pages();
  try {
    co();
    ADD_FAILURE() << "no error";
  } catch (const core::Error& error) {
    EXPECT_EQ(error.number(), 6);
    EXPECT_TRUE(error.description().contains(QStringLiteral("COACOBVN001"))) << error.description().toStdString();
  }
  EXPECT_EQ(a(kA, 0), before.VA(kA, 0));
  EXPECT_EQ(r(kB, 0), QString());
}

}  // namespace
