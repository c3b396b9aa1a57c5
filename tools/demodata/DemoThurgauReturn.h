#pragma once

#include "tools/demodata/FormSeeds.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The Thurgau part of the demo: the return of the capital company Thurau Präzisionsmechanik AG
// in Frauenfeld and that of Seerhein Logistik AG, seated outside the canton, with its warehouse
// in Kreuzlingen. The district, its municipalities and their multipliers (types 8 and 4) and the
// canton's multiplier in the seeds are sample data of our own, not official rates.
namespace demodata {

inline const QString kTgFormSeedFolder = QStringLiteral(":/demodata/pages-tg/");
// The two Thurgau returns in the client database's seeds.
inline constexpr std::int32_t kThurauReturn = 60;
inline constexpr std::int32_t kSeerheinReturn = 61;

// The Thurgau form-data database of the demo data folder ("TG/TG15J.MDB" in the folder) with the
// seeded pages of Thurau Präzisionsmechanik AG's return (the main return, the participation
// form, the hidden equity, a depreciation sheet and a supplement of real estate), then those of
// Seerhein Logistik AG (the out-of-canton return and its participation form), each checked
// against the Thurgau catalogue, written through the value store with that layer and saved as
// leaving the pages in the program saves them; the failure, if any.
std::optional<QString> writeTgDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds);

}  // namespace demodata
