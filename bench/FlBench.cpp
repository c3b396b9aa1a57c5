#include "canton/fl/FlCantonLayer.h"
#include "core/FederalForms.h"
#include "core/LinkedFields.h"
#include "core/TaxForms.h"
#include "forms/PageGlobals.h"
#include "forms/PageWindowState.h"

#include <QHash>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The page reader asks the options of the text and the numeric fields.
const char* const kKinds[] = {"VA", "VN"};

// What the page window asks of the layer when the tax-law fixed-asset sheet opens: its link
// table, the options of every text and numeric field, and its first and last field.
void openHas() {
  core::setFederalForms(std::make_unique<core::FederalForms>());
  core::TaxForm& open = core::gTaxForm();
  open.DBField = QStringLiteral("HAS");
  open.Name = QStringLiteral("HA");
  open.page = QStringLiteral("A");
}

void Pair_FlPageTables_Ours(benchmark::State& state) {
  canton::fl::FlCantonLayer layer;
  openHas();
  const auto counts = layer.AnzahlFelder(QStringLiteral("HAA")).value();
  for (auto _ : state) {
    layer.MakeLinkedFields(QStringLiteral("HAA"), false);
    for (int k = 0; k < 2; ++k) {
      for (std::int16_t i = 0; i <= counts[static_cast<std::size_t>(k)]; ++i) {
        layer.OptionCheck(QStringLiteral("HAA"), QLatin1String(kKinds[k]), i);
        benchmark::DoNotOptimize(forms::pageGlobals().gFieldAttribute);
      }
    }
    benchmark::DoNotOptimize(layer.ErsteLetzteFelder(QStringLiteral("HAA")));
    benchmark::DoNotOptimize(core::gLinkedFields().Count());
  }
}
BENCHMARK(Pair_FlPageTables_Ours);

// The same rows added from a prepared vector, the answers looked up in one prebuilt QHash.
void Pair_FlPageTables_Baseline(benchmark::State& state) {
  canton::fl::FlCantonLayer layer;
  openHas();
  const auto counts = layer.AnzahlFelder(QStringLiteral("HAA")).value();
  layer.MakeLinkedFields(QStringLiteral("HAA"), false);
  std::vector<core::LinkedField> rows;
  const core::LinkedFields& links = core::gLinkedFields();
  for (int i = 1; i <= links.Count(); ++i) rows.push_back(links.Item(i));
  QHash<QString, QString> answers;
  for (int k = 0; k < 2; ++k) {
    for (std::int16_t i = 0; i <= counts[static_cast<std::size_t>(k)]; ++i) {
      layer.OptionCheck(QStringLiteral("HAA"), QLatin1String(kKinds[k]), i);
      answers.insert(QStringLiteral("HAA %1 %2").arg(QLatin1String(kKinds[k])).arg(i), forms::pageGlobals().gFieldAttribute);
    }
  }
  for (auto _ : state) {
    core::resetLinkedFields();
    for (const core::LinkedField& l : rows)
      core::gLinkedFields().Add(l.key, l.RelatedForms, l.Caption, l.IndexOfVD, 1, l.Linked, 0, l.IndexOfTab, l.Overwrite, 0);
    for (int k = 0; k < 2; ++k) {
      for (std::int16_t i = 0; i <= counts[static_cast<std::size_t>(k)]; ++i) {
        forms::pageGlobals().gFieldAttribute = answers.value(QStringLiteral("HAA %1 %2").arg(QLatin1String(kKinds[k])).arg(i));
        benchmark::DoNotOptimize(forms::pageGlobals().gFieldAttribute);
      }
    }
    forms::pageWindowState().gFirstField = QStringLiteral("A000");
    forms::pageWindowState().gLastField = QStringLiteral("N129");
    benchmark::DoNotOptimize(forms::pageWindowState().gLastField);
    benchmark::DoNotOptimize(core::gLinkedFields().Count());
  }
}
BENCHMARK(Pair_FlPageTables_Baseline);

}  // namespace
