#pragma once

#include "tools/demodata/FormSeeds.h"

#include <QString>

#include <optional>
#include <vector>

namespace demodata {

// The Geneva form-data database of the demo data folder ("GE/GE15J.MDB" in the folder): the
// seeded pages of the demo company's return, written through the value store as the program
// saves them, its stored schedules (DemoSchedules.h), the hand-over records of the seeded
// forms and the states of the pages; then the demo association's return (DemoAssociationReturn.h). The seeds are checked first
// (checkFormSeeds); the failure, if any, after which the database is unfinished and must not
// be used.
std::optional<QString> writeDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds);
// The same with the shipped seeds; a seed file that cannot be read is the failure.
std::optional<QString> writeDemoReturnPages(const QString& dataFolder);

}  // namespace demodata
