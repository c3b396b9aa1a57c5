#pragma once

#include "core/Currency.h"

#include <QString>

#include <array>
#include <variant>

// The Schaffhausen tax computation of capital companies and cooperatives as pure functions:
// from the window's input texts, the days, the holding box, the kind of company and the
// selected municipality to every text the window shows.
namespace canton::sh {

struct ShFirmenEingaben {
  std::array<QString, 8> VN;        // as shown, "'" allowed
  QString tage;                     // txt(0)
  bool holding = false;             // SSCheck1
  bool kapitalgesellschaft = true;  // SSOption1 (else SSOption2, "Genossenschaft")
  QString kanton;                   // the build's canton code
  double steuerfussKanton = 0;      // the canton multiplier as a fraction (mdblFussKanton)
  QString gemeinde;                 // the selected municipality's name and multiplier in
  QString steuerfussGemeinde;       // percent ("" when none is selected)
  QString textStaatssteuer;         // the language's texts of "Staatssteuer" and
  QString textGemeindesteuer;       // "Gemeindesteuer"
};

struct ShFirmenErgebnis {
  std::array<QString, 8> VN;
  std::array<QString, 11> VR;  // "#,##0.00"; VR(7) is not used
  QString label9, label10;     // the captions of VR(5) and VR(6)
  QString mstrSatzGewinn, mstrSatzKapital;
  bool berechnet = false;      // false for another canton: nothing is computed
};

// The input whose amount lies beyond the fixed-point range (an index of VN), or kFeldGemeinde
// for the multipliers.
struct ShBetragZuGross {
  int feld = 0;
};

using ShFirmenRechnung = std::variant<ShFirmenErgebnis, ShBetragZuGross>;

// The profit-tax rate: 5 % whatever the profit and capital.
double Steuersatz_Gewinn(core::Currency stbReinertrag, core::Currency stbKapital);

// The computation with the canton and municipal multipliers (fractions), a church multiplier
// that Schaffhausen does not use, and the capital-tax rate.
ShFirmenRechnung Kalk_Kap(const ShFirmenEingaben& ein, double staatssteuerSatz, double steuerSatzGemeinde,
                          double steuerSatzKirche, double satzKapital);
// The computation with the Schaffhausen rates: 1 per mille on the capital, 0.025 per mille for
// a holding, domicile or administrative company.
ShFirmenRechnung Kalk(const ShFirmenEingaben& ein);

// The inputs from the main return's hand-over record: taxable profits of canton (VN 0) and
// federation (1) and capital (2), never below 0; the participation deductions (3, 4, 5) as
// they stand; the rate-determining profit (6); no tax value of real estate (7).
std::array<QString, 8> Kalk_LESEN(const QString& uebergabe);

}  // namespace canton::sh
