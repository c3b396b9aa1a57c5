// The tax computations of the company windows multiply an amount by a rate or multiplier at its
// full decimals and round the product once: a multiplier of three decimals in percent (9.125 %)
// or a product of rates (0.75 per mille times 205 %) loses no digit to the amount's four decimal
// places before it multiplies.
#include "canton/ju/JuFirmenSteuer.h"
#include "canton/sh/ShFirmenSteuer.h"
#include "canton/ti/TiFirmenSteuer.h"
#include "canton/zg/ZgFirmenSteuer.h"
#include "canton/zh/ZhFirmenSteuer.h"

#include <functional>
#include <variant>

#include <gtest/gtest.h>

namespace {

// The shown result of a computation that succeeds, "refused" otherwise.
template <typename Ergebnis, typename Rechnung>
Ergebnis ergebnis(const Rechnung& rechnung) {
  const Ergebnis* e = std::get_if<Ergebnis>(&rechnung);
  EXPECT_NE(e, nullptr) << "the inputs were refused";
  return e ? *e : Ergebnis{};
}

canton::sh::ShFirmenErgebnis sh(const char* realEstate) {
  canton::sh::ShFirmenEingaben ein;
  ein.kanton = QStringLiteral("SH");
  ein.VN[7] = QString::fromLatin1(realEstate);
  ein.tage = QStringLiteral("360");
  ein.steuerfussKanton = 1.10;
  ein.gemeinde = QStringLiteral("Stein am Rhein");
  ein.steuerfussGemeinde = QStringLiteral("95");
  return ergebnis<canton::sh::ShFirmenErgebnis>(canton::sh::Kalk(ein));
}

canton::zg::ZgFirmenErgebnis zg(const char* kirche) {
  canton::zg::ZgFirmenEingaben ein;
  ein.kanton = QStringLiteral("ZG");
  ein.VN[0] = ein.VN[6] = QStringLiteral("100000");
  ein.tage = QStringLiteral("360");
  ein.steuerfussKanton = QStringLiteral("82");
  ein.steuerfussGemeinde = QStringLiteral("60");
  ein.steuerfussKirche = QString::fromLatin1(kirche);
  return ergebnis<canton::zg::ZgFirmenErgebnis>(canton::zg::Kalk(ein));
}

canton::zh::ZhFirmenErgebnis zh(const char* kirche) {
  canton::zh::ZhFirmenEingaben ein;
  ein.kanton = QStringLiteral("ZH");
  ein.VN[0] = ein.VN[1] = QStringLiteral("100000");
  ein.tage = QStringLiteral("360");
  ein.fussKanton = QStringLiteral("100");
  ein.fussGemeinde = QStringLiteral("119");
  ein.fussKirche = QString::fromLatin1(kirche);
  return ergebnis<canton::zh::ZhFirmenErgebnis>(canton::zh::Kalk(ein));
}

canton::ju::JuFirmenErgebnis ju(const char* gemeinde, bool domizil) {
  canton::ju::JuFirmenEingaben ein;
  ein.kanton = QStringLiteral("JU");
  ein.VN[0] = QStringLiteral("100000");
  ein.tage = QStringLiteral("365");
  ein.domizil = domizil;
  ein.steuerfussKanton = 2.85;
  ein.steuerfussGemeinde = QString::fromLatin1(gemeinde);
  return ergebnis<canton::ju::JuFirmenErgebnis>(canton::ju::Kalk(ein));
}

canton::ti::TiFirmenErgebnis ti(const char* gemeinde, const char* immobilien) {
  canton::ti::TiFirmenEingaben ein;
  ein.kanton = QStringLiteral("TI");
  ein.VN[0] = QStringLiteral("100000");
  ein.VN[6] = QString::fromLatin1(immobilien);
  ein.tage = QStringLiteral("360");
  ein.steuerfussGemeinde = QString::fromLatin1(gemeinde);
  return ergebnis<canton::ti::TiFirmenErgebnis>(canton::ti::Kalk(ein));
}

TEST(MultiplierDecimals, TheProductIsRoundedOnceAtTheEnd) {
  struct Case {
    const char* name;
    std::function<QString()> shown;
    const char* expected;
  };
  const Case cases[] = {
      // 2'000'000 x 0.00075 x (110 % + 95 %) = 3'075, not 2'000'000 x 0.0015.
      {"SH minimum tax on real estate", [] { return sh("2000000").VR[3]; }, "3'075.00"},
      {"SH total burden with the minimum tax", [] { return sh("2000000").VR[10]; }, "3'075.00"},
      {"SH minimum tax below the canton and municipal total", [] { return sh("100000").VR[10]; }, "410.00"},
      // 3'000 x 9.125 % = 273.75, not 3'000 x 9.12 %.
      {"ZG church tax at 9.125 %", [] { return zg("9.125").VR[7]; }, "273.75"},
      {"ZG total with it", [] { return zg("9.125").VR[8]; }, "4'533.75"},
      // 8'000 x 10.125 % = 810.00, not 809.60.
      {"ZH church tax at 10.125 %", [] { return zh("10.125").VR[7]; }, "810.00"},
      // 3'560 x 1.90125 = 6'768.45, not 6'768.25.
      {"JU municipal tax at 190.125 %", [] { return ju("1.90125", false).VR[6]; }, "6'768.45"},
      {"JU domicile company's municipal tax", [] { return ju("1.90125", true).VR[6]; }, "6'768.45"},
      // 9'000 x 87.125 % = 7'841.25, not 7'840.80; with 1 per mille of 1'000'000 real estate.
      {"TI municipal tax at 87.125 %", [] { return ti("87.125", "").VR[6]; }, "7'841.25"},
      {"TI municipal tax with the property tax", [] { return ti("87.125", "1000000").VR[6]; }, "8'841.25"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.shown(), QString::fromLatin1(c.expected)) << c.name;
}

}  // namespace
