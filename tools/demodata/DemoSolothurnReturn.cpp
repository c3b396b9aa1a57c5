/*
 * Writes the Solothurn demo as a chain on one open database: the company's main return, its
 * sheets, then the holding, association and partnership returns. A failure stops the chain and is
 * passed up unchanged.
 */
#include "tools/demodata/DemoSolothurnReturn.h"

#include "canton/so/SoCantonLayer.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/DemoSolothurnSheets.h"

namespace demodata {

std::optional<QString> writeSoDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget solothurn{dataFolder, QStringLiteral("SO"), kAarefeldReturn,
                                    [] { return std::make_unique<canton::so::SoCantonLayer>(); }};
  // The return type can be deduced only while every return gives the same optional; a plain text
  // would need it declared.
  return writeReturnPages(solothurn, seeds, [dataFolder](platform::Database& database) {
    if (auto failure = saveDemoMainReturn(kAarefeldReturn, QStringLiteral("Solothurn main return"))) return failure;
    if (auto failure = writeSoDemoSheets(database, dataFolder)) return failure;
    if (auto failure = writeSoHoldingReturn(database, dataFolder)) return failure;
    if (auto failure = writeSoAssociationReturn(database, dataFolder)) return failure;
    return writeSoPartnershipReturn(database, dataFolder);
  });
}

}  // namespace demodata
