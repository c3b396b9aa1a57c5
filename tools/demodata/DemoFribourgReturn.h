#pragma once

#include "tools/demodata/FormSeeds.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The Fribourg part of the demo: the return of the company Sarinemont Mécanique SA and the one
// of the association Chœur mixte de Broyeval. The district, its municipalities and their
// multipliers (the canton's in seeds/Fuss_Kt.json, type 4 in seeds/Fuss_VGmd.json) are sample
// data of our own, not official rates.
namespace demodata {

inline const QString kFrFormSeedFolder = QStringLiteral(":/demodata/pages-fr/");
// The Fribourg company's and association's returns in the client database's seeds.
inline constexpr std::int32_t kSarinemontReturn = 48;
inline constexpr std::int32_t kFrAssociationReturn = 49;

// The Fribourg form-data database of the demo data folder ("FR/FR15J.MDB" in the folder) with
// the seeded pages of Sarinemont Mécanique SA's return (the main return, a depreciation sheet,
// the participations, two allocation sheets and the securities list with its stored schedule),
// checked against the Fribourg catalogue first, written through the value store with that layer
// and saved as leaving the pages in the program saves them, in the German definitions; then the
// association's return with its main return. The failure, if any.
std::optional<QString> writeFrDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds);

}  // namespace demodata
