#pragma once

#include <QString>

namespace core {

// Loads a form: the key prefix is group, blank and form code ("EBL EB"; only its first six
// characters count), the page pattern names the pages ("AB--"). Runs the canton's parent-form
// load for a pattern with page A (not while one runs), clears the page arrays and page
// hand-over records, then reads each page's stored value string from FORMULARE into the
// page arrays (the main-form arrays for a main-form page) and marks a page without stored
// values as new; last, the schedules bring their totals into each page. A page whose values
// cannot be read is reported and marked not loaded, so that saving leaves its rows alone.
void LesenDB(const QString& keyPrefix, const QString& pagePattern);

}  // namespace core
