#pragma once

#include "canton/bs/BsSheet.h"
#include "core/Currency.h"

// The bodies of the Basel-Stadt trade and income-statement sheets, the small supplementary
// forms and the two capitalisation sheets, each on a sheet of the open form (the layer runs
// them through runSheet, tests on arrays of their own).
namespace canton::bs {

// The rate at which the capitalisation sheets capitalise an income: the income / 0.065.
inline constexpr core::Currency kCapitalisationRate = core::Currency::fromRaw(650);

// How the trade sheets take the one-third reserve of a stock to whole units.
enum class ThirdReserve {
  Rounded,  // half away from zero (AW)
  Cut       // toward minus infinity (VF)
};

// AW and VF page A; AW's page B too (with the rounded reserve).
void tradeSheet(BsSheet& s, ThirdReserve reserve);
// AE and AV page A.
void incomeStatement(BsSheet& s);
// AN, VA, LQ, FR and BL.
void relatedParties(BsSheet& s);
void donations(BsSheet& s);
void liquidation(BsSheet& s);
void extensionRequest(BsSheet& s);
void form12a(BsSheet& s);
// HJ and WG.
void minimumTaxSheet(BsSheet& s);
void housingValuation(BsSheet& s);

// The income capitalised at kCapitalisationRate: the quotient to four decimals.
core::Currency capitalised(core::Currency income);
// rate % of the amount, the rate a number or a fraction ("20", "1/4", "8 1/3"); "" for a
// rate that is neither.
QString percentOf(const QString& amount, const QString& rate);

}  // namespace canton::bs
