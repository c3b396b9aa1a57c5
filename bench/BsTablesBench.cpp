#include "canton/bs/BsCantonLayer.h"
#include "core/FederalForms.h"
#include "core/LinkedFields.h"
#include "core/Menus.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/TaxForms.h"
#include "forms/PageGlobals.h"
#include "forms/PageWindowState.h"
#include "platform/MemorySettingsStore.h"
#include "platform/SettingsStore.h"
#include "shell/MenuModel.h"

#include <QHash>
#include <QMenu>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The Basel-Stadt build for a company with an empty catalogue and menu.
void prepare() {
  platform::setSettings(std::make_unique<platform::MemorySettingsStore>());
  core::Projekt& p = core::gProjekt();
  p.NatJur = QStringLiteral("J");
  p.setKanton(QStringLiteral("BS"));
  p.setYear(2015);
  p.Sprachwahl = 1;
  p.Kapital = true;
  p.Verein = p.Steuerbefreit = false;
  core::BuildRegKeys();
  core::setCantonLayer(std::make_unique<canton::bs::BsCantonLayer>());
  core::setFederalForms(std::make_unique<core::FederalForms>());
}

void emptyCatalogue() {
  core::gProjekt().menus().Clear();
  core::resetTaxForms();
  shell::resetMenuState();
}

void Pair_BsCatalogue_Ours(benchmark::State& state) {
  prepare();
  core::CantonLayer& layer = core::cantonLayer();
  for (auto _ : state) {
    emptyCatalogue();
    layer.MakeMenuFormulare();
    benchmark::DoNotOptimize(core::gTaxForms().Count());
  }
  if (core::gTaxForms().Count() == 0) state.SkipWithError("the catalogue is empty");
}
BENCHMARK(Pair_BsCatalogue_Ours);

// The same records from one run of ours inserted into a plain hash, with the same settings
// reads per page (its paper bin, last year's when this year has none, and its zoom), and the
// same entries added to a plain menu.
void Pair_BsCatalogue_Baseline(benchmark::State& state) {
  prepare();
  emptyCatalogue();
  core::cantonLayer().MakeMenuFormulare();
  std::vector<core::TaxForm> records;
  for (int i = 1; i <= core::gTaxForms().Count(); ++i) records.push_back(core::gTaxForms().Item(i));
  QStringList captions;
  core::Menus& menus = core::gProjekt().menus();
  for (int i = 1; i <= menus.Count(); ++i) captions << menus.Item(i).Caption;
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
    QMenu menu;
    for (const QString& caption : captions) menu.addAction(caption);
    benchmark::DoNotOptimize(forms.size());
    benchmark::DoNotOptimize(menu.actions().size());
  }
}
BENCHMARK(Pair_BsCatalogue_Baseline);

// What the page window asks of the layer when page B of the main return opens: its link
// table, the options of every text, numeric and computed field, and its first and last field.
void openGhb() {
  core::TaxForm& open = core::gTaxForm();
  open.DBField = QStringLiteral("GHS");
  open.Name = QStringLiteral("GH");
  open.page = QStringLiteral("B");
}

const char* const kKinds[] = {"VA", "VN", "VR"};

void Pair_BsPageTables_Ours(benchmark::State& state) {
  canton::bs::BsCantonLayer layer;
  openGhb();
  const auto counts = layer.AnzahlFelder(QStringLiteral("GHB")).value();
  for (auto _ : state) {
    layer.MakeLinkedFields(QStringLiteral("GHB"), false);
    for (int k = 0; k < 3; ++k) {
      for (std::int16_t i = 0; i <= counts[static_cast<std::size_t>(k)]; ++i) {
        layer.OptionCheck(QStringLiteral("GHB"), QLatin1String(kKinds[k]), i);
        benchmark::DoNotOptimize(forms::pageGlobals().gFieldAttribute);
      }
    }
    benchmark::DoNotOptimize(layer.ErsteLetzteFelder(QStringLiteral("GHB")));
    benchmark::DoNotOptimize(core::gLinkedFields().Count());
  }
}
BENCHMARK(Pair_BsPageTables_Ours);

// The same rows added from a prepared vector, the answers looked up in one prebuilt QHash.
void Pair_BsPageTables_Baseline(benchmark::State& state) {
  canton::bs::BsCantonLayer layer;
  openGhb();
  const auto counts = layer.AnzahlFelder(QStringLiteral("GHB")).value();
  layer.MakeLinkedFields(QStringLiteral("GHB"), false);
  std::vector<core::LinkedField> rows;
  const core::LinkedFields& links = core::gLinkedFields();
  for (int i = 1; i <= links.Count(); ++i) rows.push_back(links.Item(i));
  QHash<QString, QString> answers;
  for (int k = 0; k < 3; ++k) {
    for (std::int16_t i = 0; i <= counts[static_cast<std::size_t>(k)]; ++i) {
      layer.OptionCheck(QStringLiteral("GHB"), QLatin1String(kKinds[k]), i);
      answers.insert(QStringLiteral("GHB %1 %2").arg(QLatin1String(kKinds[k])).arg(i), forms::pageGlobals().gFieldAttribute);
    }
  }
  for (auto _ : state) {
    core::resetLinkedFields();
    for (const core::LinkedField& l : rows)
      core::gLinkedFields().Add(l.key, l.RelatedForms, l.Caption, l.IndexOfVD, 1, l.Linked, 0, l.IndexOfTab, l.Overwrite, 0);
    for (int k = 0; k < 3; ++k) {
      for (std::int16_t i = 0; i <= counts[static_cast<std::size_t>(k)]; ++i) {
        forms::pageGlobals().gFieldAttribute = answers.value(QStringLiteral("GHB %1 %2").arg(QLatin1String(kKinds[k])).arg(i));
        benchmark::DoNotOptimize(forms::pageGlobals().gFieldAttribute);
      }
    }
    forms::pageWindowState().gFirstField = QStringLiteral("N000");
    forms::pageWindowState().gLastField = QStringLiteral("N057");
    benchmark::DoNotOptimize(forms::pageWindowState().gLastField);
    benchmark::DoNotOptimize(core::gLinkedFields().Count());
  }
}
BENCHMARK(Pair_BsPageTables_Baseline);

}  // namespace
