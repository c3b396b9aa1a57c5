#pragma once

#include <QString>

#include <array>
#include <variant>

// The Schwyz tax computation of capital companies and cooperatives as pure functions: from the
// window's input texts, the days, the two status boxes and the chosen municipality's multiplier
// to every text the window shows and prints.
namespace canton::sz {

struct SzFirmenEingaben {
  std::array<QString, 7> VN;   // VN(0) to VN(6) as shown, "'" allowed; VN(6) the rate-determining profit
  QString tage;                // txt(0), blanks allowed
  bool holding = false;        // chkHolding: "Holdinggesellschaft"
  bool domizil = false;        // chkDomizil: "Domizil- oder Gemischte Gesellschaft"
  QString kanton;              // the build's canton code
  QString steuerfussGemeinde;  // the chosen row's municipal multiplier in percent ("" for none)
  QString gemeinde;            // the chosen municipality's name
  QString textStaatssteuer;    // the language's "Staatssteuer"
  QString textKirchensteuer;   // and "Kirchensteuer"
};

struct SzFirmenErgebnis {
  std::array<QString, 7> VN;   // VN(3) and VN(4) "0.000", the others "#,###"
  std::array<QString, 11> VR;  // "#,##0.00"; VR(3) is not used, VR(5) to VR(7) empty for zero
  QString tage;                // the days, "360" when they were empty or negative
  QString label9;              // "Staatssteuer (120.0%)"
  QString label10;             // "Gemeinde- und Kirchensteuer, Schwyz (165.0%)"
  QString label11;             // "Kirchensteuer (0.0%)"
  QString mstrSatzGewinn, mstrSatzKapital;  // "2.25" (per cent) and "0.4" or "0.03" (per mille)
  bool berechnet = false;      // false for another canton: nothing is computed
};

// The input (an index of VN) whose amount lies beyond the fixed-point range.
struct SzBetragZuGross {
  int feld = 0;
};

using SzFirmenRechnung = std::variant<SzFirmenErgebnis, SzBetragZuGross>;

inline constexpr double kSzSatzGewinn = 0.0225;
inline constexpr double kSzStaatssteuerSatz = 1.2;
inline constexpr double kSzSatzKapital = 0.0004;
inline constexpr double kSzSatzKapitalStatus = 0.000025;

// The profit rate of the simple canton tax, the same for every profit and capital.
double Steuersatz_Gewinn();
// The capital rate: the reduced one with either status box.
double SatzKapital(bool holding, bool domizil);

// The computation with the canton, municipal and church multipliers as fractions (1.2 is
// 120 %) and the capital rate (a fraction).
SzFirmenRechnung Kalk_Kap(const SzFirmenEingaben& ein, double staat, double gemeinde, double kirche, double satzKapital);
// The computation of the window: canton 120 %, the row's municipal multiplier, no church tax
// and the capital rate of the boxes; nothing outside canton "SZ".
SzFirmenRechnung Kalk(const SzFirmenEingaben& ein);

}  // namespace canton::sz
