#pragma once

#include "canton/common/Sheet.h"

#include <QString>

// What the Jura form routines share: the place field, the name line and the percentages.
namespace canton::ju {

// The default place into the empty text value `index` of the page.
void fillPlace(Sheet& s, int page, int index);
// The master data's name and first name joined by a blank (the first name left out when empty).
QString nameLine(const Sheet& s);
// The part as a percentage of the base with three decimals; "" for a base or a result of 0.
QString percent(const QString& part, const QString& base);

}  // namespace canton::ju
