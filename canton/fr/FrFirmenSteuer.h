#pragma once

#include "core/Currency.h"

#include <QString>

#include <array>
#include <variant>

// The Fribourg tax computation of capital companies and cooperatives as pure functions: from the
// window's input texts, the days, the two boxes and the selected municipality to every text the
// window shows. Multipliers are factors (0.8 is 80 %), rates fractions.
namespace canton::fr {

// VN(0) to VN(7) of the frame and VN(8), VN(9), the gross receipts from wholesale and
// manufacturing and the other gross receipts.
inline constexpr std::size_t kFrEingaben = 10;
// VR(0) to VR(10) of the frame and VR(11), the minimum tax on gross receipts.
inline constexpr std::size_t kFrErgebnisse = 12;

struct FrFirmenEingaben {
  std::array<QString, kFrEingaben> VN;  // as shown, "'" allowed; VN(7) the church multiplier in %
  QString tage;                         // txt(0)
  bool holding = false;                 // SSCheck1: holding company
  bool domizil = false;                 // SSCheck2: domicile or administrative company
  QString kanton;                       // the build's canton code
  QString gemeinde;                     // the selected municipality's name and its multiplier
  QString steuerfussGemeinde;           // in percent (column 1); "" counts as 0
  QString textStaatssteuer;             // the language's texts of "Staatssteuer",
  QString textGemeindesteuer;           // "Gemeindesteuer" and "Kirchensteuer"
  QString textKirchensteuer;
};

struct FrFirmenErgebnis {
  std::array<QString, kFrEingaben> VN;
  std::array<QString, kFrErgebnisse> VR;  // "#,##0.00"; VR(0) empty for a holding, VR(5) to
                                          // VR(7) empty for 0
  QString label9, label10, label11;       // the captions of VR(5), VR(6) and VR(7)
  QString mstrSatzGewinn, mstrSatzKapital;
  bool berechnet = false;                 // false for another canton: nothing is computed
};

// The input whose amount lies beyond the fixed-point range (an index of VN), or kFeldGemeinde
// for the municipality's multiplier.
struct FrBetragZuGross {
  int feld = 0;
};

using FrFirmenRechnung = std::variant<FrFirmenErgebnis, FrBetragZuGross>;

// The profit rate for an amount: 4.2 % on the first 25,000, 12.8 % on the slice up to 50,000
// (the tax held as an amount of four decimals, divided by the amount), flat 8.5 % above; 0 for
// 0 or less. The second amount is not read. The associations' window takes it too.
double SteuersatzVerein(core::Currency betrag, core::Currency zweiterBetrag = {});
// The capital rate of holding and domicile companies: 0.17 per mille up to 500 million and
// 0.08 per mille on the part above, as the tax over the capital; 0 for none.
double Steuersatz_HG(core::Currency kapital);

// The computation at the state, municipal and church multipliers and the capital rate.
FrFirmenRechnung Kalk_Kap(const FrFirmenEingaben& ein, double staat, double gemeinde, double kirche, double satzKapital);
// The computation of the window: state multiplier 1, the municipality's and the church
// multiplier in percent, the holding rate of the capital when either box is ticked, else
// 1.6 per mille; nothing outside canton "FR".
FrFirmenRechnung Kalk(const FrFirmenEingaben& ein);

// The inputs from the main return's hand-over record: the taxable profit of the canton (VN 0),
// of the federal tax (1), the capital (2), the rate-determining profit (6) and the two gross
// receipts (8, 9), never below 0, "" for 0; the participation reductions (3, 4) as they stand.
std::array<QString, kFrEingaben> Kalk_LESEN(const QString& uebergabe);

}  // namespace canton::fr
