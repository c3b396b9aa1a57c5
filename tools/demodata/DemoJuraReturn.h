#pragma once

#include "tools/demodata/FormSeeds.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The Jura part of the demo: the return of the company Vorbourg Horlogerie SA. The canton and
// municipal multipliers of the Jura municipalities in seeds/Fuss_Kt.json and
// seeds/Fuss_VGmd.json are sample data of our own, not official rates.
namespace demodata {

inline const QString kJuFormSeedFolder = QStringLiteral(":/demodata/pages-ju/");
// The Jura company's return in the client database's seeds.
inline constexpr std::int32_t kVorbourgReturn = 43;
// The seeded hand-over record of the main return's page A: no deduction, a taxable profit of
// 180'000 for the canton and the federation, a capital of 500'000 (items 2 to 7).
QString juSeededMainRecord();

// The Jura form-data database of the demo data folder ("JU/JU15J.MDB" in the folder) with the
// seeded pages of Vorbourg Horlogerie SA's return (the main return, the depreciation table,
// form 117 and form 119), checked against the Jura catalogue first, written through the value store
// with that layer, and then saved as leaving the pages in the program saves them. The main
// return's hand-over record, which the tax window reads, is a seed too (kJuSeededMainRecord)
// until the main return computes it; the failure, if any.
std::optional<QString> writeJuDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds);

}  // namespace demodata
