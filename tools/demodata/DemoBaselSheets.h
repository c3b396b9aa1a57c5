#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace platform {
class Database;
}

// The Basel-Stadt company's sheets and lists and the Basel-Stadt foundation of the demo.
namespace demodata {

// The tax-exempt foundation Stiftung Rheinbord Hilfswerk and its return.
inline constexpr std::int32_t kRheinbordFoundationReturn = 22;

// In the open Basel-Stadt form-data database of the data folder, with the company's seeded
// pages written: the schedules of its securities and debts lists, then its participations
// (the later sheet first, whose save brings the first up to date), real-estate sheets and
// lists computed and saved as leaving their pages in the program does, its main return after
// them; then the foundation's questionnaire. The failure, if any.
std::optional<QString> writeBsDemoSheets(platform::Database& database, const QString& dataFolder);

}  // namespace demodata
