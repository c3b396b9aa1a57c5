#include "canton/common/Tarif.h"
#include "tests/support/CoreFixture.h"

#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using canton::ModBerechnung;
using canton::TarifZustand;
using core::Currency;

// A title that reads as numbers, one bracket of 1 % from 0, one of 2 % from 10,000 with a base
// of 100, and the closing row.
const QByteArray kTarif = "9|9|9\r\n0|0|0.01\r\n10000|100|0.02\r\n999999999|0|0\r\n";

class TariffModule : public testing_support::CoreFixture {
 protected:
  // Writes the file below Stv\XX\ of the test folder and loads the canton set of XX.
  ModBerechnung load(std::initializer_list<std::pair<const char*, QByteArray>> files) {
    for (const auto& [name, content] : files) writeFile(QStringLiteral("Stv/XX/") + QString::fromLatin1(name), content);
    ModBerechnung tarife;
    tarife.TarifKanton = QStringLiteral("XX");
    tarife.TarifJahr = QStringLiteral("15");
    tarife.TarifPfad = dir();
    EXPECT_TRUE(tarife.TarifeLesen(false));
    return tarife;
  }
};

TEST_F(TariffModule, LooksUpTheBracketOfTheAmount) {
  const ModBerechnung t = load({{"trfa15.txt", kTarif}, {"trfva15.txt", kTarif}});
  ASSERT_EQ(t.slot(1).Zustand, TarifZustand::Geladen);
  struct Case {
    double amount;
    const char* tax;
  } cases[] = {{5000, "50.00"}, {10000, "100.00"}, {15000, "200.00"}, {0, "0.00"}, {9999.99, "100.00"}};
  for (const Case& c : cases) {
    const Currency amount = Currency::fromDouble(c.amount);
    EXPECT_EQ(t.TarifSuchen(1, amount), QString::fromLatin1(c.tax)) << c.amount;
    EXPECT_EQ(t.TarifSatz(1, c.amount, 20), QString::fromLatin1(c.tax)) << c.amount;
  }
  // Splitting mode: the half in slot 1, its average rate on the whole amount.
  EXPECT_EQ(t.TarifSuchen(2, Currency::fromInt(30000)), QStringLiteral("400.00"));
  EXPECT_EQ(t.TarifSuchen(2, Currency::fromInt(150)), QString());
  // Slot 3 of TarifBetrag: the bracket's rate on the whole amount.
  EXPECT_EQ(t.TarifBetrag(3, Currency::fromInt(15000)), QStringLiteral("300.00"));
  // Slot 1 of TarifBetrag: the rate in percent on the part above the bound, unrounded.
  EXPECT_EQ(t.TarifBetrag(1, Currency::fromInt(15000)), QStringLiteral(" 101"));
  // The closing row is not searched within row 2: no tariff rather than 0.
  EXPECT_EQ(t.TarifSatz(1, 15000, 2), std::nullopt);
  EXPECT_EQ(t.TarifSatz(1, 5000, 2), QStringLiteral("50.00"));

  // A bracket applies from its bound: on the bound its own base, not the row below's tax.
  const ModBerechnung jump = load({{"trfvb15.txt", "Titel\r\n0|0|0.01\r\n10000|150|0.02\r\n999999999|0|0\r\n"}});
  EXPECT_EQ(jump.TarifSatz(4, 10000, 20), QStringLiteral("150.00"));
  EXPECT_EQ(jump.TarifSatz(4, 9990, 20), QStringLiteral("99.90"));
}

