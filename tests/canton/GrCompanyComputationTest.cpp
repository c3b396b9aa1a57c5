// The Graubünden company computation as a function of the window's inputs: the worked
// figures to the cent, the boxes, the days, the deductions, the rates and the reading of
// the hand-over record.
#include "canton/gr/GrFirmenSteuer.h"
#include "tests/canton/RecordItems.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

// Lets a failed comparison print the text instead of raw bytes. GoogleTest finds this function
// through the namespace of QString, so it must stay in the global one, outside the anonymous
// namespace.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using canton::gr::FirmenEingaben;
using canton::gr::FirmenErgebnis;

using namespace canton_testing::page_rows;

// The inputs as typed text. Fields left out stay empty and count as 0, while days default to a
// full year of 360. Designated initialisers must follow the order of declaration, so moving a
// field breaks the calls below.
struct Eingabe {
  const char* profit = "";
  const char* federal = "";
  const char* capital = "";
  const char* rateCapital = "";
  const char* deduction = "";
  const char* days = "360";
  bool holding = false;
  bool domicile = false;
};

// Maps the named inputs to their positions in VN: 0 profit, 1 federal profit, 2 capital, 3
// deduction in percent, 7 rate-determining capital. Positions not set here stay empty.
FirmenEingaben inputs(const Eingabe& e) {
  FirmenEingaben ein;
  ein.VN[0] = QString::fromUtf8(e.profit);
  ein.VN[1] = QString::fromUtf8(e.federal);
  ein.VN[2] = QString::fromUtf8(e.capital);
  ein.VN[3] = QString::fromUtf8(e.deduction);
  ein.VN[7] = QString::fromUtf8(e.rateCapital);
  ein.tage = QString::fromUtf8(e.days);
  ein.holding = e.holding;
  ein.domizil = e.domicile;
  ein.textStaatssteuer = QStringLiteral("Staatssteuer");
  return ein;
}

FirmenErgebnis computed(const Eingabe& e) {
  const canton::gr::FirmenRechnung r = canton::gr::Kalk(inputs(e));
  // ASSERT cannot be used in a function that returns a value. The failure is noted here and an
  // empty result returned, so that the caller's comparisons fail too instead of std::get throwing.
  EXPECT_TRUE(std::holds_alternative<FirmenErgebnis>(r));
  return std::holds_alternative<FirmenErgebnis>(r) ? std::get<FirmenErgebnis>(r) : FirmenErgebnis{};
}

}  // namespace

// The first case in full: 5.5 percent of 1,000,000 is 55,000 and 2.3 per mille of 2,000,000 is
// 4,600, together 59,600. Adding 99 percent (59,004) and 10.5 percent (6,258) of that gives
// 124,862 in VR(8). The federal 8.5 percent, 85,000, brings VR(10) to 209,862.
TEST(GrCompanyComputation, WorkedFiguresToTheCent) {
  struct Case {
    const char* what;
    // For a holding 0.05 per mille of 2,000,000 is 100, which is raised to the minimum of 300. The
    // minimum is applied after the days: 230 for 30 of 360 days is about 19.17 and still becomes
    // 300. Without capital there is no minimum.
    Eingabe in;
    // Expected figures by their index in VR. Only the listed positions are compared, so a case can
    // leave out what it does not care about.
    std::map<int, const char*> vr;
  } cases[] = {
      {"one million profit, two million capital",
       {.profit = "1'000'000", .federal = "1000000", .capital = "2000000", .rateCapital = "2000000"},
       {{0, "55'000.00"}, {1, "85'000.00"}, {2, "4'600.00"}, {4, "59'600.00"}, {5, "59'600.00"}, {6, "59'004.00"},
        {7, "6'258.00"}, {8, "124'862.00"}, {9, "85'000.00"}, {10, "209'862.00"}}},
      {"the main return's example",
       {.profit = "115000", .federal = "115000", .capital = "850000", .rateCapital = "850000"},
       {{0, "6'325.00"}, {2, "1'955.00"}, {4, "8'280.00"}, {6, "8'197.20"}, {7, "869.40"}, {9, "9'775.00"},
        {8, "17'346.60"}, {10, "27'121.60"}}},
      {"holding: no profit tax, the capital tax raised to 300",
       {.profit = "1000000", .federal = "1000000", .capital = "2000000", .rateCapital = "2000000", .holding = true},
       {{0, "0.00"}, {2, "300.00"}, {4, "300.00"}, {5, "300.00"}, {6, "0.00"}, {7, "0.00"}, {8, "300.00"},
        {9, "85'000.00"}}},
      {"domicile: municipal and church shares of the profit tax only",
       {.profit = "100000", .capital = "1000000", .rateCapital = "1000000", .domicile = true},
       {{0, "5'500.00"}, {2, "2'300.00"}, {4, "7'800.00"}, {6, "5'445.00"}, {7, "577.50"}, {8, "13'822.50"}}},
      {"180 days halve only the capital tax",
       {.profit = "1000000", .capital = "2000000", .rateCapital = "2000000", .days = "180"},
       {{0, "55'000.00"}, {2, "2'300.00"}}},
      {"the minimum follows the proration",
       {.capital = "100000", .rateCapital = "100000", .days = "30", .domicile = true}, {{2, "300.00"}}},
      {"no capital, no minimum", {.profit = "1000", .holding = true}, {{2, "0.00"}, {8, "0.00"}}},
      {"six million of rate-determining capital", {.capital = "6000000", .rateCapital = "6000000"}, {{2, "13'846.40"}}},
      {"a text that is no number counts 0", {.profit = "abc", .capital = "x"}, {{0, "0.00"}, {10, "0.00"}}},
  };
  for (const Case& c : cases) {
    const FirmenErgebnis e = computed(c.in);
    for (const auto& [i, text] : c.vr) EXPECT_EQ(e.VR[static_cast<std::size_t>(i)], QString::fromUtf8(text)) << c.what << " VR(" << i << ')';
  }
}

