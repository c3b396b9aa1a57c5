/*
 * Computes the corporations' taxes from texts to texts, without access to the window.
 * KalkKorporation reads the multipliers and passes them with the Lucerne rates to Kalk_Verein,
 * which taxes profit and capital, derives the simple tax, spreads it over canton, municipality and
 * church, limits the sum and adds the federal tax. Money is held in Currency, rates and
 * multipliers in double. Amounts that do not fit come back as the index of a field instead of an
 * exception. Kalk_LESEN_Verein stands apart and prepares the three inputs from a hand-over record.
 */
#include "canton/lu/LuKorporationSteuer.h"

#include "canton/common/FirmenBerechnung.h"
#include "canton/common/VereinSteuer.h"
#include "canton/lu/LuSteuerZahlen.h"
#include "core/Currency.h"
#include "core/DecimalFactor.h"
#include "core/DelimitedFields.h"
#include "core/Error.h"
#include "core/NumberPattern.h"
#include "core/Numbers.h"
#include "core/NumericValue.h"

#include <algorithm>

namespace canton::lu {
namespace {

using core::Currency;

constexpr double kSatzGewinn = 0.015;
constexpr double kGrenzeGewinn = 10000;
constexpr double kSatzKapital = 0.0005;
constexpr double kGrenzeKapital = 100000;
constexpr double kSatzBund = 0.0425;
constexpr double kGrenzeBund = 5000;
constexpr int kTageJahr = 360;
constexpr int kNameLaenge = 17;

// The tax of one kind: with a unit the amount rounded down to it (never below 0); below the
// threshold nothing, at or above it the whole base at the rate.
Currency Einf_Steuer_Verein(Currency betrag, double satz, double grenze, std::int64_t einheit) {
  Currency basis = betrag;
  // The threshold is tested after rounding: at the federal unit of 100, 5,049 becomes 5,000 and is
  // taxed with 212.50, while 4,999 becomes 4,900 and stays free.
  if (einheit > 0) basis = std::max(Currency(), (betrag / Currency::fromInt(einheit)).floor() * einheit);
  if (basis < Currency::fromDouble(grenze)) return {};
  return core::timesFactor(basis, satz);
}

// Rounded to 0.05 and "" for 0, as the window shows the shares and limits.
QString gerundet(Currency betrag) {
  std::int16_t stellen = 9;
  return core::Fn_Fmt(core::FNRUND(betrag), stellen, 2);
}
// The empty text that gerundet gives for 0 counts as 0 again here.
Currency betragVon(const QString& text) { return text.isEmpty() ? Currency() : core::amountOf(text); }
QString gezeigt(const QString& text) { return text.isEmpty() ? text : core::formatPattern(core::amountOf(text), u"#,##0.00"); }

}  // namespace

double Steuersatz_Kapital_LU(double kapital) { return kapital > 0 ? kSatzKapital : 0; }

LuKorporationRechnung Kalk_Verein(const LuKorporationEingaben& ein, double staat, double gemeinde, double kirche,
                                  double satzGewinn, double grenzeGewinn, double satzKapital, double grenzeKapital) {
  std::array<Currency, 3> vn{};
  for (std::size_t i = 0; i < vn.size(); ++i) {
    try {
      vn[i] = core::amountOf(ohneApostroph(ein.VN[i]));
    } catch (const core::Error&) {
      // The index is also the window's field index, from which it finds the name to report.
      return LuKorporationZuGross{static_cast<int>(i)};
    }
  }
  for (const double faktor : {staat, gemeinde, kirche})
    if (!verein::faktorDarstellbar(faktor)) return LuKorporationZuGross{kFeldGemeinde};
  LuKorporationErgebnis e;
  e.berechnet = true;
  e.mstrSatzGewinn = verein::formatDezimal(satzGewinn * 100, 1, 2);
  e.mstrSatzKapital = verein::formatDezimal(satzKapital * 1000, 1, 2);
  for (std::size_t i = 0; i < vn.size(); ++i) e.VN[i] = core::formatPattern(vn[i], u"#,###");
  e.label9 = ein.textStaatssteuer + QStringLiteral(" (") + prozent(staat) + QLatin1Char(')');
  // Longer names are cut to 17 characters and get "...", so the multiplier behind them stays in
  // the caption.
  const bool lang = ein.gemeinde.size() > kNameLaenge;
  e.label10 = ein.textGemeindesteuer + QStringLiteral(", ") +
              (lang ? ein.gemeinde.left(kNameLaenge) + QStringLiteral("... (") : ein.gemeinde + QStringLiteral(" (")) +
              prozent(gemeinde) + QLatin1Char(')');
  e.label11 = ein.textKirchensteuer + QStringLiteral(" (") + prozent(kirche) + QLatin1Char(')');
  // The simple tax is the taxes divided by the canton multiplier: without one, nothing.
  if (staat == 0) {
    // Captions, rates and inputs are already filled in, so the window can show them without
    // results.
    e.ohneKantonsfuss = true;
    return e;
  }
  try {
    const Currency vr0 = rappen(Einf_Steuer_Verein(vn[0], satzGewinn, grenzeGewinn, 0));
    const Currency kapital = Einf_Steuer_Verein(vn[2], satzKapital, grenzeKapital, 0);
    // Only the capital tax depends on the days: 180 days give half of it. Multiplying before
    // dividing avoids rounding the fraction of the year first.
    const Currency vr2 = rappen(kapital * Currency::fromDouble(zahl(ein.tage)) / Currency::fromInt(kTageJahr));
    const Currency vr1 = rappen(Einf_Steuer_Verein(vn[1], kSatzBund, kGrenzeBund, 100));
    // With a tax of 150 and multipliers 1.5, 1.8 and 0.25 the simple tax is 100 and the shares are
    // 150, 180 and 25, together 355.
    const Currency vr4 = rappen(core::dividedByFactor(vr0 + vr2, staat));
    const QString vr5 = gerundet(core::timesFactor(vr4, staat));
    const QString vr6 = gerundet(core::timesFactor(vr4, gemeinde));
    const QString vr7 = gerundet(core::timesFactor(vr4, kirche));
    // Summed from the rounded shares, so that the total agrees with the rows shown.
    const Currency vr3 = betragVon(vr5) + betragVon(vr6) + betragVon(vr7);
    // The maximum is 12 percent of the profit, the minimum 0.1 percent of the capital. If they
    // conflict the minimum wins: profit 10,000 and capital 2,000,000 give 1,200 and 2,000, so
    // 2,000 is due.
    const QString vr11 = gerundet(vn[0] * Currency::fromDouble(0.12));
    const QString vr12 = gerundet(vn[2] * Currency::fromDouble(0.001));
    // Capped at the maximum, raised to the minimum.
    const QString vr8 = gerundet(std::max(betragVon(vr12), std::min(vr3, betragVon(vr11))));
    // The federal tax is added after the limits and is not affected by them.
    const Currency vr10 = betragVon(vr8) + vr1;

    const std::pair<std::size_t, Currency> werte[] = {{0, vr0}, {1, vr1}, {2, vr2}, {3, vr3}, {4, vr4}, {9, vr1}, {10, vr10}};
    for (const auto& [i, wert] : werte) e.VR[i] = core::formatPattern(wert, u"#,##0.00");
    // These texts are empty for 0, unlike the amounts above, which show "0.00".
    const std::pair<std::size_t, const QString*> gerundete[] = {{5, &vr5}, {6, &vr6}, {7, &vr7}, {8, &vr8}, {11, &vr11}, {12, &vr12}};
    for (const auto& [i, text] : gerundete) e.VR[i] = gezeigt(*text);
  } catch (const core::Error&) {
    // An overflow inside the calculation belongs to no single input, so groesstesFeld picks the
    // field to report from the three amounts.
    return LuKorporationZuGross{verein::groesstesFeld(vn)};
  }
  return e;
}

LuKorporationRechnung KalkKorporation(const LuKorporationEingaben& ein) {
  if (ein.kanton != QLatin1String("LU")) return LuKorporationErgebnis{};
  // A negative church multiplier counts as 0, so the church share cannot reduce the sum.
  const double kirche = std::max(zahl(ein.fussKirche), 0.0);
  return Kalk_Verein(ein, zahl(ein.fussKanton), zahl(ein.fussGemeinde), kirche, kSatzGewinn, kGrenzeGewinn, kSatzKapital,
                     kGrenzeKapital);
}

std::array<QString, 3> Kalk_LESEN_Verein(const QString& uebergabe) {
  auto betrag = [&uebergabe](std::int16_t n, std::int64_t einheit) {
    const QString item = core::Parse_Out(uebergabe, n, QString(QChar(0xFF)));
    try {
      Currency wert = core::amountOf(item);
      // Rounds down to the unit: 5,049 with unit 100 becomes 5,000; unit 0 leaves the amount as it
      // is.
      if (einheit > 0) wert = (wert / Currency::fromInt(einheit)).floor() * einheit;
      return core::Fn_Max(QStringLiteral("0"), wert.toString());
    } catch (const core::Error&) {
      // An item that cannot be converted is passed on as text, so it reaches the input field and
      // Kalk_Verein checks it again.
      return item.trimmed();
    }
  };
  return {betrag(1, 0), betrag(2, 100), betrag(3, 0)};
}

}  // namespace canton::lu
