// The Thurgau company computation without its window: the worked examples (rates, the minimum
// capital tax, the days, the deductions), the labels, the rate texts and another canton.
#include "canton/tg/TgFirmenSteuer.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <variant>

namespace {

using canton::tg::TgFirmenEingaben;
using canton::tg::TgFirmenErgebnis;

// Builds a Thurgau input set whose four texts VN(0) to VN(2) and tage come from the caller, with
// the multipliers fixed at 117, 150.0 and 11. VN(3), satzReduziert and status stay at their
// defaults, so a case sets just what it tests.
TgFirmenEingaben inputs(const char* profit, const char* capital, const char* days = "360") {
  TgFirmenEingaben ein;
  ein.VN[0] = QString::fromUtf8(profit);
  // One profit fills both inputs: 200'000 gives a VR(0) of 8'000.00 at 4 % and a VR(1) of
  // 17'000.00, which is 8.5 %.
  ein.VN[1] = QString::fromUtf8(profit);
  ein.VN[2] = QString::fromUtf8(capital);
  ein.tage = QString::fromUtf8(days);
  ein.kanton = QStringLiteral("TG");
  ein.steuerfussKanton = QStringLiteral("117");
  ein.steuerfussGemeinde = QStringLiteral("150.0");
  ein.steuerfussKirche = QStringLiteral("11");
  ein.gemeinde = QStringLiteral("Frauenfeld");
  ein.textStaatssteuer = QStringLiteral("Staatssteuer");
  ein.textGemeindesteuer = QStringLiteral("Gemeindesteuer");
  return ein;
}

// Unwraps the variant Kalk returns. The EXPECT records a wrong alternative without stopping, so an
// empty result is handed back where std::get would throw.
TgFirmenErgebnis computed(const TgFirmenEingaben& ein) {
  const canton::tg::TgFirmenRechnung rechnung = canton::tg::Kalk(ein);
  EXPECT_TRUE(std::holds_alternative<TgFirmenErgebnis>(rechnung));
  return std::holds_alternative<TgFirmenErgebnis>(rechnung) ? std::get<TgFirmenErgebnis>(rechnung) : TgFirmenErgebnis{};
}

// VR(0), VR(1), VR(2), VR(4), VR(5), VR(6), VR(8), VR(10).
QStringList results(const TgFirmenErgebnis& e) {
  // The order matches the results column of the cases. In the ordinary company VR(4) is the higher
  // of 8'000.00 and 300.00, VR(5) is 117 % of it, VR(6) 150 %, VR(8) their sum 21'360.00, and
  // VR(10) adds VR(1) to reach 38'360.00.
  QStringList shown;
  for (const std::size_t i : {0, 1, 2, 4, 5, 6, 8, 10}) shown << e.VR[i];
  return shown;
}

TEST(TgFirmenSteuer, TheWorkedExamples) {
  struct Case {
    const char* name;
    const char* profit;
    const char* capital;
    const char* days;
    bool reduced;
    bool status;
    const char* deduction;  // VN(3)
    // VN(3) as the result writes it, with three decimals: an empty input comes back as 0.000, and
    // the status company shows 100.000 though nothing was typed.
    const char* shownDeduction;
    // Per mille of the capital: 0.3 on 1'000'000 is 300.00, which 180 of 360 days cut to 150.00.
    const char* capitalRate;
    QStringList results;
  };
  // The 33.333 row shows where rounding happens: 8'000 less 33.333 % stays 5'333.36 to the
  // centime, while 117 % of that, 6'240.0312, becomes 6'240.05 and 150 %, 8'000.04, becomes
  // 8'000.05.
  const Case cases[] = {
      {"an ordinary company", "200000", "1000000", "360", false, false, "", "0.000", "0.3",
       {"8'000.00", "17'000.00", "300.00", "8'000.00", "9'360.00", "12'000.00", "21'360.00", "38'360.00"}},
      {"a status company: no profit tax, 10.00 of capital tax raised to 300.00", "200000", "1000000", "360", false, true, "",
       "100.000", "0.01", {"0.00", "17'000.00", "300.00", "300.00", "351.00", "450.00", "801.00", "17'801.00"}},
      {"the reduced rate before the status: 50.00 raised to 100.00", "", "1000000", "360", true, false, "", "0.000", "0.05",
       {"0.00", "0.00", "100.00", "100.00", "117.00", "150.00", "267.00", "267.00"}},
      {"180 days halve the capital tax only", "", "1000000", "180", false, false, "", "0.000", "0.3",
       {"0.00", "0.00", "150.00", "150.00", "175.50", "225.00", "400.50", "400.50"}},
      {"the minimum keeps whole francs: 370.20 becomes 370.00", "", "1234000", "360", false, false, "", "0.000", "0.3",
       {"0.00", "0.00", "370.00", "370.00", "432.90", "555.00", "987.90", "987.90"}},
      {"no days: the minimum all the same", "", "1000000", "0", false, false, "", "0.000", "0.3",
       {"0.00", "0.00", "100.00", "100.00", "117.00", "150.00", "267.00", "267.00"}},
      {"empty days count as 360", "", "1000000", "", false, false, "", "0.000", "0.3",
       {"0.00", "0.00", "300.00", "300.00", "351.00", "450.00", "801.00", "801.00"}},
      {"no capital, no minimum; zero shares stay empty", "", "", "360", false, false, "", "0.000", "0.3",
       {"0.00", "0.00", "0.00", "0.00", "", "", "0.00", "0.00"}},
      {"a deduction above 100 is 100", "200000", "", "360", false, false, "150", "100.000", "0.3",
       {"0.00", "17'000.00", "0.00", "0.00", "", "", "0.00", "17'000.00"}},
      {"a deduction of 33.3333 is 33.333", "200000", "", "360", false, false, "33.3333", "33.333", "0.3",
       {"5'333.36", "17'000.00", "0.00", "5'333.36", "6'240.05", "8'000.05", "14'240.10", "31'240.10"}},
      {"amounts with apostrophes", "200'000", "1'000'000", "360", false, false, "", "0.000", "0.3",
       {"8'000.00", "17'000.00", "300.00", "8'000.00", "9'360.00", "12'000.00", "21'360.00", "38'360.00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TgFirmenEingaben ein = inputs(c.profit, c.capital, c.days);
    ein.satzReduziert = c.reduced;
    ein.status = c.status;
    ein.VN[3] = QLatin1String(c.deduction);
    const TgFirmenErgebnis e = computed(ein);
    EXPECT_EQ(results(e), c.results);
    EXPECT_EQ(e.VN[3], QLatin1String(c.shownDeduction));
    // The rate text is 4.0 in every row, even for the status company, whose profit tax falls to
    // 0.00 through the deduction and not through the rate.
    EXPECT_EQ(e.mstrSatzGewinn, "4.0");
    EXPECT_EQ(e.mstrSatzKapital, QLatin1String(c.capitalRate));
    // The multiplier is written with one decimal, so the input 117 reads 117.0.
    EXPECT_EQ(e.label9, "Staatssteuer (117.0%)");
    EXPECT_EQ(e.label10, "Gemeindesteuer, Frauenfeld (150.0%)");
  }
}

// One input set is changed step by step, so a value set earlier stays in force until inputs()
// builds a new set.
TEST(TgFirmenSteuer, TheLabelsTheDaysAndAnotherCanton) {
  TgFirmenEingaben ein = inputs("200000", "1000000");
  ein.gemeinde = QStringLiteral("Amriswil-Hagenwil X");  // 20 characters
  ein.gemeinde += QLatin1Char('Y');
  ASSERT_EQ(ein.gemeinde.size(), 20);
  // A name longer than 17 characters is cut to its first 17 and gets three dots; the next two
  // names check the limit from both sides.
  EXPECT_EQ(computed(ein).label10, "Gemeindesteuer, Amriswil-Hagenwil... (150.0%)");
  ein.gemeinde = QStringLiteral("Bischofszell-Sitte");  // 18
  EXPECT_EQ(computed(ein).label10, "Gemeindesteuer, Bischofszell-Sitt... (150.0%)");
  ein.gemeinde = QStringLiteral("Bischofszell-Sitt");  // 17
  EXPECT_EQ(computed(ein).label10, "Gemeindesteuer, Bischofszell-Sitt (150.0%)");
  // A municipality without multiplier rows computes with 0.
  ein.steuerfussGemeinde.clear();
  ein.steuerfussKirche.clear();
  // The name set last still applies, but only the multipliers matter here: VR(6) is empty, not
  // 0.00, and VR(5) keeps its 117 % of 8'000.
  const TgFirmenErgebnis e = computed(ein);
  EXPECT_EQ(e.VR[6], "");
  EXPECT_EQ(e.VR[5], "9'360.00");
  // Days with the blanks of the load read trimmed; empty days are written 360.
  ein = inputs("", "1000000", "180    ");
  EXPECT_EQ(computed(ein).VR[2], "150.00");
  ein.tage = QStringLiteral("-5");
  // Negative days are replaced by 360, unlike the typed 0 of the worked examples, which leaves
  // just the minimum of 100.00.
  EXPECT_EQ(computed(ein).tage, "360");
  // An amount beyond the range names its input.
  ein.VN[2] = QStringLiteral("99999999999999999999");
  // Kalk is called directly because computed() expects a result, and this input must give the
  // other alternative.
  const auto tooLarge = canton::tg::Kalk(ein);
  ASSERT_TRUE(std::holds_alternative<canton::tg::TgBetragZuGross>(tooLarge));
  // feld is the index into VN, here 2 for the capital.
  EXPECT_EQ(std::get<canton::tg::TgBetragZuGross>(tooLarge).feld, 2);
  // Outside Thurgau nothing is computed.
  ein = inputs("200000", "1000000");
  ein.kanton = QStringLiteral("GL");
  // Another canton is no error: the variant still holds a result, so computed() passes, and
  // berechnet is what tells the caller that there are no figures.
  EXPECT_FALSE(computed(ein).berechnet);
}

}  // namespace
