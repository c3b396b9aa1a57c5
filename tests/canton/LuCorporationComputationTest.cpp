// The Lucerne corporations' computation as pure functions: the thresholds of liability, the
// 12 % maximum and the 1 per mille minimum, the missing canton multiplier and the reading of
// the corporations' form's record.
#include "canton/lu/LuKorporationSteuer.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using canton::lu::LuKorporationEingaben;
using canton::lu::LuKorporationErgebnis;

// The arguments follow the order of the three inputs: state profit, federal profit, capital. Empty
// texts leave a tax out of a case.
LuKorporationEingaben eingaben(const char* gewinn, const char* bund, const char* kapital, const char* tage = "360") {
  LuKorporationEingaben ein;
  ein.VN = {QLatin1String(gewinn), QLatin1String(bund), QLatin1String(kapital)};
  ein.tage = QLatin1String(tage);
  ein.kanton = QStringLiteral("LU");
  ein.gemeinde = QStringLiteral("Unterbach-Seeweiler");
  ein.fussKanton = QStringLiteral("1.6");
  ein.fussGemeinde = QStringLiteral("1.75");
  ein.fussKirche = QStringLiteral("0.25");
  ein.textStaatssteuer = QStringLiteral("Staatssteuer");
  ein.textGemeindesteuer = QStringLiteral("Gemeindesteuer");
  ein.textKirchensteuer = QStringLiteral("Kirchensteuer");
  return ein;
}

// Records a failure without ending the test and returns an empty result, so the caller's
// comparisons can go on and the failure is still reported.
LuKorporationErgebnis rechne(const LuKorporationEingaben& ein) {
  const auto rechnung = canton::lu::KalkKorporation(ein);
  const auto* e = std::get_if<LuKorporationErgebnis>(&rechnung);
  if (!e) ADD_FAILURE() << "no result";
  return e ? *e : LuKorporationErgebnis{};
}

// With a profit of 100000 and a capital of 5000000 the simple tax is 2'500.00, the larger of
// 1'500.00 and 2'500.00 and not their sum. The multiplied taxes make 9'000.00, which lies between
// 1 per mille of the capital, 5'000.00, and 12% of the profit, 12'000.00, and so stands.
TEST(LuCorporationComputation, TheCasesGiveTheirTaxes) {
  // In the case with both limits, 22'837.50 is first cut to 12% of 10000, 1'200.00, and then
  // raised to 1 per mille of 20000000, 20'000.00. The minimum thus has to be applied after the
  // maximum. The taxes are rounded to 0.05: 6'343.75 times 1.75 is 11'101.5625 and gives
  // 11'101.55.
  const struct {
    const char* name;
    LuKorporationEingaben ein;
    std::map<int, const char*> vr;
  } cases[] = {
      {"profit below the threshold", eingaben("9999", "", ""), {{0, "0.00"}}},
      {"profit at the threshold taxed in full", eingaben("10000", "", ""), {{0, "150.00"}}},
      {"capital below the threshold", eingaben("", "", "99999"), {{2, "0.00"}}},
      {"capital at the threshold", eingaben("", "", "100000"), {{2, "50.00"}}},
      {"capital for 180 days", eingaben("", "", "100000", "180"), {{2, "25.00"}}},
      {"federal profit rounded down to 5000", eingaben("", "5099", ""), {{1, "212.50"}, {9, "212.50"}, {10, "212.50"}}},
      {"federal profit below 5000", eingaben("", "4999", ""), {{1, "0.00"}}},
      {"neither maximum nor minimum applies",
       eingaben("100000", "", "5000000"),
       {{0, "1'500.00"}, {2, "2'500.00"}, {4, "2'500.00"}, {5, "4'000.00"}, {6, "4'375.00"}, {7, "625.00"}, {3, "9'000.00"},
        {11, "12'000.00"}, {12, "5'000.00"}, {8, "9'000.00"}}},
      {"the maximum caps and the minimum lifts again",
       eingaben("10000", "", "20000000"),
       {{4, "6'343.75"}, {5, "10'150.00"}, {6, "11'101.55"}, {7, "1'585.95"}, {3, "22'837.50"}, {11, "1'200.00"},
        {12, "20'000.00"}, {8, "20'000.00"}}},
      {"nothing to tax",
       eingaben("0", "0", "0"),
       {{0, "0.00"}, {2, "0.00"}, {4, "0.00"}, {5, ""}, {6, ""}, {7, ""}, {3, "0.00"}, {11, ""}, {12, ""}, {8, ""}, {10, "0.00"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const LuKorporationErgebnis e = rechne(c.ein);
    EXPECT_FALSE(e.ohneKantonsfuss);
    for (const auto& [i, text] : c.vr) EXPECT_EQ(e.VR[static_cast<std::size_t>(i)], QString::fromUtf8(text)) << "VR(" << i << ")";
  }
}

TEST(LuCorporationComputation, CaptionsRatesAndTheMissingCantonMultiplier) {
  LuKorporationEingaben ein = eingaben("100'000", "", "5000000");
  LuKorporationErgebnis e = rechne(ein);
  EXPECT_EQ(e.VN[0], "100'000");
  EXPECT_EQ(e.mstrSatzGewinn, "1.5");
  EXPECT_EQ(e.mstrSatzKapital, "0.5");
  EXPECT_EQ(e.label10, "Gemeindesteuer, Unterbach-Seeweil... (175.0%)");

  // An empty text, a zero and a text that is no number all count as a missing multiplier. Then all
  // results are empty, not 0.00.
  for (const char* fuss : {"", "0", "abc"}) {
    SCOPED_TRACE(fuss);
    ein.fussKanton = QLatin1String(fuss);
    e = rechne(ein);
    EXPECT_TRUE(e.ohneKantonsfuss);
    for (const QString& text : e.VR) EXPECT_EQ(text, QString());
  }
  ein.kanton = QStringLiteral("SG");
  EXPECT_FALSE(rechne(ein).berechnet);
  ein.kanton = QStringLiteral("LU");
  // The canton multiplier is still "abc" from the loop, so this also shows that an amount beyond
  // the range is reported ahead of the missing multiplier.
  ein.VN[2] = QStringLiteral("99999999999999999999");
  const auto rechnung = canton::lu::KalkKorporation(ein);
  // The check is fatal because std::get would throw on the other alternative.
  ASSERT_TRUE(std::holds_alternative<canton::lu::LuKorporationZuGross>(rechnung));
  EXPECT_EQ(std::get<canton::lu::LuKorporationZuGross>(rechnung).feld, 2);
}

TEST(LuCorporationComputation, TheRecordGivesTheInputs) {
  // Here the fields stand in the order of the inputs. State profit and capital only lose their
  // decimals, while the federal profit is rounded down to 5000: 5099 gives 5000, and 99.5 gives
  // nothing, since a zero is read as empty. Negative amounts are empty as well.
  const struct {
    const char* record;
    std::array<const char*, 3> vn;
  } cases[] = {
      {"100000ÿ5099ÿ5000000ÿ", {"100000", "5000", "5000000"}},
      {"100000.75ÿ99.5ÿ12.5ÿ", {"100000", "", "12"}},
      {"-5ÿ-5000ÿ-1ÿ", {"", "", ""}},
      {"", {"", "", ""}},
  };
  for (const auto& c : cases) {
    const auto vn = canton::lu::Kalk_LESEN_Verein(QString::fromUtf8(c.record));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(vn[i], QString::fromUtf8(c.vn[i])) << c.record << " VN(" << i << ")";
  }
}

}  // namespace
