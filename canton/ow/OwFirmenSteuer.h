#pragma once

#include "core/Currency.h"

#include <QString>

#include <array>
#include <variant>

// The Obwalden tax computation of capital companies and cooperatives as pure functions: from
// the window's input texts, the days and the holding box to every text the window shows. The
// canton taxes at fixed rates without multipliers.
namespace canton::ow {

struct OwFirmenEingaben {
  std::array<QString, 6> VN;  // as shown, "'" allowed
  QString tage;               // txt(0)
  bool holding = false;       // holding, domicile or administrative company
  QString kanton;             // the build's canton code
};

struct OwFirmenErgebnis {
  std::array<QString, 6> VN;
  std::array<QString, 11> VR;  // "#,##0.00"; VR(3) to VR(7) are not used
  QString mstrSatzGewinn, mstrSatzKapital;
  bool berechnet = false;      // false for another canton: nothing is computed
};

// The input (an index of VN) whose amount lies beyond the fixed-point range.
struct OwBetragZuGross {
  int feld = 0;
};

using OwFirmenRechnung = std::variant<OwFirmenErgebnis, OwBetragZuGross>;

// The computation at the given rates (fractions) and thresholds; the three multipliers of
// canton, municipality and church are taken and not used, the canton has none.
OwFirmenRechnung Kalk_Kap(const OwFirmenEingaben& ein, double staat, double gemeinde, double kirche, double satzGewinn,
                          core::Currency grenzeGewinn, double satzKapital, core::Currency grenzeKapital);
// The computation at the Obwalden rates: 6 % of the profit, 2 per mille of the capital (0.01
// per mille for a holding); nothing outside canton "OW".
OwFirmenRechnung Kalk(const OwFirmenEingaben& ein);

// The inputs from the main return's hand-over record: taxable profit of the canton (VN 0),
// of the federal tax (1) and capital (2), never below 0, "" for 0; the participation
// deductions (3, 4) as they stand.
std::array<QString, 6> Kalk_LESEN(const QString& uebergabe);

}  // namespace canton::ow