TEST_F(TariffModule, AFaultyTariffGivesNoTaxAtAll) {
  struct Case {
    const char* what;
    QByteArray content;
  } cases[] = {
      {"empty row before the closing row", "Titel\r\n0|0|0.01\r\n\r\n10000|100|0.02\r\n999999999|0|0\r\n"},
      {"bounds descending", "Titel\r\n0|0|0.01\r\n20000|200|0.02\r\n10000|100|0.02\r\n999999999|0|0\r\n"},
      {"bracket of two fields", "Titel\r\n0|0|0.01\r\n10000|100\r\n999999999|0|0\r\n"},
      {"row of two fields passed over", "Titel\r\n0|0|0.01\r\n10000|100\r\n20000|300|0.02\r\n999999999|0|0\r\n"},
      {"no closing row", "Titel\r\n0|0|0.01\r\n10000|100|0.02\r\n"},
      {"title only", "0|0|0.01\r\n"},
      {"number beyond range", "Titel\r\n0|0|1e999\r\n999999999|0|0\r\n"},
      {"tax beyond range", "Titel\r\n0|0|1e300\r\n999999999|0|0\r\n"},
  };
  for (const Case& c : cases) {
    const ModBerechnung t = load({{"trfa15.txt", c.content}});
    for (const int amount : {15000, 25000}) {
      EXPECT_EQ(t.TarifSuchen(1, Currency::fromInt(amount)), std::nullopt) << c.what << ' ' << amount;
      EXPECT_EQ(t.TarifSatz(1, amount, 20), std::nullopt) << c.what << ' ' << amount;
      EXPECT_EQ(t.TarifBetrag(1, Currency::fromInt(amount)), std::nullopt) << c.what << ' ' << amount;
      EXPECT_EQ(t.TarifSuchen(2, Currency::fromInt(2 * amount)), std::nullopt) << c.what << ' ' << amount;
    }
  }
  const ModBerechnung descending =
      load({{"trfa15.txt", "Titel\r\n0|0|0.01\r\n20000|200|0.02\r\n10000|100|0.02\r\n999999999|0|0\r\n"}});
  EXPECT_EQ(descending.slot(1).Zustand, TarifZustand::Beschaedigt);
}

TEST_F(TariffModule, EachSlotKnowsWhetherItsFileWasThere) {
  // Lines ended by CR alone, a file spelled in other case than the module asks for.
  writeFile(QStringLiteral("Stv/XX/TRFVB15.TXT"), "Titel\r0|0|0.03\r999999999|0|0\r");
  const ModBerechnung t = load({{"trfa15.txt", kTarif}});
  EXPECT_EQ(t.slot(1).Zustand, TarifZustand::Geladen);
  EXPECT_EQ(t.slot(2).Zustand, TarifZustand::Fehlt);
  EXPECT_TRUE(t.slot(2).Pfad.endsWith(QStringLiteral("Stv\\XX\\trfb15.txt"))) << t.slot(2).Pfad.toStdString();
  EXPECT_EQ(t.TarifSatz(2, 100, 20), std::nullopt);
  EXPECT_EQ(t.slot(4).Zustand, TarifZustand::Geladen);
  EXPECT_EQ(t.TarifSatz(4, 100, 20), QStringLiteral("3.00"));
  // Slot 5 holds the text of slot 4 again.
  EXPECT_EQ(t.slot(5).Zeilen, t.slot(4).Zeilen);
  EXPECT_EQ(t.TarifSatz(5, 100, 20), QStringLiteral("3.00"));

  // A reload clears what an earlier load of another canton left.
  ModBerechnung reused = t;
  reused.TarifKanton = QStringLiteral("YY");
  reused.TarifeLesen(false);
  EXPECT_EQ(reused.slot(1).Zustand, TarifZustand::Fehlt);
  EXPECT_TRUE(reused.slot(1).Zeilen.isEmpty());
  EXPECT_EQ(reused.TarifSuchen(1, Currency::fromInt(5000)), std::nullopt);
}

TEST_F(TariffModule, TheShippedSamplesLoad) {
  struct Case {
    const char* canton;
    int slot;
  } cases[] = {{"SG", 1}, {"UR", 1}, {"VS", 3}, {"VD", 3}};
  for (const Case& c : cases) {
    ModBerechnung t;
    t.TarifKanton = QString::fromLatin1(c.canton);
    t.TarifJahr = QStringLiteral("15");
    t.TarifPfad = QStringLiteral(FISKARO_SOURCE_DIR "/data/");
    t.TarifeLesen(false);
    EXPECT_EQ(t.slot(c.slot).Zustand, TarifZustand::Geladen) << c.canton;
    EXPECT_EQ(t.slot(c.slot).zeile(0), QStringLiteral("SAMPLE – invented brackets, not an official tariff")) << c.canton;
    EXPECT_TRUE(t.TarifSatz(c.slot, 1000000, 32).has_value()) << c.canton;
  }
}

}  // namespace