TEST(GrCompanyComputation, RatesCaptionsAndShownInputs) {
  const FirmenErgebnis e = computed({.profit = "1000000", .capital = "2'000'000", .rateCapital = "2000000"});
  EXPECT_EQ(e.mstrSatzGewinn, QStringLiteral("5.5"));
  // The capital rate is shown in per mille, the profit rate above in percent.
  EXPECT_EQ(e.mstrSatzKapital, QStringLiteral("2.3"));
  EXPECT_EQ(e.label9, QStringLiteral("Staatssteuer (100.0%)"));
  EXPECT_EQ(e.label10, QStringLiteral("Interkommunaler Finanzausgleich (99.0%)"));
  EXPECT_EQ(e.label11, QStringLiteral("Kultussteuer (10.5%)"));
  // Input without separators comes back grouped.
  EXPECT_EQ(e.VN[0], QStringLiteral("1'000'000"));
  EXPECT_EQ(e.VN[1], QString());  // 0 shows empty
  EXPECT_EQ(e.VN[3], QStringLiteral("0.000"));

  // The blended tax of 13,846.40 on 6,000,000 is about 2.3077 per mille, shown as 2.31.
  EXPECT_EQ(computed({.capital = "6000000", .rateCapital = "6000000"}).mstrSatzKapital, QStringLiteral("2.31"));
  EXPECT_EQ(computed({.capital = "2000000", .holding = true}).mstrSatzKapital, QStringLiteral("0.05"));
}

// A holding without a figure of its own gets 100 percent; a typed 40 replaces that and leaves 60
// percent of 55,000, which is 33,000. Figures above 100 are cut to 100. The percentage is rounded
// to three decimals before it is used: 12.346 gives 48,209.70, whereas 12.34567 would give
// 48,209.88.
TEST(GrCompanyComputation, Deductions) {
  struct Case {
    Eingabe in;
    const char* vn3;
    const char* vr0;
  } cases[] = {
      {{.profit = "1000000", .holding = true}, "100.000", "0.00"},
      {{.profit = "1000000", .deduction = "40", .holding = true}, "40.000", "33'000.00"},
      {{.profit = "1000000", .deduction = "150"}, "100.000", "0.00"},
      {{.profit = "1000000", .deduction = "12.34567"}, "12.346", "48'209.70"},
      {{.profit = "1000000", .deduction = "50"}, "50.000", "27'500.00"},
  };
  for (const Case& c : cases) {
    const FirmenErgebnis e = computed(c.in);
    EXPECT_EQ(e.VN[3], QString::fromUtf8(c.vn3)) << c.in.deduction;
    EXPECT_EQ(e.VR[0], QString::fromUtf8(c.vr0)) << c.in.deduction;
  }
}

TEST(GrCompanyComputation, CapitalRate) {
  // The result is the average rate as a fraction: 2.3 per mille up to 5,768,000 and 2.5 per mille
  // on the 232,000 above it.
  EXPECT_DOUBLE_EQ(canton::gr::Steuersatz_Kapital(6000000, false), (5768000 * 0.0023 + 232000 * 0.0025) / 6000000);
  EXPECT_DOUBLE_EQ(canton::gr::Steuersatz_Kapital(2000000, false), 4600.0 / 2000000);
  // Zero and negative capital give rate 0. For a holding the rate is fixed, whatever the capital,
  // so it holds at 0 as well.
  EXPECT_EQ(canton::gr::Steuersatz_Kapital(0, false), 0);
  EXPECT_EQ(canton::gr::Steuersatz_Kapital(-5, false), 0);
  EXPECT_EQ(canton::gr::Steuersatz_Kapital(0, true), 0.00005);
}

