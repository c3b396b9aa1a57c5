/*
 * Runs the association tax computation without its window and compares the texts it returns. The
 * tests fill a verein::Eingaben through run(), which passes it to verein::Kalk with a
 * ModBerechnung and returns the Ergebnis. Cantons with rates in tariff files get that object from
 * tariffs(), which writes small files and reads them in. VR(0) to VR(3) hold the taxes on profit,
 * federal profit, capital and property, VR(4) the simple state tax, VR(5) to VR(7) the state,
 * municipal and church lines, VR(8) to VR(10) the cantonal, federal and overall sums.
 */
#include "canton/common/VereinSteuer.h"
#include "tests/support/CoreFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

// Lets GoogleTest print a QString as readable text when a comparison fails. It must stay outside
// the unnamed namespace, because GoogleTest finds it by looking in the namespace of QString.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using canton::ModBerechnung;
using core::Currency;
namespace verein = canton::verein;

Currency chf(double amount) { return Currency::fromDouble(amount); }

class AssociationComputation : public testing_support::CoreFixture {
 protected:
  // The tariffs of the canton from files written below the test folder (none: all missing).
  ModBerechnung tariffs(const char* canton, std::initializer_list<std::pair<const char*, QByteArray>> files = {}) {
    for (const auto& [name, content] : files)
      writeFile(QStringLiteral("Stv/") + QString::fromLatin1(canton) + QLatin1Char('/') + QString::fromLatin1(name), content);
    // Canton, year and folder are set before TarifeLesen, which needs them to find the files; the
    // year "15" is the number in names such as trfa15.txt.
    ModBerechnung t;
    t.TarifKanton = QString::fromLatin1(canton);
    t.TarifJahr = QStringLiteral("15");
    t.TarifPfad = dir();
    t.TarifeLesen(false);
    return t;
  }

  // Without a third argument the computation gets an empty tariff object, which is enough for
  // cantons whose rates do not come from a file.
  static verein::Ergebnis run(const char* canton, const std::function<void(verein::Eingaben&)>& setUp,
                              const ModBerechnung& tarife = {}) {
    verein::Eingaben in;
    in.kanton = QString::fromLatin1(canton);
    in.tage = 360;
    in.textStaatssteuer = QStringLiteral("Staatssteuer");
    in.textGemeindesteuer = QStringLiteral("Gemeindesteuer");
    in.textKirchensteuer = QStringLiteral("Kirchensteuer");
    // Called after the defaults, so a case can replace them, for example 360 days by 180.
    setUp(in);
    return verein::Kalk(in, tarife);
  }
};

// Checks the named results; "" means the result stays empty.
void expectResults(const verein::Ergebnis& e, const std::map<int, const char*>& expected, const char* what) {
  // Compares the listed indices and no others; a result that a case leaves out is not checked.
  for (const auto& [index, text] : expected) EXPECT_EQ(e.VR[static_cast<size_t>(index)], QString::fromUtf8(text)) << what << " VR(" << index << ")";
}

