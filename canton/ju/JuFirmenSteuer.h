#pragma once

#include <QString>

#include <array>
#include <variant>

// The Jura tax computation of capital companies as pure functions: from the window's input
// texts, the days, the two boxes and the multipliers to every text the window shows. A simple
// state tax on profit and capital, multiplied by the canton's and the municipality's
// multipliers, the church tax on the state tax and the federal tax.
namespace canton::ju {

struct JuFirmenEingaben {
  std::array<QString, 6> VN;  // as shown, "'" allowed
  QString tage;               // txt(0)
  bool holding = false;
  bool domizil = false;
  QString kanton;             // the build's canton code
  double steuerfussKanton = 0;
  QString steuerfussGemeinde;  // column 1 of the chosen municipality, "" without one
  QString gemeinde;            // its name
  // The captions' texts of the keys "Staatssteuer", "Gemeindesteuer" and "Kirchensteuer".
  QString textStaatssteuer, textGemeindesteuer, textKirchensteuer;
};

struct JuFirmenErgebnis {
  std::array<QString, 6> VN;
  std::array<QString, 11> VR;  // "#,##0.00"; VR(3) is not used
  QString mstrSatzGewinn, mstrSatzKapital;
  QString label9, label10, label11;
  bool berechnet = false;  // false for another canton: nothing is computed
};

// The input (an index of VN) whose amount lies beyond the fixed-point range.
struct JuBetragZuGross {
  int feld = 0;
};

using JuFirmenRechnung = std::variant<JuFirmenErgebnis, JuBetragZuGross>;

// The capital rate of holding and domicile companies for the capital text: 0.15 per mille up
// to 100 million and 0.05 per mille above, as one average rate; 0 for no capital.
double SatzKapitalHolding(const QString& kapital);

// The computation with the multipliers of canton (s), municipality (g) and church (k) and the
// capital rate.
JuFirmenRechnung Kalk_Kap(const JuFirmenEingaben& ein, double s, double g, double k, double satzKapital);
// The computation at the Jura rates; nothing outside canton "JU".
JuFirmenRechnung Kalk(const JuFirmenEingaben& ein);

}  // namespace canton::ju
