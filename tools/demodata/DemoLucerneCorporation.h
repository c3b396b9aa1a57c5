#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace platform {
class Database;
}

namespace demodata {

// The Lucerne demo corporation's return (client 1010).
inline constexpr std::int32_t kLuCorporationReturn = 10;

// Its corporations' form (pages-lu-corporation/) with a profit of 100'000 and a capital of
// 5'000'000, written and saved with its hand-over record into the open Lucerne form-data
// database; the failure, if any.
std::optional<QString> writeLuDemoCorporationReturn(platform::Database& database, const QString& dataFolder);

}  // namespace demodata
