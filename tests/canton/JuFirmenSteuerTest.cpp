// The Jura company computation without its window: the main return's record cut down, the
// shares rounded to five centimes, the multipliers in the captions and the holding capital rate.
#include "canton/common/WindowNumbers.h"
#include "canton/ju/JuFirmenSteuer.h"
#include "canton/ju/JuKalkLesen.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <variant>

namespace {

// Items 2 to 7 of the main return's record: the two deductions, the cantonal profit (twice),
// the federal profit and the capital.
QString record(const char* profit, const char* federalProfit, const char* capital, const char* deduction = "") {
  const QStringList items = {"", deduction, "", profit, profit, federalProfit, capital};
  return items.join(QChar(0xFF)) + QChar(0xFF);
}

TEST(JuFirmenSteuer, TheRecordIsCutDown) {
  EXPECT_EQ(canton::ju::Kalk_LESEN(record("123456", "-50", "1234567", "12.5")),
            (std::array<QString, 5>{"123400", "", "1234000", "12.5", ""}));
  EXPECT_EQ(canton::ju::Kalk_LESEN(record("-0.5", "99.99", "999")), (std::array<QString, 5>{"", "", "", "", ""}));
}

TEST(JuFirmenSteuer, TheSharesRoundToFiveCentsAndTheLabelsShowTheMultipliers) {
  canton::ju::JuFirmenEingaben ein;
  ein.kanton = QStringLiteral("JU");
  ein.textStaatssteuer = QStringLiteral("Impôt d'Etat");
  ein.textGemeindesteuer = QStringLiteral("Impôt communal");
  ein.textKirchensteuer = QStringLiteral("Impôt ecclésiastique");
  ein.gemeinde = QStringLiteral("Clos-du-Tabeillon");  // 17 characters: whole
  // A simple state tax of 1234.57: 1231.76 on the profit, 2.81 on 4000 of capital for 342 days.
  ein.VN[0] = QStringLiteral("34600");
  ein.VN[2] = QStringLiteral("4000");
  ein.tage = QStringLiteral("342");
  auto result = std::get<canton::ju::JuFirmenErgebnis>(canton::ju::Kalk_Kap(ein, 2.85, 1.5, 0.081, 0.00075));
  EXPECT_EQ(result.VR[4], "1'234.57");
  EXPECT_EQ(result.VR[5], "3'518.50");
  EXPECT_EQ(result.label9, QStringLiteral("Impôt d'Etat (285.0%)"));
  EXPECT_EQ(result.label10, QStringLiteral("Impôt communal, Clos-du-Tabeillon (150.0%)"));
  EXPECT_EQ(result.label11, QStringLiteral("Impôt ecclésiastique (8.1%)"));
  ein.gemeinde = QStringLiteral("Vorbourg-les-Prés-Dessus");  // 24 characters
  result = std::get<canton::ju::JuFirmenErgebnis>(canton::ju::Kalk_Kap(ein, 2.85, 1.5, 0.081, 0.00075));
  EXPECT_EQ(result.label10, QStringLiteral("Impôt communal, Vorbourg-les-Prés... (150.0%)"));
  EXPECT_EQ(canton::kurzerGemeindename(QStringLiteral("Vorbourg-les-Prés")), QStringLiteral("Vorbourg-les-Prés"));
  EXPECT_EQ(canton::kurzerGemeindename(QStringLiteral("Vorbourg-les-Près-Sud")), QStringLiteral("Vorbourg-les-Près..."));
  // The holding capital rate: 0.15 per mille up to 100 million, 0.05 above.
  EXPECT_DOUBLE_EQ(canton::ju::SatzKapitalHolding(QStringLiteral("1'000'000")), 0.00015);
  EXPECT_NEAR(canton::ju::SatzKapitalHolding(QStringLiteral("300000000")), 25000.0 / 300000000, 1e-15);
  EXPECT_EQ(canton::ju::SatzKapitalHolding(QStringLiteral("0")), 0);
  // Another canton computes nothing.
  ein.kanton = QStringLiteral("OW");
  EXPECT_FALSE(std::get<canton::ju::JuFirmenErgebnis>(canton::ju::Kalk(ein)).berechnet);
}

}  // namespace
