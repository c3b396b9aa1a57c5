/*
 * Passes the date to core::NextYearDate, which holds the whole rule.
 */
#include "transfer/CarryOverDates.h"

#include "core/TakeoverServices.h"

namespace transfer {

QString NextYear(const QString& date) { return core::NextYearDate(date); }

}  // namespace transfer
