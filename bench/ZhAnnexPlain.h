#pragma once

#include "canton/common/Sheet.h"
#include "core/ValueArrays.h"

#include <QString>

// Plain counterparts of the Zurich annex-form routines (participations, acquisition costs,
// depreciation, income statement, holding real estate and the small header forms): the same
// formulas written straight on the arrays, without the routines' frame.
namespace bench_zh {

void plainParticipations(core::ValueArrays& f, const canton::SheetInputs& in, const QString& mainResult);
void plainAcquisitionCosts(core::ValueArrays& f, const canton::SheetInputs& in);
void plainDepreciation(core::ValueArrays& f, const canton::SheetInputs& in);
void plainIncomeStatement(core::ValueArrays& f, const canton::SheetInputs& in);
void plainHoldingRealEstate(core::ValueArrays& f, const canton::SheetInputs& in);
void plainRealEstateList(core::ValueArrays& f, const canton::SheetInputs& in);
void plainReferenceYear(core::ValueArrays& f, const canton::SheetInputs& in);
void plainExtensionRequest(core::ValueArrays& f, const canton::SheetInputs& in);
void plainPowerOfAttorney(core::ValueArrays& f, const canton::SheetInputs& in);
void plainCertificate(core::ValueArrays& f, const canton::SheetInputs& in);

}  // namespace bench_zh
