#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace platform {
class Database;
}

// The Solothurn demo's sheets and further returns: the company's supplementary sheets, the
// holding company Weissenbühl Holding AG (client 1013), an association (1014) and a
// partnership (1015), each computed and saved as leaving its pages in the program does.
namespace demodata {

inline constexpr std::int32_t kSoHoldingReturn = 13;
inline constexpr std::int32_t kSoAssociationReturn = 14;
inline constexpr std::int32_t kSoPartnershipReturn = 15;

// Each writes into the open Solothurn form-data database of the data folder (the Solothurn
// layer installed); the failure, if any.
std::optional<QString> writeSoDemoSheets(platform::Database& database, const QString& dataFolder);
std::optional<QString> writeSoHoldingReturn(platform::Database& database, const QString& dataFolder);
std::optional<QString> writeSoAssociationReturn(platform::Database& database, const QString& dataFolder);
std::optional<QString> writeSoPartnershipReturn(platform::Database& database, const QString& dataFolder);

}  // namespace demodata
