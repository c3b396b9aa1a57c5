#pragma once

#include "core/Currency.h"

#include <QString>

#include <array>
#include <variant>

// The Bern tax computation of capital companies and cooperatives as pure functions: from the
// window's input texts, the days, the two boxes and the selected municipality to every text the
// window shows. Multipliers are factors (3.06 is 306 %), rates fractions.
namespace canton::be {

struct BeFirmenEingaben {
  std::array<QString, 8> VN;  // as shown, "'" allowed
  QString tage;               // txt(0)
  bool holding = false;       // SSCheck1: holding, domicile or administrative company
  bool zweiterStatus = false; // SSCheck2: the holding capital rate and the sum rule only
  QString kanton;             // the build's canton code
  QString gemeinde;           // the selected municipality's name and its three multipliers,
  QString faktorKanton;       // columns 1 to 3 of its row ("" when none is selected)
  QString faktorGemeinde;
  QString faktorKirche;
  QString textStaatssteuer;   // the language's texts of "Staatssteuer", "Gemeindesteuer" and
  QString textGemeindesteuer; // "Kirchensteuer"
  QString textKirchensteuer;
};

struct BeFirmenErgebnis {
  std::array<QString, 8> VN;
  std::array<QString, 11> VR;        // "#,##0.00"; VR(3) is not used; VR(0) is empty for a
                                     // holding, VR(5) to VR(7) are empty for 0
  QString label9, label10, label11;  // the captions of VR(5), VR(6) and VR(7)
  QString mstrSatzGewinn, mstrSatzKapital;
  bool berechnet = false;            // false for another canton: nothing is computed
};

// The input whose amount lies beyond the fixed-point range (an index of VN), or kFeldGemeinde
// for the multipliers.
struct BeBetragZuGross {
  int feld = 0;
};

using BeFirmenRechnung = std::variant<BeFirmenErgebnis, BeBetragZuGross>;

// The effective profit rate of the progressive tariff on the rate-determining profit rounded
// down to hundreds: 1.55 % on the larger of a fifth and 10,000 (at most the profit), 3.1 % on
// the next 50,000 and 4.6 % above; 0 for a profit of 0 or less.
double Steuersatz_Gewinn(core::Currency satzbestimmenderGewinn);
// The effective capital rate of holding and similar companies on the rate-determining capital
// rounded down to thousands: 0.2 per mille on the first 1,000,000, 0.15 on the next
// 10,000,000, 0.1 on the next 100,000,000 and 0.05 above; 0 for none.
double Steuersatz_Holding(core::Currency satzbestimmendesKapital);

// The computation with the canton, municipal and church multipliers and the capital rate.
BeFirmenRechnung Kalk_Kap(const BeFirmenEingaben& ein, double staat, double gemeinde, double kirche, double satzKapital);
// The computation with the Bern rates: a holding at the multipliers 1, 1 and 0.08, any other
// company at those of the selected municipality; nothing outside canton "BE".
BeFirmenRechnung Kalk(const BeFirmenEingaben& ein);

// The inputs from the main return's hand-over record: the taxable profit (VN 0), the federal
// profit rounded down to hundreds (1), the capital (2), the rate-determining profit (6) and
// capital (7), never below 0, "" for 0; the participation deductions (3, 4) as they stand.
std::array<QString, 8> Kalk_LESEN(const QString& uebergabe);

}  // namespace canton::be
