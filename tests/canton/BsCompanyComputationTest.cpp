// The Basel-Stadt company computation on plain texts: the profit-tax rate, the taxes of the
// rate, capital and deduction rules, and the inputs read from the hand-over records.
#include "canton/bs/BsFirmenSteuer.h"
#include "core/Currency.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using canton::bs::BsFirmenEingaben;
using canton::bs::BsFirmenErgebnis;
using core::Currency;

// Feeds amounts as text into the company computation and compares the formatted taxes and rates it
// returns. Kalk_Kap() answers with either a result or the field whose amount is too large; this
// helper unwraps the result, and reports a failure with empty values when there is none. The tests
// of overflowing amounts therefore call Kalk_Kap() directly. Kalk_LESEN() is the step before,
// picking the input texts out of the hand-over records, and is tested on its own at the end.
BsFirmenErgebnis computed(const BsFirmenEingaben& ein, double satzKapital = canton::bs::kSatzKapital) {
  const auto rechnung = canton::bs::Kalk_Kap(ein, satzKapital);
  const auto* e = std::get_if<BsFirmenErgebnis>(&rechnung);
  if (e == nullptr) {
    ADD_FAILURE() << "an amount too large";
    return {};
  }
  return *e;
}

// A full year of 360 days unless told otherwise. The tax year is fixed at 2015 because the cap on
// the profit-tax rate depends on it.
BsFirmenEingaben inputs(const char* tage = "360") {
  BsFirmenEingaben ein;
  ein.tage = QLatin1String(tage);
  ein.jahr = 2015;
  return ein;
}

// The rate is 0.09 plus profit divided by capital, up to a cap: 100000 / 2000000 = 0.05 gives
// 0.14. The cap is 0.20 for 2015 and 0.205 for 2013. A profit of zero or less has the rate 0, not
// the base rate.
TEST(BsCompanyComputation, TheProfitTaxRate) {
  struct Case {
    const char* gewinn;
    const char* kapital;
    int jahr;
    double satz;
  };
  const Case cases[] = {
      {"300000", "2000000", 2015, 0.20},   // 0.09 + 0.15 capped
      {"100000", "4000000", 2015, 0.115},  // 0.09 + 0.025
      {"100000", "2000000", 2015, 0.14},
      {"50000", "1234567", 2015, 0.131},   // ratio 0.0405: 0.1305 rounds up
      {"1000000", "1000", 2015, 0.20},
      {"1000000", "1000", 2013, 0.205},
      {"1000000", "0.0001", 2015, 0.20},   // a ratio beyond the range is above the cap
      {"12345", "0", 2015, 0.09},          // no capital: the ratio is 0
      {"0", "1000", 2015, 0},
      {"-5000", "1000", 2015, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.gewinn) + " / " + c.kapital + " in " + std::to_string(c.jahr));
    const double satz = canton::bs::Steuersatz_Gewinn(Currency::parse(QLatin1String(c.gewinn)).value(),
                                                      Currency::parse(QLatin1String(c.kapital)).value(), c.jahr);
    // Rates are doubles, so they are compared as whole thousandths, 0.131 as 131; that is also the
    // precision to which the rate is rounded.
    EXPECT_EQ(std::lround(satz * 1000), std::lround(c.satz * 1000));
  }
}

// The capital is cut down to full thousands, 1'234'999 to 1'234'000, and the rate is per mille:
// 5.25 gives 6'478.50 and 0.5 gives 617.00. 180 of 360 days halve the tax, and 0 days make it
// 0.00.
TEST(BsCompanyComputation, TheCapitalTaxIsRoundedToThousandsAndProratedByDays) {
  struct Case {
    const char* tage;
    double satz;
    const char* steuer;
    const char* satzText;
  };
  const Case cases[] = {{"360", canton::bs::kSatzKapital, "6'478.50", "5.25"},
                        {"360", canton::bs::kSatzKapitalHolding, "617.00", "0.5"},
                        {"180", canton::bs::kSatzKapital, "3'239.25", "5.25"},
                        {"180", canton::bs::kSatzKapitalHolding, "308.50", "0.5"},
                        {"0", canton::bs::kSatzKapital, "0.00", "5.25"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tage) + " days at " + c.satzText);
    BsFirmenEingaben ein = inputs(c.tage);
    ein.VN[2] = QStringLiteral("1'234'999");
    const BsFirmenErgebnis e = computed(ein, c.satz);
    EXPECT_EQ(e.VR[2], QLatin1String(c.steuer));
    EXPECT_EQ(e.VR[3], QLatin1String(c.steuer));
    EXPECT_EQ(e.mstrSatzKapital, QLatin1String(c.satzText));
  }
}

