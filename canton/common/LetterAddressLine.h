#pragma once

#include <QString>

namespace canton {

// Line 0 (salutation) to 4 of the open client's letter address; master data without the
// address columns read as an empty address.
QString letterAddressLine(int line);

}  // namespace canton
