#pragma once

#include "tools/demodata/FormSeeds.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The Liechtenstein part of the demo: the return of the company Rheinbogen Handels AG.
namespace demodata {

inline const QString kFlFormSeedFolder = QStringLiteral(":/demodata/pages-fl/");
// The Liechtenstein company's return in the client database's seeds.
inline constexpr std::int32_t kRheinbogenReturn = 18;

// The Liechtenstein form-data database of the demo data folder ("FL/FL15J.MDB" in the folder)
// with the seeded pages of Rheinbogen Handels AG's return, checked against the Liechtenstein
// catalogue first and written through the value store with that layer; the main return is
// then read, computed and saved through the layer. The failure, if any.
std::optional<QString> writeFlDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds);

}  // namespace demodata
