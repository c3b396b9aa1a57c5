#pragma once

#include <QString>

#include <array>
#include <variant>

// The Nidwalden tax computation of companies and corporations as pure functions: from the
// window's input texts, the days, the kind of company and whether the taxpayer is a
// corporation to every text the window shows and prints.
namespace canton::nw {

// The four kinds of company of the window's option group, in the options' order.
enum class NwArt { Holding, Domizil, Lizenzbox, Ordentlich };

struct NwFirmenEingaben {
  // VN(0) to VN(6) as shown, "'" allowed: profit (canton, federal), capital, the three
  // participation deductions, the licence part of the profit.
  std::array<QString, 7> VN;
  QString tage;  // txt(0)
  NwArt art = NwArt::Ordentlich;
  bool korporation = false;  // no minimum cantonal burden
  QString kanton;            // the build's canton code
  // The language's texts of "Staatssteuer", "Gemeindesteuer" and "Kirchensteuer".
  QString textStaatssteuer, textGemeindesteuer, textKirchensteuer;
  QString gemeinde;  // the municipality of the list; none in this build
};

struct NwFirmenErgebnis {
  std::array<QString, 7> VN;   // VN(3) and VN(4) "0.000", the others "#,###"
  std::array<QString, 11> VR;  // "#,##0.00"; the state, municipal and church tax "" for 0
  QString label9, label10, label11;
  QString mstrSatzGewinn, mstrSatzKapital;  // "6"; "0.25" or "0.1"
  bool berechnet = false;  // false for another canton: nothing changes
};

// The input (an index of VN) whose amount lies beyond the fixed-point range, or whose product
// with a rate does.
struct NwBetragZuGross {
  int feld = 0;
};

using NwFirmenRechnung = std::variant<NwFirmenErgebnis, NwBetragZuGross>;

// The computation with the canton, municipal and church multipliers (0.51 is 51 %) and the
// capital rate as a fraction of the capital.
NwFirmenRechnung Kalk_Kap(const NwFirmenEingaben& ein, double staat, double gemeinde, double kirche, double satzKapital);
// The computation with the multipliers and capital rate of the kind of company; nothing
// outside canton "NW".
NwFirmenRechnung Kalk(const NwFirmenEingaben& ein);

// The inputs VN(0) to VN(6) from the hand-over record of the main return or the corporation
// return: items 3, 1 and 4 (canton and federal profit, capital) as whole numbers never below
// 0, "" for 0; items 5 and 2 (the deductions) as they stand; VN(5) and VN(6) stay empty.
std::array<QString, 7> Kalk_LESEN(const QString& uebergabe);

// The kind of company from the master-data flags Mitarbeit (holding), Einelternfam
// (domicile) and MitarbeitVoll (licence box), a later one winning; ordinary without any.
NwArt artAus(bool mitarbeit, bool einelternfam, bool mitarbeitVoll);

// The print-out's heading of the kind of taxpayer.
QString NwArtUeberschrift(NwArt art, bool korporation);

}  // namespace canton::nw
