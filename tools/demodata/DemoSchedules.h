#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace demodata {

// The stored schedules of the demo company's return in the open form-data database: the five
// result sources of TR (more than its table holds), three provisions of SJ and three securities
// of WJ, saved as a schedule window leaves them (edited today, still to be moved into the
// forms). The failure, if any.
std::optional<QString> writeDemoSchedules(std::int32_t returnId);

}  // namespace demodata
