#pragma once

#include "core/Currency.h"

#include <QString>

#include <array>
#include <variant>

// The Uri tax computation of capital companies and cooperatives as pure functions: from the
// window's input texts, the days, the holding box and the municipality's multipliers to every
// text the window shows.
namespace canton::ur {

// VN(0) to VN(7) of the frame and VN(8), the real property in the canton.
inline constexpr std::size_t kUrEingaben = 9;

struct UrFirmenEingaben {
  std::array<QString, kUrEingaben> VN;  // as shown, "'" allowed
  QString tage;                         // txt(0)
  bool holding = false;                 // holding, domicile or administrative company
  QString kanton;                       // the build's canton code
  QString steuerfussErtrag;             // the municipality's multipliers of profit (type 10)
  QString steuerfussKapital;            // and of capital (type 11), in percent; "" counts as 0
  QString textStaatssteuer;             // the language's "Staatssteuer"
};

struct UrFirmenErgebnis {
  std::array<QString, kUrEingaben> VN;
  std::array<QString, 11> VR;  // "#,##0.00"; VR(3) and VR(7) are not used
  QString label9;              // "Staatssteuer (100.0%)"
  QString mstrSatzGewinn, mstrSatzKapital;
  bool berechnet = false;  // false for another canton: nothing is computed
};

// The input (an index of VN) whose amount lies beyond the fixed-point range.
struct UrBetragZuGross {
  int feld = 0;
};

using UrFirmenRechnung = std::variant<UrFirmenErgebnis, UrBetragZuGross>;

// The profit tax rate: 4.2 % whatever the profit and capital.
double Steuersatz_Gewinn(core::Currency reinertrag, core::Currency kapital);

// The computation at the state tax rate `staat` (a fraction, 1 in this build), the
// municipality's multipliers in percent and the capital rate (a fraction).
UrFirmenRechnung Kalk_Kap(const UrFirmenEingaben& ein, double staat, double steuerfussErtrag, double steuerfussKapital,
                          double satzKapital);
// The computation of the window: 0.001 % of the capital for a holding, none otherwise; nothing
// outside canton "UR".
UrFirmenRechnung Kalk(const UrFirmenEingaben& ein);

// The inputs from the main return's hand-over record: taxable profit of the canton (VN 0), of
// the federal tax (1), capital (2), the rate-determining profit (6) and the equity (7), never
// below 0, "" for 0; the participation deductions (3, 4) as they stand.
std::array<QString, kUrEingaben> Kalk_LESEN(const QString& uebergabe);

}  // namespace canton::ur
