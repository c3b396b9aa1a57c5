/*
 * Runs the takeover walk over a one-row table that pairs the group "GHS" with the build's own
 * main-return form.
 */
#include "canton/common/MainReturnTakeover.h"

namespace canton {

bool MainReturnTakeover(core::TakeoverServices& services, const TakeoverForm& mainReturn, std::int32_t oldReturnId,
                        std::int32_t newReturnId) {
  const TakeoverRow table[] = {{QStringLiteral("GHS"), {mainReturn}}};
  return TakeoverWalk(services, table, oldReturnId, newReturnId, true).run();
}

}  // namespace canton
