#pragma once

#include "tools/demodata/FormSeeds.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The Zurich part of the demo: the return of the company Seeweid Maschinenbau AG.
namespace demodata {

inline const QString kZhFormSeedFolder = QStringLiteral(":/demodata/pages-zh/");
// The Zurich company's return in the client database's seeds.
inline constexpr std::int32_t kSeeweidReturn = 24;

// The Zurich form-data database of the demo data folder ("ZH/ZH15J.MDB" in the folder) with
// the seeded pages of Seeweid Maschinenbau AG's return, checked against the Zurich catalogue
// first, written through the value store with that layer and then saved as leaving the pages
// in the program saves them; the failure, if any.
std::optional<QString> writeZhDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds);

}  // namespace demodata
