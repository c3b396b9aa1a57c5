#pragma once

#include "tools/demodata/FormSeeds.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The Schaffhausen part of the demo: the return of the company Randenblick Werkzeugbau AG.
namespace demodata {

inline const QString kShFormSeedFolder = QStringLiteral(":/demodata/pages-sh/");
// The Schaffhausen company's return in the client database's seeds.
inline constexpr std::int32_t kRandenblickReturn = 28;

// The Schaffhausen form-data database of the demo data folder ("SH/SH15J.MDB" in the folder)
// with the seeded pages of Randenblick Werkzeugbau AG's return, checked against the
// Schaffhausen catalogue first, written through the value store with that layer; its main
// return then computed and saved as a save in the program leaves it. The failure, if any.
std::optional<QString> writeShDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds);

}  // namespace demodata
