#include "canton/gr/GrCantonLayer.h"
#include "core/FederalForms.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/TaxForms.h"
#include "platform/MemorySettingsStore.h"
#include "platform/SettingsStore.h"
#include "shell/MenuModel.h"

#include <QHash>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The Graubünden build's catalogue for a capital company: every page-level key of the forms
// menu registered on an empty catalogue, as the menu build does it.
struct Prepared {
  std::vector<canton::gr::GrMenuRow> entries;
};

Prepared prepare() {
  platform::setSettings(std::make_unique<platform::MemorySettingsStore>());
  core::Projekt& p = core::gProjekt();
  p.NatJur = QStringLiteral("J");
  p.setKanton(QStringLiteral("GR"));
  p.setYear(2015);
  p.Sprachwahl = 1;
  p.Kapital = true;
  core::BuildRegKeys();
  core::setCantonLayer(std::make_unique<canton::gr::GrCantonLayer>());
  core::setFederalForms(std::make_unique<core::FederalForms>());
  Prepared prepared;
  for (canton::gr::GrMenuRow& row : canton::gr::grMenuRows())
    if (row.federal.isEmpty() && (row.kind == shell::kCommand || row.kind == shell::kSubCommand)) prepared.entries.push_back(std::move(row));
  return prepared;
}

void Pair_GrCatalogue_Ours(benchmark::State& state) {
  const Prepared prepared = prepare();
  core::CantonLayer& layer = core::cantonLayer();
  for (auto _ : state) {
    core::resetTaxForms();
    for (const canton::gr::GrMenuRow& entry : prepared.entries) layer.MakeTaxForms(entry.key, entry.caption, 0);
    benchmark::DoNotOptimize(core::gTaxForms().Count());
  }
  if (core::gTaxForms().Count() != 140) state.SkipWithError("the catalogue does not hold the 140 pages");
}
BENCHMARK(Pair_GrCatalogue_Ours);

// The same records from one run of ours inserted into a plain hash, with the same settings
// reads per page: its paper bin (last year's when this year has none) and its zoom.
void Pair_GrCatalogue_Baseline(benchmark::State& state) {
  const Prepared prepared = prepare();
  core::resetTaxForms();
  for (const canton::gr::GrMenuRow& entry : prepared.entries) core::cantonLayer().MakeTaxForms(entry.key, entry.caption, 0);
  std::vector<core::TaxForm> records;
  for (int i = 1; i <= core::gTaxForms().Count(); ++i) records.push_back(core::gTaxForms().Item(i));
  const QString buildKey = core::regKeys().gRegKeyKanton;
  QString lastYearKey = buildKey;
  lastYearKey.replace(QStringLiteral("\\2015\\"), QStringLiteral("\\2014\\"));
  for (auto _ : state) {
    QHash<QString, core::TaxForm> forms;
    for (const core::TaxForm& record : records) {
      core::TaxForm& form = forms[record.key] = record;
      QString schacht = core::ReadRegValue(buildKey, form.key, QString());
      if (schacht.isEmpty()) schacht = core::ReadRegValue(lastYearKey, form.key, QString());
      form.Schacht = schacht.toInt();
      benchmark::DoNotOptimize(
          core::ReadRegValue(buildKey, form.Name + form.page + QStringLiteral("_Magnification"), QStringLiteral("100")));
    }
    benchmark::DoNotOptimize(forms.size());
  }
}
BENCHMARK(Pair_GrCatalogue_Baseline);

}  // namespace