// A multiplier is a factor in some cantons and a percentage in others: BE takes 3.06, ZH takes 100
// for the single tax. The first BE row shows the chain: 12,345 is cut to 12,300, 2 % gives 246.00,
// times 3.06 is 752.76 and comes out as 752.75, to the nearest five centimes. A capital tax by
// days is not rounded that way: in JU 150 * 180 / 365 stays 73.97.
TEST_F(AssociationComputation, EachCantonsRules) {
  struct Case {
    const char* what;
    const char* canton;
    // Sets what differs from the defaults of run(). The AR row sets nothing, so its capital tax of
    // 41.67 is the minimum itself.
    std::function<void(verein::Eingaben&)> setUp;
    // Thresholds and allowances work differently. ZH taxes a profit of 10,000 in full at 4 % and
    // 9,999 not at all, while AG takes 5,000 off the federal base, so 15,000 gives 4.25 % of
    // 10,000 = 425.00. In BL the municipality has its own rates: 5 % of 14,999 plus 3 per mille of
    // 74,999 is 974.95, although the state tax is 0.
    std::map<int, const char*> results;
  } cases[] = {
      {"BE profit rounded down to 100", "BE",
       [](auto& in) { in.VN[0] = chf(12345), in.C1 = 3.06, in.C2 = 1.54, in.C3 = 0.2; },
       {{0, "246.00"}, {2, "0.00"}, {4, "246.00"}, {5, "752.75"}, {6, "378.85"}, {7, "49.20"}, {8, "1'180.80"}, {10, "1'180.80"}}},
      {"BE negative amounts", "BE",
       [](auto& in) { in.VN[0] = chf(-12345), in.VN[1] = chf(-6000), in.VN[2] = chf(-100000), in.C1 = 3.06; },
       {{0, "0.00"}, {1, "0.00"}, {2, "0.00"}, {5, ""}, {8, "0.00"}, {10, "0.00"}}},
      {"BS negative profit without limit or step", "BS", [](auto& in) { in.VN[0] = chf(-1000); }, {{0, "0.00"}, {4, "0.00"}}},
      {"federal below its limit", "ZH", [](auto& in) { in.VN[1] = chf(4999); }, {{1, "0.00"}, {9, "0.00"}}},
      {"federal at its limit", "ZH", [](auto& in) { in.VN[1] = chf(5099); }, {{1, "212.50"}, {9, "212.50"}, {10, "212.50"}}},
      {"threshold taxes the whole profit", "ZH", [](auto& in) { in.VN[0] = chf(10000); }, {{0, "400.00"}}},
      {"below the threshold", "ZH", [](auto& in) { in.VN[0] = chf(9999); }, {{0, "0.00"}}},
      {"AG allowance on all three bases", "AG",
       [](auto& in) { in.VN[0] = chf(30000), in.VN[1] = chf(15000), in.VN[2] = chf(150000); },
       {{0, "600.00"}, {1, "425.00"}, {2, "125.00"}, {4, "600.00"}}},
      {"AG federal at the allowance", "AG", [](auto& in) { in.VN[1] = chf(5000); }, {{1, "0.00"}}},
      {"half the days halve the capital tax only", "ZH",
       [](auto& in) { in.VN[0] = chf(20000), in.VN[2] = chf(200000), in.tage = 180; },
       {{0, "800.00"}, {2, "75.00"}}},
      {"JU counts on 365 days", "JU", [](auto& in) { in.VN[2] = chf(200000), in.tage = 365, in.tageBasis = 365; }, {{2, "150.00"}}},
      {"JU 180 of 365 days", "JU", [](auto& in) { in.VN[2] = chf(200000), in.tage = 180, in.tageBasis = 365; }, {{2, "73.97"}}},
      {"JU church tax also times the cantonal multiplier", "JU",
       [](auto& in) { in.VN[0] = chf(10000), in.steuerfussKanton = 2.1, in.C1 = 1.9; },
       {{0, "356.00"}, {4, "356.00"}, {5, "747.60"}, {6, "676.40"}, {7, "60.55"}}},
      {"JU from 2022 no profit rate", "JU", [](auto& in) { in.VN[0] = chf(10000), in.jahr = 2022; }, {{0, "0.00"}}},
      {"OW stops at the simple state tax", "OW",
       [](auto& in) { in.VN[0] = chf(100000), in.C1 = 1, in.C2 = 2, in.C3 = 0.5; },
       {{0, "1'100.00"}, {4, "1'100.00"}, {5, ""}, {6, ""}, {7, ""}, {8, "1'100.00"}, {10, "1'100.00"}}},
      {"BS property tax above the simple state tax", "BS",
       [](auto& in) { in.VN[0] = chf(10000), in.VN[3] = chf(1000000); },
       {{0, "900.00"}, {3, "2'000.00"}, {4, "900.00"}, {8, "2'000.00"}}},
      {"BS simple state tax above the property tax", "BS",
       [](auto& in) { in.VN[0] = chf(50000), in.VN[3] = chf(1000000); },
       {{3, "2'000.00"}, {8, "4'500.00"}}},
      {"ZH burden in whole francs", "ZH", [](auto& in) { in.VN[0] = chf(30873.75), in.C1 = 100; },
       {{0, "1'234.95"}, {5, "1'234.95"}, {8, "1'234.00"}, {10, "1'234.00"}}},
      {"GR capital rate by the rate-determining capital", "GR",
       [](auto& in) { in.VN[2] = chf(1000000), in.VN[4] = chf(1000000); },
       {{2, "2'300.00"}, {4, "2'300.00"}, {5, "2'300.00"}, {6, "2'277.00"}, {7, "241.50"}}},
      {"AR capital tax raised to the minimum", "AR", [](auto&) {},
       {{2, "41.67"}, {4, "41.67"}, {5, "133.35"}, {6, "166.70"}, {8, "300.05"}, {10, "300.05"}}},
      {"AR above the minimum", "AR", [](auto& in) { in.VN[2] = chf(10000000); }, {{2, "1'000.00"}, {4, "1'000.00"}}},
      {"FR church multiplier from its input", "FR",
       [](auto& in) { in.VN[2] = chf(200000), in.VN[3] = chf(10), in.C1 = 80, in.steuerfussFR = 1; },
       {{0, "0.00"}, {2, "510.00"}, {5, "510.00"}, {6, "408.00"}, {7, "51.00"}, {8, "969.00"}}},
      {"FR profit rate from the canton layer", "FR",
       [](auto& in) { in.VN[0] = chf(10000), in.satzVereinFR = 0.05, in.steuerfussFR = 1; }, {{0, "500.00"}}},
      {"BL profit below its threshold still pays the municipality", "BL",
       [](auto& in) { in.VN[0] = chf(14999), in.VN[2] = chf(74999), in.C1 = 5, in.C2 = 3; },
       {{0, "0.00"}, {2, "0.00"}, {4, "0.00"}, {5, ""}, {6, "974.95"}, {7, ""}, {8, "974.95"}, {10, "974.95"}}},
      {"BL simple state tax is the larger", "BL",
       [](auto& in) { in.VN[0] = chf(20000), in.VN[2] = chf(100000), in.C1 = 5, in.C2 = 3; },
       {{0, "1'200.00"}, {2, "100.00"}, {4, "1'200.00"}, {5, "1'200.00"}, {6, "1'300.00"}, {7, "60.00"}, {8, "2'560.00"}}},
      {"GE computes nothing", "GE", [](auto& in) { in.VN[0] = chf(100000), in.VN[1] = chf(100000); },
       {{0, ""}, {1, ""}, {4, ""}, {8, ""}, {9, ""}, {10, ""}}},
      {"FL computes nothing", "FL", [](auto& in) { in.VN[0] = chf(100000); }, {{0, ""}, {1, ""}, {10, ""}}},
  };
  for (const Case& c : cases) expectResults(run(c.canton, c.setUp), c.results, c.what);
}

