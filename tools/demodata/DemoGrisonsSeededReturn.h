#pragma once

#include "tools/demodata/DemoPageSaves.h"
#include "tools/demodata/DemoSchedules.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {
class Database;
}

namespace demodata {

// A further Graubünden return of the demo: its seed folder (FormSeeds.h), the forms that are
// computed and saved after the seeds are written, in this order, and the schedules stored and
// questions answered yes before those saves.
struct GrSeededReturn {
  std::int32_t returnId = 0;
  QString seedFolder;
  std::vector<SavedForm> forms;
  // The build whose layer is installed (a Solothurn or Lucerne return is written the same way).
  QString kanton = QStringLiteral("GR");
  std::vector<DemoSchedule> schedules{};
  QStringList answeredYes{};
  // The language of the build's definitions (1 German, 2 French, 3 Italian).
  std::int16_t language = 1;
};

// Writes the return's seeded pages into the open Graubünden form-data database of the data
// folder (the Graubünden layer installed), then computes and saves its forms as leaving their
// pages in the program does, with the kind of taxpayer of the return's type. The failure, if any.
std::optional<QString> writeGrSeededReturn(platform::Database& database, const QString& dataFolder,
                                           const GrSeededReturn& demo);

}  // namespace demodata
