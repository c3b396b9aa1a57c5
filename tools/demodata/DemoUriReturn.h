#pragma once

#include "tools/demodata/FormSeeds.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The Uri part of the demo: the return of the company Reussfeld Maschinenbau AG. The district,
// its municipalities and their multipliers (types 10 and 11) in the seeds are sample data of our
// own, not official rates.
namespace demodata {

inline const QString kUrFormSeedFolder = QStringLiteral(":/demodata/pages-ur/");
// The Uri company's return in the client database's seeds.
inline constexpr std::int32_t kReussfeldReturn = 45;

// The Uri form-data database of the demo data folder ("UR/UR15J.MDB" in the folder) with the
// seeded pages of Reussfeld Maschinenbau AG's return (the main return, a depreciation sheet, two
// participation sheets, a sheet of the acquisition-cost proof and the divisional accounts),
// checked against the Uri catalogue first, written through the value store with that layer, and
// then saved as leaving the pages in the program saves them; the failure, if any.
std::optional<QString> writeUrDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds);

}  // namespace demodata
