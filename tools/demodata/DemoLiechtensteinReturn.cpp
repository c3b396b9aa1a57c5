#include "tools/demodata/DemoLiechtensteinReturn.h"

#include "canton/fl/FlCantonLayer.h"
#include "core/CantonLayer.h"
#include "core/Error.h"
#include "core/Felder.h"
#include "core/Speichern.h"
#include "core/ValueStore.h"
#include "tools/demodata/DemoMasterData.h"
#include "tools/demodata/DemoReturnPages.h"
#include "tools/demodata/Seeds.h"

#include <algorithm>

namespace demodata {
namespace {

// The return's municipality as the program loads it on opening: the tax allocation writes its
// name into its first column.
void loadDemoMunicipality(std::int32_t returnId) {
  QString municipality;
  for (const SeedValues& row : seedRows(QStringLiteral("A_SteuerPflV")))
    if (row.value(QStringLiteral("SteuerPfVlID")).toInt() == returnId) municipality = row.value(QStringLiteral("VGmdID"));
  for (const SeedValues& row : seedRows(QStringLiteral("VGemeinde")))
    if (row.value(QStringLiteral("VGmdID")) == municipality)
      core::gGemeindeFelder().Add(QStringLiteral("GmdName"), row.value(QStringLiteral("GmdName")));
}

bool seeded(const std::vector<FormSeed>& seeds, const FlAnnexForm& form) {
  const QString key = QString::fromLatin1(form.group).leftJustified(4) + QLatin1String(form.code);
  return std::any_of(seeds.begin(), seeds.end(), [&](const FormSeed& seed) { return seed.form == key; });
}

// Reads, computes and saves one annex form as the program does when the user saves it, its
// hand-over records included. The tax allocation reads the main return's figures from memory
// and fills its first page from its second, so it is computed with the main return read and
// twice, as a user's entries on both pages leave it.
bool saveComputedAnnexForm(const FlAnnexForm& form) {
  core::CantonLayer& layer = core::cantonLayer();
  const QString group = QLatin1String(form.group);
  const QString code = QLatin1String(form.code);
  const QString pages = QLatin1String(form.pages);
  const bool allocation = code == QLatin1String("HD");
  if (allocation) {
    layer.KantonLesen(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
    layer.KalkForm(QStringLiteral("GH"));
  }
  layer.KantonLesen(group + QLatin1Char(' ') + code, pages);
  layer.KalkForm(code);
  if (allocation) layer.KalkForm(code);
  core::Speichern(false, code, group, pages, false, true, false, true);
  return !core::valueStore().gPageChanged;
}

}  // namespace

const std::vector<FlAnnexForm>& flAnnexForms() {
  static const std::vector<FlAnnexForm> forms = {
      {"H00", "HH", "AB--"}, {"I00", "HI", "AB--"}, {"HBL", "HB", "A---"}, {"HDL", "HD", "AB--"}, {"DFL", "DF", "AB--"},
  };
  return forms;
}

std::optional<QString> saveFlDemoAnnexForms(std::int32_t returnId, const std::vector<FormSeed>& seeds) {
  try {
    loadDemoMasterData(returnId);
    loadDemoMunicipality(returnId);
    // The forms take each other's records over; the second round reads those of the first.
    for (int round = 0; round < 2; ++round)
      for (const FlAnnexForm& form : flAnnexForms())
        if (seeded(seeds, form) && !saveComputedAnnexForm(form))
          return QStringLiteral("cannot save the Liechtenstein annex form %1").arg(QLatin1String(form.group));
  } catch (const SeedError& error) {
    return QString::fromStdString(error.what());
  } catch (const core::Error& error) {
    return QStringLiteral("Liechtenstein annex forms: ") + error.description();
  }
  return std::nullopt;
}

std::optional<QString> writeFlDemoReturnPages(const QString& dataFolder, const std::vector<FormSeed>& seeds) {
  const ReturnPagesTarget liechtenstein{dataFolder, QStringLiteral("FL"), kRheinbogenReturn,
                                        [] { return std::make_unique<canton::fl::FlCantonLayer>(); }};
  return writeReturnPages(liechtenstein, seeds, [&seeds](platform::Database&) {
    std::optional<QString> failure = saveFlDemoAnnexForms(kRheinbogenReturn, seeds);
    if (!failure) failure = saveDemoMainReturn(kRheinbogenReturn, QStringLiteral("Liechtenstein main return"));
    return failure;
  });
}

}  // namespace demodata
