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

// A further Graubünden return of the demo: its seed folder (FormSeeds.h) and the forms that
// are computed and saved after the seeds are written, in this order.
struct GrSeededReturn {
  std::int32_t returnId = 0;
  QString seedFolder;
  std::vector<SavedForm> forms;
  // The build whose layer is installed (a Lucerne return is written the same way).
  QString kanton = QStringLiteral("GR");
};

// Writes the return's seeded pages into the open Graubünden form-data database of the data
// folder (the Graubünden layer installed), then computes and saves its forms as leaving their
// pages in the program does, with the kind of taxpayer of the return's type. The failure, if any.
std::optional<QString> writeGrSeededReturn(platform::Database& database, const QString& dataFolder,
                                           const GrSeededReturn& demo);

}  // namespace demodata
