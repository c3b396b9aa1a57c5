#pragma once

#include "core/Currency.h"

#include <QString>

#include <array>
#include <variant>

// The Zug tax computation of capital companies and cooperatives as pure functions: from the
// window's input texts, the days, the kind of company and the selected municipality to every
// text the window shows.
namespace canton::zg {

// The kinds of company of the window's four options; the index is the master value GradSt.
enum class Gesellschaft { Ordentlich = 0, Holding = 1, Gemischt = 2, Domizil = 3 };

struct ZgFirmenEingaben {
  std::array<QString, 7> VN;  // as shown, "'" allowed
  QString tage;               // txt(0)
  Gesellschaft art = Gesellschaft::Ordentlich;
  QString kanton;             // the build's canton code
  int jahr = 2015;            // the program year
  QString gemeinde;           // the selected municipality's name and its three multipliers in
  QString steuerfussKanton;   // percent, columns 1 to 3 of its row ("" when none is selected)
  QString steuerfussGemeinde;
  QString steuerfussKirche;
  QString textStaatssteuer;   // the language's texts of "Staatssteuer", "Gemeindesteuer" and
  QString textGemeindesteuer; // "Kirchensteuer"
  QString textKirchensteuer;
};

struct ZgFirmenErgebnis {
  std::array<QString, 7> VN;
  std::array<QString, 11> VR;        // "#,##0.00"; VR(3) is not used
  QString label9, label10, label11;  // the captions of VR(5), VR(6) and VR(7)
  QString mstrSatzGewinn, mstrSatzKapital;
  bool berechnet = false;            // false for another canton: nothing is computed
};

// The input whose amount lies beyond the fixed-point range (an index of VN), or kFeldGemeinde
// for the multipliers.
struct ZgBetragZuGross {
  int feld = 0;
};

using ZgFirmenRechnung = std::variant<ZgFirmenErgebnis, ZgBetragZuGross>;

// The profit-tax rate of the rate-determining profit: for an ordinary company 3 % on the
// first 100,000 and the upper rate above (6.25 % in 2013, 6 % in 2014, else 5.75 %), for the
// other kinds the upper rate flat; 0 for a profit of 0 or less.
double Steuersatz_Gewinn(core::Currency satzbestimmend, Gesellschaft art, int jahr);

// The capital-tax rate of the kind of company: 0.5, 0.02, 0.1 or 0.075 per mille.
double SatzKapital(Gesellschaft art);

// The computation with the canton, municipal and church multipliers (fractions) and the
// capital-tax rate.
ZgFirmenRechnung Kalk_Kap(const ZgFirmenEingaben& ein, double staat, double gemeinde, double kirche, double satzKapital);
// The computation with the Zug rates and the multipliers of the selected municipality;
// nothing outside canton "ZG".
ZgFirmenRechnung Kalk(const ZgFirmenEingaben& ein);

// The inputs from the main return's hand-over record: taxable profit of the canton (VN 0),
// of the federal tax (1), capital (2) and rate-determining profit (6), never below 0, "" for 0;
// the participation deductions (3, 4) as they stand.
std::array<QString, 7> Kalk_LESEN(const QString& uebergabe);

}  // namespace canton::zg
