#pragma once

#include <QString>

#include <array>
#include <variant>

// The Lucerne tax computation of corporations as pure functions: from the window's three
// inputs, the days and the selected municipality to every text the window shows.
namespace canton::lu {

struct LuKorporationEingaben {
  std::array<QString, 3> VN;  // profit, federal profit, capital, as shown ("'" allowed)
  QString tage;               // txt(0)
  QString kanton;             // the build's canton code
  QString gemeinde;           // the selected municipality and its list row's multipliers
  QString fussKanton, fussGemeinde, fussKirche;
  QString textStaatssteuer, textGemeindesteuer, textKirchensteuer;
};

struct LuKorporationErgebnis {
  std::array<QString, 3> VN;   // "#,###"
  std::array<QString, 13> VR;  // "#,##0.00"; the shares, maximum, minimum and burden "" for 0
  QString label9, label10, label11;
  QString mstrSatzGewinn, mstrSatzKapital;
  bool berechnet = false;  // false for another canton: nothing changes
  // No canton multiplier: nothing is divided and every result is empty.
  bool ohneKantonsfuss = false;
};

// The input whose amount lies beyond the fixed-point range (an index of VN), or kFeldGemeinde
// for a multiplier of the municipality.
struct LuKorporationZuGross {
  int feld = 0;
};

using LuKorporationRechnung = std::variant<LuKorporationErgebnis, LuKorporationZuGross>;

// The capital rate of corporations: 0.5 per mille for a positive capital, else 0.
double Steuersatz_Kapital_LU(double kapital);

// The computation with the three multipliers, the rates and the thresholds of liability.
LuKorporationRechnung Kalk_Verein(const LuKorporationEingaben& ein, double staat, double gemeinde, double kirche,
                                  double satzGewinn, double grenzeGewinn, double satzKapital, double grenzeKapital);
// The computation with the Lucerne rates of corporations.
LuKorporationRechnung KalkKorporation(const LuKorporationEingaben& ein);

// The inputs from the corporations' form's hand-over record: profit, federal profit (down to
// 100) and capital, whole numbers never below 0.
std::array<QString, 3> Kalk_LESEN_Verein(const QString& uebergabe);

}  // namespace canton::lu
