/*
 * Computes the canton, municipal and federal tax of a company from the window's texts and returns
 * either all result texts or the input that is too large. Kalk picks the constants and the capital
 * rate, then Kalk_Kap does the work: it parses the inputs, derives the simple taxes on profit and
 * capital, applies the minimum tax by kind of company and formats everything last. No state is
 * kept between calls. Errors of the number routines are caught in Kalk_Kap and become an
 * ArBetragZuGross.
 */
#include "canton/ar/ArFirmenSteuer.h"

#include "canton/common/EinfacheSteuer.h"
#include "canton/common/VereinSteuer.h"
#include "canton/common/WindowNumbers.h"
#include "core/DecimalFactor.h"
#include "core/Error.h"
#include "core/NumberPattern.h"
#include "core/NumericValue.h"
#include "core/Numbers.h"

#include <algorithm>

namespace canton::ar {
namespace {

using core::Currency;

constexpr double kSatzBund = 0.085;
constexpr int kTageJahr = 360;
constexpr double kEinheitGewinn = 100;
constexpr double kEinheitKapital = 1000;

QString zweiStellen(Currency betrag) { return core::formatPattern(betrag, u"0.00"); }

// An amount rounded to 0.05 and written with nine whole places and two decimals; "" for 0.
QString gerundet(Currency betrag) {
  std::int16_t stellen = 9;
  return core::Fn_Fmt(core::FNRUND(betrag), stellen, 2);
}

// The shown result: "" stays empty.
QString angezeigt(const QString& wert) {
  if (wert.trimmed().isEmpty()) return {};
  return core::formatPattern(core::amountOf(wert), u"#,##0.00");
}

}  // namespace

ArFirmenRechnung Kalk_Kap(const ArFirmenEingaben& ein, double kanton, double gemeinde, double kirche, double satzGewinn,
                          Currency schwelleGewinn, double satzKapital, Currency schwelleKapital, Currency minimalsteuer) {
  std::array<Currency, 6> vn{};
  for (std::size_t i = 0; i < vn.size(); ++i) {
    try {
      vn[i] = core::amountOf(ohneApostroph(ein.VN[i]));
    } catch (const core::Error&) {
      return ArBetragZuGross{static_cast<int>(i)};
    }
  }
  ArFirmenErgebnis e;
  e.berechnet = true;
  // The rate texts are per 100 of profit and per 1000 of capital: 0.06 gives "6" and 0.0001 gives
  // "0.1".
  e.mstrSatzGewinn = verein::formatDezimal(satzGewinn * 100, 0, 2);
  e.mstrSatzKapital = verein::formatDezimal(satzKapital * 1000, 1, 2);
  // A holding has its whole profit deducted unless a deduction is typed.
  if (ein.holding && vn[3] == Currency()) vn[3] = Currency::fromInt(100);
  try {
    for (const std::size_t i : {std::size_t{3}, std::size_t{4}, std::size_t{5}}) vn[i] = abzugProzent(vn[i]);
    const Currency vr0 = rappen(Einfache_Steuer(vn[0], satzGewinn, schwelleGewinn, kEinheitGewinn, alsDouble(vn[3])));
    const Currency vr1 = rappen(Einfache_Steuer(vn[1], kSatzBund, {}, kEinheitGewinn, alsDouble(vn[4])));
    // Only the capital tax is prorated by the days.
    const Currency vr2 = rappen(Einfache_Steuer(vn[2], satzKapital, schwelleKapital, kEinheitKapital, alsDouble(vn[5])) *
                                Currency::fromDouble(zahl(ein.tage)) / Currency::fromInt(kTageJahr));
    // The lifted capital tax is read by the holding branch alone. A simple tax of 30 times 3.2 + 4
    // + 0 gives 216, below 300, so angepasst becomes 300 / 7.2, about 41.67. The test on summe
    // keeps the division from a zero divisor.
    const double summe = kanton + gemeinde + kirche;
    const Currency produkt = core::timesFactor(vr2, summe);
    Currency angepasst = vr2;
    if (produkt > Currency() && produkt < minimalsteuer && summe > 0 && minimalsteuer > Currency())
      angepasst = core::dividedByFactor(minimalsteuer, summe);

    e.VR[0] = zweiStellen(vr0);
    e.VR[1] = zweiStellen(vr1);
    e.VR[2] = zweiStellen(vr2);
    Currency vr8;
    if (ein.holding) {
      // The canton burden of a holding is its capital tax, at least the minimum.
      e.VR[4] = gerundet(std::max(angepasst, minimalsteuer).floor());
      // The rounded text is read back so that the total adds exactly the amount shown. The profit
      // tax in VR[0] does not enter a holding's burden, whatever deduction was typed.
      vr8 = core::amountOf(e.VR[4]);
      e.VR[8] = e.VR[4];
    } else if (ein.verwaltung) {
      e.VR[4] = zweiStellen(vr2);
      // No multipliers apply here, and the minimum replaces the capital tax only: a profit tax of
      // 600 and a capital tax of 150 give max(750, 900) = 900.
      vr8 = std::max(vr0 + vr2, vr0 + minimalsteuer);
      e.VR[8] = zweiStellen(vr8);
    } else {
      e.VR[5] = gerundet(core::timesFactor(vr2, kanton));
      e.VR[6] = gerundet(core::timesFactor(vr2, gemeinde));
      e.VR[4] = zweiStellen(vr2);
      // The multipliers raise the capital tax alone. A profit tax of 6000 and a capital tax of 200
      // give 6000 + 640 + 800 = 7440, which stands against 6000 + 300.
      vr8 = std::max(vr0 + core::amountOf(e.VR[5]) + core::amountOf(e.VR[6]), vr0 + minimalsteuer);
      e.VR[8] = zweiStellen(vr8);
    }
    e.VR[9] = zweiStellen(vr1);
    e.VR[10] = zweiStellen(vr8 + vr1);
  } catch (const core::Error&) {
    // A product beyond the range: the largest input carries it.
    return ArBetragZuGross{verein::groesstesFeld(vn)};
  }
  // Grouping comes only after the last amount has been read back, turning 7440.00 into 7,440.00.
  // Entries a branch did not set stay empty instead of showing 0.00.
  for (QString& wert : e.VR) wert = angezeigt(wert);
  e.label9 = ein.textStaatssteuer + QStringLiteral(" (") + prozent(kanton) + QLatin1Char(')');
  e.label10 = ein.textGemeindesteuer + QStringLiteral(", ") + kurzerGemeindename(ein.gemeinde) + QStringLiteral(" (") +
              prozent(gemeinde) + QLatin1Char(')');
  e.label11 = ein.textKirchensteuer + QStringLiteral(" (") + prozent(kirche) + QLatin1Char(')');
  // The inputs go back as they were used, so a holding's blank deduction on profit returns as
  // 100.000.
  for (std::size_t i = 0; i < vn.size(); ++i)
    e.VN[i] = core::formatPattern(vn[i], i == 3 || i == 4 ? QStringView(u"0.000") : QStringView(u"#,###"));
  return e;
}

ArFirmenRechnung Kalk(const ArFirmenEingaben& ein) {
  if (ein.kanton != QLatin1String("AR")) return ArFirmenErgebnis{};
  // Either box selects the higher capital rate, 150 instead of 100 on a capital of 1,000,000. With
  // both ticked, Kalk_Kap tests the holding first and computes it as one.
  const bool besondere = ein.holding || ein.verwaltung;
  return Kalk_Kap(ein, kArSteuerfussKanton, kArSteuerfussGemeinde, kArSteuerfussKirche, kArSatzGewinn, {},
                  besondere ? kArSatzKapitalBesondere : kArSatzKapital, {}, Currency::fromInt(kArMinimalsteuer));
}

}  // namespace canton::ar
