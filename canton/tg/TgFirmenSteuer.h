#pragma once

#include <QString>

#include <array>
#include <variant>

// The Thurgau tax computation of capital companies and cooperatives as pure functions: from the
// window's input texts, the days, the two boxes and the chosen municipality's multipliers to
// every text the window shows.
namespace canton::tg {

struct TgFirmenEingaben {
  std::array<QString, 6> VN;     // VN(0) to VN(5) as shown, "'" allowed
  QString tage;                  // txt(0), blanks allowed
  bool satzReduziert = false;    // SSCheck1: the reduced capital rate
  bool status = false;           // SSCheck2: holding, domicile or administrative company
  QString kanton;                // the build's canton code
  // The cells of the chosen municipality's row in percent: canton, municipality, church ("" for
  // a municipality without a row of that type).
  QString steuerfussKanton, steuerfussGemeinde, steuerfussKirche;
  QString gemeinde;              // the chosen municipality's name
  QString textStaatssteuer;      // the language's "Staatssteuer"
  QString textGemeindesteuer;    // and "Gemeindesteuer"
};

struct TgFirmenErgebnis {
  std::array<QString, 6> VN;   // VN(3) and VN(4) "0.000", the others "#,###"
  std::array<QString, 11> VR;  // "#,##0.00"; VR(3) and VR(7) are not used
  QString tage;                // the days, "360" when they were empty or negative
  QString label9;              // "Staatssteuer (117.0%)"
  QString label10;             // "Gemeindesteuer, Frauenfeld (150.0%)"
  QString mstrSatzGewinn, mstrSatzKapital;  // "4.0" (per cent) and "0.3" (per mille)
  bool berechnet = false;      // false for another canton: nothing is computed
};

// The input (an index of VN) whose amount lies beyond the fixed-point range, or kFeldGemeinde.
struct TgBetragZuGross {
  int feld = 0;
};

using TgFirmenRechnung = std::variant<TgFirmenErgebnis, TgBetragZuGross>;

inline constexpr double kTgSatzGewinn = 0.04;
inline constexpr double kTgSatzKapital = 0.0003;
inline constexpr double kTgSatzKapitalReduziert = 0.00005;
inline constexpr double kTgSatzKapitalStatus = 0.00001;

// The profit rate of the simple canton tax.
double Steuersatz_Gewinn();
// The capital rate of the boxes: the reduced one before that of a status company.
double SatzKapital(bool satzReduziert, bool status);

// The computation with the canton and municipal multipliers as fractions (1.17 is 117 %), the
// church multiplier this computation does not use and the capital rate (a fraction).
TgFirmenRechnung Kalk_Kap(const TgFirmenEingaben& ein, double staat, double gemeinde, double kirche, double satzKapital);
// The computation of the window with the rates of the boxes; nothing outside canton "TG".
TgFirmenRechnung Kalk(const TgFirmenEingaben& ein);

}  // namespace canton::tg
