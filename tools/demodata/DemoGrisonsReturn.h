#pragma once

#include "tools/demodata/FormSeeds.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The Graubünden part of the demo: the return of the company Alpina Holz AG.
namespace demodata {

inline const QString kGrFormSeedFolder = QStringLiteral(":/demodata/pages-gr/");
// The Graubünden company's return in the client database's seeds.
inline constexpr std::int32_t kAlpinaReturn = 4;

// The Graubünden form-data database of the demo data folder ("GR/GR15J.MDB" in the folder)
// with the seeded pages of Alpina Holz AG's return, checked against the Graubünden catalogue
// first and written through the value store with that layer, and the states of its main
// form's pages; then the returns of the demo association and partnership
// (DemoGrisonsAssociation.h, DemoGrisonsPartnership.h); the failure, if any.
std::optional<QString> writeGrDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds);

}  // namespace demodata
