/*
 * Takes one return described by GrSeededReturn from its seeds to its saved forms. It loads the
 * seeds and master data, opens the recordsets, checks and writes the pages, stores the schedules
 * and finally saves the forms. It works through core::cantonLayer() without setting one, so the
 * caller must have installed the layer that fits demo.kanton. The first failure is returned as
 * text and skips the remaining steps.
 */
#include "tools/demodata/DemoGrisonsSeededReturn.h"

#include "core/CantonLayer.h"
#include "core/Error.h"
#include "core/FormRecordsets.h"
#include "core/TaxForms.h"
#include "schedules/ScheduleState.h"
#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoMasterData.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/FormSeeds.h"

namespace demodata {

std::optional<QString> writeGrSeededReturn(platform::Database& database, const QString& dataFolder,
                                           const GrSeededReturn& demo) {
  std::vector<FormSeed> seeds;
  try {
    seeds = loadFormSeeds(demo.seedFolder);
    loadDemoMasterData(demo.returnId);
  } catch (const SeedError& error) {
    return QString::fromStdString(error.what());
  }
  if (auto opened = core::OpenFormRecordsets(database, demo.returnId); !opened.ok()) return opened.error().description();
  if (auto opened = core::OpenReturnRecordsets(database, demo.returnId); !opened.ok()) return opened.error().description();
  // A seed's form key plus the page letter A names the tax form; only those not yet in gTaxForms
  // are made, ahead of the check and the writing.
  for (const FormSeed& seed : seeds)
    if (!core::gTaxForms().Item(seed.form + QLatin1Char('A')))
      core::cantonLayer().MakeTaxForms(seed.form + QLatin1Char('A'), QString(), 0);
  // All seeds are checked before the first is written, so a rejected seed leaves none of these
  // pages written.
  if (auto failure = checkFormSeeds(seeds)) return failure;
  for (const FormSeed& seed : seeds)
    if (!writeSeededForm(seed)) return QStringLiteral("%1: cannot write the demo return's pages").arg(seed.file);
  try {
    // The schedules go in before the saves below, which compute the forms.
    storeDemoSchedules(database, demo.schedules, demo.answeredYes, demo.returnId, core::cantonLayer());
    schedules::resetScheduleState();
  } catch (const core::Error& error) {
    return QStringLiteral("cannot write the demo schedules: ") + error.description();
  }
  return saveDemoFormsAsTheProgramDoes(QStringLiteral(FISKARO_DEMO_PROGRAM_DIR),
                                       dataFolder + QLatin1Char('/') + QLatin1String(kClientDbName), demo.returnId,
                                       demo.kanton, demo.language, true, demo.forms);
}

}  // namespace demodata
