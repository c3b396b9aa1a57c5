#pragma once

#include "core/Currency.h"

#include <QString>

#include <array>
#include <variant>

// The Basel-Landschaft tax computation of capital companies and cooperatives as pure
// functions: from the window's input texts, the days, the holding and domicile boxes and the
// selected municipality's profit and capital rates to every text the window shows.
namespace canton::bl {

struct BlFirmenEingaben {
  std::array<QString, 8> VN;  // as shown, "'" allowed; VN(5) and VN(7) stay empty
  QString tage;               // txt(0)
  bool holding = false;       // SSCheck1
  bool domizil = false;       // SSCheck2
  QString kanton;             // the build's canton code
  QString satzErtrag;         // the municipality's profit rate in percent (column 1)
  QString satzKapital;        // its capital rate in per mille (column 2)
  QString textKirchensteuer;  // the language's text of "Kirchensteuer"
};

struct BlFirmenErgebnis {
  std::array<QString, 8> VN;
  std::array<QString, 11> VR;        // "#,##0.00"; VR(3) is not used
  QString label9, label10, label11;  // the captions of VR(5), VR(6) and VR(7)
  QString mstrSatzGewinn, mstrSatzKapital;
  bool berechnet = false;            // false for another canton: nothing is computed
};

// The input whose amount lies beyond the fixed-point range (an index of VN), or kFeldGemeinde
// for the municipality's rates.
struct BlBetragZuGross {
  int feld = 0;
};

using BlFirmenRechnung = std::variant<BlFirmenErgebnis, BlBetragZuGross>;

// The profit-tax rate of the rate-determining profit: 6 % of the first 100'000 and 12 % of
// the rest as one average rate; 0 for a profit of 0 or less.
double Steuersatz_Gewinn(double satzbestimmenderGewinn);

// The capital-tax rate: 0.5 per mille for a domicile company, else 0.1 for a holding company,
// else 1 per mille.
double SatzKapital(bool holding, bool domizil);

// The computation with the canton multiplier, a municipal multiplier the computation does not
// use (it reads the municipality's own rates), the church multiplier and the capital-tax rate.
BlFirmenRechnung Kalk_Kap(const BlFirmenEingaben& ein, double staatssteuerSatz, double steuerSatzGemeinde,
                          double steuerSatzKirche, double satzKapital);
// The computation with the Basel-Landschaft rates; nothing outside canton "BL".
BlFirmenRechnung Kalk(const BlFirmenEingaben& ein);

// The inputs from the main return's hand-over record: taxable profit of the canton (VN 0) and
// of the federal tax (1), capital (2) and rate-determining profit (6), never below 0, "" for
// 0; the participation deductions (3, 4) as they stand.
std::array<QString, 8> Kalk_LESEN(const QString& uebergabe);

}  // namespace canton::bl
