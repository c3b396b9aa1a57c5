#include "tools/demodata/DemoSolothurnReturn.h"

#include "canton/so/SoCantonLayer.h"
#include "core/Error.h"
#include "core/Speichern.h"
#include "tools/demodata/DemoMasterData.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/DemoSolothurnSheets.h"
#include "tools/demodata/Seeds.h"

namespace demodata {
namespace {

// The main return read with the Solothurn reader, computed and saved as a save in the program
// leaves it, so that its hand-over record is the one the tax computation window reads.
std::optional<QString> saveMainReturn() {
  try {
    loadDemoMasterData(kAarefeldReturn);
    core::CantonLayer& layer = core::cantonLayer();
    layer.KantonLesen(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
    layer.KalkHauptformular();
    core::Speichern(true, QStringLiteral("GH"), QStringLiteral("GHS"), QStringLiteral("ABCD"), false, true, false, true);
  } catch (const SeedError& error) {
    return QString::fromStdString(error.what());
  } catch (const core::Error& error) {
    return QStringLiteral("Solothurn main return: ") + error.description();
  }
  return std::nullopt;
}

}  // namespace

std::optional<QString> writeSoDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget solothurn{dataFolder, QStringLiteral("SO"), kAarefeldReturn,
                                    [] { return std::make_unique<canton::so::SoCantonLayer>(); }};
  return writeReturnPages(solothurn, seeds, [dataFolder](platform::Database& database) {
    if (auto failure = saveMainReturn()) return failure;
    if (auto failure = writeSoDemoSheets(database, dataFolder)) return failure;
    if (auto failure = writeSoHoldingReturn(database, dataFolder)) return failure;
    if (auto failure = writeSoAssociationReturn(database, dataFolder)) return failure;
    return writeSoPartnershipReturn(database, dataFolder);
  });
}

}  // namespace demodata
