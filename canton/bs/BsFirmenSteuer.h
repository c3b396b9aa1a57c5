#pragma once

#include "core/Currency.h"

#include <QString>

#include <array>
#include <optional>
#include <variant>

// The Basel-Stadt tax computation of companies as pure functions on the window's texts: profit
// tax at 9 % plus the ratio of profit to capital (capped), capital tax prorated by days,
// property tax at 2 per mille as a minimum tax and the direct federal tax at 8.5 %. Money is
// computed in fixed point.
namespace canton::bs {

// The window's inputs by box index: 0 and 1 taxable profit (canton, federal), 2 taxable
// capital, 3 and 4 participation deductions in percent (profit, federal), 5 deduction on the
// capital, 6 property valuation, 7 relation capital, 8 rate-determining profit.
inline constexpr std::size_t kEingaben = 9;

struct BsFirmenEingaben {
  std::array<QString, kEingaben> VN;  // as shown, "'" allowed
  QString tage;                       // the days of tax liability, a whole number
  int jahr = 0;                       // the program year; 2013 has the higher cap
};

struct BsFirmenErgebnis {
  std::array<QString, kEingaben> VN;  // the inputs as the window shows them afterwards
  std::array<QString, 11> VR;         // "#,##0.00"; VR(5) to VR(7) are not used
  QString mstrSatzGewinn;             // the profit-tax rate in percent, "0.0#"
  QString mstrSatzKapital;            // the capital-tax rate in per mille, "0.0#"
};

// The input whose amount, or a result of it, lies beyond the fixed-point range.
struct BsBetragZuGross {
  int feld = 0;
};

using BsFirmenRechnung = std::variant<BsFirmenErgebnis, BsBetragZuGross>;

// The capital-tax rates: holding, domicile or administrative company, and any other.
inline constexpr double kSatzKapitalHolding = 0.0005;
inline constexpr double kSatzKapital = 0.00525;

// The profit-tax rate from the rate-determining profit and the relation capital: 0.09 plus
// their ratio to four places, at most 0.20 (0.205 in the program year 2013), rounded half up
// to three places; 0 for no profit, 0.09 without capital.
double Steuersatz_Gewinn(core::Currency satzbestGewinn, core::Currency stbKapital, int jahr);

// Every result from the inputs at the capital-tax rate.
BsFirmenRechnung Kalk_Kap(const BsFirmenEingaben& ein, double satzKapital);

// The capital-tax rate of the holding box.
inline double SatzKapital(bool holding) { return holding ? kSatzKapitalHolding : kSatzKapital; }

// The inputs from the hand-over records of the main return (GHS A), the participations sheet
// (ABA A) and the real-estate sheet (HJA A); nothing for a box that keeps what it holds. A
// capital company gets its profits, capital, property valuation, relation capital and
// rate-determining profit never below 0 as whole numbers (0 empty) and the two deductions as
// they stand; any other return only the property valuation of the real-estate sheet. A field
// that is no number reads as 0; one too large for an amount stays as it stands, for the
// computation to name.
std::array<std::optional<QString>, kEingaben> Kalk_LESEN(const QString& ghs, const QString& aba, const QString& hja,
                                                         bool kapital);

}  // namespace canton::bs
