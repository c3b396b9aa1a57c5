/*
 * Computes the Zurich company taxes on plain texts and numbers, without touching the window. Kalk
 * turns the municipality's percentages into factors and picks the capital rate, and Kalk_Kap does
 * the arithmetic, returning either formatted results or the index of the input that is too large.
 * Kalk_LESEN and Vorauszahlungen convert between stored records and box texts, and they must agree
 * on separator and field order.
 */
#include "canton/zh/ZhFirmenSteuer.h"

#include "canton/common/BerechnungFelder.h"
#include "canton/common/EinfacheSteuer.h"
#include "canton/common/FirmenBerechnung.h"
#include "canton/common/VereinSteuer.h"
#include "canton/common/WindowNumbers.h"
#include "core/DecimalFactor.h"
#include "core/DelimitedFields.h"
#include "core/Error.h"
#include "core/NumberPattern.h"
#include "core/Numbers.h"
#include "core/NumericValue.h"

#include <algorithm>
#include <optional>

namespace canton::zh {
namespace {

using core::Currency;

constexpr double kSatzGewinn = 0.08;
constexpr double kSatzBund = 0.085;
constexpr int kTageJahr = 360;
const QChar kSep(0xFF);

// A shown text as an amount: "" and a text that is no number are 0; beyond the range an error.
Currency betrag(const QString& text) {
  const QString plain = ohneApostroph(text).trimmed();
  return core::isNumeric(plain) ? core::amountOf(plain) : Currency();
}

// A multiplier in percent of a list cell as a factor; an empty or unreadable cell is 0.
double faktor(const QString& cell) {
  try {
    return core::isNumeric(cell.trimmed()) ? core::numericValue(cell.trimmed()) / 100 : 0.0;
  } catch (const core::Error&) {
    return 0.0;
  }
}

// A share of the simple state tax: rounded to 0.05, "" for 0.
Currency anteil(Currency steuer, double faktor) { return core::amountOf(core::FNRUND(core::timesFactor(steuer, faktor))); }

QString gezeigt(Currency amount) { return core::formatPattern(amount, u"#,##0.00"); }
QString gezeigtOderLeer(Currency amount) { return amount == Currency() ? QString() : gezeigt(amount); }

// Down to the unit and never below 0, as whole-number text ("" for 0); a text that is no
// number reads as 0, one too large for an amount stays as it stands.
QString abgerundet(const QString& item, std::int64_t einheit) {
  const QString text = item.trimmed();
  if (!core::isNumeric(text)) return {};
  try {
    // With a unit of 100, 12345 becomes 123.45, is cut to 123 and gives 12300. A value of -50 is
    // cut to -1 unit, or -100, and the maximum below lifts it to 0.
    const Currency wert = (core::amountOf(text) / Currency::fromInt(einheit)).floor() * einheit;
    return core::Fn_Max(QStringLiteral("0"), wert.toString());
  } catch (const core::Error&) {
    return text;
  }
}

}  // namespace

// The rate is flat, so neither argument has an influence on it.
double Steuersatz_Gewinn(Currency, Currency) { return kSatzGewinn; }

ZhFirmenRechnung Kalk_Kap(const ZhFirmenEingaben& ein, double staat, double gemeinde, double kirche, double satzKapital) {
  std::array<QString, kZhEingaben> text;
  std::array<Currency, kZhEingaben> vn{};
  for (std::size_t i = 0; i < vn.size(); ++i) {
    text[i] = ohneApostroph(ein.VN[i]);
    try {
      // betrag throws only for a number outside the amount range, so the loop index is exactly the
      // box to report.
      vn[i] = betrag(text[i]);
    } catch (const core::Error&) {
      return ZhBetragZuGross{static_cast<int>(i)};
    }
  }
  // A multiplier that cannot be represented is reported under the municipality's field, since all
  // three come from the chosen list row.
  for (const double f : {staat, gemeinde, kirche})
    if (!verein::faktorDarstellbar(f)) return ZhBetragZuGross{kFeldGemeinde};

  ZhFirmenErgebnis e;
  e.berechnet = true;
  const double satzGewinn = Steuersatz_Gewinn(vn[6], vn[2]);
  e.mstrSatzGewinn = verein::formatDezimal(satzGewinn * 100, 1, 2);
  e.mstrSatzKapital = verein::formatDezimal(satzKapital * 1000, 1, 2);
  // A holding company without a canton deduction pays no canton profit tax.
  if (ein.holding && text[3].trimmed().isEmpty()) {
    text[3] = QStringLiteral("100");
    vn[3] = Currency::fromInt(100);
  }
  try {
    for (const std::size_t i : {std::size_t{3}, std::size_t{4}, std::size_t{5}}) vn[i] = abzugProzent(vn[i]);
    // A rate-determining profit of 0 takes over the taxable profit. The rate was fetched before
    // this and does not depend on it; the value is written back with the other inputs.
    if (vn[6] == Currency()) vn[6] = vn[0];
    const Currency null;
    const Currency vr0 = rappen(Einfache_Steuer(vn[0], satzGewinn, null, 100, alsDouble(vn[3])));
    const Currency vr1 = rappen(Einfache_Steuer(vn[1], kSatzBund, null, 100, alsDouble(vn[4])));
    const Currency kapital = Einfache_Steuer(vn[2], satzKapital, null, 1000, alsDouble(vn[5]));
    double tage = 0;
    try {
      tage = core::isNumeric(ein.tage.trimmed()) ? core::numericValue(ein.tage.trimmed()) : 0.0;
    } catch (const core::Error&) {
      tage = 0;
    }
    // Only the capital tax is scaled by the days: 750.00 for 180 days is 750 × 180 / 360 = 375.00.
    // Days that are empty or no number count as 0 and leave no capital tax.
    const Currency vr2 = rappen(kapital * Currency::fromDouble(tage) / Currency::fromInt(kTageJahr));

    e.label9 = ein.textStaatssteuer + QStringLiteral(" (") + prozent(staat) + QLatin1Char(')');
    e.label10 = ein.textGemeindesteuer + QStringLiteral(", ") + kurzerGemeindename(ein.gemeinde) + QStringLiteral(" (") +
                prozent(gemeinde) + QLatin1Char(')');
    e.label11 = ein.textKirchensteuer + QStringLiteral(" (") + prozent(kirche) + QLatin1Char(')');

    // The simple state tax, profit and capital together, is the base of all three multipliers:
    // 8000.00 at 119 percent gives 9520.00. The federal tax stays outside it.
    const Currency vr4 = vr0 + vr2;
    const Currency vr5 = anteil(vr4, staat);
    const Currency vr6 = anteil(vr4, gemeinde);
    const Currency vr7 = anteil(vr4, kirche);
    const Currency vr9 = vr1 - rappen(vn[7]);
    // The canton's burden in whole francs, a negative one cut downwards.
    const Currency vr8 = (vr5 + vr6 + vr7 - rappen(vn[8])).floor();
    const Currency vr10 = vr8 + vr9;

    // These amounts show a 0 as a number, while the shares and the canton's burden below stay
    // blank at 0. Index 3 is not filled.
    const std::pair<std::size_t, Currency> werte[] = {{0, vr0}, {1, vr1}, {2, vr2}, {4, vr4}, {9, vr9}, {10, vr10}};
    for (const auto& [i, wert] : werte) e.VR[i] = gezeigt(wert);
    e.VR[5] = gezeigtOderLeer(vr5);
    e.VR[6] = gezeigtOderLeer(vr6);
    e.VR[7] = gezeigtOderLeer(vr7);
    e.VR[8] = gezeigtOderLeer(vr8);
  } catch (const core::Error&) {
    // A product beyond the range: the largest input carries it.
    return ZhBetragZuGross{verein::groesstesFeld(vn)};
  }
  for (std::size_t i = 0; i < vn.size(); ++i) {
    const bool blank = text[i].trimmed().isEmpty();
    if (i >= 3 && i <= 5) {
      // Above 0 with three decimals; otherwise the rounded number, a blank box staying blank.
      e.VN[i] = vn[i] > Currency() ? core::formatPattern(vn[i], u"0.000") : blank ? QString() : vn[i].toString();
    } else if (i >= 7) {
      // An advance payment of 0 keeps the typed text, so an empty box stays empty.
      e.VN[i] = vn[i] != Currency() ? core::formatPattern(vn[i], u"#,###.00") : text[i];
    } else {
      e.VN[i] = core::formatPattern(vn[i], u"#,###");
    }
  }
  return e;
}

// Any canton other than ZH gets a result on which berechnet is not set, and the window then keeps
// its contents.
ZhFirmenRechnung Kalk(const ZhFirmenEingaben& ein) {
  if (ein.kanton != QLatin1String("ZH")) return ZhFirmenErgebnis{};
  // A negative church multiplier counts as 0; the other two are passed on as read.
  const double kirche = std::max(faktor(ein.fussKirche), 0.0);
  return Kalk_Kap(ein, faktor(ein.fussKanton), faktor(ein.fussGemeinde), kirche,
                  ein.holding ? kZhSatzKapitalHolding : kZhSatzKapital);
}

std::array<QString, kZhEingaben> Kalk_LESEN(const QString& uebergabe, const QString& werteStbGE) {
  auto feld = [&uebergabe](std::int16_t n) { return core::Parse_Out_Direct(uebergabe, n, QString(kSep)); };
  auto vorauszahlung = [&werteStbGE](std::int16_t n) -> QString {
    const QString item = ohneApostroph(core::Parse_Out_Direct(werteStbGE, n, QString(kSep))).trimmed();
    if (!core::isNumeric(item)) return {};
    try {
      const Currency wert = core::amountOf(item);
      return wert == Currency() ? QString() : core::formatPattern(wert, u"#,###.00");
    } catch (const core::Error&) {
      // A number too large for an amount is kept as text, so that it stays visible and Kalk can
      // name its box.
      return item;
    }
  };
  std::array<QString, kZhEingaben> vn;
  // Profits are cut to whole hundreds and capital to whole thousands. The deductions in fields 1
  // and 2 are taken over unchanged, and index 5 has no source in the record.
  vn[0] = abgerundet(feld(3), 100);
  vn[6] = abgerundet(feld(4), 100);
  vn[1] = abgerundet(feld(7), 100);
  vn[2] = abgerundet(feld(5), 1000);
  vn[3] = feld(1);
  vn[4] = feld(2);
  vn[8] = vorauszahlung(1);
  vn[7] = vorauszahlung(2);
  return vn;
}

// Each value ends with the separator, the last one too: 1'200 and an empty box give 1200 followed
// by two separators.
QString Vorauszahlungen(const QString& kanton, const QString& bund) {
  return ohneApostroph(kanton) + kSep + ohneApostroph(bund) + kSep;
}

}  // namespace canton::zh
