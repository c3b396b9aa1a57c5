#include "tools/demodata/DemoJuraReturn.h"

#include "canton/ju/JuCantonLayer.h"
#include "core/FormRecordsets.h"
#include "core/ValueStore.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoPageSaves.h"
#include "tools/demodata/DemoReturnPages.h"

namespace demodata {
namespace {

// The Jura layer whose main-return routine hands over the seeded record while the demo saves
// the return; the layer computes nothing of the main return yet.
class SeedingLayer final : public canton::ju::JuCantonLayer {
 public:
  void KalkHauptformular() override { core::valueStore().gUebergabeGH = juSeededMainRecord(); }
};

}  // namespace

QString juSeededMainRecord() {
  const QChar sep(0xFF);
  QString record;
  for (const char* item : {"", "", "", "180000", "180000", "180000", "500000"}) record += QLatin1String(item) + sep;
  return record;
}

std::optional<QString> writeJuDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget jura{dataFolder, QStringLiteral("JU"), kVorbourgReturn, [] { return std::make_unique<SeedingLayer>(); }};
  return writeReturnPages(jura, seeds, [&dataFolder](platform::Database& db) -> std::optional<QString> {
    if (auto opened = core::OpenReturnRecordsets(db, kVorbourgReturn); !opened.ok()) return opened.error().description();
    return saveDemoFormsAsTheProgramDoes(QStringLiteral(FISKARO_DEMO_PROGRAM_DIR),
                                         dataFolder + QLatin1Char('/') + QLatin1String(kClientDbName), kVorbourgReturn,
                                         QStringLiteral("JU"), 2, true,
                                         {{"AAA", "AA", "A"}, {"CAA", "CA", "AB"}, {"ABA", "AB", "AB"}, {"GHS", "GH", "ABCD"}});
  });
}

}  // namespace demodata