// The steps yield an average rate on the whole profit: 0.0596 on 50,000 means a tax of 2,980.
// Above 112,000 it stays at 7 percent. The Kalk cases in these tests use the flat 5.5 percent
// instead.
TEST(GrCompanyComputation, ProfitRateOverTheYieldSteps) {
  const canton::ErtragTabelle steps = canton::gr::Ertrag_LESEN();
  EXPECT_EQ(canton::gr::Steuersatz_Gewinn(0, steps), 0);
  EXPECT_EQ(canton::gr::Steuersatz_Gewinn(-1, steps), 0);
  EXPECT_NEAR(canton::gr::Steuersatz_Gewinn(50000, steps), 0.0596, 1e-12);
  EXPECT_NEAR(canton::gr::Steuersatz_Gewinn(112000, steps), 0.07, 1e-12);
  EXPECT_NEAR(canton::gr::Steuersatz_Gewinn(112001, steps), 0.07, 1e-12);
  EXPECT_NEAR(canton::gr::Steuersatz_Gewinn(10000, steps), 0.035, 1e-12);
}

TEST(GrCompanyComputation, AmountsBeyondTheRangeNameTheirField) {
  FirmenEingaben ein = inputs({.profit = "1000"});
  ein.VN[2] = QStringLiteral("99999999999999999999");
  const canton::gr::FirmenRechnung r = canton::gr::Kalk(ein);
  ASSERT_TRUE(std::holds_alternative<canton::gr::BetragZuGross>(r));
  // feld is the index in VN of the amount that does not fit, here the capital.
  EXPECT_EQ(std::get<canton::gr::BetragZuGross>(r).feld, 2);

  // Exponent notation is read as a number, so this counts as too large and not as a text worth 0.
  ein = inputs({.rateCapital = "1e30"});
  ASSERT_TRUE(std::holds_alternative<canton::gr::BetragZuGross>(canton::gr::Kalk(ein)));
  EXPECT_EQ(std::get<canton::gr::BetragZuGross>(canton::gr::Kalk(ein)).feld, 7);

  // Each input fits, their taxes' sum does not.
  ein = inputs({.profit = "900000000000000", .federal = "900000000000000", .capital = "900000000000000"});
  ein.VN[7] = QStringLiteral("900000000000000");
  EXPECT_TRUE(std::holds_alternative<canton::gr::BetragZuGross>(canton::gr::Kalk(ein)));
}

TEST(GrCompanyComputation, ReadsTheHandOverRecordByPosition) {
  auto record = [](std::initializer_list<const char*> items) {
    QString text;
    // Every item is followed by the separator, the last one too.
    for (const char* item : items) text += QString::fromLatin1(item) + kSep;
    return text;
  };
  // The record's order differs from that of VN: items three to seven go to VN 6, 2, 7, 3 and 4.
  // Amounts are cut down to whole hundreds, so 123456 becomes 123400 and 115099 becomes 115000,
  // while the percentage keeps its decimals.
  const auto main = canton::gr::Kalk_LESEN(record({"123456", "115099", "7777", "850000", "850050", "12.5", "30"}));
  EXPECT_EQ(main.VN[0], QStringLiteral("123400"));
  EXPECT_EQ(main.VN[1], QStringLiteral("115000"));
  EXPECT_EQ(main.VN[6], QStringLiteral("7700"));
  EXPECT_EQ(main.VN[2], QStringLiteral("850000"));
  EXPECT_EQ(main.VN[7], QStringLiteral("850000"));
  EXPECT_EQ(main.VN[3], QStringLiteral("12.5"));
  EXPECT_EQ(main.VN[4], QStringLiteral("30"));

  // Out of canton: no federal profit, no seventh item; a negative profit reads empty.
  const auto outside = canton::gr::Kalk_LESEN(record({"-50", "", "", "400000", "400000", "5"}));
  EXPECT_EQ(outside.VN[0], QString());
  EXPECT_EQ(outside.VN[1], QString());
  // A record that ends early leaves the missing position empty and is not an error.
  EXPECT_EQ(outside.VN[4], QString());
  EXPECT_EQ(outside.VN[2], QStringLiteral("400000"));

  // An empty record is accepted as well and leaves all positions empty.
  const auto none = canton::gr::Kalk_LESEN(QString());
  for (const QString& v : none.VN) EXPECT_EQ(v, QString());
}
