/*
 * Checks the regional settings by looking for separators at fixed places in a sample date or
 * number.
 */
#include "core/CheckInternational.h"

#include <QString>

#include "platform/RegionalFormats.h"

namespace core {
namespace {

bool charIs(const QString& text, qsizetype position, QStringView allowed) {
  // A text too short for the position fails the test instead of being read past its end.
  return position < text.size() && allowed.contains(text[position]);
}

}  // namespace

bool CheckInternational(std::int16_t kind) {
  const platform::RegionalFormats& forms = platform::regionalFormats();
  switch (kind) {
    case 0: {
      const QString date = forms.todayShortDate();
      return charIs(date, 2, u".") && charIs(date, 5, u".");
    }
    case 1: {
      const QString number = forms.thousand();
      // "1'000.00" passes; "1000.00" has a digit at index 1 and fails.
      return charIs(number, 1, u"', ") && charIs(number, 5, u".");
    }
    default:
      return true;
  }
}

}  // namespace core
