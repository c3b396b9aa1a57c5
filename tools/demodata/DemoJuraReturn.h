#pragma once

#include "tools/demodata/FormSeeds.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The Jura part of the demo: the return of the company Vorbourg Horlogerie SA and the
// declaration of the association Fanfare de Sorne-Dessous. The canton and
// municipal multipliers of the Jura municipalities in seeds/Fuss_Kt.json and
// seeds/Fuss_VGmd.json are sample data of our own, not official rates.
namespace demodata {

inline const QString kJuFormSeedFolder = QStringLiteral(":/demodata/pages-ju/");
// The Jura company's return in the client database's seeds.
inline constexpr std::int32_t kVorbourgReturn = 43;
// The association's return, whose declaration of associations feeds the associations' window.
inline constexpr std::int32_t kJuAssociationReturn = 57;
// The Jura form-data database of the demo data folder ("JU/JU15J.MDB" in the folder) with the
// seeded pages of Vorbourg Horlogerie SA's return (the main return, the depreciation table and
// forms 116, 117, 119, 122 and 126), checked against the Jura catalogue first, written through
// the value store with that layer, and then saved as leaving the pages in the program saves
// them, computed and handed over; then the association's declaration the same way. The
// failure, if any.
std::optional<QString> writeJuDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds);

}  // namespace demodata