// The cantonal profit tax is rounded to 0.05, the federal one is not; neither is prorated.
TEST(BsCompanyComputation, ProfitTaxesOnHundredsAtNinePercentWithoutCapital) {
  BsFirmenEingaben ein = inputs("180");
  // 12345 is cut to 12300. At 9 % that is 1'107.00, at the federal 8.5 % it is 1'045.50, and
  // together 2'152.50. The 180 days do not change these amounts.
  ein.VN[0] = ein.VN[1] = ein.VN[8] = QStringLiteral("12345");
  const BsFirmenErgebnis e = computed(ein);
  EXPECT_EQ(e.mstrSatzGewinn, "9.0");
  EXPECT_EQ(e.VR[0], "1'107.00");
  EXPECT_EQ(e.VR[1], "1'045.50");
  EXPECT_EQ(e.VR[9], "1'045.50");
  EXPECT_EQ(e.VR[10], "2'152.50");

  // A tax of 0.06: the cantonal one goes to 0.05, the federal one stays.
  ein.VN[0] = ein.VN[1] = ein.VN[8] = QStringLiteral("100");
  // 0.667 % of the tax remains: 9.00 becomes 0.060 and is brought to 0.05, while 8.50 becomes
  // 0.057 and is shown as 0.06.
  ein.VN[3] = ein.VN[4] = QStringLiteral("99.333");
  const BsFirmenErgebnis klein = computed(ein);
  EXPECT_EQ(klein.VR[0], "0.05");
  EXPECT_EQ(klein.VR[1], "0.06");
}

// The percentage is rounded to three places before it is used, so the fourth place can change the
// tax. 100000 at 14 % is 14'000.00. With 25.0005 taken as 25.001 there remain 10'499.86, which
// goes to 10'499.85; 25.0004 is taken as 25.000 and leaves 10'500.00. 120 is held at 100, so the
// tax cannot turn negative, and an empty deduction counts as 0.
TEST(BsCompanyComputation, DeductionsAreAtMostAHundredPercentToThreePlaces) {
  struct Case {
    const char* abzug;
    const char* shown;
    const char* kanton;
  };
  const Case cases[] = {{"120", "100.000", "0.00"},
                        {"100", "100.000", "0.00"},
                        {"25.0004", "25.000", "10'500.00"},
                        {"25.0005", "25.001", "10'499.85"},
                        {"", "0.000", "14'000.00"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.abzug);
    BsFirmenEingaben ein = inputs();
    ein.VN[0] = ein.VN[1] = ein.VN[8] = QStringLiteral("100000");
    ein.VN[7] = QStringLiteral("2000000");
    ein.VN[3] = ein.VN[4] = QLatin1String(c.abzug);
    const BsFirmenErgebnis e = computed(ein);
    EXPECT_EQ(e.VN[3], QLatin1String(c.shown));
    EXPECT_EQ(e.VN[4], QLatin1String(c.shown));
    EXPECT_EQ(e.VR[0], QLatin1String(c.kanton));
  }
}

// No rate-determining profit: no cantonal profit tax, the federal one still at 8.5 %.
TEST(BsCompanyComputation, WithoutRateDeterminingProfitOnlyTheFederalProfitTax) {
  BsFirmenEingaben ein = inputs();
  // VN 8 is left empty, as it determines the rate. The capital is filled in, so the rate of 0.0
  // comes from the missing profit and not from missing capital.
  ein.VN[0] = ein.VN[1] = QStringLiteral("100000");
  ein.VN[7] = QStringLiteral("2000000");
  const BsFirmenErgebnis e = computed(ein);
  EXPECT_EQ(e.mstrSatzGewinn, "0.0");
  EXPECT_EQ(e.VR[0], "0.00");
  EXPECT_EQ(e.VR[1], "8'500.00");
  EXPECT_EQ(e.VN[8], "");
}

