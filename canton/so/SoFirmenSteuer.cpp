/*
 * Computes cantonal, municipal and federal tax of a company from plain texts, without touching the
 * window. Kalk chooses multiplier and capital rate by the kind of company and passes them to
 * Kalk_Kap, which parses the inputs, computes the taxes and formats each result. Amounts are held
 * as fixed-point Currency, rates and factors as double. Errors from amounts out of range do not
 * leave these functions: they come back as SoBetragZuGross with the number of the input to name.
 * The free Kalk_LESEN supplies the inputs from the main return's record.
 */
#include "canton/so/SoFirmenSteuer.h"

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

namespace canton::so {
namespace {

using core::Currency;

// 104 percent; the text "104" in mstrSteuerfuss has to change along with it.
constexpr double kStaat = 1.04;
constexpr double kFinanzausgleich = 0.1;
constexpr double kSatzKapital = 0.0008;
constexpr double kSatzStatus = 0.07;
constexpr double kSatzBund = 0.085;
constexpr int kTageJahr = 360;

Currency zweiStellen(const QString& text) { return core::amountOf(text); }

}  // namespace

// A profit of 300,000 gives 5,000 + 17,000 = 22,000, a rate of about 7.33 percent. The guard also
// prevents a division by zero.
double Steuersatz_Gewinn(Currency satzbestGewinn) {
  const double x = alsDouble(satzbestGewinn);
  if (x <= 0) return 0;
  return (std::min(x, 100000.0) * 0.05 + std::max(0.0, x - 100000.0) * 0.085) / x;
}

// A capital of 120 million gives 10,000 + 5,000 + 1,000 = 16,000, about 0.133 per mille on
// average.
double Steuersatz_Kapital_Holding(double c) {
  if (c <= 0) return 0;
  constexpr double kStufe = 50000000.0;
  return (std::min(c, kStufe) * 0.2 / 1000 + std::max(0.0, std::min(c - kStufe, kStufe)) * 0.1 / 1000 +
          std::max(0.0, c - 2 * kStufe) * 0.05 / 1000) /
         c;
}

SoFirmenRechnung Kalk_Kap(const SoFirmenEingaben& ein, double s, double g, double f, double k) {
  std::array<Currency, 7> vn{};
  for (std::size_t i = 0; i < vn.size(); ++i) {
    try {
      // Inputs are parsed in index order before anything is computed, so the first one that fails
      // is reported.
      vn[i] = core::amountOf(ohneApostroph(ein.VN[i]));
    } catch (const core::Error&) {
      return SoBetragZuGross{static_cast<int>(i)};
    }
  }
  // Of the three factors only g depends on the input, so a factor that can't be represented is
  // reported as the municipality's.
  for (const double faktor : {s, g, f})
    if (!verein::faktorDarstellbar(faktor)) return SoBetragZuGross{kFeldGemeinde};
  SoFirmenErgebnis e;
  e.berechnet = true;
  e.mstrSteuerfuss = QStringLiteral("104");
  e.mstrSatzKapital = verein::formatDezimal(k * 1000, 1, 2);
  try {
    for (const std::size_t i : {std::size_t{3}, std::size_t{4}, std::size_t{5}}) vn[i] = abzugProzent(vn[i]);
    // Without a rate-determining profit the taxable profit sets the rate; the result then shows it
    // in VN 6 as well.
    if (vn[6] == Currency()) vn[6] = vn[0];

    Currency gewinn;
    // A status company pays a flat rate, so VN 6 has no influence on its tax. The text "7.0" has
    // to match kSatzStatus.
    if (ein.statusGesellschaft) {
      gewinn = Einfache_Steuer(vn[0], kSatzStatus, {}, 0, alsDouble(vn[3]));
      e.mstrSatzGewinn = QStringLiteral("7.0");
    } else {
      const double satz = Steuersatz_Gewinn(vn[6]);
      gewinn = Einfache_Steuer(vn[0], satz, {}, 0, alsDouble(vn[3]));
      e.mstrSatzGewinn = verein::formatDezimal(satz * 100, 1, 2);
    }
    const Currency vr0 = zweiStellen(core::FNRUND(gewinn));
    const Currency vr1 = zweiStellen(core::FNRUND(Einfache_Steuer(vn[1], kSatzBund, {}, 100, alsDouble(vn[4]))));
    const Currency kapital = Einfache_Steuer(vn[2], k, {}, 0, alsDouble(vn[5]));
    // 180 days halve the capital tax. The minimum below is applied after this share, so 100 for a
    // short period still becomes 200.
    const Currency anteilig = kapital * Currency::fromDouble(zahl(ein.tage)) / Currency::fromInt(kTageJahr);
    // At least 200, in whole francs.
    const Currency vr2 = core::amountOf(core::Fn_Max(core::FNRUND(anteilig), QStringLiteral("200")));

    e.label5 = ein.textStaatssteuer + QStringLiteral(" (") + prozent(s) + QLatin1Char(')');
    e.label6 = ein.textGemeindesteuer + QStringLiteral(", ") + kurzerGemeindename(ein.gemeinde) + QStringLiteral(" (") + prozent(g) +
               QLatin1Char(')');
    e.label7 = QStringLiteral("Finanzausgleich (") + prozent(f) + QLatin1Char(')');

    // Only the higher of profit tax and capital tax is charged: 5,000 against 400 gives 5,000, and
    // with 104, 110 and 10 percent 5,200 + 5,500 + 500 = 11,200. The federal tax is added
    // afterwards, without any multiplier.
    const Currency vr4 = std::max(vr0, vr2);
    const Currency vr5 = Steueranteil(vr4, s);
    const Currency vr6 = Steueranteil(vr4, g);
    const Currency vr7 = Steueranteil(vr4, f);
    const Currency vr8 = vr5 + vr6 + vr7;
    const Currency vr10 = vr8 + vr1;
    // Index 3 is left out and stays empty; the federal tax appears twice, as 1 and as 9.
    const std::pair<std::size_t, Currency> werte[] = {{0, vr0}, {1, vr1}, {2, vr2}, {4, vr4}, {5, vr5},
                                                      {6, vr6}, {7, vr7}, {8, vr8}, {9, vr1}, {10, vr10}};
    for (const auto& [i, wert] : werte) e.VR[i] = core::formatPattern(wert, u"#,##0.00");
  } catch (const core::Error&) {
    // A product beyond the range: the largest input carries it.
    return SoBetragZuGross{verein::groesstesFeld(vn)};
  }
  for (std::size_t i = 0; i < vn.size(); ++i)
    e.VN[i] = core::formatPattern(vn[i], i == 3 || i == 4 ? QStringView(u"0.000") : QStringView(u"#,###"));
  return e;
}

SoFirmenRechnung Kalk(const SoFirmenEingaben& ein) {
  if (ein.kanton != QLatin1String("SO")) {
    SoFirmenErgebnis e;
    e.mstrSteuerfuss = QStringLiteral("104");
    return e;
  }
  // The capital is needed before Kalk_Kap because it sets the rate. If it can't be parsed, input 2
  // is reported even when input 0 or 1 would fail too.
  if (ein.statusGesellschaft) {
    double kapital = 0;
    try {
      kapital = alsDouble(core::amountOf(ohneApostroph(ein.VN[2])));
    } catch (const core::Error&) {
      return SoBetragZuGross{2};
    }
    // The multiplier arrives in percent: 110 becomes the factor 1.1.
    return Kalk_Kap(ein, kStaat, zahl(ein.steuerfussHolding) / 100, kFinanzausgleich, Steuersatz_Kapital_Holding(kapital));
  }
  return Kalk_Kap(ein, kStaat, zahl(ein.steuerfussOrdentlich) / 100, kFinanzausgleich, kSatzKapital);
}

std::array<QString, 7> Kalk_LESEN(const QString& uebergabe) {
  auto feld = [&uebergabe](std::int16_t n) { return core::Parse_Out_Direct(uebergabe, n, QString(QChar(0xFF))); };
  const QString null = QStringLiteral("0");
  // Never below 0 (0 shows empty); a text too large for an amount stays as it stands, for
  // the computation to name.
  auto betrag = [&null](const QString& item, bool hunderter) {
    try {
      Currency wert = core::amountOf(item);
      // 12,380 becomes 123.8, then 123, then 12,300. A negative amount is rounded further down,
      // but Fn_Max then raises it to 0.
      if (hunderter) wert = (wert / Currency::fromInt(100)).floor() * 100;
      return core::Fn_Max(null, wert.toString());
    } catch (const core::Error&) {
      return item.trimmed();
    }
  };
  std::array<QString, 7> vn;
  // The record's order differs from that of the inputs: items 1 and 2 go to VN 3 and 4, item 3 to
  // VN 6, items 4 to 6 to VN 0 to 2. VN 5 stays empty.
  vn[0] = betrag(feld(4), false);
  vn[6] = betrag(feld(3), false);
  vn[1] = betrag(feld(5), true);
  vn[2] = betrag(feld(6), false);
  vn[3] = feld(1);
  vn[4] = feld(2);
  return vn;
}

}  // namespace canton::so
