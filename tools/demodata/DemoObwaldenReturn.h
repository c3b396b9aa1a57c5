#pragma once

#include "tools/demodata/FormSeeds.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The Obwalden part of the demo: the return of the company Sarnaheim Holzbau AG. The canton and
// municipal multipliers of the Obwalden municipalities in seeds/Fuss_Kt.json and
// seeds/Fuss_VGmd.json are sample data of our own, not official rates.
namespace demodata {

inline const QString kOwFormSeedFolder = QStringLiteral(":/demodata/pages-ow/");
// The Obwalden company's return in the client database's seeds.
inline constexpr std::int32_t kSarnaheimReturn = 41;

// The Obwalden form-data database of the demo data folder ("OW/OW15J.MDB" in the folder) with
// the seeded pages of Sarnaheim Holzbau AG's return (the main return, the first supplementary
// sheet with securities and debts, the segment accounts and the data sheet), checked against the
// Obwalden catalogue first, written through the value store with that layer, and then saved as
// leaving the pages in the program saves them; the failure, if any.
std::optional<QString> writeOwDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds);

}  // namespace demodata
