#pragma once

#include "tools/demodata/FormSeeds.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The Appenzell Innerrhoden part of the demo: the return of the company Ebenalp Alpkäserei AG
// in Appenzell, represented by its fiduciary with the "Betrifft:" address. The district and its
// municipalities in the seeds are sample data of our own.
namespace demodata {

inline const QString kAiFormSeedFolder = QStringLiteral(":/demodata/pages-ai/");
// The company's return in the client database's seeds.
inline constexpr std::int32_t kEbenalpReturn = 78;

// The Appenzell Innerrhoden form-data database of the demo data folder ("AI/AI15J.MDB" in the
// folder) with the seeded pages of Ebenalp Alpkäserei AG's main return, checked against the
// catalogue first, written through the value store with the layer, and then saved as leaving the
// pages in the program saves them; the failure, if any.
std::optional<QString> writeAiDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds);

}  // namespace demodata
