/*
 * Takes the year out of a date text by the length of its normalised form.
 */
#include "core/YearFromDateText.h"

#include "core/Dates.h"

namespace core {

int YearFromDateText(const QString& text) {
  QString entry = text;
  const QString read = Is_JahrOderDatum(entry, true, QStringLiteral(" "), QStringLiteral("DD.MM.YYYY"));
  switch (read.size()) {
    case 10:
      return read.right(4).toInt();
    case 8: {
      const int shortYear = read.right(2).toInt();
      // Two-digit years turn after 50: 50 gives 2050, 51 gives 1951.
      return shortYear <= 50 ? 2000 + shortYear : 1900 + shortYear;
    }
    case 4:
      return read.toInt();
    default:
      return 0;
  }
}

}  // namespace core
