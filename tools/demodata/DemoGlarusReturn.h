#pragma once

#include "tools/demodata/FormSeeds.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The Glarus part of the demo: the return of the company Linthboden Textil AG in Näfels. The
// district, its municipalities (one of each merged municipality's former ones and one of
// neither list) and their multipliers (types 8 and 4) and the canton's multiplier in the seeds
// are sample data of our own, not official rates.
namespace demodata {

inline const QString kGlFormSeedFolder = QStringLiteral(":/demodata/pages-gl/");
// The Glarus company's return in the client database's seeds.
inline constexpr std::int32_t kLinthbodenReturn = 55;

// The Glarus form-data database of the demo data folder ("GL/GL15J.MDB" in the folder) with the
// seeded pages of Linthboden Textil AG's return (the main return, the divisional accounts, a
// sheet of the change in acquisition costs and two participation sheets), checked against the
// Glarus catalogue first, written through the value store with that layer, and then saved as
// leaving the pages in the program saves them; the failure, if any.
std::optional<QString> writeGlDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds);

}  // namespace demodata
