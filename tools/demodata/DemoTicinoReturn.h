#pragma once

#include "tools/demodata/FormSeeds.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The Ticino part of the demo: the Modulo A return of the company Castagneto Meccanica SA with its
// Allegati, and the returns of an association (Modulo C, Allegato 9), a partnership (the
// questionnaire Q) and a branch (Modulo B). The district, its municipalities and their
// multipliers in the seeds are sample data of our own, not official rates.
namespace demodata {

inline const QString kTiFormSeedFolder = QStringLiteral(":/demodata/pages-ti/");
// The Ticino company's return in the client database's seeds.
inline constexpr std::int32_t kCastagnetoReturn = 37;
inline constexpr std::int32_t kTiAssociationReturn = 51;
inline constexpr std::int32_t kTiPartnershipReturn = 52;
inline constexpr std::int32_t kTiBranchReturn = 53;

// The Ticino form-data database of the demo data folder ("TI/TI15J.MDB" in the folder) with
// the seeded pages of Castagneto Meccanica SA's return, checked against the Ticino catalogue
// first, written through the value store with that layer, its securities and debts schedules
// stored, and then saved as leaving the pages in the program saves them; then the other three
// Ticino returns the same way. The failure, if any.
std::optional<QString> writeTiDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds);

}  // namespace demodata
