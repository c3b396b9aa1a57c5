#pragma once

#include "platform/DbResult.h"

namespace core {

// Ensures the table of mandate leaders in the client database and the mandate leader of
// every return. A missing table is made with one blank row, number 1 ("none"), and every
// return gets mandate leader 1, all in one transaction; with the table present only the
// returns without one get 1. Errors go to the caller. The open handle is kept: the
// connection sees the new table, and its other holders stay valid.
platform::DbResult<void> CheckMandatsleiter();

}  // namespace core
