#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace platform {
class Database;
}

namespace demodata {

// The Graubünden demo partnership's return (client 1009).
inline constexpr std::int32_t kGrPartnershipReturn = 9;

// Its form 11e (pages-gr-partnership/) with a result of 100'000 shared 60 : 40 by two
// partners, its page 5 and its data sheet, written and computed into the open Graubünden
// form-data database; the failure, if any.
std::optional<QString> writeGrDemoPartnershipReturn(platform::Database& database, const QString& dataFolder);

}  // namespace demodata
