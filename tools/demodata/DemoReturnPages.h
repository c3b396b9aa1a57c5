#pragma once

#include "core/CantonLayer.h"
#include "platform/Database.h"
#include "tools/demodata/FormSeeds.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace demodata {

// The form-data database of one canton's demo return: "<KT>/<KT>15J.MDB" in the data folder,
// written with the canton's layer.
struct ReturnPagesTarget {
  QString dataFolder;
  QString kanton;
  std::int32_t returnId = 0;
  std::function<std::unique_ptr<core::CantonLayer>()> layer;
};

// Makes the target's database and writes the seeded forms of the return into it, each in one
// save through the value store with the canton's layer and the federal forms, after checking
// every seed against that layer's catalogue (checkFormSeeds); then runs `further` on the
// database while the layer is still installed. The first failure, after which the database is
// unfinished and must not be used. `fileName` names another database than "<KT>15J.MDB"
// (last year's).
std::optional<QString> writeReturnPages(const ReturnPagesTarget& target, const std::vector<FormSeed>& seeds,
                                        const std::function<std::optional<QString>(platform::Database&)>& further = {},
                                        const QString& fileName = {});

// The main return of the open return read with the installed layer, computed and saved as a
// save in the program leaves it, so that its hand-over record is the one the program stores;
// `what` names it in a failure ("Lucerne main return").
std::optional<QString> saveDemoMainReturn(std::int32_t returnId, const QString& what);

// Writes the pages of one seeded form of the open return from an empty value set, in one
// save through the value store with the installed layer; false when a row stayed unwritten.
bool writeSeededForm(const FormSeed& seed);

// The state ("E ", "G ", "U ") with today's date written to the pages of a group ("GHS",
// "ABCD") of the return, as the print dialogs list them; the failure, if any.
struct PageState {
  const char* group;
  const char* letters;
  const char* state;
};
std::optional<QString> writePageStates(std::int32_t returnId, const PageState& entry);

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
