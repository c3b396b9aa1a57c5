#pragma once

#include "canton/common/Sheet.h"

#include <QString>

// Modulo B, the return of branches (form GM), and Modulo C, the return of associations and
// foundations (form VJ), on the open form: the master-data block, the loss offset over seven
// years, the profit and capital pages and, for Modulo C, the totals of Allegati 1 and 2 from
// their records. A flagged field takes its value only while its flag is "1". Each returns the
// default place of empty place fields.
namespace canton::ti {

QString KalkFormGMOn(Sheet& s);
QString KalkFormVJOn(Sheet& s);

}  // namespace canton::ti
