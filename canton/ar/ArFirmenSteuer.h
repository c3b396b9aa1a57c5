#pragma once

#include "core/Currency.h"

#include <QString>

#include <array>
#include <variant>

// The Appenzell Ausserrhoden tax computation of capital companies and cooperatives as pure
// functions: from the window's input texts, the days and the two company-kind boxes to every
// text the window shows.
namespace canton::ar {

struct ArFirmenEingaben {
  std::array<QString, 6> VN;   // VN(0) to VN(5) as shown, "'" allowed
  QString tage;                // txt(0)
  bool holding = false;        // "Holdinggesellschaft"
  bool verwaltung = false;     // "Verwaltungsgesellschaft"
  QString kanton;              // the build's canton code
  QString gemeinde;            // the chosen municipality's entry (none in this build)
  QString textStaatssteuer;    // the language's "Staatssteuer"
  QString textGemeindesteuer;  // "Gemeindesteuer"
  QString textKirchensteuer;   // "Kirchensteuer"
};

struct ArFirmenErgebnis {
  std::array<QString, 6> VN;   // VN(3) and VN(4) "0.000", the others "#,###"
  std::array<QString, 11> VR;  // "#,##0.00"; VR(3) and VR(7) are not used
  QString label9;              // "Staatssteuer (320.0%)"
  QString label10;             // "Gemeindesteuer,  (400.0%)"
  QString label11;             // "Kirchensteuer (0.0%)"
  QString mstrSatzGewinn;      // "6"
  QString mstrSatzKapital;     // "0.1" or "0.15"
  bool berechnet = false;      // false for another canton: nothing is computed
};

// The input (an index of VN) whose amount lies beyond the fixed-point range.
struct ArBetragZuGross {
  int feld = 0;
};

using ArFirmenRechnung = std::variant<ArFirmenErgebnis, ArBetragZuGross>;

// The constants of the computation.
inline constexpr double kArSteuerfussKanton = 3.2;
inline constexpr double kArSteuerfussGemeinde = 4;
inline constexpr double kArSteuerfussKirche = 0;
inline constexpr double kArSatzGewinn = 0.06;
inline constexpr double kArSatzKapital = 0.0001;
inline constexpr double kArSatzKapitalBesondere = 0.00015;
inline constexpr int kArMinimalsteuer = 300;

// The computation with the multipliers, the profit rate and threshold, the capital rate and
// threshold and the minimum tax.
ArFirmenRechnung Kalk_Kap(const ArFirmenEingaben& ein, double kanton, double gemeinde, double kirche, double satzGewinn,
                          core::Currency schwelleGewinn, double satzKapital, core::Currency schwelleKapital,
                          core::Currency minimalsteuer);
// The computation of the window with the constants above, the capital rate of a holding or
// administrative company or of any other; nothing outside canton "AR".
ArFirmenRechnung Kalk(const ArFirmenEingaben& ein);

}  // namespace canton::ar
