#pragma once

#include "core/Currency.h"

#include <QString>

// The readings of amounts and texts that the tax computation windows share.
namespace canton {

// An amount as a double, for the windows' rate arithmetic.
double alsDouble(core::Currency amount);
// A shown amount without its thousands apostrophes.
QString ohneApostroph(const QString& text);
// A text's leading number, 0 for none.
double zahl(const QString& text);
// A deduction in percent: at most 100, three decimals.
core::Currency abzugProzent(core::Currency wert);
// Rounded to cents, as the format "0.00" shows it.
core::Currency rappen(core::Currency wert);
// A multiplier as the windows' labels show it: in percent with up to three decimals.
QString prozent(double faktor);
// A municipality's name for a label: longer than 17 characters it is cut and ends in "...".
QString kurzerGemeindename(const QString& name);

}  // namespace canton
