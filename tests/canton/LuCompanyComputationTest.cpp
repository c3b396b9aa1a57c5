// The Lucerne company computation as pure functions: the rates, the holding company's
// minimum, the real estate's minimum tax, prepayments, captions and the reading of the main
// return's record.
#include "canton/lu/LuFirmenSteuer.h"
#include "tests/canton/ComputationInputs.h"

#include <gtest/gtest.h>

#include <map>

// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in QString's own
// namespace, the global one, and not in the unnamed namespace below. It makes a failed comparison
// show readable text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using canton::lu::LuBetragZuGross;
using canton::lu::LuFirmenEingaben;
using canton::lu::LuFirmenErgebnis;

// Builds one input set from a sparse map, so a case names only the fields it is about and the rest
// stay empty. The multipliers are factors, not percentages: 1.6 appears in a caption as 160.0%.
LuFirmenEingaben eingaben(std::map<int, const char*> vn, const char* tage = "360", bool holding = false) {
  LuFirmenEingaben ein;
  for (const auto& [i, text] : vn) ein.VN[static_cast<std::size_t>(i)] = QString::fromUtf8(text);
  ein.tage = QLatin1String(tage);
  ein.holding = holding;
  canton_testing::placeAndCaptions(ein, "LU", "Unterbach-Seeweiler");
  ein.fussKanton = QStringLiteral("1.6");
  ein.fussGemeinde = QStringLiteral("1.75");
  ein.fussKirche = QStringLiteral("0.25");
  return ein;
}

// Kalk gives either a result or the report of an amount that is too large. This helper is for
// inputs that must give a result; the test of the range calls Kalk directly.
LuFirmenErgebnis rechne(const LuFirmenEingaben& ein) {
  return canton_testing::computedResult<LuFirmenErgebnis>(canton::lu::Kalk(ein));
}

