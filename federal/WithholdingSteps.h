#pragma once

#include "core/Currency.h"
#include "core/ValueArrays.h"
#include "federal/PictureSlots.h"

#include <QString>

#include <span>

// The steps that the withholding-tax forms share.
namespace federal {

// The taxpayer's number as its first seven characters with leading zeros; a text that is no
// number and an empty text stay as they are.
void formatSevenDigitNumber(QString& value);
// The amount times the rate, rounded half up to 0.05 and shown with two decimals; "" for an
// empty or zero amount.
QString taxAt(const QString& amount, float rate);
// A date entry written "dd.mm.yyyy"; an entry that is no date becomes empty, with the date
// message unless quiet.
void normaliseDate(QString& entry, bool quiet);
// The amount as plain decimal text; "" for 0.
QString plainAmount(core::Currency amount);
// The unrounded sum of the amount texts as plain decimal text; "" for 0.
QString plainSum(std::span<const QString> row, int from, int to, int step);
// The plain decimal text of first − second − third; "" for 0.
QString plainDifference(const QString& first, const QString& second, const QString& third = {});
// The Aztec symbol of the barcode data in the page's slot "ESTV.wmf"; a blank text or a failed
// rendering empties the slot.
void ShowWithholdingSymbol(const QString& data, PictureSlots* pictures);

}  // namespace federal
