/*
 * Loads the seeds of the 2013 Glarus return and hands them to writeReturnPages with a factory for
 * the Glarus layer and a callback for the page state. A SeedError becomes the returned text before
 * writeReturnPages is called.
 */
#include "tools/demodata/DemoGlarusPreviousYear.h"

#include "canton/gl/GlCantonLayer.h"
#include "core/FormRecordsets.h"
#include "platform/Database.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/FormSeeds.h"

namespace demodata {

std::optional<QString> writeGlDemoPreviousYearPages(const QString& dataFolder) {
  std::vector<FormSeed> seeds;
  try {
    seeds = loadFormSeeds(QStringLiteral(":/demodata/pages-gl-2013/"));
  } catch (const SeedError& error) {
    return QString::fromStdString(error.what());
  }
  const ReturnPagesTarget target{dataFolder, QStringLiteral("GL"), kGlPreviousYearReturn,
                                 [] { return std::make_unique<canton::gl::GlCantonLayer>(); }};
  // Last year's file name is passed at the end; the return of this year leaves that argument out.
  return writeReturnPages(target, seeds, [](platform::Database& db) -> std::optional<QString> {
    if (auto opened = core::OpenReturnRecordsets(db, kGlPreviousYearReturn); !opened.ok()) return opened.error().description();
    return writePageStates(kGlPreviousYearReturn, PageState{"GHS", "ABCD", "E "});
  }, QStringLiteral("GL14J.MDB"));
}

}  // namespace demodata
