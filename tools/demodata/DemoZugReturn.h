#pragma once

#include "tools/demodata/FormSeeds.h"
#include "tools/demodata/Seeds.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The Zug part of the demo: the return of the company Lorzenau Handels AG. The canton and
// municipal multipliers of the Zug municipalities in seeds/Fuss_Kt.json and
// seeds/Fuss_VGmd.json are sample data of our own, not official rates.
namespace demodata {

inline const QString kZgFormSeedFolder = QStringLiteral(":/demodata/pages-zg/");
// The Zug company's return in the client database's seeds.
inline constexpr std::int32_t kLorzenauReturn = 29;

// The Zug form-data database of the demo data folder ("ZG/ZG15J.MDB" in the folder) with the
// seeded pages of Lorzenau Handels AG's return, checked against the Zug catalogue first,
// written through the value store with that layer, the seven receivables of form WJ as its
// schedule, and then saved as leaving the pages in the program saves them; the failure, if
// any.
// The Zug company's register number and case number in its master-data seed row, made by the
// rules the pre-print checks apply: the register number ends in its modulo-10 check digit, the
// case number in the two check digits that the case-number check takes for that register
// number and the tax period.
void completeZgDemoNumbers(std::vector<SeedTable>& seeds);

std::optional<QString> writeZgDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds);

}  // namespace demodata
