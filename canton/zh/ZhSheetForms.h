#pragma once

#include "canton/common/Sheet.h"

#include <QString>

// The Zurich form routines that work on the shared sheet frame, each on the open sheet's
// arrays and the inputs the layer hands in (canton/common/SheetInputs.h). The layer's
// KalkFormXX members run them on a copy; tests run them on a sheet in memory.
namespace canton::zh {

// The group of the first participations sheet; its continuation sheets are "BE1" to "BE9".
inline const QString kParticipationsMain = QStringLiteral("BEA");

// Participations: six per sheet netted after the flat 5 % and the financing share; the first
// sheet gives the deduction in percent of the main return's profit `mainResult`.
void participations(Sheet& s, const QString& mainResult);
// The acquisition cost proof: five columns from opening to closing value.
void acquisitionCosts(Sheet& s);
// Depreciation rows on page A and provision rows on page B.
void depreciation(Sheet& s);
// The income-statement extract with its margins and ratios.
void incomeStatement(Sheet& s);
// The holding real-estate supplement; a typed divisor of 0 is an error (nothing is stored).
void holdingRealEstate(Sheet& s);
// The real-estate list's header.
void realEstateList(Sheet& s);
// "Bezugsjahr": header, business year and two totals.
void referenceYear(Sheet& s);
// The extension request's address, register number and municipality.
void extensionRequest(Sheet& s);
// The power of attorney: the client and, while its flag is on, the representative. The
// municipality line starts with `municipalityColumn` (the sixth column of the municipality's
// record). Answers whether a representative is named, so the page counts as changed.
bool powerOfAttorney(Sheet& s, const QString& municipalityColumn);
// A certificate sheet's header, total and difference.
void certificate(Sheet& s);

// The text value `index` of `page` gets the default place when it is blank; with `withDate`
// the default date follows where the master data ask for it.
void fillPlace(Sheet& s, int index, int page, bool withDate = false);
// Postal code, a blank and place of the master data.
QString postalPlace(const Sheet& s);
// An exactly empty year label becomes the year before the program year, as four digits.
void fillYearLabel(Sheet& s, int page, int index);
// The four letter-address lines from the salutation, or from line 1 when line 4 is not blank.
void fillAddress(Sheet& s, int page, int first);

}  // namespace canton::zh
