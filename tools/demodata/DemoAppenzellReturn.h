#pragma once

#include "tools/demodata/FormSeeds.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The Appenzell Ausserrhoden part of the demo: the return of the company Säntisblick
// Maschinenbau AG in Herisau and of the holding Hundwiler Beteiligungen AG in Teufen. The
// district and its municipalities in the seeds are sample data of our own.
namespace demodata {

inline const QString kArFormSeedFolder = QStringLiteral(":/demodata/pages-ar/");
// The company's and the holding's returns in the client database's seeds.
inline constexpr std::int32_t kSaentisblickReturn = 66;
inline constexpr std::int32_t kHundwilerReturn = 67;

// The Appenzell Ausserrhoden form-data database of the demo data folder ("AR/AR15J.MDB" in the
// folder) with the seeded pages of Säntisblick Maschinenbau AG's return (the main return, the
// first depreciation sheet and its first follow-up sheet, two benefits sheets) and of the
// holding's main return, checked against the catalogue first, written through the value store
// with the layer, and then saved as leaving the pages in the program saves them; the failure, if
// any.
std::optional<QString> writeArDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds);

}  // namespace demodata
