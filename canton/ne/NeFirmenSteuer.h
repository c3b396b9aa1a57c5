#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <variant>

// The Neuchâtel tax computation of capital companies and cooperatives as pure functions: from
// the window's input texts, the days and the two status boxes to every text the window shows
// and prints. The profit is taxed on the banded scale of the year; the capital tax is a minimum
// of the simple state tax, not added to the profit tax.
namespace canton::ne {

struct NeFirmenEingaben {
  std::array<QString, 7> VN;   // VN(0) to VN(6) as shown, "'" allowed; VN(6) the rate-determining profit
  QString tage;                // txt(0)
  bool holding = false;        // chkHolding: "Holdinggesellschaft"
  bool domizil = false;        // chkDomizil: "Domizilgesellschaft"
  QString kanton;              // the build's canton code
  std::int16_t jahr = 0;       // the program year, which chooses the profit scale
  QString gemeinde;            // the chosen municipality's name (none in this build)
  QString textStaatssteuer;    // the language's "Staatssteuer"
  QString textGemeindesteuer;  // "Gemeindesteuer"
  QString textKirchensteuer;   // "Kirchensteuer"
};

struct NeFirmenErgebnis {
  std::array<QString, 7> VN;   // VN(3) and VN(4) "0.000", the others "#,###"
  std::array<QString, 11> VR;  // "#,##0.00"; VR(0) empty for a holding, VR(5) to VR(7) empty for zero
  QString label9;              // "Staatssteuer (100.0%)"
  QString label10;             // "Gemeindesteuer,  (100.0%)"
  QString label11;             // "Kirchensteuer (0.0%)"
  QString mstrSatzGewinn;      // the profit rate in per cent, "7.0"
  QString mstrSatzKapital;     // the capital rate in per mille, "2.5" or "0.01"
  bool berechnet = false;      // false for another canton: nothing is computed
};

// The input (an index of VN) whose amount lies beyond the fixed-point range.
struct NeBetragZuGross {
  int feld = 0;
};

using NeFirmenRechnung = std::variant<NeFirmenErgebnis, NeBetragZuGross>;

inline constexpr double kNeSatzKapital = 0.0025;
inline constexpr double kNeSatzKapitalStatus = 0.000005;

// The capital rate: the reduced one with either status box.
double SatzKapital(bool holding, bool domizil);

// The computation with the canton, municipal and church shares (1 is 100 %) and the capital
// rate (a fraction).
NeFirmenRechnung Kalk_Kap(const NeFirmenEingaben& ein, double staat, double gemeinde, double kirche, double satzKapital);
// The computation of the window: full canton and municipal share, no church tax and the capital
// rate of the boxes; nothing outside canton "NE".
NeFirmenRechnung Kalk(const NeFirmenEingaben& ein);

}  // namespace canton::ne
