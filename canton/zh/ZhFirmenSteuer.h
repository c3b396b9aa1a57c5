#pragma once

#include "core/Currency.h"

#include <QString>

#include <array>
#include <variant>

// The Zurich tax computation of capital companies and cooperatives and of holding, domicile and
// administrative companies as pure functions: from the window's input texts, the days, the
// holding box and the selected municipality to every text the window shows. Money is computed
// in fixed point.
namespace canton::zh {

// The window's inputs by box index: 0 and 1 taxable profit (canton, federal), 2 taxable
// capital, 3 and 4 participation deductions in percent (canton, federal), 5 the deduction on
// capital, 6 the rate-determining profit, 7 and 8 the advance payments (federal, canton).
inline constexpr std::size_t kZhEingaben = 9;

struct ZhFirmenEingaben {
  std::array<QString, kZhEingaben> VN;  // as shown, "'" allowed
  QString tage;                         // txt(0)
  bool holding = false;                 // SSCheck1
  QString kanton;                       // the build's canton code
  // The selected municipality: its name and the canton, municipal and church multipliers of
  // its list row in percent ("" without a row).
  QString gemeinde;
  QString fussKanton, fussGemeinde, fussKirche;
  // The language's texts of "Staatssteuer", "Gemeindesteuer" and "Kirchensteuer".
  QString textStaatssteuer, textGemeindesteuer, textKirchensteuer;
};

struct ZhFirmenErgebnis {
  std::array<QString, kZhEingaben> VN;  // the inputs as the window shows them afterwards
  std::array<QString, 11> VR;           // "#,##0.00"; VR(3) is not used
  QString label9, label10, label11;
  QString mstrSatzGewinn;   // the profit-tax rate in percent, "0.0#"
  QString mstrSatzKapital;  // the capital-tax rate in per mille, "0.0#"
  bool berechnet = false;   // false for another canton: nothing changes
};

// The input whose amount, or a result of it, lies beyond the fixed-point range (an index of
// VN); kFeldGemeinde for a multiplier of the municipality.
struct ZhBetragZuGross {
  int feld = 0;
};

using ZhFirmenRechnung = std::variant<ZhFirmenErgebnis, ZhBetragZuGross>;

// The capital-tax rates: holding, domicile or administrative company, and any other.
inline constexpr double kZhSatzKapitalHolding = 0.00015;
inline constexpr double kZhSatzKapital = 0.00075;

// The profit-tax rate: 8 % whatever the rate-determining profit and the capital. The Glarus
// window takes the same rate.
double Steuersatz_Gewinn(core::Currency satzbestGewinn, core::Currency stbKapital);

// Every result from the inputs with the three multipliers (1.19 is 119 %) and the capital rate.
ZhFirmenRechnung Kalk_Kap(const ZhFirmenEingaben& ein, double staat, double gemeinde, double kirche, double satzKapital);
// The computation with the multipliers of the selected municipality, the church multiplier
// never below 0, and the capital rate of the holding box; nothing outside Zurich.
ZhFirmenRechnung Kalk(const ZhFirmenEingaben& ein);

// The inputs from the main return's hand-over record and the master-data text of the advance
// payments ("canton ÿ federal ÿ"): the profits down to 100 and the capital down to 1000 as
// whole numbers never below 0 (0 empty), the rate-determining profit likewise, the two
// deductions as they stand and the advance payments "#,###.00". A field that is no number
// reads as 0; one too large for an amount stays as it stands, for the computation to name.
// VN(5) stays empty.
std::array<QString, kZhEingaben> Kalk_LESEN(const QString& uebergabe, const QString& werteStbGE);

// The master-data text of the two advance payments: canton, the separator, federal, the
// separator, apostrophes removed.
QString Vorauszahlungen(const QString& kanton, const QString& bund);

}  // namespace canton::zh