TEST_F(AssociationComputation, CaptionsAndRatesOfThePrintOut) {
  const verein::Ergebnis be = run("BE", [](auto& in) { in.C1 = 3.06, in.C2 = 1.54, in.gemeinde = QStringLiteral("Bern"); });
  EXPECT_EQ(be.label9, QStringLiteral("Staatssteuer (306.0%)"));
  EXPECT_EQ(be.label10, QStringLiteral("Gemeindesteuer, Bern (154.0%)"));
  EXPECT_EQ(be.label11, QStringLiteral("Kirchensteuer (0.0%)"));
  EXPECT_EQ(be.SatzGewinnText, QStringLiteral("2.0"));
  EXPECT_EQ(be.SatzBundText, QStringLiteral("4.25"));
  EXPECT_EQ(be.SatzKapitalText, QStringLiteral("0.3"));

  // Names are cut after 17 characters: "Affoltern am Albis" has 18 and gets the dots, the 17 of
  // "Affoltern am Albi" stay whole. A name of blanks drops the comma as well.
  struct Name {
    const char* name;
    const char* caption;
  } names[] = {{"Affoltern am Albis", "Gemeindesteuer, Affoltern am Albi... (120.0%)"},
               {"Affoltern am Albi", "Gemeindesteuer, Affoltern am Albi (120.0%)"},
               {"  ", "Gemeindesteuer (120.0%)"}};
  for (const Name& n : names)
    EXPECT_EQ(run("ZH", [&n](auto& in) { in.C2 = 120, in.gemeinde = QString::fromUtf8(n.name); }).label10,
              QString::fromUtf8(n.caption));

  EXPECT_EQ(run("AG", [](auto&) {}).label11, QStringLiteral("Spitalsteuer / Finanzausgleich (0.0%)"));
  // Capital rates are shown in per mille, profit rates in percent.
  EXPECT_EQ(run("AG", [](auto&) {}).SatzKapitalText, QStringLiteral("1.25"));
  EXPECT_EQ(run("SG", [](auto&) {}).label11, QStringLiteral("Zuschläge (100.0%)"));
  EXPECT_EQ(run("SO", [](auto&) {}).label11, QStringLiteral("Finanzausgleich (10.0%)"));
  EXPECT_EQ(run("SZ", [](auto& in) { in.C1 = 150; }).label10, QStringLiteral("Bezirks-, Gemeinde- und Kirchensteuer (150.0%)"));
  // std::nullopt is not an empty text: it says that the computation supplies no caption for this
  // line.
  EXPECT_EQ(run("AR", [](auto&) {}).label11, std::nullopt);
  const verein::Ergebnis ow = run("OW", [](auto&) {});
  EXPECT_EQ(ow.label10, std::nullopt);
  EXPECT_EQ(ow.label11, std::nullopt);
  EXPECT_EQ(run("BS", [](auto&) {}).label11, QStringLiteral("Grundstück-Bewertung"));
  EXPECT_EQ(run("GE", [](auto&) {}).label9, std::nullopt);

  const verein::Ergebnis bl = run("BL", [](auto& in) { in.C1 = 5, in.C2 = 3, in.VN[4] = chf(1234.5); });
  EXPECT_EQ(bl.label9, QStringLiteral("Staatssteuer (100.00%)"));
  EXPECT_EQ(bl.label10, QStringLiteral("Gemeindesteuer (Kap. à 0.30%, Ert. à 5.00%)"));
  EXPECT_EQ(bl.label11, QStringLiteral("Kirchensteuer (5.0%)"));
  EXPECT_EQ(bl.SatzGewinnText, QStringLiteral("6.0"));
  EXPECT_EQ(bl.SatzKapitalText, QStringLiteral("1.0"));
  // The rate-determining capital keeps three decimals and gets no thousands mark, unlike the whole
  // francs of VN[0] below; an amount of 0 is shown as empty.
  EXPECT_EQ(bl.VN[4], QStringLiteral("1234.500"));
  EXPECT_EQ(bl.VN[3], QString());

  // The FR church multiplier in percent keeps its decimals.
  const verein::Ergebnis fr = run("FR", [](auto& in) { in.VN[2] = chf(1000000), in.VN[3] = chf(8.5), in.C1 = 100; });
  EXPECT_EQ(fr.VN[3], QStringLiteral("8.5"));
  // The simple tax on the capital is 2,550, and 8.5 % of it is 216.75; a multiplier rounded to
  // whole percent would miss this.
  EXPECT_EQ(fr.VR[7], QStringLiteral("216.75"));

  const verein::Ergebnis inputs = run("ZH", [](auto& in) { in.VN[0] = chf(1234567.6), in.VN[2] = chf(0); });
  EXPECT_EQ(inputs.VN[0], QStringLiteral("1'234'568"));
  EXPECT_EQ(inputs.VN[2], QString());
}

