#include "tools/demodata/DemoLucerneReturn.h"

#include "canton/lu/LuCantonLayer.h"
#include "core/Error.h"
#include "core/Speichern.h"
#include "tools/demodata/DemoLucerneCorporation.h"
#include "tools/demodata/DemoLucerneForms.h"
#include "tools/demodata/DemoMasterData.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/Seeds.h"

namespace demodata {
namespace {

// The main return read with the Lucerne reader, computed and saved as a save in the program
// leaves it, so that its hand-over record is the one the tax computation window reads.
std::optional<QString> saveMainReturn() {
  try {
    loadDemoMasterData(kReusstalReturn);
    core::CantonLayer& layer = core::cantonLayer();
    layer.KantonLesen(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
    layer.KalkHauptformular();
    core::Speichern(true, QStringLiteral("GH"), QStringLiteral("GHS"), QStringLiteral("ABCD"), false, true, false, true);
  } catch (const SeedError& error) {
    return QString::fromStdString(error.what());
  } catch (const core::Error& error) {
    return QStringLiteral("Lucerne main return: ") + error.description();
  }
  return std::nullopt;
}

}  // namespace

std::optional<QString> writeLuDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget lucerne{dataFolder, QStringLiteral("LU"), kReusstalReturn,
                                  [] { return std::make_unique<canton::lu::LuCantonLayer>(); }};
  return writeReturnPages(lucerne, seeds, [&dataFolder](platform::Database& db) -> std::optional<QString> {
    if (auto failure = saveMainReturn()) return failure;
    if (auto failure = writeLuDemoForms(db, dataFolder)) return failure;
    return writeLuDemoCorporationReturn(db, dataFolder);
  });
}

}  // namespace demodata
