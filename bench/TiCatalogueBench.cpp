#include "bench/CantonTables.h"
#include "canton/ti/TiCantonLayer.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace {

// The Ticino build for a capital company: its forms menu with the catalogue of every page,
// then the link table of each of the build's own pages, as the page window asks for it.
void prepare() {
  canton_bench::prepareBuild("TI", std::make_unique<canton::ti::TiCantonLayer>(), [](core::Projekt& p) { p.Kapital = true; });
}

// The pages of the catalogue in order, with their page codes.
std::vector<std::pair<core::TaxForm, QString>> pages() {
  std::vector<std::pair<core::TaxForm, QString>> all;
  for (int i = 1; i <= core::gTaxForms().Count(); ++i) {
    const core::TaxForm& form = core::gTaxForms().Item(i);
    all.emplace_back(form, form.Name + form.page);
  }
  return all;
}

void Pair_TiCatalogue_Ours(benchmark::State& state) {
  prepare();
  core::CantonLayer& layer = core::cantonLayer();
  std::size_t rows = 0;
  for (auto _ : state) {
    canton_bench::emptyCatalogue();
    layer.MakeMenuFormulare();
    rows = 0;
    for (int i = 1; i <= core::gTaxForms().Count(); ++i) {
      const core::TaxForm& form = core::gTaxForms().Item(i);
      core::gTaxForm().DBField = form.DBField;
      layer.MakeLinkedFields(form.Name + form.page, form.IsGH);
      rows += static_cast<std::size_t>(core::gLinkedFields().Count());
    }
    benchmark::DoNotOptimize(rows);
  }
  if (core::gTaxForms().Count() != 62) state.SkipWithError("the catalogue does not hold the 62 Ticino pages");
}
BENCHMARK(Pair_TiCatalogue_Ours)->Unit(benchmark::kMicrosecond);

// The same catalogue records and link rows from one run of ours, kept in plain arrays and put
// into the same containers: the catalogue with the same settings reads per page (its paper
// bin, last year's when this year has none, and its zoom), the menu entries into a plain menu,
// and each page's rows into the link table.
void Pair_TiCatalogue_Baseline(benchmark::State& state) {
  prepare();
  canton_bench::emptyCatalogue();
  core::CantonLayer& layer = core::cantonLayer();
  layer.MakeMenuFormulare();
  const auto records = pages();
  QStringList captions;
  core::Menus& menus = core::gProjekt().menus();
  for (int i = 1; i <= menus.Count(); ++i) captions << menus.Item(i).Caption;
  std::vector<std::vector<core::LinkedField>> links;
  for (const auto& [form, code] : records) {
    core::gTaxForm().DBField = form.DBField;
    layer.MakeLinkedFields(code, form.IsGH);
    std::vector<core::LinkedField>& rows = links.emplace_back();
    for (int i = 1; i <= core::gLinkedFields().Count(); ++i) rows.push_back(core::gLinkedFields().Item(i));
  }
  const QString buildKey = core::regKeys().gRegKeyKanton;
  QString lastYearKey = buildKey;
  lastYearKey.replace(QStringLiteral("\\2015\\"), QStringLiteral("\\2014\\"));
  for (auto _ : state) {
    core::resetTaxForms();
    std::size_t rows = 0;
    for (std::size_t p = 0; p < records.size(); ++p) {
      const auto& [record, code] = records[p];
      core::TaxForm& form = core::gTaxForms().Add(record.key);
      form = record;
      QString schacht = core::ReadRegValue(buildKey, form.key, QString());
      if (schacht.isEmpty()) schacht = core::ReadRegValue(lastYearKey, form.key, QString());
      form.Schacht = schacht.toInt();
      benchmark::DoNotOptimize(core::ReadRegValue(buildKey, code + QStringLiteral("_Magnification"), QStringLiteral("100")));
      core::resetLinkedFields();
      for (const core::LinkedField& l : links[p])
        core::gLinkedFields().Add(l.key, l.RelatedForms, l.Caption, l.IndexOfVD, 1, l.Linked, 0, l.IndexOfTab, l.Overwrite, 0);
      rows += static_cast<std::size_t>(core::gLinkedFields().Count());
    }
    QMenu menu;
    for (const QString& caption : captions) menu.addAction(caption);
    benchmark::DoNotOptimize(rows);
    benchmark::DoNotOptimize(menu.actions().size());
  }
}
BENCHMARK(Pair_TiCatalogue_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
