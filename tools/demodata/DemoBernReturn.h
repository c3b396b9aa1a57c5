#pragma once

#include "tools/demodata/FormSeeds.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The Bern part of the demo: the return of the company Aarmatt Holzbau AG with its supplement
// sheets (Einlageblatt 10 to 15) and the power of representation, and the associations' return
// of the Schützengesellschaft Aarmatt with one sheet of Einlageblatt 10.
namespace demodata {

inline const QString kBeFormSeedFolder = QStringLiteral(":/demodata/pages-be/");
// The Bern company's return in the client database's seeds.
inline constexpr std::int32_t kAarmattReturn = 39;
inline constexpr std::int32_t kBeAssociationReturn = 47;

// The Bern form-data database of the demo data folder ("BE/BE15J.MDB" in the folder) with the
// seeded pages of Aarmatt Holzbau AG's return, checked against the Bern catalogue first,
// written through the value store with that layer and then saved as leaving the pages in the
// program saves them; then the association's return the same way. The failure, if any.
std::optional<QString> writeBeDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds);

}  // namespace demodata
