#pragma once

#include "core/ValueArrays.h"

#include <QRandomGenerator>
#include <QString>

#include <cstdint>

// The reader steps of the federal forms, run after a form's values were loaded: the initial
// state of their switches, the print run's place and date in the signature fields, form 25's
// fresh number and the share-line titles of forms 103 and 110.
namespace federal {

// Runs the step of the form code (exact, upper case) on the loaded values; any other code
// changes nothing. `canton` is the build's canton code.
void readFederalForm(const QString& code, core::ValueArrays& form, const QString& canton, QRandomGenerator& random);

// Six digits, each from 1 to 9.
QString drawFormNumber(QRandomGenerator& random);

// A blank text value gets the default date.
void FillDateIfEmpty(core::ValueArrays& form, std::int16_t index, std::int16_t page);

}  // namespace federal
