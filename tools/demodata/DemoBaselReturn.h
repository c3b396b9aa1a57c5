#pragma once

#include "tools/demodata/FormSeeds.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The Basel-Stadt part of the demo: the return of the company Rheinbord Apparatebau AG.
namespace demodata {

inline const QString kBsFormSeedFolder = QStringLiteral(":/demodata/pages-bs/");
// The Basel-Stadt company's return in the client database's seeds.
inline constexpr std::int32_t kRheinbordReturn = 20;

// The Basel-Stadt form-data database of the demo data folder ("BS/BS15J.MDB" in the folder)
// with the seeded pages of Rheinbord Apparatebau AG's return, checked against the Basel-Stadt
// catalogue first, written through the value store with that layer and then saved as leaving
// the pages in the program saves them; the failure, if any.
std::optional<QString> writeBsDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds);

}  // namespace demodata
