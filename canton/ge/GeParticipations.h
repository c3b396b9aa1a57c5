#pragma once

#include <QString>

// What the participation sheets share: finding a participation's slot on the cost sheets and
// the reduction percentage of a base.
namespace canton::ge {

// The cost sheet ("B00" … "B05") whose hand-over record of page A holds the row number in
// item 4s + 1, and its slot s; "" when none. Sheets and slots in order, the first match.
QString B2BlattSuchen(int& slot, int rowNumber);
// Empties VN i and VN i+5 of the cost sheet where VN i+80 is above zero (i = 0 to 4).
void B2FelderLeeren();
// The smaller of 100 and yield × 100 / base, on the exact quotient rounded to three decimals
// with a half to the even digit; "" unless both are above zero.
QString ReduktionsProzent(const QString& yield, const QString& base);

}  // namespace canton::ge
