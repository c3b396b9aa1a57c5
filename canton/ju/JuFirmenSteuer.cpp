/*
 * Computes the state, municipal, church and federal tax of a company from the texts of the window.
 * Kalk chooses the capital rate and the multipliers, and Kalk_Kap does the arithmetic and formats
 * the fields and labels. The answer is either a result or the index of an input that is too large,
 * so the caller has to tell the two apart before reading it.
 */
#include "canton/ju/JuFirmenSteuer.h"

#include "canton/common/BerechnungFelder.h"
#include "canton/common/EinfacheSteuer.h"
#include "canton/common/VereinSteuer.h"
#include "canton/common/WindowNumbers.h"
#include "core/DecimalFactor.h"
#include "core/Error.h"
#include "core/NumberPattern.h"
#include "core/Numbers.h"
#include "core/NumericValue.h"

#include <algorithm>

namespace canton::ju {
namespace {

using core::Currency;

// The profit rate in percent, carried in single precision as the simple tax takes it.
constexpr float kSatzGewinnProzent = 3.56f;
constexpr double kSatzBund = 0.085;
constexpr double kSatzKapital = 0.00075;
constexpr double kSatzKirche = 0.081;
constexpr int kTageJahr = 365;
constexpr int kMinimalsteuer = 200;
constexpr double kHoldingGrenze = 100000000;

QString franken(Currency betrag) { return core::formatPattern(betrag, u"#,##0.00"); }

// A tax at a multiplier, rounded to 0.05.
Currency anteil(Currency betrag, double faktor) { return core::amountOf(core::FNRUND(core::timesFactor(betrag, faktor))); }

}  // namespace

// The average rate over two steps: 0.15 per mille up to 100 million and 0.05 above. For 200
// million that is 15,000 plus 5,000, divided by the capital: 0.0001. A capital of zero or less
// answers 0, which also avoids dividing by zero.
double SatzKapitalHolding(const QString& kapital) {
  const double k = zahl(ohneApostroph(kapital));
  if (k <= 0) return 0;
  return (0.00015 * std::min(k, kHoldingGrenze) + 0.00005 * std::max(0.0, k - kHoldingGrenze)) / k;
}

JuFirmenRechnung Kalk_Kap(const JuFirmenEingaben& ein, double s, double g, double k, double satzKapital) {
  std::array<Currency, 6> vn{};
  for (std::size_t i = 0; i < vn.size(); ++i) {
    // Converted one at a time, so that a failure can name its field.
    try {
      vn[i] = core::amountOf(ohneApostroph(ein.VN[i]));
    } catch (const core::Error&) {
      return JuBetragZuGross{static_cast<int>(i)};
    }
  }
  JuFirmenErgebnis e;
  e.berechnet = true;
  e.mstrSatzGewinn = verein::formatDezimal(static_cast<double>(kSatzGewinnProzent), 1, 2);
  e.mstrSatzKapital = verein::formatDezimal(satzKapital * 1000, 1, 2);
  // A holding pays at the single rate, whatever multipliers were passed in; the labels below show
  // the replaced values too.
  if (ein.holding) {
    s = 1;
    g = 1;
  }
  try {
    for (const std::size_t i : {std::size_t{3}, std::size_t{4}, std::size_t{5}}) vn[i] = abzugProzent(vn[i]);
    // Divided in single precision and widened only afterwards; computing in double instead could
    // shift a rounded amount.
    const float satzGewinn = kSatzGewinnProzent / 100.0f;
    const Currency vr0 =
        ein.holding ? Currency() : rappen(Einfache_Steuer(vn[0], static_cast<double>(satzGewinn), {}, 100, alsDouble(vn[3])));
    const Currency vr1 = rappen(Einfache_Steuer(vn[1], kSatzBund, {}, 100, alsDouble(vn[4])));
    // Only the capital tax is scaled by days, and before rounding: 500 for 73 days gives 100. The
    // minimum follows and is not scaled, so a holding would still pay 200.
    Currency vr2 = rappen(Einfache_Steuer(vn[2], satzKapital, {}, 1000, alsDouble(vn[5])) *
                          Currency::fromDouble(zahl(ein.tage)) / Currency::fromInt(kTageJahr));
    // The minimum tax of holding and domicile companies; the cents of a larger tax go.
    if ((ein.holding || ein.domizil) && vn[2] > Currency())
      vr2 = std::max(Currency::fromInt(kMinimalsteuer), Currency::fromInt(vr2.raw() / Currency::kScale));
    const Currency vr4 = vr0 + vr2;
    Currency vr5;
    Currency vr6;
    if (ein.domizil) {
      // The capital tax goes unmultiplied to state and municipality.
      vr5 = core::amountOf(core::FNRUND(core::timesFactor(vr0, s) + vr2));
      vr6 = core::amountOf(core::FNRUND(core::timesFactor(vr0, g) + vr2));
    } else {
      // Here the multiplier covers both taxes: 1,000 on profit and 300 on capital at 2 give 2,600,
      // against 2,300 for a domicile company.
      vr5 = anteil(vr4, s);
      vr6 = anteil(vr4, g);
    }
    // The church tax is taken on the state tax, not on the simple tax: 1,000 gives 81.
    const Currency vr7 = anteil(vr5, k);
    const Currency vr8 = vr5 + vr6 + vr7;
    const Currency vr10 = vr8 + vr1;
    e.VR[0] = ein.holding ? QString() : franken(vr0);
    // The federal tax is shown twice, in field 1 and again in field 9 above the grand total.
    const std::pair<std::size_t, Currency> werte[] = {{1, vr1}, {2, vr2}, {4, vr4}, {5, vr5}, {6, vr6},
                                                      {7, vr7}, {8, vr8}, {9, vr1}, {10, vr10}};
    for (const auto& [i, wert] : werte) e.VR[i] = franken(wert);
  } catch (const core::Error&) {
    // A failure in the arithmetic belongs to no single input, so groesstesFeld picks the one to
    // report.
    return JuBetragZuGross{verein::groesstesFeld(vn)};
  }
  e.label9 = ein.textStaatssteuer + QStringLiteral(" (") + prozent(s) + QLatin1Char(')');
  e.label10 = ein.textGemeindesteuer + QStringLiteral(", ") + kurzerGemeindename(ein.gemeinde) + QStringLiteral(" (") + prozent(g) +
              QLatin1Char(')');
  e.label11 = ein.textKirchensteuer + QStringLiteral(" (") + prozent(k) + QLatin1Char(')');
  for (std::size_t i = 0; i < vn.size(); ++i)
    e.VN[i] = core::formatPattern(vn[i], i == 3 || i == 4 ? QStringView(u"0.000") : QStringView(u"#,###"));
  return e;
}

// Any other canton gets a default result without the berechnet mark that Kalk_Kap sets.
JuFirmenRechnung Kalk(const JuFirmenEingaben& ein) {
  if (ein.kanton != QLatin1String("JU")) return JuFirmenErgebnis{};
  const double g = zahl(ein.steuerfussGemeinde);
  const double satzKapital = ein.holding || ein.domizil ? SatzKapitalHolding(ein.VN[2]) : kSatzKapital;
  return Kalk_Kap(ein, ein.steuerfussKanton, g, kSatzKirche, satzKapital);
}

}  // namespace canton::ju
