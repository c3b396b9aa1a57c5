#pragma once

#include "canton/common/FirmenBerechnung.h"

#include <QString>

#include <array>
#include <variant>

// The Graubünden tax computation of capital companies and cooperatives as pure functions:
// from the window's input texts, the days and the two company-type boxes to every text the
// window shows.
namespace canton::gr {

struct FirmenEingaben {
  std::array<QString, 8> VN;  // as shown, "'" allowed
  QString tage;               // txt(0)
  bool holding = false;       // SSCheck1
  bool domizil = false;       // SSCheck2
  QString textStaatssteuer;   // the language's text of "Staatssteuer"
};

struct FirmenErgebnis {
  std::array<QString, 8> VN;
  std::array<QString, 11> VR;  // "#,##0.00"; VR(3) is not used
  QString label9, label10, label11;
  QString mstrSatzGewinn, mstrSatzKapital;
};

// The input whose amount lies beyond the fixed-point range (an index of VN).
struct BetragZuGross {
  int feld = 0;
};

using FirmenRechnung = std::variant<FirmenErgebnis, BetragZuGross>;

// The capital-tax rate: 0.05 per mille for a holding company, else 2.3 per mille up to
// 5,768,000 and 2.5 per mille above, as the average over the capital; 0 for no capital.
double Steuersatz_Kapital(double kapital, bool holding);

// The computation with the state, municipal, church and capital rates.
FirmenRechnung Kalk_Kap(const FirmenEingaben& ein, double s, double g, double k, double c);

// The computation with the Graubünden rates.
FirmenRechnung Kalk(const FirmenEingaben& ein);

// The yield steps and the average profit rate over them.
ErtragTabelle Ertrag_LESEN();
double Steuersatz_Gewinn(double gewinn, const ErtragTabelle& stufen);

// The inputs and their texts from a hand-over record of page A (items by position): profit,
// federal profit, rate-determining profit, capital, rate-determining capital rounded down to
// hundreds and never below 0; the two deductions as they stand.
struct GelesenEingaben {
  std::array<QString, 8> VN;
};
GelesenEingaben Kalk_LESEN(const QString& uebergabe);

}  // namespace canton::gr
