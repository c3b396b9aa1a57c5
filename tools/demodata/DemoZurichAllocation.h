#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace platform {
class Database;
}

// Two more returns of the Zurich demo: the choir Chorverein Tobelhof (client 1025), whose
// association return takes its securities list, and the mixed company Talmatt Logistik AG
// (client 1026), taxable in Zurich and in Aargau with a supplementary sheet for Thurgau, with
// its lists of foreign income for the two tax-credit forms and its domicile supplement. Each
// form is computed and saved as leaving its pages in the program does, the main return last.
namespace demodata {

inline constexpr std::int32_t kZhAssociationReturn = 25;
inline constexpr std::int32_t kZhAllocationReturn = 26;

// Writes both into the open Zurich form-data database of the data folder (the Zurich layer
// installed); the failure, if any.
std::optional<QString> writeZhAssociationAndAllocation(platform::Database& database, const QString& dataFolder);

}  // namespace demodata
