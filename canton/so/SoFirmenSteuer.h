#pragma once

#include "core/Currency.h"

#include <QString>

#include <array>
#include <variant>

// The Solothurn tax computation of capital companies and cooperatives as pure functions: from
// the window's input texts, the days, the status-company box and the selected municipality to
// every text the window shows.
namespace canton::so {

struct SoFirmenEingaben {
  std::array<QString, 7> VN;   // as shown, "'" allowed
  QString tage;                // txt(0)
  bool statusGesellschaft = false;  // SSCheck1
  QString kanton;              // the build's canton code
  // The selected municipality: its name and its multipliers for ordinary and for holding
  // companies in percent ("" without rows).
  QString gemeinde;
  QString steuerfussOrdentlich;
  QString steuerfussHolding;
  QString textStaatssteuer;    // the language's texts of "Staatssteuer" and "Gemeindesteuer"
  QString textGemeindesteuer;
};

struct SoFirmenErgebnis {
  std::array<QString, 7> VN;
  std::array<QString, 11> VR;  // "#,##0.00"; VR(3) is not used
  QString label5, label6, label7;  // the captions of VR(5) to VR(7)
  QString mstrSteuerfuss, mstrSatzGewinn, mstrSatzKapital;
  bool berechnet = false;      // false for another canton: only the canton multiplier is set
};

// The input whose amount lies beyond the fixed-point range (an index of VN), or kFeldGemeinde
// for a multiplier of the municipality.
struct SoBetragZuGross {
  int feld = 0;
};

using SoFirmenRechnung = std::variant<SoFirmenErgebnis, SoBetragZuGross>;

// The average profit rate of 5 % on the first 100,000 and 8.5 % on the rest; 0 for no profit.
double Steuersatz_Gewinn(core::Currency satzbestGewinn);
// The average capital rate of a status company: 0.2 per mille on the first 50 million, 0.1 on
// the next 50 million, 0.05 above; 0 for no capital.
double Steuersatz_Kapital_Holding(double kapital);

// The computation with the state, municipal and equalisation factors and the capital rate.
SoFirmenRechnung Kalk_Kap(const SoFirmenEingaben& ein, double s, double g, double f, double k);
// The computation with the Solothurn rates.
SoFirmenRechnung Kalk(const SoFirmenEingaben& ein);

// The inputs from the main return's hand-over record: taxable profit (VN 0), federal profit
// rounded down to hundreds (1), capital (2), the two deductions as they stand (3, 4) and the
// rate-determining profit (6); amounts never below 0.
std::array<QString, 7> Kalk_LESEN(const QString& uebergabe);

}  // namespace canton::so
