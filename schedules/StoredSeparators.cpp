/*
 * Finds stored-form separators and blanks them one for one, so a cleaned text keeps its length and
 * cursor positions.
 */
#include "schedules/StoredSeparators.h"

#include <algorithm>

namespace schedules {

bool HasStoredSeparator(const QString& text) { return std::any_of(text.begin(), text.end(), IsStoredSeparator); }

QString WithoutStoredSeparators(QString text) {
  for (QChar& c : text)
    if (IsStoredSeparator(c)) c = QLatin1Char(' ');
  return text;
}

}  // namespace schedules
