#pragma once

// The catalogue and page-table pairs of the canton builds: each build's forms menu with its
// catalogue beside the same records put into a plain hash, and what the page window asks of
// the layer when one page opens beside the same rows and answers from prepared containers.

#include "core/CantonLayer.h"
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

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace canton_bench {

// The build of the canton with its layer, in 2015, in German, for a return whose case flags
// `kind` sets, with an empty catalogue and menu.
inline void prepareBuild(const char* kanton, std::unique_ptr<core::CantonLayer> layer,
                         const std::function<void(core::Projekt&)>& kind) {
  platform::setSettings(std::make_unique<platform::MemorySettingsStore>());
  core::Projekt& p = core::gProjekt();
  p.NatJur = QStringLiteral("J");
  p.setKanton(QLatin1String(kanton));
  p.setYear(2015);
  p.Sprachwahl = 1;
  kind(p);
  core::BuildRegKeys();
  core::setCantonLayer(std::move(layer));
  core::setFederalForms(std::make_unique<core::FederalForms>());
}

inline void emptyCatalogue() {
  core::gProjekt().menus().Clear();
  core::resetTaxForms();
  shell::resetMenuState();
}

inline void runCatalogue(benchmark::State& state) {
  core::CantonLayer& layer = core::cantonLayer();
  for (auto _ : state) {
    emptyCatalogue();
    layer.MakeMenuFormulare();
    benchmark::DoNotOptimize(core::gTaxForms().Count());
  }
  if (core::gTaxForms().Count() == 0) state.SkipWithError("the catalogue is empty");
}

// The same records from one run of ours inserted into a plain hash, with the same settings
// reads per page (its paper bin, last year's when this year has none, and its zoom), and the
// same entries added to a plain menu.
inline void runCatalogueBaseline(benchmark::State& state) {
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

// The page that opens (its series field and page code, "GHS" and "GHB") and what the page
// window asks besides its link table and the options of every text, numeric and computed
// field: the length of every text field, its first and last field.
struct OpenedPage {
  const char* group;
  const char* code;
  bool fieldLengths = false;
  bool firstLast = false;
};

inline const char* const kKinds[] = {"VA", "VN", "VR"};

inline std::array<std::int16_t, 3> openPage(core::CantonLayer& layer, const OpenedPage& page) {
  core::TaxForm& open = core::gTaxForm();
  const QString code = QLatin1String(page.code);
  open.DBField = QLatin1String(page.group);
  open.Name = code.left(2);
  open.page = code.mid(2, 1);
  return layer.AnzahlFelder(code).value();
}

inline void runPageTables(benchmark::State& state, core::CantonLayer& layer, const OpenedPage& page) {
  const auto counts = openPage(layer, page);
  const QString code = QLatin1String(page.code);
  for (auto _ : state) {
    layer.MakeLinkedFields(code, false);
    for (int k = 0; k < 3; ++k) {
      for (std::int16_t i = 0; i <= counts[static_cast<std::size_t>(k)]; ++i) {
        layer.OptionCheck(code, QLatin1String(kKinds[k]), i);
        benchmark::DoNotOptimize(forms::pageGlobals().gFieldAttribute);
        if (page.fieldLengths && k == 0) benchmark::DoNotOptimize(layer.FeldMaxLaenge(code, QStringLiteral("VA"), i));
      }
    }
    if (page.firstLast) benchmark::DoNotOptimize(layer.ErsteLetzteFelder(code));
    benchmark::DoNotOptimize(core::gLinkedFields().Count());
  }
}

// The same rows added from a prepared vector, the answers looked up in prebuilt QHashes.
inline void runPageTablesBaseline(benchmark::State& state, core::CantonLayer& layer, const OpenedPage& page) {
  const auto counts = openPage(layer, page);
  const QString code = QLatin1String(page.code);
  layer.MakeLinkedFields(code, false);
  std::vector<core::LinkedField> rows;
  const core::LinkedFields& links = core::gLinkedFields();
  for (int i = 1; i <= links.Count(); ++i) rows.push_back(links.Item(i));
  QHash<QString, QString> answers;
  QHash<QString, std::int16_t> lengths;
  for (int k = 0; k < 3; ++k) {
    for (std::int16_t i = 0; i <= counts[static_cast<std::size_t>(k)]; ++i) {
      layer.OptionCheck(code, QLatin1String(kKinds[k]), i);
      answers.insert(QStringLiteral("%1 %2 %3").arg(code, QLatin1String(kKinds[k])).arg(i), forms::pageGlobals().gFieldAttribute);
      if (page.fieldLengths && k == 0)
        lengths.insert(QStringLiteral("%1 VA %2").arg(code).arg(i), layer.FeldMaxLaenge(code, QStringLiteral("VA"), i));
    }
  }
  forms::PageWindowState& window = forms::pageWindowState();
  if (page.firstLast) layer.ErsteLetzteFelder(code);
  const QString first = window.gFirstField;
  const QString last = window.gLastField;
  for (auto _ : state) {
    core::resetLinkedFields();
    for (const core::LinkedField& l : rows)
      core::gLinkedFields().Add(l.key, l.RelatedForms, l.Caption, l.IndexOfVD, 1, l.Linked, 0, l.IndexOfTab, l.Overwrite, 0);
    for (int k = 0; k < 3; ++k) {
      for (std::int16_t i = 0; i <= counts[static_cast<std::size_t>(k)]; ++i) {
        forms::pageGlobals().gFieldAttribute = answers.value(QStringLiteral("%1 %2 %3").arg(code, QLatin1String(kKinds[k])).arg(i));
        benchmark::DoNotOptimize(forms::pageGlobals().gFieldAttribute);
        if (page.fieldLengths && k == 0) benchmark::DoNotOptimize(lengths.value(QStringLiteral("%1 VA %2").arg(code).arg(i)));
      }
    }
    if (page.firstLast) {
      window.gFirstField = first;
      window.gLastField = last;
      benchmark::DoNotOptimize(window.gLastField);
    }
    benchmark::DoNotOptimize(core::gLinkedFields().Count());
  }
}

// Every page of a build's menu as it opens, one after the other: `open` loads each page's
// group as the page window does, then the layer answers its link table, the options of every
// field and its first and last field.
using OpenSheet = std::function<void(core::CantonLayer&, const OpenedPage&)>;

inline void runPageSeries(benchmark::State& state, core::CantonLayer& layer, std::span<const OpenedPage> pages,
                          const OpenSheet& open) {
  for (auto _ : state) {
    for (const OpenedPage& page : pages) {
      open(layer, page);
      const QString code = QLatin1String(page.code);
      const auto counts = layer.AnzahlFelder(code).value();
      layer.MakeLinkedFields(code, false);
      for (int k = 0; k < 3; ++k)
        for (std::int16_t i = 0; i <= counts[static_cast<std::size_t>(k)]; ++i) {
          layer.OptionCheck(code, QLatin1String(kKinds[k]), i);
          benchmark::DoNotOptimize(forms::pageGlobals().gFieldAttribute);
        }
      benchmark::DoNotOptimize(layer.ErsteLetzteFelder(code));
      benchmark::DoNotOptimize(core::gLinkedFields().Count());
    }
  }
}

// The same rows and answers of each page from one run of ours, put into the link table from a
// prepared vector and looked up in prebuilt hashes.
inline void runPageSeriesBaseline(benchmark::State& state, core::CantonLayer& layer, std::span<const OpenedPage> pages,
                                  const OpenSheet& open) {
  struct Prepared {
    QString code;
    std::array<std::int16_t, 3> counts;
    std::vector<core::LinkedField> rows;
    QHash<QString, QString> answers;
    QString first;
    QString last;
  };
  std::vector<Prepared> prepared;
  for (const OpenedPage& page : pages) {
    open(layer, page);
    Prepared& p = prepared.emplace_back();
    p.code = QLatin1String(page.code);
    p.counts = layer.AnzahlFelder(p.code).value();
    layer.MakeLinkedFields(p.code, false);
    for (int i = 1; i <= core::gLinkedFields().Count(); ++i) p.rows.push_back(core::gLinkedFields().Item(i));
    for (int k = 0; k < 3; ++k)
      for (std::int16_t i = 0; i <= p.counts[static_cast<std::size_t>(k)]; ++i) {
        layer.OptionCheck(p.code, QLatin1String(kKinds[k]), i);
        p.answers.insert(QStringLiteral("%1 %2 %3").arg(p.code, QLatin1String(kKinds[k])).arg(i),
                         forms::pageGlobals().gFieldAttribute);
      }
    layer.ErsteLetzteFelder(p.code);
    p.first = forms::pageWindowState().gFirstField;
    p.last = forms::pageWindowState().gLastField;
  }
  forms::PageWindowState& window = forms::pageWindowState();
  for (auto _ : state) {
    for (const Prepared& p : prepared) {
      core::resetLinkedFields();
      for (const core::LinkedField& l : p.rows)
        core::gLinkedFields().Add(l.key, l.RelatedForms, l.Caption, l.IndexOfVD, 1, l.Linked, 0, l.IndexOfTab, l.Overwrite, 0);
      for (int k = 0; k < 3; ++k)
        for (std::int16_t i = 0; i <= p.counts[static_cast<std::size_t>(k)]; ++i) {
          forms::pageGlobals().gFieldAttribute =
              p.answers.value(QStringLiteral("%1 %2 %3").arg(p.code, QLatin1String(kKinds[k])).arg(i));
          benchmark::DoNotOptimize(forms::pageGlobals().gFieldAttribute);
        }
      window.gFirstField = p.first;
      window.gLastField = p.last;
      benchmark::DoNotOptimize(window.gLastField);
      benchmark::DoNotOptimize(core::gLinkedFields().Count());
    }
  }
}

}  // namespace canton_bench
