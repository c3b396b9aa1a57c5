#pragma once

#include <QString>

#include <array>
#include <variant>

// The Appenzell Innerrhoden tax computation of capital companies and cooperatives as pure
// functions: from the window's input texts, the days and the status box to every text the
// window shows and prints. The canton burden is the larger of the profit tax and the capital
// tax, which is never below its minimum.
namespace canton::ai {

struct AiFirmenEingaben {
  std::array<QString, 6> VN;  // VN(0) to VN(5) as shown, "'" allowed; VN(5) never filled
  QString tage;               // txt(0), blanks allowed
  bool holding = false;       // "Holding-, Domizil- oder Verwaltungsgesellschaft"
  QString kanton;             // the build's canton code
};

struct AiFirmenErgebnis {
  std::array<QString, 6> VN;   // VN(3) and VN(4) "0.000", the others "#,###"
  std::array<QString, 11> VR;  // VR(0), (1), (2), (8), (9), (10) "#,##0.00"; the others empty
  QString mstrSatzGewinn, mstrSatzKapital;  // "8.0" (per cent), "0.5" or "0.05" (per mille)
  bool berechnet = false;      // false for another canton: nothing is computed
};

// The input (an index of VN) whose amount lies beyond the fixed-point range.
struct AiBetragZuGross {
  int feld = 0;
};

using AiFirmenRechnung = std::variant<AiFirmenErgebnis, AiBetragZuGross>;

inline constexpr double kAiSatzKapital = 0.0005;
inline constexpr double kAiSatzKapitalStatus = 0.00005;

// The computation with the capital rate (a fraction); the other rates are the build's fixed ones.
AiFirmenRechnung Kalk_Kap(const AiFirmenEingaben& ein, double satzKapital);
// The computation of the window: the reduced capital rate with the box; nothing outside "AI".
AiFirmenRechnung Kalk(const AiFirmenEingaben& ein);

}  // namespace canton::ai
