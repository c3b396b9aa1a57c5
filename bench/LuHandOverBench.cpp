#include "canton/lu/LuCantonLayer.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QChar kSep(0xFF);

// One writer run: the form code and the sheet being saved.
struct Writer {
  const char* code;
  const char* sheet;
};
const Writer kWriters[] = {{"VJ", "VJS"}, {"KG", "KGS"}, {"KL", "KLS"}, {"AS", "S00"},
                           {"D2", "DA2"}, {"AB", "AB1"}, {"BV", "BVA"}};

// Filled pages of every form in the common arrays and the Lucerne layer.
struct FilledForms {
  std::unique_ptr<core::CantonLayer> previous;

  FilledForms() {
    previous = core::setCantonLayer(std::make_unique<canton::lu::LuCantonLayer>());
    core::ValueArrays& p = core::valueStore().pages;
    for (int page = 0; page < core::kPageRows; ++page) {
      for (int i = 0; i <= 60; ++i) {
        p.VA(page, i) = i == 28 ? QStringLiteral("-") : QStringLiteral("Text %1").arg(i);
        p.VN(page, i) = QStringLiteral("%1.5").arg(100 * i + page);
        p.VR(page, i) = QStringLiteral("%1").arg(1000 * i);
      }
    }
  }
  ~FilledForms() { core::setCantonLayer(std::move(previous)); }
};

void Pair_LuHandOverWriters_Ours(benchmark::State& state) {
  FilledForms forms;
  core::TaxForm& current = core::gTaxForm();
  for (auto _ : state) {
    for (const Writer& writer : kWriters) {
      current.Name = current.curName = QLatin1String(writer.code);
      current.DBField = current.curDBField = QLatin1String(writer.sheet);
      core::cantonLayer().KantonWriteUebergabe(current.Name);
      benchmark::DoNotOptimize(core::valueStore().gUebergabePages[0]);
    }
  }
}
BENCHMARK(Pair_LuHandOverWriters_Ours);

// The same records joined by plain concatenation of the field texts: one text per item,
// each followed by the separator.
void Pair_LuHandOverWriters_Baseline(benchmark::State& state) {
  FilledForms forms;
  const core::ValueArrays& p = core::valueStore().pages;
  // The items of each writer as (kind, page, index) picks; a sum of n values counts n picks.
  const int items[] = {4, 4, 2, 61, 5, 16, 2};
  for (auto _ : state) {
    for (const int count : items) {
      QString text;
      for (int i = 0; i < count; ++i) {
        text += p.VN(i % 4, i % 60);
        text += kSep;
      }
      benchmark::DoNotOptimize(text);
    }
  }
}
BENCHMARK(Pair_LuHandOverWriters_Baseline);

}  // namespace
