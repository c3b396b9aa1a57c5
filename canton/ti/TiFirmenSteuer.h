#pragma once

#include "core/Currency.h"

#include <QString>

#include <array>
#include <optional>
#include <variant>

// The Ticino tax computation of capital companies and cooperatives as pure functions: from the
// window's input texts, the days, the holding box and the chosen municipality's multiplier to
// every text the window shows. The profit tax has a fixed rate, the canton multiplier is always
// 100 %, and the canton and municipal taxes include the property tax on the net real estate.
namespace canton::ti {

struct TiFirmenEingaben {
  std::array<QString, 8> VN;  // as shown, "'" allowed; VN(6) the net real estate, VN(5) and VN(7) unused
  QString tage;               // txt(0)
  bool holding = false;       // SSCheck1: holding, domicile or administrative company
  QString kanton;             // the build's canton code
  QString gemeinde;           // the chosen municipality's name
  QString steuerfussGemeinde; // its multiplier in percent (column 1); empty when it has none
  QString textStaatssteuer, textGemeindesteuer, textKirchensteuer;
};

struct TiFirmenErgebnis {
  std::array<QString, 8> VN;
  std::array<QString, 11> VR;        // "#,##0.00"; VR(3) is not used, VR(7) stays blank
  QString label9, label10, label11;  // the captions of VR(5), VR(6) and VR(7)
  QString mstrSatzGewinn, mstrSatzKapital;
  bool berechnet = false;            // false for another canton: nothing is computed
};

// The input whose amount lies beyond the fixed-point range (an index of VN), or kFeldGemeinde
// for the municipality's multiplier.
struct TiBetragZuGross {
  int feld = 0;
};

using TiFirmenRechnung = std::variant<TiFirmenErgebnis, TiBetragZuGross>;

// The capital-tax rate: 0.15 per mille for a holding, domicile or administrative company, else
// 1.5 per mille.
double SatzKapital(bool holding);

// The computation with the canton multiplier, the municipal multiplier (fractions, 1.0 = 100 %),
// the church multiplier and the capital-tax rate. A municipal multiplier of none (the
// municipality has no row) leaves the municipal tax blank.
TiFirmenRechnung Kalk_Kap(const TiFirmenEingaben& ein, double staatssteuerSatz, std::optional<double> steuerSatzGemeinde,
                          double steuerSatzKirche, double satzKapital);
// The computation with the Ticino rates; nothing outside canton "TI".
TiFirmenRechnung Kalk(const TiFirmenEingaben& ein);

// The inputs from a hand-over record, of the main return or, for a branch, of Modulo B: taxable
// profit of the canton (VN 0) and of the federal tax (1), capital (2) and net real estate (6),
// each the item's leading number, never below 0 and "" for 0; the participation deductions (3,
// 4) as they stand. A branch has no federal column: VN(1) and VN(4) stay blank.
std::array<QString, 8> Kalk_LESEN(const QString& uebergabe, bool branch);

}  // namespace canton::ti
