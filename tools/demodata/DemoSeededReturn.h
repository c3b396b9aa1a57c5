#pragma once

#include "tools/demodata/DemoPageSaves.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {
class Database;
}

namespace demodata {

// A further return of one canton's demo: its seed folder (FormSeeds.h) and the forms that are
// computed and saved after the seeds are written, in this order.
struct SeededReturn {
  std::int32_t returnId = 0;
  QString kanton;
  QString seedFolder;
  std::vector<SavedForm> forms;
};

// Writes the return's seeded pages into the open form-data database of the data folder (the
// canton's layer installed), then computes and saves its forms as leaving their pages in the
// program does, with the kind of taxpayer of the return's type. The failure, if any.
std::optional<QString> writeSeededReturn(platform::Database& database, const QString& dataFolder,
                                         const SeededReturn& demo);

}  // namespace demodata
