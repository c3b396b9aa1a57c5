// The Neuchâtel company computation without its window: the main return's record read item by
// item, and the shares of the simple tax rounded to 0.05.
#include "canton/ne/NeFirmenBerechnung.h"
#include "canton/ne/NeFirmenSteuer.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <variant>

namespace {

QString record(const QStringList& items) { return items.join(QChar(0xFF)) + QChar(0xFF); }

// A record without its later items fills the missing inputs empty; a negative profit is empty.
TEST(NeFirmenSteuer, AShortOrNegativeRecordFillsEmptyInputs) {
  EXPECT_EQ(canton::ne::NeKalkLesen(record({"", "5", "6", "-300"})), (std::array<QString, 7>{"", "", "", "5", "6", "", ""}));
  EXPECT_EQ(canton::ne::NeKalkLesen(QString()), (std::array<QString, 7>{}));
}

TEST(NeFirmenSteuer, TheSharesAreRoundedToFiveCentsAndAnotherCantonComputesNothing) {
  // The shares of a simple tax of 1,234.56 are rounded to 0.05; the federal tax is not.
  canton::ne::NeFirmenEingaben ein;
  ein.kanton = QStringLiteral("NE");
  ein.jahr = 2015;
  ein.tage = QStringLiteral("360");
  ein.VN[2] = QStringLiteral("493824000");
  ein.VN[1] = QStringLiteral("12345.67");
  const auto e = std::get<canton::ne::NeFirmenErgebnis>(canton::ne::Kalk_Kap(ein, 1, 1, 0, 0.0000025));
  EXPECT_EQ(e.VR[4], "1'234.56");
  EXPECT_EQ(e.VR[5], "1'234.55");
  EXPECT_EQ(e.VR[6], "1'234.55");
  EXPECT_EQ(e.VR[1], "1'045.50");
  EXPECT_EQ(e.label11.right(6), "(0.0%)");
  ein.kanton = QStringLiteral("VS");
  EXPECT_FALSE(std::get<canton::ne::NeFirmenErgebnis>(canton::ne::Kalk(ein)).berechnet);
}

}  // namespace
