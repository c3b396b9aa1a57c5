/*
 * Fills one database in a chain: writeReturnPages stores the seeded pages, and its callback runs
 * the writers for the forms, the sheets and the association on the same database. The first
 * failure ends the chain.
 */
#include "tools/demodata/DemoBaselReturn.h"

#include "canton/bs/BsCantonLayer.h"
#include "tools/demodata/DemoBaselAssociation.h"
#include "tools/demodata/DemoBaselForms.h"
#include "tools/demodata/DemoBaselSheets.h"
#include "tools/demodata/DemoReturnPages.h"

namespace demodata {

std::optional<QString> writeBsDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget basel{dataFolder, QStringLiteral("BS"), kRheinbordReturn,
                                [] { return std::make_unique<canton::bs::BsCantonLayer>(); }};
  return writeReturnPages(basel, seeds, [&dataFolder](platform::Database& db) -> std::optional<QString> {
    // The forms go before the sheets, because writeBsDemoSheets saves the main return GHS as its
    // last form.
    if (auto failure = writeBsDemoForms(db, dataFolder)) return failure;
    if (auto failure = writeBsDemoSheets(db, dataFolder)) return failure;
    return writeBsAssociationReturn(db, dataFolder);
  });
}

}  // namespace demodata
