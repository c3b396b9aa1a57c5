#pragma once

#include <QString>

#include <span>

// Pages that have no pre-printed official form, as several builds answer them: one check over
// the build's list of page codes.
namespace canton {

// Whether the page code is one of the list's.
bool WithoutOriginal(const QString& pageCode, std::span<const char* const> pages);

// The enclosure list and the second and third pages of the federal property and securities
// forms.
inline constexpr const char* kEnclosuresAndFederalSupplements[] = {"BBA", "VSC", "PGC"};
// The same and the notes page.
inline constexpr const char* kEnclosuresNotesAndFederalSupplements[] = {"BBA", "NOA", "VSC", "PGC"};

// The second pages of the federal lists VL and RV, the federal form VT and the third pages of
// the federal property and securities forms.
inline constexpr const char* kFederalListSupplements[] = {"VLB", "RVB", "VTA", "VSC", "PGC"};

// The enclosure list and the federal supplements; the notes page is not among them.
bool WithoutOriginalEnclosuresAndFederalSupplements(const QString& pageCode);
// The enclosure list, the notes page and the federal supplements.
bool WithoutOriginalEnclosuresNotesAndFederalSupplements(const QString& pageCode);
// The federal lists' supplements above.
bool WithoutOriginalFederalListSupplements(const QString& pageCode);

}  // namespace canton
