#pragma once

#include "canton/ge/GeCalcInputs.h"

namespace canton::ge {

// Spreading the cantonal base taxes over the municipalities of annex K (sheets EBL and EB1
// to EB3, VBL and VB1 to VB3 for others) and applying each municipality's multiplier to its
// share. Sheet 0 is the tax simulation itself (IB/IV), sheets 1 to 3 its supplementary sheets
// (IR1 to IR3, VV1 to VV3).
enum class CommunalBases {
  // The profit tax, the capital tax and the third base: page B of IB, page A of a sheet.
  Taxes,
  // The two reduced base taxes of page C: page D of IB, page B of a sheet.
  Reduction,
};

// Writes the municipality rows of the page that `sheet` and `bases` name: names, keys and
// multipliers while their links follow, the shares, their 80 % parts and the municipal taxes
// of the own rows, and the totals over all four sheets. Without `repartition` the bases stay
// empty, so only names, keys and multipliers are filled. A database error of a multiplier
// lookup is thrown before anything is written.
void RepartitionOn(core::ValueArrays& pages, const GeCalcInputs& in, int sheet, CommunalBases bases, bool repartition);

// The sheet number of a form by its DBField: 0 for "IBS", else the digit in third place.
int repartitionSheet(const QString& dbField);

}  // namespace canton::ge
