#pragma once

#include "tools/demodata/FormSeeds.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The Schwyz part of the demo: the return of the capital company Mythenblick Apparatebau AG in
// Schwyz, that of the association Musikverein Etzelgrund in Einsiedeln and that of the holding
// Höfner Beteiligungen AG in Freienbach. The district, its
// municipalities and their multipliers (types 8 and 4) and the canton's multiplier in the seeds
// are sample data of our own, not official rates.
namespace demodata {

inline const QString kSzFormSeedFolder = QStringLiteral(":/demodata/pages-sz/");
// The two Schwyz returns in the client database's seeds.
inline constexpr std::int32_t kMythenblickReturn = 63;
inline constexpr std::int32_t kSzAssociationReturn = 64;
inline constexpr std::int32_t kSzHoldingReturn = 81;

// The Schwyz form-data database of the demo data folder ("SZ/SZ15J.MDB" in the folder) with the
// seeded pages of Mythenblick Apparatebau AG's return (the main return, depreciation and its
// first supplementary sheet, the sector accounts, two sheets of the securities list, the
// follow-up sheet saved before the first, and the debt list), then those of Musikverein
// Etzelgrund (the association return and its checklist) and of the holding's main return, each
// checked against the Schwyz catalogue, written through the value store with that layer and
// computed and saved as leaving the pages in the program saves them; the failure, if any.
std::optional<QString> writeSzDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds);

}  // namespace demodata
