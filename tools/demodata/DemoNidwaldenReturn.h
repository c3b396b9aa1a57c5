#pragma once

#include "tools/demodata/FormSeeds.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The Nidwalden part of the demo: the return of the capital company Stanserhorn Seilbahntechnik
// AG in Stans, that of the corporation Korporation Buochs-Ennerberg and that of the association
// Jodlerklub Bürgenstock in Hergiswil. The district, its municipalities and their multipliers
// (types 8 and 4) and the canton's multiplier in the seeds are sample data of our own, not
// official rates.
namespace demodata {

inline const QString kNwFormSeedFolder = QStringLiteral(":/demodata/pages-nw/");
// The three Nidwalden returns in the client database's seeds.
inline constexpr std::int32_t kStanserhornReturn = 75;
inline constexpr std::int32_t kNwCorporationReturn = 76;
inline constexpr std::int32_t kNwAssociationReturn = 77;

// The Nidwalden form-data database of the demo data folder ("NW/NW15J.MDB" in the folder) with
// the seeded pages of Stanserhorn Seilbahntechnik AG's return (the main return with its loss
// table, form 6K with three securities and a bank debt in its schedules, the licence-box
// division account), then those of the corporation and the association, each checked against
// the Nidwalden catalogue, written through the value store with that layer and saved as leaving
// the pages in the program saves them; the failure, if any.
std::optional<QString> writeNwDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds);

}  // namespace demodata
