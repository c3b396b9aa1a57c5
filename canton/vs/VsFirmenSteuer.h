#pragma once

#include "core/Currency.h"

#include <QString>

#include <array>
#include <cstdint>
#include <variant>

// The Valais tax computation of capital companies as pure functions: from the window's input
// texts, the days and the two boxes to every text the window shows. The simple state tax is
// the profit tax plus the capital tax; the property tax on real estate is added to the state
// and the municipal tax; the church tax is a typed percentage of the simple state tax.
namespace canton::vs {

constexpr std::size_t kVsEingaben = 10;

struct VsFirmenEingaben {
  std::array<QString, kVsEingaben> VN;  // as shown, "'" allowed
  QString tage;                         // txt(0)
  bool holding = false;
  bool domizil = false;
  QString kanton;  // the build's canton code
  std::int16_t jahr = 0;
  QString textKirchensteuer;  // the caption text of the key "Kirchensteuer"
};

struct VsFirmenErgebnis {
  std::array<QString, kVsEingaben> VN;
  std::array<QString, 11> VR;  // VR(3) is not used
  QString mstrSatzGewinn, mstrSatzKapital;
  QString label11;
  bool berechnet = false;  // false for another canton: nothing is computed
};

// The input (an index of VN) whose amount lies beyond the fixed-point range.
struct VsBetragZuGross {
  int feld = 0;
};

using VsFirmenRechnung = std::variant<VsFirmenErgebnis, VsBetragZuGross>;

// The average profit tax rate as a fraction: 3 % up to the band limit (100,000 before 2014,
// then 150,000) and 9.5 % above, the tax taken to four decimals; 0 for no profit.
double Steuersatz_Gewinn(core::Currency gewinn, std::int16_t jahr);
// The average capital tax rate as a fraction: 1 per mille up to 500,000 and 2.5 per mille
// above; 0 for no capital.
double Steuersatz_Kapital(core::Currency kapital);

// The computation with the church share (0.1 is 10 %) and the capital rate.
VsFirmenRechnung Kalk_Kap(const VsFirmenEingaben& ein, double kirche, double satzKapital);
// The computation at the Valais rates; nothing outside canton "VS".
VsFirmenRechnung Kalk(const VsFirmenEingaben& ein);

}  // namespace canton::vs
