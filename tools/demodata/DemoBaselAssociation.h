#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace platform {
class Database;
}

// The Basel-Stadt demo's association: the rowing club Ruderclub Rheinbord (client 1021), its
// return computed and saved as leaving its pages in the program does, so that the association
// window shows its figures on first start.
namespace demodata {

inline constexpr std::int32_t kBsAssociationReturn = 21;

// Writes into the open Basel-Stadt form-data database of the data folder (the Basel-Stadt layer
// installed); the failure, if any.
std::optional<QString> writeBsAssociationReturn(platform::Database& database, const QString& dataFolder);

}  // namespace demodata
