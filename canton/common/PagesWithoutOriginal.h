#pragma once

#include <QString>

// Pages that have no pre-printed official form, as several builds answer them.
namespace canton {

// The enclosure list and the second and third pages of the federal property and securities
// forms ("BBA", "VSC", "PGC"); the notes page is not among them.
bool WithoutOriginalEnclosuresAndFederalSupplements(const QString& pageCode);

}  // namespace canton