// The failure carries the index of the input, so the caller can point to the box. Here the text of
// VN 7 is itself too large to be read as an amount.
TEST(BsCompanyComputation, AnAmountBeyondTheRangeNamesItsInput) {
  BsFirmenEingaben ein = inputs();
  ein.VN[7] = QStringLiteral("99999999999999999999");
  auto rechnung = canton::bs::Kalk_Kap(ein, canton::bs::kSatzKapital);
  ASSERT_TRUE(std::holds_alternative<canton::bs::BsBetragZuGross>(rechnung));
  EXPECT_EQ(std::get<canton::bs::BsBetragZuGross>(rechnung).feld, 7);

  // A product beyond the range goes to the largest input.
  ein = inputs();
  ein.VN[0] = ein.VN[8] = QStringLiteral("1");
  ein.VN[2] = QStringLiteral("900000000000000");
  // Each amount fits by itself, but the capital times a rate of 10000 does not. With 1 in VN 0 and
  // VN 8, the largest input is VN 2, and that index is reported.
  rechnung = canton::bs::Kalk_Kap(ein, 10000.0);
  ASSERT_TRUE(std::holds_alternative<canton::bs::BsBetragZuGross>(rechnung));
  EXPECT_EQ(std::get<canton::bs::BsBetragZuGross>(rechnung).feld, 2);
}

TEST(BsCompanyComputation, TheInputsFromTheHandOverRecords) {
  const QChar s(0xFF);
  auto record = [&s](std::initializer_list<const char*> fields) {
    QString text;
    // The separator follows each field, the last one included.
    for (const char* f : fields) text += QLatin1String(f) + s;
    return text;
  };
  const QString ghs = record({"31.12.2014", "", "", "", "1234.56", "-5000", "abc", "", "20000000", "2000000", "99999999999999999999"});
  const QString aba = record({"12.5", "7"});
  const QString hja = record({"1000", "800000"});

  // From the GHS record, items 4 to 6 become inputs 0 to 2 and items 8 to 10 inputs 6 to 8; the
  // ABA record gives inputs 3 and 4. 1234.56 loses its fraction, and -5000 and "abc" come out
  // empty. The 20-digit number passes through as text, since the range is checked later by
  // Kalk_Kap().
  const auto firma = canton::bs::Kalk_LESEN(ghs, aba, hja, true);
  const QString expected[] = {"1234", "", "", "12.5", "7", QString(), "20000000", "2000000", "99999999999999999999"};
  for (std::size_t i = 0; i < firma.size(); ++i) {
    SCOPED_TRACE(i);
    // Input 5 has no value at all, which is not the same as an empty box.
    if (i == 5) {
      EXPECT_FALSE(firma[i].has_value());
      continue;
    }
    ASSERT_TRUE(firma[i].has_value());
    EXPECT_EQ(*firma[i], expected[i]);
  }

  // With false, input 6 alone is filled, and from another record: the second HJA item, 800000,
  // instead of the 20000000 in GHS.
  const auto befreit = canton::bs::Kalk_LESEN(ghs, aba, hja, false);
  for (std::size_t i = 0; i < befreit.size(); ++i) EXPECT_EQ(befreit[i].has_value(), i == 6) << i;
  EXPECT_EQ(befreit[6].value_or(QString()), "800000");

  // Missing records read as empty boxes.
  const auto leer = canton::bs::Kalk_LESEN(QString(), QString(), QString(), true);
  for (std::size_t i = 0; i < leer.size(); ++i) {
    if (i == 5) continue;
    // "none" stands in for a missing value, so an input without a value cannot pass as an empty
    // one.
    EXPECT_EQ(leer[i].value_or(QStringLiteral("none")), QString()) << i;
  }
}

}  // namespace
