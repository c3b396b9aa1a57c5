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
// provisions of EB 02 as its schedule; then the supplementary sheets (EB 01, 02, 04, 06, 07,
// 08, SR, EB 12 with its salary certificate, the extension request and the power of attorney)
// and the main return are computed and saved as leaving their pages in the program saves them,
// in the order their records need. The failure, if any.
std::optional<QString> writeBlDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds);

}  // namespace demodata
