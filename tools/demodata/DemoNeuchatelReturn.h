#pragma once

#include "tools/demodata/FormSeeds.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The Neuchâtel part of the demo: the return of the capital company Horlogerie Pouillerel SA in
// Chaumont-sur-Lac and the one of the association Société de musique L'Écho du Lac. The
// district, its municipalities and their multipliers (types 8 and 4) and the canton's multiplier
// in the seeds are sample data of our own, not official rates.
namespace demodata {

inline const QString kNeFormSeedFolder = QStringLiteral(":/demodata/pages-ne/");
// The Neuchâtel company's and association's returns in the client database's seeds.
inline constexpr std::int32_t kPouillerelReturn = 69;
inline constexpr std::int32_t kNeAssociationReturn = 70;

// The Neuchâtel form-data database of the demo data folder ("NE/NE15J.MDB" in the folder) with
// the seeded pages of Horlogerie Pouillerel SA's return (the main return, the hidden equity and
// the supplementary information), checked against the Neuchâtel catalogue, written through the
// value store with that layer and saved as leaving the pages in the program saves them, in the
// French definitions; then the association's return. The failure, if any.
std::optional<QString> writeNeDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds);

}  // namespace demodata
