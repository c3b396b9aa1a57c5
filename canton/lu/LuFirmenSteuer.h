#pragma once

#include <QString>

#include <array>
#include <variant>

// The Lucerne tax computation of capital companies and cooperatives and of holding, domicile
// and administration companies as pure functions: from the window's input texts, the days, the
// holding box and the selected municipality to every text the window shows.
namespace canton::lu {

struct LuFirmenEingaben {
  // VN(0) to VN(9) as shown, "'" allowed; VN(7) is not used.
  std::array<QString, 10> VN;
  QString tage;          // txt(0)
  bool holding = false;  // SSCheck1
  QString kanton;        // the build's canton code
  // The selected municipality: its name and the canton, municipal and church multipliers of
  // its list row as texts ("" without a row).
  QString gemeinde;
  QString fussKanton, fussGemeinde, fussKirche;
  // The language's texts of "Staatssteuer", "Gemeindesteuer", "Kirchensteuer" and
  // "Einfache Staatssteuer".
  QString textStaatssteuer, textGemeindesteuer, textKirchensteuer, textEinfacheStaatssteuer;
};

struct LuFirmenErgebnis {
  std::array<QString, 10> VN;
  std::array<QString, 12> VR;  // "#,##0.00"; the state, municipal and church tax "" for 0
  QString label8, label9, label10, label11;
  QString mstrSatzGewinn, mstrSatzKapital;
  bool berechnet = false;  // false for another canton: nothing changes
};

// The input whose amount lies beyond the fixed-point range, or whose product with a rate or
// multiplier does (an index of VN); kFeldGemeinde for a multiplier of the municipality.
struct LuBetragZuGross {
  int feld = 0;
};

using LuFirmenRechnung = std::variant<LuFirmenErgebnis, LuBetragZuGross>;

// The capital rate: 0.01 per mille for a holding company, else 0.5 per mille for a positive
// capital, else 0.
double Steuersatz_Kapital(double kapital, bool holding);

// The computation with the three multipliers (1.6 is 160 %), the profit and capital rates and
// their thresholds.
LuFirmenRechnung Kalk_Kap(const LuFirmenEingaben& ein, double staat, double gemeinde, double kirche, double satzGewinn,
                          double grenzeGewinn, double satzKapital, double grenzeKapital);
// The computation with the Lucerne rates and the multipliers of the selected municipality.
LuFirmenRechnung Kalk(const LuFirmenEingaben& ein);

// The inputs from the main return's hand-over record and the master data: profit, federal
// profit (both down to 100) and capital (down to 1000) as whole numbers never below 0, the three
// deductions as they stand, the tax value of the real estate, and the two prepayments of the
// master-data text "canton ÿ federal ÿ" written "#,###.00". Indexes of VN; VN(7) stays empty.
std::array<QString, 10> Kalk_LESEN(const QString& uebergabe, const QString& wertschriften, const QString& werteStbGE);

// The master-data text of the two prepayments: canton, the separator, federal, the separator,
// apostrophes removed.
QString Vorauszahlungen(const QString& kanton, const QString& bund);

}  // namespace canton::lu