TEST_F(AssociationComputation, GraubuendenCapitalSlices) {
  EXPECT_DOUBLE_EQ(verein::Steuersatz_Kapital(chf(1000000)), 0.0023);
  // The result is the average over the slices, not the rate of the last one: 2,884,000 at 2.3 per
  // mille is 6,633.20, the same amount again at 2.5 per mille is 7,210.00, and their sum is
  // divided by the capital.
  EXPECT_DOUBLE_EQ(verein::Steuersatz_Kapital(chf(5768000)), (6633.20 + 7210.00) / 5768000);
  // Above the fifth slice the sixth rate.
  EXPECT_DOUBLE_EQ(verein::Steuersatz_Kapital(chf(110940000)),
                   (6633.2 + 28840 + 64024.8 + 116802 + 216300 + 57000) / 110940000);
  // An average over a capital of 0 would divide by zero, so amounts that are not positive give the
  // rate 0.
  EXPECT_EQ(verein::Steuersatz_Kapital(chf(0)), 0);
  EXPECT_EQ(verein::Steuersatz_Kapital(chf(-5)), 0);
}

TEST_F(AssociationComputation, RatesFromTheTariffFiles) {
  // SG: 1 % up to 50,000, 9 % above; the rate never below 3 %.
  const ModBerechnung sg = tariffs("SG", {{"trfa15.txt", "Titel\r\n0|0|0.01\r\n50000|500|0.09\r\n999999999|0|0\r\n"}});
  // A tariff row holds a lower bound, the tax up to it and the rate above it. For 100,000 that is
  // 500 + 9 % of 50,000 = 5,000, an average of 5 %. For 20,000 the average is 1 %, which the floor
  // lifts to 3 %, so 600.00.
  expectResults(run("SG", [](auto& in) { in.VN[0] = chf(100000), in.VN[5] = chf(100000); }, sg), {{0, "5'000.00"}}, "SG 5 %");
  expectResults(run("SG", [](auto& in) { in.VN[0] = chf(20000), in.VN[5] = chf(20000); }, sg), {{0, "600.00"}}, "SG floor");
  expectResults(run("SG", [](auto& in) { in.VN[0] = chf(20000); }, sg), {{0, "0.00"}}, "SG rate-determining 0");

  const ModBerechnung ur = tariffs("UR", {{"trfa15.txt", "Titel\r\n0|0|0.01\r\n10000|100|0.02\r\n999999999|0|0\r\n"}});
  // The rate comes from VN[5] and is applied to VN[0]: 15,000 bears 100 + 2 % of 5,000 = 200, and
  // the same share of 30,000 is 400.00.
  expectResults(run("UR", [](auto& in) { in.VN[0] = chf(30000), in.VN[5] = chf(15000), in.VN[2] = chf(500000); }, ur),
                {{0, "400.00"}, {2, "0.00"}}, "UR");

  const ModBerechnung vs = tariffs("VS", {{"trfva15.txt", "Titel\r\n0|0|0.001\r\n500000|500|0.002\r\n999999999|0|0\r\n"}});
  // VS takes the rate of the row reached, not the average: 1,000,000 lies in the row of 2 per
  // mille, and 800,500 is cut to 800,000, which gives 1'600.00. The average of 1.5 per mille would
  // give 1'200.00.
  expectResults(run("VS", [](auto& in) { in.VN[2] = chf(800500), in.VN[4] = chf(1000000); }, vs), {{2, "1'600.00"}}, "VS");

  // VD: a flat 4 per mille; each ceiling in its order (multipliers 7 or 2.34).
  const ModBerechnung vd = tariffs("VD", {{"trfva15.txt", "Titel\r\n0|0|0.004\r\n999999999|0|0\r\n"}});
  // C1 and C2 are percentages that add up, so 400 and 300 make the multiplier 7. The profit tax
  // before it is 4,750, the capital tax on 1,000,000 is 4,000.
  auto vdCase = [&vd](double c1, double c2, double capital) {
    return run(
        "VD",
        [=](auto& in) { in.VN[0] = chf(100000), in.VN[2] = chf(capital), in.VN[4] = chf(capital), in.C1 = c1, in.C2 = c2; },
        vd);
  };
  // The ceilings apply to each tax separately: 4,750 * 7 = 33,250 is held at 30,000 and 4,000 * 7
  // = 28,000 at 7,000. With 2.34 the profit tax of 11,115 stays below its ceiling, while 9,360 on
  // the capital is still held at 7,000.
  expectResults(vdCase(400, 300, 1000000), {{2, "4'000.00"}, {8, "37'000.00"}}, "VD both ceilings");
  expectResults(vdCase(155, 79, 1000000), {{8, "18'115.00"}}, "VD capital ceiling");
  expectResults(vdCase(400, 300, 0), {{8, "30'000.00"}}, "VD profit ceiling");
  expectResults(vdCase(155, 79, 0), {{8, "11'115.00"}}, "VD below the ceilings");
}

