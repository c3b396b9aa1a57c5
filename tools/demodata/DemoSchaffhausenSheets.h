#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace platform {
class Database;
}

// The Schaffhausen demo's sheets and its association: Randenblick Werkzeugbau AG's tax
// allocation between Schaffhausen, Zurich and Thurgau, its participation with the capital gain
// of its sale, a depreciation sheet and an empty segment sheet, computed and saved before its
// main return, which takes their hand-over records; and the music society Musikgesellschaft
// Lindental (client 1030) with its association return and data sheet.
namespace demodata {

inline constexpr std::int32_t kShAssociationReturn = 30;

// Each writes into the open Schaffhausen form-data database of the data folder (the
// Schaffhausen layer installed); the failure, if any.
std::optional<QString> writeShDemoSheets(const QString& dataFolder);
std::optional<QString> writeShAssociationReturn(platform::Database& database, const QString& dataFolder);

}  // namespace demodata
