#pragma once

#include "platform/DbResult.h"

namespace core {

// Makes the currency tables WAEHRUNGNEU and WAEHRUNG_Def in the client database where they
// are missing, each in one transaction. Errors go to the caller. The open handle is kept:
// the connection sees the new tables, and its other holders stay valid.
platform::DbResult<void> CheckWaehrung();

}  // namespace core
