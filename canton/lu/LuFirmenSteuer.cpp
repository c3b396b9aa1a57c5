/*
 * Computes the Lucerne company taxes from texts to texts, without touching a window. Kalk_LESEN
 * prepares the inputs from stored data, Kalk chooses rates and multipliers, and Kalk_Kap does the
 * arithmetic in fixed-point amounts. An amount out of range comes back as the index of the input
 * to blame, not as an exception. Vorauszahlungen writes the text that Kalk_LESEN later splits
 * again.
 */
#include "canton/lu/LuFirmenSteuer.h"

#include "canton/common/BerechnungFelder.h"
#include "canton/common/EinfacheSteuer.h"
#include "canton/common/FirmenBerechnung.h"
#include "canton/common/VereinSteuer.h"
#include "canton/common/WindowNumbers.h"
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
constexpr double kSatzBund = 0.085;
constexpr double kSatzKapital = 0.0005;
constexpr double kSatzHolding = 0.00001;
constexpr int kTageJahr = 360;
constexpr int kNameLaenge = 17;
// Divides the fields of the hand-over record and of the stored prepayments, so a change would make
// prepayments already saved unreadable.
const QChar kSep(0xFF);

// A share of the simple tax: rounded to 0.05, "" for 0.
QString anteil(Currency steuer, double faktor) {
  std::int16_t stellen = 9;
  return core::Fn_Fmt(core::FNRUND(core::timesFactor(steuer, faktor)), stellen, 2);
}
// Turns the empty text that stands for a zero share back into 0, so that it can be added.
Currency betragVon(const QString& text) { return text.isEmpty() ? Currency() : core::amountOf(text); }
QString gezeigt(const QString& text) { return text.isEmpty() ? text : core::formatPattern(core::amountOf(text), u"#,##0.00"); }

// A name of exactly 17 characters stays whole; one of 18 is cut to 17 and followed by dots.
QString gemeindeText(const QString& text, const QString& name, double faktor) {
  const bool lang = name.size() > kNameLaenge;
  return text + QStringLiteral(", ") + (lang ? name.left(kNameLaenge) + QStringLiteral("... (") : name + QStringLiteral(" (")) +
         prozent(faktor) + QLatin1Char(')');
}

}  // namespace

double Steuersatz_Kapital(double kapital, bool holding) {
  // Tested first, so a holding company gets its rate even with a capital of 0.
  if (holding) return kSatzHolding;
  return kapital > 0 ? kSatzKapital : 0;
}

LuFirmenRechnung Kalk_Kap(const LuFirmenEingaben& ein, double staat, double gemeinde, double kirche, double satzGewinn,
                          double grenzeGewinn, double satzKapital, double grenzeKapital) {
  std::array<Currency, 10> vn{};
  for (std::size_t i = 0; i < vn.size(); ++i) {
    try {
      vn[i] = core::amountOf(ohneApostroph(ein.VN[i]));
    } catch (const core::Error&) {
      // Stops at the first input that can't be converted, and its index lets the window name the
      // field.
      return LuBetragZuGross{static_cast<int>(i)};
    }
  }
  // Checked ahead of the arithmetic, because an error raised there would be put down to an input
  // instead of the municipality.
  for (const double faktor : {staat, gemeinde, kirche})
    if (!verein::faktorDarstellbar(faktor)) return LuBetragZuGross{kFeldGemeinde};
  LuFirmenErgebnis e;
  e.berechnet = true;
  // Rates are shown per hundred for profit and per thousand for capital: 0.015 becomes 1.5 and
  // 0.0005 becomes 0.5.
  e.mstrSatzGewinn = verein::formatDezimal(satzGewinn * 100, 1, 2);
  e.mstrSatzKapital = verein::formatDezimal(satzKapital * 1000, 1, 2);
  try {
    // The adjusted percentages replace the entered ones, so the taxes and the texts handed back
    // rest on the same figures.
    for (const std::size_t i : {std::size_t{3}, std::size_t{4}, std::size_t{5}}) vn[i] = abzugProzent(vn[i]);
    const Currency null;
    const Currency vr0 =
        ein.holding ? null : rappen(Einfache_Steuer(vn[0], satzGewinn, Currency::fromDouble(grenzeGewinn), 100, alsDouble(vn[3])));
    // Federal tax is due from a holding company too; only the cantonal profit tax above is set to
    // 0 for it.
    const Currency vr1 = rappen(Einfache_Steuer(vn[1], kSatzBund, null, 100, alsDouble(vn[4])));
    const Currency kapital = Einfache_Steuer(vn[2], satzKapital, Currency::fromDouble(grenzeKapital), 1000, alsDouble(vn[5]));
    // Only the capital tax depends on the days: 900 for 180 days gives 900 * 180 / 360 = 450.
    // Multiplying before dividing avoids rounding the daily share first.
    Currency vr2 = rappen(kapital * Currency::fromDouble(zahl(ein.tage)) / Currency::fromInt(kTageJahr));
    // A holding company with capital pays at least 500, whatever its days.
    if (ein.holding && vn[2] > null) vr2 = std::max(vr2, Currency::fromInt(500));

    e.label9 = ein.textStaatssteuer + QStringLiteral(" (") + prozent(staat) + QLatin1Char(')');
    e.label10 = gemeindeText(ein.textGemeindesteuer, ein.gemeinde, gemeinde);
    e.label11 = ein.textKirchensteuer + QStringLiteral(" (") + prozent(kirche) + QLatin1Char(')');

    // One per mille of the real estate value: 2'000'000 gives a minimum tax of 2000.
    const Currency vr3 = rappen(vn[6] * Currency::fromDouble(0.001));
    // A holding company's profit bears no state, municipal or church tax; its capital tax is not
    // multiplied.
    const Currency vr4 = ein.holding ? vr0 : vr0 + vr2;
    e.label8 = ein.holding ? QStringLiteral("Einfache Staatssteuer Gewinn") : ein.textEinfacheStaatssteuer;
    const QString vr5 = anteil(vr4, staat);
    const QString vr6 = anteil(vr4, gemeinde);
    const QString vr7 = anteil(vr4, kirche);
    // Adds the shares as already rounded, so the total agrees with the three rows shown.
    const Currency anteile = betragVon(vr5) + betragVon(vr6) + betragVon(vr7);
    // For a holding company the simple tax is 0, so the shares are empty and the total is the
    // capital tax alone, for instance the minimum of 500.
    const Currency vr11 = ein.holding ? vr2 + anteile : anteile;
    // The minimum tax replaces a lower total and is not added to it: a total of 1800 against a
    // minimum of 2000, less 500 prepaid, leaves 1500. A larger prepayment makes the burden
    // negative.
    const Currency vr8 = std::max(vr11, vr3) - vn[9];
    const Currency vr9 = vr1 - vn[8];
    const Currency vr10 = vr8 + vr9;

    // Results 5 to 7 are missing here because they stay empty for 0, while these show 0.00.
    const std::pair<std::size_t, Currency> werte[] = {{0, vr0}, {1, vr1}, {2, vr2},  {3, vr3},
                                                      {4, vr4}, {8, vr8}, {9, vr9}, {10, vr10}, {11, vr11}};
    for (const auto& [i, wert] : werte) e.VR[i] = core::formatPattern(wert, u"#,##0.00");
    e.VR[5] = gezeigt(vr5);
    e.VR[6] = gezeigt(vr6);
    e.VR[7] = gezeigt(vr7);
  } catch (const core::Error&) {
    // A product beyond the range: the largest input carries it.
    return LuBetragZuGross{verein::groesstesFeld(vn)};
  }
  // Hands the inputs back in their display form. A prepayment that isn't positive keeps its text,
  // so an empty field doesn't turn into a zero.
  for (std::size_t i = 0; i < vn.size(); ++i) {
    if (i == 7) continue;
    if (i >= 3 && i <= 5) e.VN[i] = core::formatPattern(vn[i], u"0.000");
    else if (i >= 8) e.VN[i] = vn[i] > Currency() ? core::formatPattern(vn[i], u"#,###.00") : ohneApostroph(ein.VN[i]);
    else e.VN[i] = core::formatPattern(vn[i], u"#,###");
  }
  e.VN[7] = ein.VN[7];
  return e;
}

