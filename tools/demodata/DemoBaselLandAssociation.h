#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace platform {
class Database;
}

// The Basel-Landschaft demo's association: the nature conservation society Naturschutzverein
// Ergolzau (client 1035) with its association return, whose save stores the record the
// associations' tax window starts from.
namespace demodata {

inline constexpr std::int32_t kBlAssociationReturn = 35;

// Writes it into the open Basel-Landschaft form-data database of the data folder (the
// Basel-Landschaft layer installed) and saves it as leaving its pages in the program does; the
// failure, if any.
std::optional<QString> writeBlAssociationReturn(platform::Database& database, const QString& dataFolder);

}  // namespace demodata
