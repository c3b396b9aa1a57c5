/*
 * Computes a Bern company's profit and capital taxes from text inputs and returns either the
 * formatted fields or the index of an input too large to compute with. Kalk chooses the
 * multipliers and hands over to Kalk_Kap, which parses the inputs, gets its rates from the two
 * Steuersatz functions and applies the canton, municipal and church multipliers to one combined
 * tax. Kalk_LESEN comes before that: it cuts a hand-over record into the texts the window shows
 * and later passes back as inputs. No state is kept between calls.
 */
#include "canton/be/BeFirmenSteuer.h"

#include "canton/common/BerechnungFelder.h"
#include "canton/common/EinfacheSteuer.h"
#include "canton/common/FirmenBerechnung.h"
#include "canton/common/VereinSteuer.h"
#include "canton/common/WindowNumbers.h"
#include "core/DelimitedFields.h"
#include "core/Error.h"
#include "core/NumberPattern.h"
#include "core/Numbers.h"
#include "core/NumericValue.h"

#include <algorithm>
#include <cmath>

namespace canton::be {
namespace {

using core::Currency;

// The rates are fractions: 8.5 percent of the profit and 0.3 per mille of the capital.
constexpr double kSatzBund = 0.085;
constexpr double kSatzKapital = 0.0003;
constexpr int kTageJahr = 360;

// The amount rounded down to a multiple of the unit, as a double.
double abgerundet(Currency betrag, double einheit) { return std::floor(alsDouble(betrag) / einheit) * einheit; }

// The taxes of the bands in turn: each band's tax held as an amount of four decimals.
struct Baender {
  double rest;
  Currency steuer;
  void band(double breite, double satz) {
    // A band takes no more than what is left, so bands past the end of the amount add 0.
    const double teil = std::max(0.0, std::min(rest, breite));
    steuer = steuer + Currency::fromDouble(teil * satz);
    rest -= teil;
  }
};

}  // namespace

// Returns the average rate over the three bands, not the top one. For 100000 the bands are 20000,
// 50000 and 30000, their taxes 310, 1550 and 1380, and 3240 / 100000 gives 0.0324.
double Steuersatz_Gewinn(Currency satzbestimmenderGewinn) {
  const double p = abgerundet(satzbestimmenderGewinn, 100);
  if (p <= 0) return 0;
  Baender b{p, {}};
  // The first band is a fifth of the profit but at least 10000, and no wider than the profit
  // itself: 30000 gives 10000, 8000 gives 8000.
  b.band(std::min(std::max(p * 0.2, 10000.0), p), 0.0155);
  b.band(50000, 0.031);
  b.band(p, 0.046);
  return alsDouble(b.steuer) / p;
}

// An average rate again: 2000000 is taxed 200 + 150, which gives 0.000175. Less than 1000 rounds
// down to 0 and returns before the division.
double Steuersatz_Holding(Currency satzbestimmendesKapital) {
  const double k = abgerundet(satzbestimmendesKapital, 1000);
  if (k <= 0) return 0;
  Baender b{k, {}};
  b.band(1000000, 0.0002);
  b.band(10000000, 0.00015);
  b.band(100000000, 0.0001);
  b.band(k, 0.00005);
  return alsDouble(b.steuer) / k;
}

BeFirmenRechnung Kalk_Kap(const BeFirmenEingaben& ein, double s, double m, double k, double satzKapital) {
  std::array<Currency, 8> vn{};
  for (std::size_t i = 0; i < vn.size(); ++i) {
    try {
      vn[i] = core::amountOf(ohneApostroph(ein.VN[i]));
    } catch (const core::Error&) {
      return BeBetragZuGross{static_cast<int>(i)};
    }
  }
  for (const double faktor : {s, m, k})
    if (!verein::faktorDarstellbar(faktor)) return BeBetragZuGross{kFeldGemeinde};
  BeFirmenErgebnis e;
  e.berechnet = true;
  const bool sonderstatus = ein.holding || ein.zweiterStatus;
  try {
    if (sonderstatus) {
      satzKapital = Steuersatz_Holding(vn[7]);
      // Under a special status an entry of 0 stands for 100 percent from here on.
      if (vn[3] == Currency()) vn[3] = Currency::fromInt(100);
    }
    // Without a rate-determining profit the taxable profit sets its own rate.
    if (vn[6] == Currency()) vn[6] = vn[0];
    const double satzGewinn = Steuersatz_Gewinn(vn[6]);
    e.mstrSatzGewinn = verein::formatDezimal(satzGewinn * 100, 1, 2);
    e.mstrSatzKapital = verein::formatDezimal(satzKapital * 1000, 2, 3);
    for (const std::size_t i : {std::size_t{3}, std::size_t{4}, std::size_t{5}}) vn[i] = abzugProzent(vn[i]);

    Currency vr0 = rappen(Einfache_Steuer(vn[0], satzGewinn, {}, 100, alsDouble(vn[3])));
    const Currency vr1 = rappen(Einfache_Steuer(vn[1], kSatzBund, {}, 100, alsDouble(vn[4])));
    // Only the capital tax is prorated by the days of liability.
    const Currency kapital = Einfache_Steuer(vn[2], satzKapital, {}, 1000, alsDouble(vn[5]));
    const Currency vr2 = rappen(kapital * Currency::fromDouble(zahl(ein.tage)) / Currency::fromInt(kTageJahr));
    // A holding's profit tax is dropped before the two taxes are combined, though its rate is
    // still reported. The second status keeps the tax and adds it to the capital tax.
    if (ein.holding) vr0 = Currency();

    e.label9 = ein.textStaatssteuer + QStringLiteral(" (") + prozent(s) + QLatin1Char(')');
    e.label10 = ein.textGemeindesteuer + QStringLiteral(", ") + kurzerGemeindename(ein.gemeinde) + QStringLiteral(" (") + prozent(m) + QLatin1Char(')');
    e.label11 = ein.textKirchensteuer + QStringLiteral(" (") + prozent(k) + QLatin1Char(')');

    // The profit and the capital tax are added for a special status; otherwise the larger
    // counts.
    const Currency vr4 = sonderstatus ? vr0 + vr2 : std::max(vr0, vr2);
    const Currency vr5 = Steueranteil(vr4, s);
    const Currency vr6 = Steueranteil(vr4, m);
    const Currency vr7 = Steueranteil(vr4, k);
    const Currency vr8 = vr5 + vr6 + vr7;
    const Currency vr10 = vr8 + vr1;
    const std::pair<std::size_t, Currency> werte[] = {{0, vr0}, {1, vr1}, {2, vr2}, {4, vr4}, {5, vr5},
                                                      {6, vr6}, {7, vr7}, {8, vr8}, {9, vr1}, {10, vr10}};
    for (const auto& [i, wert] : werte) e.VR[i] = core::formatPattern(wert, u"#,##0.00");
    // Shares of 0 and the profit tax of a holding show nothing.
    for (const auto& [i, wert] : {std::pair{std::size_t{5}, vr5}, std::pair{std::size_t{6}, vr6}, std::pair{std::size_t{7}, vr7}})
      if (wert == Currency()) e.VR[i].clear();
    if (ein.holding) e.VR[0].clear();
  } catch (const core::Error&) {
    // A product beyond the range: the largest input carries it.
    return BeBetragZuGross{verein::groesstesFeld(vn)};
  }
  // The inputs go back with the defaults set above, so an empty field 6 returns as the profit of
  // field 0.
  for (std::size_t i = 0; i < vn.size(); ++i)
    e.VN[i] = core::formatPattern(vn[i], i == 3 || i == 4 ? QStringView(u"0.000") : QStringView(u"#,###"));
  return e;
}

BeFirmenRechnung Kalk(const BeFirmenEingaben& ein) {
  if (ein.kanton != QLatin1String("BE")) return BeFirmenErgebnis{};
  // A holding is charged with fixed multipliers of 1, 1 and 0.08, whatever the municipality's are.
  if (ein.holding) return Kalk_Kap(ein, 1, 1, 0.08, kSatzKapital);
  return Kalk_Kap(ein, zahl(ein.faktorKanton), zahl(ein.faktorGemeinde), std::max(0.0, zahl(ein.faktorKirche)), kSatzKapital);
}

std::array<QString, 8> Kalk_LESEN(const QString& uebergabe) {
  auto feld = [&uebergabe](std::int16_t n) { return core::Parse_Out_Direct(uebergabe, n, QString(QChar(0xFF))); };
  const QString null = QStringLiteral("0");
  // Never below 0 (0 shows empty); a text too large for an amount stays as it stands, for
  // the computation to name.
  auto betrag = [&null](const QString& item) {
    try {
      return core::Fn_Max(null, core::amountOf(item).toString());
    } catch (const core::Error&) {
      return item.trimmed();
    }
  };
  auto hunderter = [&betrag](const QString& item) {
    try {
      const Currency wert = core::amountOf(item);
      // 12345 becomes 12300; a negative amount ends at 0 through betrag.
      return betrag(QString::number(std::floor(alsDouble(wert) / 100) * 100, 'f', 0));
    } catch (const core::Error&) {
      return item.trimmed();
    }
  };
  std::array<QString, 8> vn;
  vn[0] = betrag(feld(22));
  vn[6] = betrag(feld(23));
  // A blank item 24 falls back on item 23; an item of 0 does not.
  vn[1] = hunderter(feld(24).trimmed().isEmpty() ? feld(23) : feld(24));
  vn[2] = betrag(feld(25));
  vn[7] = betrag(feld(14));
  vn[3] = feld(19);
  vn[4] = feld(20);
  return vn;
}

}  // namespace canton::be
