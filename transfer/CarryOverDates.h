#pragma once

#include <QString>

namespace transfer {

// The date, in any form a page takes as typed input, one calendar year later as "dd.mm.yyyy"
// (29 February becomes 28 February); "" when the text is no date.
QString NextYear(const QString& date);

}  // namespace transfer