TEST_F(AssociationComputation, WithoutItsTariffFileNothingThatDependsOnItIsComputed) {
  const ModBerechnung none = tariffs("SG");
  const verein::Ergebnis sg = run("SG",
                                  [](auto& in) {
                                    in.VN[0] = chf(100000), in.VN[1] = chf(100000), in.VN[2] = chf(100000);
                                    in.VN[5] = chf(100000);
                                  },
                                  none);
  // Empty means unknown and differs from "0.00". The missing profit tax empties the sums built on
  // it, VR(10) included, while the federal and capital taxes, which need no file, are still given.
  expectResults(sg, {{0, ""}, {1, "4'250.00"}, {2, "20.00"}, {4, ""}, {5, ""}, {6, ""}, {7, ""}, {8, ""}, {9, "4'250.00"}, {10, ""}},
                "SG without trfa");
  EXPECT_TRUE(sg.fehlendeTarifdatei.endsWith(QStringLiteral("Stv\\SG\\trfa15.txt"))) << sg.fehlendeTarifdatei.toStdString();
  EXPECT_TRUE(sg.SatzGewinnText.isEmpty());

  // A damaged capital tariff in VD leaves the capital tax and its dependants empty.
  const ModBerechnung vd = tariffs("VD", {{"trfva15.txt", "Titel\r\n0|0|0.004\r\n\r\n999999999|0|0\r\n"}});
  // The blank line between the rows is the damage. The file is reported just like a missing one,
  // and the profit tax, which does not use it, remains.
  const verein::Ergebnis damaged = run("VD", [](auto& in) { in.VN[0] = chf(100000), in.VN[2] = in.VN[4] = chf(100000); }, vd);
  expectResults(damaged, {{0, "4'750.00"}, {2, ""}, {8, ""}, {10, ""}}, "VD damaged");
  EXPECT_TRUE(damaged.fehlendeTarifdatei.endsWith(QStringLiteral("trfva15.txt")));

  // No lookup for a rate-determining amount of 0: no tariff needed.
  const verein::Ergebnis zero = run("SG", [](auto& in) { in.VN[0] = chf(100000); }, none);
  // VN[5] is left at 0 here, so the result is a real 0.00 and no file is reported, although the
  // same tariff object lacks its file.
  expectResults(zero, {{0, "0.00"}, {10, "0.00"}}, "SG without amount");
  EXPECT_TRUE(zero.fehlendeTarifdatei.isEmpty());
}

TEST_F(AssociationComputation, DecimalsOfRatesAndMultipliers) {
  struct Case {
    double value;
    int min, max;
    bool percent;
    const char* text;
  } cases[] = {{1.14, 1, 3, true, "114.0%"}, {0.105, 1, 3, true, "10.5%"}, {1.23456, 1, 3, true, "123.456%"},
               {0.3, 2, 3, false, "0.30"},   {6, 1, 2, false, "6.0"},     {3.56, 1, 2, false, "3.56"}};
  for (const Case& c : cases) EXPECT_EQ(verein::formatDezimal(c.value, c.min, c.max, c.percent), QString::fromLatin1(c.text)) << c.value;
}

}  // namespace
