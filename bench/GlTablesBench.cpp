#include "CantonTables.h"

#include "canton/gl/GlCantonLayer.h"

#include <vector>

namespace {

// Every page of the Glarus menu for a company as it opens: its link table, the options of every
// field and its first and last field; the federal pages get the federal answers.
const canton_bench::OpenedPage kPages[] = {
    {"GHS", "GHA", false, true}, {"GHS", "GHB", false, true}, {"GHS", "GHC", false, true}, {"GHS", "GHD", false, true},
    {"SRA", "SRA", false, true}, {"SRA", "SRB", false, true}, {"N03", "NAA", false, true}, {"ABA", "ABB", false, true},
};

void openSheet(core::CantonLayer& layer, const canton_bench::OpenedPage& page) { canton_bench::openPage(layer, page); }

void Pair_GlPageTables_Ours(benchmark::State& state) {
  canton::gl::GlCantonLayer layer;
  for (auto _ : state) {
    for (const canton_bench::OpenedPage& page : kPages) {
      openSheet(layer, page);
      const auto counts = layer.AnzahlFelder(QLatin1String(page.code)).value();
      const QString code = QLatin1String(page.code);
      layer.MakeLinkedFields(code, false);
      for (int k = 0; k < 3; ++k)
        for (std::int16_t i = 0; i <= counts[static_cast<std::size_t>(k)]; ++i) {
          layer.OptionCheck(code, QLatin1String(canton_bench::kKinds[k]), i);
          benchmark::DoNotOptimize(forms::pageGlobals().gFieldAttribute);
        }
      benchmark::DoNotOptimize(layer.ErsteLetzteFelder(code));
      benchmark::DoNotOptimize(core::gLinkedFields().Count());
    }
  }
}
BENCHMARK(Pair_GlPageTables_Ours);

// The same rows and answers of each page from one run of ours, put into the link table from a
// prepared vector and looked up in prebuilt hashes.
void Pair_GlPageTables_Baseline(benchmark::State& state) {
  canton::gl::GlCantonLayer layer;
  struct Prepared {
    QString code;
    std::array<std::int16_t, 3> counts;
    std::vector<core::LinkedField> rows;
    QHash<QString, QString> answers;
    QString first;
    QString last;
  };
  std::vector<Prepared> prepared;
  for (const canton_bench::OpenedPage& page : kPages) {
    openSheet(layer, page);
    Prepared& p = prepared.emplace_back();
    p.code = QLatin1String(page.code);
    p.counts = layer.AnzahlFelder(p.code).value();
    layer.MakeLinkedFields(p.code, false);
    for (int i = 1; i <= core::gLinkedFields().Count(); ++i) p.rows.push_back(core::gLinkedFields().Item(i));
    for (int k = 0; k < 3; ++k)
      for (std::int16_t i = 0; i <= p.counts[static_cast<std::size_t>(k)]; ++i) {
        layer.OptionCheck(p.code, QLatin1String(canton_bench::kKinds[k]), i);
        p.answers.insert(QStringLiteral("%1 %2 %3").arg(p.code, QLatin1String(canton_bench::kKinds[k])).arg(i),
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
              p.answers.value(QStringLiteral("%1 %2 %3").arg(p.code, QLatin1String(canton_bench::kKinds[k])).arg(i));
          benchmark::DoNotOptimize(forms::pageGlobals().gFieldAttribute);
        }
      window.gFirstField = p.first;
      window.gLastField = p.last;
      benchmark::DoNotOptimize(window.gLastField);
      benchmark::DoNotOptimize(core::gLinkedFields().Count());
    }
  }
}
BENCHMARK(Pair_GlPageTables_Baseline);

}  // namespace
