/*
 * Builds last year's Geneva form-data database from its own folder of seeded pages. The shared
 * page writer does the storing and then runs the callback given here, with the Geneva layer still
 * installed, to add schedules, texts and page states. The first failure stops the steps after it
 * and is returned as text.
 */
#include "tools/demodata/DemoPreviousYear.h"

#include "canton/ge/GeCantonLayer.h"
#include "core/FormRows.h"
#include "core/Scrambler.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/DemoSchedules.h"
#include "tools/demodata/FormSeeds.h"

namespace demodata {
namespace {

std::optional<QString> writeText(const char* group, const QString& text) {
  std::int32_t id = kPreviousYearReturn;
  // A true result counts as failure here, the reverse of writeSeededForm.
  if (core::SaveRecForm(QStringLiteral("A"), QStringLiteral("FORMULARE"), core::fnEnDeCr(text), QLatin1String(group), id))
    return QStringLiteral("cannot write %1 of last year's demo return").arg(QLatin1String(group));
  return std::nullopt;
}

}  // namespace

std::optional<QString> writeDemoPreviousYearPages(const QString& dataFolder) {
  std::vector<FormSeed> seeds;
  try {
    seeds = loadFormSeeds(QStringLiteral(":/demodata/pages-2013/"));
  } catch (const SeedError& error) {
    return QString::fromStdString(error.what());
  }
  const ReturnPagesTarget target{dataFolder, QStringLiteral("GE"), kPreviousYearReturn,
                                 [] { return std::make_unique<canton::ge::GeCantonLayer>(); }};
  return writeReturnPages(target, seeds, [](platform::Database&) {
    // These are the same lists the current return gets; just the return id differs.
    std::optional<QString> failure = writeDemoSchedules(kPreviousYearReturn);
    if (!failure) failure = writeText("NOA", QStringLiteral("Bilan 2013 reçu le 12.02.2014; rappeler M. Favre."));
    if (!failure) failure = writeText("UNT", QStringLiteral("Relevé bancaire au 31.12.2013\nAttestation des titres"));
    const PageState states[] = {{"GHS", "ABCD", "E "}, {"SJV", "A", "E "}, {"WJV", "A", "E "}, {"VSA", "A", "E "}};
    // After a failure the loop still runs to its end but writes nothing, so the first message is
    // kept.
    for (const PageState& entry : states)
      if (!failure) failure = writePageStates(kPreviousYearReturn, entry);
    return failure;
  }, QStringLiteral("GE14J.MDB"));
}

}  // namespace demodata
