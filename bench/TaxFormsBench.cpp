/*
 * Times lookups by key in a catalogue of 500 pages, cycling through the keys with half of them in
 * lower case; a first untimed pass proves that each key is found.
 */
#include "core/TaxForms.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kPages = 500;

// A catalogue of 500 pages keyed like "GAB GAA" (group, blank, form code, page letter).
QString pageKey(int i) {
  // Index 499 gives 19, 5 and 3, hence T, F and D and the key "GTF FTD".
  const QChar a(u'A' + i / 26 % 26);
  const QChar b(u'A' + i % 26);
  const QChar page(u'A' + i / 125);
  return QStringLiteral("G%1%2 F%1%3").arg(a, b, page);
}

void TaxFormsItem(benchmark::State& state) {
  core::TaxForms forms;
  std::vector<QString> lookups;
  for (int i = 0; i < kPages; ++i) {
    const QString key = pageKey(i);
    forms.Add(key);
    lookups.push_back(i % 2 == 0 ? key.toLower() : key);
  }
  for (const QString& key : lookups)
    if (!forms.Item(key)) return state.SkipWithError("a lookup key misses the catalogue");
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(forms.Item(lookups[next]));
    next = (next + 1) % lookups.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(TaxFormsItem);

}  // namespace
