#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace platform {
class Database;
}

// The Zug demo's association: the gymnastics club Turnverein Seehalden (client 1034) with its
// association return, whose save stores the record the associations' tax window starts from.
namespace demodata {

inline constexpr std::int32_t kZgAssociationReturn = 34;

// Writes it into the open Zug form-data database of the data folder (the Zug layer installed)
// and saves it as leaving its pages in the program does; the failure, if any.
std::optional<QString> writeZgAssociationReturn(platform::Database& database, const QString& dataFolder);

}  // namespace demodata
