#pragma once

#include "core/Currency.h"

#include <QString>

#include <array>
#include <variant>

// The Glarus tax computation of capital companies and cooperatives as pure functions: from the
// window's input texts, the days, the holding box and the multipliers to every text the window
// shows.
namespace canton::gl {

struct GlFirmenEingaben {
  std::array<QString, 7> VN;     // VN(0) to VN(6) as shown, "'" allowed
  QString tage;                  // txt(0)
  bool holding = false;          // holding, domicile or administrative company
  QString kanton;                // the build's canton code
  double steuerfussKanton = 0;   // the cantonal multiplier in percent, 0 without one
  QString steuerfussGemeinde;    // the chosen municipality's multiplier in percent; "" counts as 0
  QString gemeinde;              // the chosen municipality's name
  QString textStaatssteuer;      // the language's "Staatssteuer"
  QString textGemeindesteuer;    // and "Gemeindesteuer"
};

struct GlFirmenErgebnis {
  std::array<QString, 7> VN;   // VN(3) and VN(4) "0.000", the others "#,###"
  std::array<QString, 11> VR;  // "#,##0.00"; VR(3) and VR(7) are not used
  QString label9;              // "Staatssteuer (53.0%)"
  QString label10;             // "Gemeindesteuer, Näfels (60.0%)"
  QString mstrSatzGewinn, mstrSatzKapital;
  bool berechnet = false;  // false for another canton: nothing is computed
};

// The input (an index of VN) whose amount lies beyond the fixed-point range.
struct GlBetragZuGross {
  int feld = 0;
};

using GlFirmenRechnung = std::variant<GlFirmenErgebnis, GlBetragZuGross>;

inline constexpr double kGlSatzKapital = 0.002;
inline constexpr double kGlSatzKapitalHolding = 0.00005;

// The computation with the cantonal and the municipal multiplier as fractions (0.53 is 53 %),
// two church multipliers this build does not use, and the capital rate (a fraction).
GlFirmenRechnung Kalk_Kap(const GlFirmenEingaben& ein, double kanton, double gemeinde, double kircheA, double kircheB,
                          double satzKapital);
// The computation of the window: the capital rate of a holding or of any other company; nothing
// outside canton "GL".
GlFirmenRechnung Kalk(const GlFirmenEingaben& ein);

}  // namespace canton::gl
