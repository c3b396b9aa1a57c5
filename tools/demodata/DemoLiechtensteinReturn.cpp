#include "tools/demodata/DemoLiechtensteinReturn.h"

#include "canton/fl/FlCantonLayer.h"
#include "core/Error.h"
#include "core/Speichern.h"
#include "tools/demodata/DemoMasterData.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/Seeds.h"

namespace demodata {
namespace {

// The main return read with the Liechtenstein reader, computed and saved as a save in the
// program leaves it, so that its hand-over record is the one the program would store.
std::optional<QString> saveMainReturn() {
  try {
    loadDemoMasterData(kRheinbogenReturn);
    core::CantonLayer& layer = core::cantonLayer();
    layer.KantonLesen(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
    layer.KalkHauptformular();
    core::Speichern(true, QStringLiteral("GH"), QStringLiteral("GHS"), QStringLiteral("ABCD"), false, true, false, true);
  } catch (const SeedError& error) {
    return QString::fromStdString(error.what());
  } catch (const core::Error& error) {
    return QStringLiteral("Liechtenstein main return: ") + error.description();
  }
  return std::nullopt;
}

}  // namespace

std::optional<QString> writeFlDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget liechtenstein{dataFolder, QStringLiteral("FL"), kRheinbogenReturn,
                                        [] { return std::make_unique<canton::fl::FlCantonLayer>(); }};
  return writeReturnPages(liechtenstein, seeds, [](platform::Database&) { return saveMainReturn(); });
}

}  // namespace demodata
