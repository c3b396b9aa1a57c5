// What the page window asks of the Fribourg layer when the securities list opens and the user
// walks its fields: the link table, the options of every text and numeric field, the first and
// last field, and the table of each field (the rules that follow the active field), beside the
// same answers looked up in prebuilt tables.
#include "canton/fr/FrCantonLayer.h"
#include "core/FederalForms.h"
#include "core/LinkedFields.h"
#include "core/TaxForms.h"
#include "forms/Eingaben.h"
#include "forms/Grids.h"
#include "forms/PageCurrentField.h"
#include "forms/PageGlobals.h"
#include "forms/PageWindowState.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

const char* const kKinds[] = {"VA", "VN"};

void openWja() {
  core::setFederalForms(std::make_unique<core::FederalForms>());
  core::TaxForm& open = core::gTaxForm();
  open.DBField = QStringLiteral("WJA");
  open.Name = QStringLiteral("WJ");
  open.page = QStringLiteral("A");
}

using Region = std::array<int, 5>;

Region regionOf(const forms::Grids& g) { return {g.NoOfLines, g.VAsFirst, g.VAsLast, g.VNsFirst, g.VNsLast}; }

void Pair_FrPageTables_Ours(benchmark::State& state) {
  canton::fr::FrCantonLayer layer;
  openWja();
  const auto counts = layer.AnzahlFelder(QStringLiteral("WJA")).value();
  forms::Eingaben field;
  for (auto _ : state) {
    layer.MakeLinkedFields(QStringLiteral("WJA"), false);
    for (int k = 0; k < 2; ++k) {
      field.Name = QLatin1String(kKinds[k]);
      for (std::int16_t i = 0; i <= counts[static_cast<std::size_t>(k)]; ++i) {
        layer.OptionCheck(QStringLiteral("WJA"), field.Name, i);
        benchmark::DoNotOptimize(forms::pageGlobals().gFieldAttribute);
        field.Index = i;
        forms::setCurrentField(&field);
        layer.MakeGrids(QStringLiteral("WJA"));
        benchmark::DoNotOptimize(forms::pageGrids().NoOfLines);
      }
    }
    benchmark::DoNotOptimize(layer.ErsteLetzteFelder(QStringLiteral("WJA")));
    benchmark::DoNotOptimize(core::gLinkedFields().Count());
  }
  forms::setCurrentField(nullptr);
}
BENCHMARK(Pair_FrPageTables_Ours);

// The same link rows added from a prepared vector, the options and the regions taken from
// prebuilt vectors by kind and index; the grid object is renewed for each field as ours does.
void Pair_FrPageTables_Baseline(benchmark::State& state) {
  canton::fr::FrCantonLayer layer;
  openWja();
  const auto counts = layer.AnzahlFelder(QStringLiteral("WJA")).value();
  layer.MakeLinkedFields(QStringLiteral("WJA"), false);
  std::vector<core::LinkedField> rows;
  const core::LinkedFields& links = core::gLinkedFields();
  for (int i = 1; i <= links.Count(); ++i) rows.push_back(links.Item(i));
  std::array<std::vector<QString>, 2> answers;
  std::array<std::vector<Region>, 2> regions;
  forms::Eingaben field;
  for (int k = 0; k < 2; ++k) {
    field.Name = QLatin1String(kKinds[k]);
    for (std::int16_t i = 0; i <= counts[static_cast<std::size_t>(k)]; ++i) {
      layer.OptionCheck(QStringLiteral("WJA"), field.Name, i);
      answers[static_cast<std::size_t>(k)].push_back(forms::pageGlobals().gFieldAttribute);
      field.Index = i;
      forms::setCurrentField(&field);
      layer.MakeGrids(QStringLiteral("WJA"));
      regions[static_cast<std::size_t>(k)].push_back(regionOf(forms::pageGrids()));
    }
  }
  forms::setCurrentField(nullptr);
  for (auto _ : state) {
    core::resetLinkedFields();
    for (const core::LinkedField& l : rows)
      core::gLinkedFields().Add(l.key, l.RelatedForms, l.Caption, l.IndexOfVD, 1, l.Linked, 0, l.IndexOfTab, l.Overwrite, 0);
    for (int k = 0; k < 2; ++k) {
      for (std::int16_t i = 0; i <= counts[static_cast<std::size_t>(k)]; ++i) {
        const auto kind = static_cast<std::size_t>(k);
        const auto at = static_cast<std::size_t>(i);
        forms::pageGlobals().gFieldAttribute = answers[kind][at];
        benchmark::DoNotOptimize(forms::pageGlobals().gFieldAttribute);
        forms::pageGrids() = forms::Grids{};
        const Region& r = regions[kind][at];
        forms::Grids& g = forms::pageGrids();
        g.NoOfLines = static_cast<std::int16_t>(r[0]);
        g.VAsFirst = static_cast<std::int16_t>(r[1]);
        g.VAsLast = static_cast<std::int16_t>(r[2]);
        g.VNsFirst = static_cast<std::int16_t>(r[3]);
        g.VNsLast = static_cast<std::int16_t>(r[4]);
        benchmark::DoNotOptimize(g.NoOfLines);
      }
    }
    forms::pageWindowState().gFirstField = QStringLiteral("A005");
    forms::pageWindowState().gLastField = QStringLiteral("A150");
    benchmark::DoNotOptimize(forms::pageWindowState().gLastField);
    benchmark::DoNotOptimize(core::gLinkedFields().Count());
  }
}
BENCHMARK(Pair_FrPageTables_Baseline);

}  // namespace
