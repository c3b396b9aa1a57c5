#pragma once

#include "tools/demodata/FormSeeds.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The Basel-Landschaft part of the demo: the return of the company Birsmatt Laborbedarf AG.
namespace demodata {

inline const QString kBlFormSeedFolder = QStringLiteral(":/demodata/pages-bl/");
// The Basel-Landschaft company's return in the client database's seeds.
inline constexpr std::int32_t kBirsmattReturn = 33;

// The Basel-Landschaft form-data database of the demo data folder ("BL/BL15J.MDB" in the
// folder) with the seeded pages of Birsmatt Laborbedarf AG's return, checked against the
// Basel-Landschaft catalogue first, written through the value store with that layer, two
// provisions of EB 02 as its schedule, and then saved as leaving the pages in the program saves
// them; EB 12 is left as a return whose EB 12 was never opened has it. The failure, if any.
std::optional<QString> writeBlDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds);

}  // namespace demodata
