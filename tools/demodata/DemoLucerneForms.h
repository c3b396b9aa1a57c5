#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace platform {
class Database;
}

namespace demodata {

// The Lucerne demo association's and partnership's returns (clients 1011 and 1012).
inline constexpr std::int32_t kLuAssociationReturn = 11;
inline constexpr std::int32_t kLuPartnershipReturn = 12;

// The Lucerne company's sheets (pages-lu/) computed and saved as leaving them in the program
// does, so that their records feed its main return, which is computed again last; then the
// association's return and the partnership's questionnaire with their data sheets, written and
// computed into the open Lucerne form-data database. The failure, if any.
std::optional<QString> writeLuDemoForms(platform::Database& database, const QString& dataFolder);

}  // namespace demodata
