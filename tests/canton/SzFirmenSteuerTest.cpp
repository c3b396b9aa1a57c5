// The Schwyz company tax computation as pure functions: the demo figures with a municipal
// multiplier of 165, the capital rate and minimum of the status boxes, the prorated capital tax,
// the federal tax on whole hundreds, the canton tax at 120 per cent, the holding company's
// profit, the rate texts and labels, an amount beyond the range, and another canton.
#include "canton/sz/SzFirmenSteuer.h"

#include <gtest/gtest.h>

namespace {

using canton::sz::SzBetragZuGross;
using canton::sz::SzFirmenEingaben;
using canton::sz::SzFirmenErgebnis;

// Checks the company tax calculation by passing amounts in as text and comparing the formatted
// texts that come back. The calculation tests build their inputs with eingaben, change single
// fields where a case needs it, and hand them to Kalk, mostly through rechne, which unwraps a
// successful result. The starting inputs are 360 days in Schwyz with a municipal multiplier of
// 165; amounts not listed keep their default. The last test calls the rate functions directly.
SzFirmenEingaben eingaben(std::initializer_list<std::pair<int, const char*>> vn) {
  SzFirmenEingaben ein;
  for (const auto& [i, text] : vn) ein.VN[static_cast<std::size_t>(i)] = QLatin1String(text);
  ein.tage = QStringLiteral("360");
  ein.kanton = QStringLiteral("SZ");
  ein.steuerfussGemeinde = QStringLiteral("165");
  ein.gemeinde = QStringLiteral("Schwyz");
  ein.textStaatssteuer = QStringLiteral("Staatssteuer");
  ein.textKirchensteuer = QStringLiteral("Kirchensteuer");
  return ein;
}

// EXPECT_TRUE lets the helper run on, and ASSERT_TRUE cannot be used in a function that returns a
// value. If Kalk reports an amount out of range, std::get throws and the test fails there.
SzFirmenErgebnis rechne(const SzFirmenEingaben& ein) {
  const auto rechnung = canton::sz::Kalk(ein);
  EXPECT_TRUE(std::holds_alternative<SzFirmenErgebnis>(rechnung));
  return std::get<SzFirmenErgebnis>(rechnung);
}

TEST(SzFirmenSteuer, TheDemoFiguresWithoutABox) {
  const SzFirmenErgebnis e = rechne(eingaben({{0, "250000"}, {1, "250000"}, {2, "800000"}, {6, "250000"}}));
  ASSERT_TRUE(e.berechnet);
  // The simple tax of 5625.00 is 2.25 per cent of 250000. At 120 per cent it gives 6750.00 and at
  // 165 per cent 9281.25; their sum of 16031.25 plus the federal 21250.00 makes 37281.25. The
  // capital tax of 320.00 is not added to the simple tax in VR 4. VR 3 is not checked.
  const std::pair<int, const char*> expected[] = {{0, "5'625.00"}, {1, "21'250.00"}, {2, "320.00"},  {4, "5'625.00"},
                                                  {5, "6'750.00"}, {6, "9'281.25"},  {7, ""},        {8, "16'031.25"},
                                                  {9, "21'250.00"}, {10, "37'281.25"}};
  for (const auto& [i, text] : expected) EXPECT_EQ(e.VR[static_cast<std::size_t>(i)], QLatin1String(text)) << "VR" << i;
  EXPECT_EQ(e.label9, "Staatssteuer (120.0%)");
  EXPECT_EQ(e.label10, "Gemeinde- und Kirchensteuer, Schwyz (165.0%)");
  EXPECT_EQ(e.label11, "Kirchensteuer (0.0%)");
  EXPECT_EQ(e.mstrSatzGewinn, "2.25");
  // This text is per mille, while the profit rate above is per cent: 0.0004 reads 0.4.
  EXPECT_EQ(e.mstrSatzKapital, "0.4");
  EXPECT_EQ(e.VN[0], "250'000");
  EXPECT_EQ(e.VN[3], "0.000");
}

TEST(SzFirmenSteuer, TheCapitalTaxByBoxAndDays) {
  struct Case {
    const char* name;
    bool holding;
    bool domizil;
    const char* tage;
    const char* capital;
    const char* tax;
    const char* rate;
  };
  // The tax is the capital in whole thousands times the rate times days over 360, so 1000999 gives
  // 400.00 and not 400.40. With a box ticked, 1000000 at 0.000025 gives 25.00, raised to 100.00.
  // That rate is 0.025 per mille and reads 0.03 at two decimals.
  const Case cases[] = {
      {"ordinary", false, false, "360", "1000000", "400.00", "0.4"},
      {"domicile: 25.00 raised to the minimum", false, true, "360", "1000000", "100.00", "0.03"},
      {"holding: the same", true, false, "360", "1000000", "100.00", "0.03"},
      {"ordinary over 180 days, no minimum", false, false, "180", "1000000", "200.00", "0.4"},
      {"ordinary, small capital, no minimum", false, false, "360", "50000", "20.00", "0.4"},
      {"domicile without capital: no minimum", false, true, "360", "", "0.00", "0.03"},
      {"domicile above the minimum", false, true, "360", "8000000", "200.00", "0.03"},
      {"capital rounded down to thousands", false, false, "360", "1000999", "400.00", "0.4"},
      {"empty days count 360", false, false, " ", "1000000", "400.00", "0.4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SzFirmenEingaben ein = eingaben({{2, c.capital}});
    ein.holding = c.holding;
    ein.domizil = c.domizil;
    ein.tage = QLatin1String(c.tage);
    const SzFirmenErgebnis e = rechne(ein);
    EXPECT_EQ(e.VR[2], QLatin1String(c.tax));
    EXPECT_EQ(e.mstrSatzKapital, QLatin1String(c.rate));
  }
}

TEST(SzFirmenSteuer, ProfitTaxesCantonShareAndTheHoldingCompany) {
  SzFirmenErgebnis e = rechne(eingaben({{1, "123456"}}));
  // Without the cut to whole hundreds the tax would be 10493.76.
  EXPECT_EQ(e.VR[1], "10'489.00") << "8.5 per cent of 123400";
  // A simple tax of 1000.00: 44444.44 at 2.25 per cent.
  e = rechne(eingaben({{0, "44444.45"}}));
  // The canton's profit tax is not cut to whole hundreds: 44400 would give only 999.00.
  EXPECT_EQ(e.VR[4], "1'000.00");
  EXPECT_EQ(e.VR[5], "1'200.00");

  SzFirmenEingaben holding = eingaben({{0, "250000"}, {2, "800000"}});
  holding.holding = true;
  e = rechne(holding);
  EXPECT_EQ(e.VR[0], "0.00");
  EXPECT_EQ(e.VN[3], "100.000") << "no deduction typed: the whole profit";
  EXPECT_EQ(e.VR[2], "100.00") << "20.00 raised to the minimum";
  // With the profit tax at 0.00, the simple tax is the capital tax.
  EXPECT_EQ(e.VR[4], "100.00");
  holding.VN[3] = QStringLiteral("40");
  e = rechne(holding);
  EXPECT_EQ(e.VN[3], "40.000");
  EXPECT_EQ(e.VR[0], "0.00");

  SzFirmenEingaben domizil = eingaben({{0, "250000"}, {3, "250"}});
  domizil.domizil = true;
  e = rechne(domizil);
  EXPECT_EQ(e.VN[3], "100.000") << "a deduction above 100 is 100";
  EXPECT_EQ(e.VR[0], "0.00");
}

TEST(SzFirmenSteuer, TheRateDeterminingProfitTakesTheProfitAndChangesNoRate) {
  SzFirmenErgebnis e = rechne(eingaben({{0, "100000"}}));
  EXPECT_EQ(e.VN[6], "100'000");
  EXPECT_EQ(e.VR[0], "2'250.00");
  e = rechne(eingaben({{0, "100000"}, {6, "5000000"}}));
  EXPECT_EQ(e.VN[6], "5'000'000");
  EXPECT_EQ(e.VR[0], "2'250.00");
}

TEST(SzFirmenSteuer, LabelsOfLongNamesAndMunicipalitiesWithoutAMultiplier) {
  SzFirmenEingaben ein = eingaben({{0, "10000"}});
  ein.gemeinde = QStringLiteral("Feusisberg-Schindellegi");
  ein.steuerfussGemeinde.clear();
  const SzFirmenErgebnis e = rechne(ein);
  // The 23 characters of the name are cut to the first 17 plus three dots, 20 in all.
  EXPECT_EQ(e.label10, "Gemeinde- und Kirchensteuer, Feusisberg-Schind... (0.0%)");
  EXPECT_EQ(e.VR[6], "") << "no multiplier, no municipal tax";
  EXPECT_EQ(e.VR[5], "270.00");
}

TEST(SzFirmenSteuer, AnAmountBeyondTheRangeAndAnotherCanton) {
  SzFirmenEingaben ein = eingaben({{2, "99999999999999999999"}});
  const auto rechnung = canton::sz::Kalk(ein);
  ASSERT_TRUE(std::holds_alternative<SzBetragZuGross>(rechnung));
  // The error names the VN index of the amount that did not fit, here the capital.
  EXPECT_EQ(std::get<SzBetragZuGross>(rechnung).feld, 2);

  ein = eingaben({{0, "250000"}});
  ein.kanton = QStringLiteral("TG");
  // Another canton is no error: Kalk still returns the result type, so rechne accepts it, but
  // berechnet is false and the tax text is empty.
  const SzFirmenErgebnis e = rechne(ein);
  EXPECT_FALSE(e.berechnet);
  EXPECT_EQ(e.VR[0], "");
}

TEST(SzFirmenSteuer, TheRatesWhateverTheArguments) {
  EXPECT_DOUBLE_EQ(canton::sz::Steuersatz_Gewinn(), 0.0225);
  EXPECT_DOUBLE_EQ(canton::sz::SatzKapital(false, false), 0.0004);
  EXPECT_DOUBLE_EQ(canton::sz::SatzKapital(true, false), 0.000025);
  EXPECT_DOUBLE_EQ(canton::sz::SatzKapital(false, true), 0.000025);
}

}  // namespace