LuFirmenRechnung Kalk(const LuFirmenEingaben& ein) {
  // The default result has berechnet false, which tells the caller to leave the window's results
  // alone.
  if (ein.kanton != QLatin1String("LU")) return LuFirmenErgebnis{};
  // A negative church multiplier counts as 0; the other two are passed on as they are.
  const double kirche = std::max(zahl(ein.fussKirche), 0.0);
  return Kalk_Kap(ein, zahl(ein.fussKanton), zahl(ein.fussGemeinde), kirche, kSatzGewinn, 0,
                  Steuersatz_Kapital(zahl(ein.VN[2]), ein.holding), 0);
}

std::array<QString, 10> Kalk_LESEN(const QString& uebergabe, const QString& wertschriften, const QString& werteStbGE) {
  auto feld = [&uebergabe](std::int16_t n) { return core::Parse_Out_Direct(uebergabe, n, QString(kSep)); };
  // Down to the unit and never below 0 (0 shows empty); a text too large for an amount stays as
  // it stands, for the computation to name.
  auto betrag = [](const QString& item, std::int64_t einheit) {
    try {
      // With a unit of 100, 12'345 becomes 123.45, then 123, then 12300. A loss of 250 goes down
      // to -300 and is then raised to 0.
      const Currency wert = (core::amountOf(item) / Currency::fromInt(einheit)).floor() * einheit;
      return core::Fn_Max(QStringLiteral("0"), wert.toString());
    } catch (const core::Error&) {
      return item.trimmed();
    }
  };
  auto vorauszahlung = [&werteStbGE](std::int16_t n) {
    const QString item = core::Parse_Out_Direct(werteStbGE, n, QString(kSep)).trimmed();
    // An empty prepayment stays empty instead of being formatted as an amount.
    if (item.isEmpty()) return item;
    try {
      return core::formatPattern(core::amountOf(ohneApostroph(item)), u"#,###.00");
    } catch (const core::Error&) {
      return item;
    }
  };
  std::array<QString, 10> vn;
  // The record holds the capital in field 4, between the two profits in 3 and 5, so the field
  // numbers don't rise with the indexes.
  vn[0] = betrag(feld(3), 100);
  vn[1] = betrag(feld(5), 100);
  vn[2] = betrag(feld(4), 1000);
  vn[3] = feld(1);
  vn[4] = feld(2);
  vn[5] = feld(6);
  vn[6] = wertschriften.trimmed();
  vn[9] = vorauszahlung(1);
  vn[8] = vorauszahlung(2);
  return vn;
}

QString Vorauszahlungen(const QString& kanton, const QString& bund) {
  // Both separators are written even for empty amounts, so each prepayment keeps its position: 500
  // and nothing give 500 followed by two separators.
  return ohneApostroph(kanton) + kSep + ohneApostroph(bund) + kSep;
}

}  // namespace canton::lu
