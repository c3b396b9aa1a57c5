#pragma once

#include "tools/demodata/FormSeeds.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The Valais part of the demo: the return of the capital company Rhônemont Constructions SA and
// the one of the association Société de développement de Bisse-Vieux. The district, its
// municipalities and their multipliers (types 8 and 4) and the canton's multiplier in the seeds
// are sample data of our own, not official rates.
namespace demodata {

inline const QString kVsFormSeedFolder = QStringLiteral(":/demodata/pages-vs/");
// The Valais company's and association's returns in the client database's seeds.
inline constexpr std::int32_t kRhonemontReturn = 72;
inline constexpr std::int32_t kVsAssociationReturn = 73;

// The Valais form-data database of the demo data folder ("VS/VS15J.MDB" in the folder) with the
// seeded pages of Rhônemont Constructions SA's return (the main return with its loss table, the
// intercommunal sheet over two municipalities, the intercantonal sheet with Valais and one
// column outside the canton, and form A1), checked against the Valais catalogue, written
// through the value store with that layer and saved as leaving the pages in the program saves
// them; then the association's return. The failure, if any.
std::optional<QString> writeVsDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds);

}  // namespace demodata