// The worked example runs like this: 175000 at 1.5% is 2'625.00 and 1200000 at 0.5 per mille is
// 600.00, together 3'225.00. Times 1.6, 1.75 and 0.25 this gives 5'160.00, 5'643.75 and 806.25, in
// sum 11'610.00. The federal tax, 8.5% or 14'875.00, brings the total to 26'485.00.
TEST(LuCompanyComputation, TheCasesGiveTheirTaxes) {
  // For the holding company, 0.01 per mille of 2000000 would be 20.00, so the minimum of 500.00
  // takes its place; it is not shortened by the days but needs capital above zero. The real
  // estate's minimum is 1 per mille, 20'000.00 on 20000000. It replaces the burden at index 8,
  // while the sum at index 11 keeps 11'610.00.
  const struct {
    const char* name;
    LuFirmenEingaben ein;
    std::map<int, const char*> vr;
  } cases[] = {
      {"the worked example",
       eingaben({{0, "175'000"}, {1, "175000"}, {2, "1200000"}}),
       {{0, "2'625.00"}, {1, "14'875.00"}, {2, "600.00"}, {3, "0.00"}, {4, "3'225.00"}, {5, "5'160.00"}, {6, "5'643.75"},
        {7, "806.25"}, {11, "11'610.00"}, {8, "11'610.00"}, {9, "14'875.00"}, {10, "26'485.00"}}},
      {"profit and capital rounded down to 100 and 1000",
       eingaben({{0, "123456"}, {1, "123456"}, {2, "1234567"}}),
       {{0, "1'851.00"}, {2, "617.00"}, {4, "2'468.00"}, {5, "3'948.80"}, {6, "4'319.00"}, {7, "617.00"}, {1, "10'489.00"}}},
      {"holding company with capital: the minimum, no state, municipal or church tax",
       eingaben({{0, "175000"}, {1, "175000"}, {2, "2000000"}}, "360", true),
       {{0, "0.00"}, {1, "14'875.00"}, {2, "500.00"}, {4, "0.00"}, {5, ""}, {6, ""}, {7, ""}, {11, "500.00"}, {8, "500.00"}}},
      {"holding company without capital: no minimum",
       eingaben({{0, "175000"}, {1, "175000"}, {2, "0"}}, "360", true),
       {{2, "0.00"}, {11, "0.00"}, {1, "14'875.00"}}},
      {"holding company for 0 days: still the minimum", eingaben({{2, "2000000"}}, "0", true), {{2, "500.00"}}},
      {"180 days halve the capital tax only",
       eingaben({{0, "175000"}, {2, "1200000"}}, "180"),
       {{0, "2'625.00"}, {2, "300.00"}}},
      {"a real-estate minimum above the taxes replaces them",
       eingaben({{0, "175000"}, {2, "1200000"}, {6, "20000000"}}),
       {{3, "20'000.00"}, {11, "11'610.00"}, {8, "20'000.00"}}},
      {"prepayments may make the burdens negative",
       eingaben({{0, "175000"}, {1, "175000"}, {2, "1200000"}, {9, "30000"}, {8, "20'000"}}),
       {{8, "-18'390.00"}, {9, "-5'125.00"}, {10, "-23'515.00"}}},
      {"a deduction of 150 percent is 100 percent", eingaben({{0, "175000"}, {3, "150"}}), {{0, "0.00"}}},
      {"half a deduction halves the tax", eingaben({{0, "175000"}, {1, "175000"}, {4, "50"}}), {{0, "2'625.00"}, {1, "7'437.50"}}},
      {"a text that is no number counts 0", eingaben({{0, "abc"}, {2, "1200000"}}), {{0, "0.00"}, {2, "600.00"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const LuFirmenErgebnis e = rechne(c.ein);
    // Only the indexes a case names are compared, so a result left out of a row is not checked
    // there.
    for (const auto& [i, text] : c.vr) EXPECT_EQ(e.VR[static_cast<std::size_t>(i)], QString::fromUtf8(text)) << "VR(" << i << ")";
  }
}

TEST(LuCompanyComputation, CaptionsRatesAndInputsAreShownAsTheWindowKeepsThem) {
  // The inputs show the clean-up of the texts: 150 is cut to 100.000, 12.3456 rounded to 12.346, a
  // missing percentage becomes 0.000, and a missing prepayment stays empty instead of becoming
  // zero.
  LuFirmenEingaben ein = eingaben({{0, "175000"}, {2, "1200000"}, {3, "150"}, {4, "12.3456"}, {9, "1234.5"}});
  LuFirmenErgebnis e = rechne(ein);
  EXPECT_EQ(e.label8, "Einfache Staatssteuer");
  EXPECT_EQ(e.label9, "Staatssteuer (160.0%)");
  // The name has 19 characters; its first 17 are kept and three dots follow.
  EXPECT_EQ(e.label10, "Gemeindesteuer, Unterbach-Seeweil... (175.0%)");
  EXPECT_EQ(e.label11, "Kirchensteuer (25.0%)");
  EXPECT_EQ(e.mstrSatzGewinn, "1.5");
  EXPECT_EQ(e.mstrSatzKapital, "0.5");
  EXPECT_EQ(e.VN[0], "175'000");
  EXPECT_EQ(e.VN[3], "100.000");
  EXPECT_EQ(e.VN[4], "12.346");
  EXPECT_EQ(e.VN[5], "0.000");
  EXPECT_EQ(e.VN[9], "1'234.50");
  EXPECT_EQ(e.VN[8], "");
  // A name of 17 characters stands whole.
  ein.gemeinde = QStringLiteral("Unterbach-Seewei1");
  EXPECT_EQ(rechne(ein).label10, "Gemeindesteuer, Unterbach-Seewei1 (175.0%)");

  // The holding flag changes the caption as well as the capital rate, here from 0.5 to 0.01.
  ein.holding = true;
  e = rechne(ein);
  EXPECT_EQ(e.label8, "Einfache Staatssteuer Gewinn");
  EXPECT_EQ(e.mstrSatzKapital, "0.01");

  // A second run on the shown texts gives the same texts.
  LuFirmenEingaben wieder = ein;
  // The shown texts, with their apostrophes and fixed decimals, must be readable as inputs again.
  // If formatting lost or changed a value, amounts would drift with repeated computations.
  for (std::size_t i = 0; i < e.VN.size(); ++i) wieder.VN[i] = e.VN[i];
  const LuFirmenErgebnis zweite = rechne(wieder);
  EXPECT_EQ(zweite.VN, e.VN);
  EXPECT_EQ(zweite.VR, e.VR);
}

// The simple tax, 2'625.00 plus 600.00, needs no multiplier and is still given. The three taxes
// built on multipliers are empty rather than zero, while their sum reads 0.00. The negative church
// multiplier appears as 0.0%.
TEST(LuCompanyComputation, NoMunicipalityLeavesTheThreeTaxesEmpty) {
  LuFirmenEingaben ein = eingaben({{0, "175000"}, {2, "1200000"}});
  ein.gemeinde.clear();
  ein.fussKanton.clear();
  ein.fussGemeinde.clear();
  ein.fussKirche = QStringLiteral("-0.1");
  const LuFirmenErgebnis e = rechne(ein);
  EXPECT_EQ(e.VR[4], "3'225.00");
  for (const std::size_t i : {5, 6, 7}) EXPECT_EQ(e.VR[i], QString()) << i;
  EXPECT_EQ(e.VR[11], "0.00");
  EXPECT_EQ(e.label11, "Kirchensteuer (0.0%)");
}

TEST(LuCompanyComputation, AnAmountBeyondTheRangeNamesItsFieldAndAnotherCantonComputesNothing) {
  // Two different fields and both signs are tried, so the reported number has to come from the
  // offending field and the limit has to hold below zero too.
  for (const auto& [feld, text] : {std::pair{2, "99999999999999999999"}, {9, "-99999999999999999999"}}) {
    const auto rechnung = canton::lu::Kalk(eingaben({{0, "175000"}, {feld, text}}));
    const auto* zuGross = std::get_if<LuBetragZuGross>(&rechnung);
    // A fatal check, because the next line dereferences the pointer.
    ASSERT_NE(zuGross, nullptr) << text;
    EXPECT_EQ(zuGross->feld, feld);
  }
  LuFirmenEingaben ein = eingaben({{0, "175000"}});
  ein.kanton = QStringLiteral("SG");
  // Another canton is no error: a result still comes back, only marked as not computed.
  EXPECT_FALSE(rechne(ein).berechnet);
}

TEST(LuCompanyComputation, TheRecordGivesTheInputs) {
  // This character separates the fields of a record and also follows the last one.
  const QChar s(0xFF);
  // The record's order differs from the input's: its first two fields go to indexes 3 and 4, the
  // third to 0, the fourth to 2, the fifth to 1 and the sixth to 5. Profits are rounded down to
  // 100, so 99999 gives 99900, and capital to 1000, so 1234567 gives 1234000. Negative amounts
  // become empty.
  const struct {
    QString record, wertschriften, werte;
    std::map<int, const char*> vn;
  } cases[] = {
      {QStringLiteral("ÿÿ175000ÿ1200000ÿ175000ÿÿ1200000ÿ"), QString(), QString(),
       {{0, "175000"}, {1, "175000"}, {2, "1200000"}, {3, ""}, {5, ""}, {8, ""}, {9, ""}}},
      {QStringLiteral("12.5ÿ7ÿ123456ÿ1234567ÿ99999ÿ3ÿ"), QStringLiteral(" 250000 "), QStringLiteral("1234.5ÿ200ÿ"),
       {{0, "123400"}, {1, "99900"}, {2, "1234000"}, {3, "12.5"}, {4, "7"}, {5, "3"}, {6, "250000"}, {9, "1'234.50"}, {8, "200.00"}}},
      {QStringLiteral("ÿÿ-150ÿ-999ÿ-55000ÿÿ"), QString(), QStringLiteral("ÿ"), {{0, ""}, {1, ""}, {2, ""}, {9, ""}, {8, ""}}},
      {QString(), QString(), QString(), {{0, ""}, {1, ""}, {2, ""}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record.toStdString());
    const auto vn = canton::lu::Kalk_LESEN(c.record, c.wertschriften, c.werte);
    for (const auto& [i, text] : c.vn) EXPECT_EQ(vn[static_cast<std::size_t>(i)], QString::fromUtf8(text)) << "VN(" << i << ")";
  }
  // The way back into a record drops the apostrophe but keeps the decimals as typed.
  EXPECT_EQ(canton::lu::Vorauszahlungen(QStringLiteral("1'234.50"), QStringLiteral("200")), QStringLiteral("1234.50") + s + "200" + s);
}

}  // namespace
