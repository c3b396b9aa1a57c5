#pragma once

#include "tools/demodata/FormSeeds.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The Lucerne part of the demo: the return of the company Reusstal Präzision AG.
namespace demodata {

inline const QString kLuFormSeedFolder = QStringLiteral(":/demodata/pages-lu/");
// The Lucerne company's return in the client database's seeds.
inline constexpr std::int32_t kReusstalReturn = 6;

// The Lucerne form-data database of the demo data folder ("LU/LU15J.MDB" in the folder)
// with the seeded pages of Reusstal Präzision AG's return, checked against the
// Lucerne catalogue first and written through the value store with that layer; the
// failure, if any.
std::optional<QString> writeLuDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds);

}  // namespace demodata
