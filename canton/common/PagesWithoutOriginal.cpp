/*
 * Looks a page code up in a fixed list; the three named checks differ only in the list they hand
 * to WithoutOriginal.
 */
#include "canton/common/PagesWithoutOriginal.h"

#include <algorithm>

namespace canton {

// Whole codes are compared and case counts, so "BB" or "bba" does not match "BBA"; an empty list
// gives false.
bool WithoutOriginal(const QString& pageCode, std::span<const char* const> pages) {
  return std::any_of(pages.begin(), pages.end(), [&](const char* code) { return pageCode == QLatin1String(code); });
}

bool WithoutOriginalEnclosuresAndFederalSupplements(const QString& pageCode) {
  return WithoutOriginal(pageCode, kEnclosuresAndFederalSupplements);
}

bool WithoutOriginalEnclosuresNotesAndFederalSupplements(const QString& pageCode) {
  return WithoutOriginal(pageCode, kEnclosuresNotesAndFederalSupplements);
}

bool WithoutOriginalFederalListSupplements(const QString& pageCode) { return WithoutOriginal(pageCode, kFederalListSupplements); }

}  // namespace canton
