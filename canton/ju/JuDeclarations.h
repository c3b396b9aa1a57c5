#pragma once

#include "canton/common/Sheet.h"
#include "core/ValueArrays.h"

#include <QString>

// The Jura declarations of corporations (GC) and of associations (GA) on the open form's
// arrays, with what they read besides handed in by the canton layer or a test.
namespace canton::ju {

// The allowances the two declarations deduct from the profit and the capital.
inline constexpr int kCorporationProfitAllowance = 20000;
inline constexpr int kAssociationProfitAllowance = 15000;
inline constexpr int kCapitalAllowance = 50000;

// The declaration of corporations: the header from the master data, the profit of page B with
// its allowance, the capital of page C with its allowance and the yield of page D. Answers the
// default place (D.VA2).
QString KalkGCOn(core::ValueArrays& pages, const SheetInputs& in);

// The declaration of associations: the header and representative from the master data, the
// loss carry-forward of page D, the profit of page B with its allowance and the capital of page
// C. Answers the default place (D.VA14).
QString KalkGAOn(core::ValueArrays& pages, const SheetInputs& in);

}  // namespace canton::ju
