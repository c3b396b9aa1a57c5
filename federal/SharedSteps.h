#pragma once

#include "core/ValueArrays.h"
#include "federal/CalcContext.h"
#include "federal/PictureSlots.h"

#include <QString>

#include <cstdint>
#include <optional>

// The steps that several federal form calculations share. Each works on the value arrays of
// the open form it is given.
namespace federal {

// A(page, first) … A(page, first + 4) get the letter-address lines; A(0, beginIndex) and
// A(0, endIndex) the business year's start and end, unless the index is -1.
void FillTaxpayerHeader(core::ValueArrays& form, const CalcContext& context, std::int16_t first,
                        std::int16_t beginIndex, std::int16_t endIndex, std::int16_t page);
// A blank A(page, index) gets the default place and, with dateFlag and a spouse, a blank and
// the default date; a filled one is left alone.
void FillPlaceDate(core::ValueArrays& form, const CalcContext& context, std::int16_t index, std::int16_t page,
                   std::int16_t dateFlag);
// The claimant of a refund: register number (AI, NW, OW: social-security number) in A(0,77),
// municipality in A(0,76), the address lines in A(0,80) … A(0,84).
void FillClaimantBlock(core::ValueArrays& form, const CalcContext& context);
// The picture control of the page tagged with the name ignoring case; -1 without a page window.
int FindPictureSlot(const PictureSlots* pictures, const QString& name);
// Draws the page's Code 128 page code and loads it into its picture control.
void ShowPageCode128(const CalcContext& context, PictureSlots* pictures);
// With D(0,1) = "1": the contact person's name, phone and optional mail address, the
// representative's when he has a phone.
void FillContactPerson(core::ValueArrays& form, const CalcContext& context, std::int16_t nameIndex,
                       std::int16_t phoneIndex, std::optional<std::int16_t> mailIndex = std::nullopt);
// A(2,1): the reference line of a withholding-tax form from the date A(0,dateIndex), the
// form number and the form's seven-digit number, with its check digit, grouped.
void BuildReferenceLine(core::ValueArrays& form, std::int16_t dateIndex, const QString& formNumber);

}  // namespace federal
