#pragma once

#include "tools/demodata/FormSeeds.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The Solothurn part of the demo: the return of the company Aarefeld Präzisionsteile AG.
namespace demodata {

inline const QString kSoFormSeedFolder = QStringLiteral(":/demodata/pages-so/");
// The Solothurn company's return in the client database's seeds.
inline constexpr std::int32_t kAarefeldReturn = 5;

// The Solothurn form-data database of the demo data folder ("SO/SO15J.MDB" in the folder)
// with the seeded pages of Aarefeld Präzisionsteile AG's return, checked against the
// Solothurn catalogue first and written through the value store with that layer; the
// failure, if any.
std::optional<QString> writeSoDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds);

}  // namespace demodata
