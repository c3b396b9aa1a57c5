#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace platform {
class Database;
}

namespace demodata {

// The Graubünden demo association's return (client 1008).
inline constexpr std::int32_t kGrAssociationReturn = 8;

// Its form 11c (pages-gr-association/) with a profit and a capital of 120'000 and its data
// sheet, written and computed into the open Graubünden form-data database; the failure, if any.
std::optional<QString> writeGrDemoAssociationReturn(platform::Database& database, const QString& dataFolder);

}  // namespace demodata
