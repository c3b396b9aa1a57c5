#pragma once

#include "core/CantonLayer.h"
#include "core/Felder.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <span>
#include <vector>

// The pair of a build's hand-over writers on filled pages in the common arrays: ours runs each
// writer of the list as a save does; the baseline joins, by plain concatenation, as many page
// values as each writer's records have items.
namespace bench_handover {

struct Writer {
  const char* code;
  const char* sheet;
};

// Filled pages in the common arrays with the build's layer `Layer` installed.
template <class Layer>
struct FilledSheets {
  std::unique_ptr<core::CantonLayer> previous;
  FilledSheets() {
    core::gFelder().Add(QStringLiteral("Mitarbeit"), false);
    previous = core::setCantonLayer(std::make_unique<Layer>());
    core::ValueArrays& p = core::valueStore().pages;
    for (int page = 0; page < core::kPageRows; ++page) {
      for (int i = 0; i <= 110; ++i) {
        p.VA(page, i) = i % 3 == 2 ? QStringLiteral("SO") : QStringLiteral("BE");
        p.VN(page, i) = QStringLiteral("%1.5").arg(100 * i + page);
        if (i <= 90) p.VR(page, i) = QStringLiteral("%1").arg(1000 * i);
      }
    }
  }
  FilledSheets(const FilledSheets&) = delete;
  FilledSheets& operator=(const FilledSheets&) = delete;
  ~FilledSheets() {
    core::setCantonLayer(std::move(previous));
    core::resetValueStore();
    core::resetTaxForms();
    core::resetFelder();
  }
};

// The writer of the form, with the form open as a save leaves it.
inline void write(const Writer& writer) {
  core::TaxForm& current = core::gTaxForm();
  current.Name = current.curName = QLatin1String(writer.code);
  current.DBField = current.curDBField = QLatin1String(writer.sheet);
  core::cantonLayer().KantonWriteUebergabe(QLatin1String(writer.code));
}

template <class Layer>
void writersOurs(benchmark::State& state, std::span<const Writer> writers) {
  FilledSheets<Layer> sheets;
  for (auto _ : state) {
    for (const Writer& writer : writers) write(writer);
    benchmark::DoNotOptimize(core::valueStore().gUebergabePages[0]);
  }
}

template <class Layer>
void writersBaseline(benchmark::State& state, std::span<const Writer> writers) {
  const QChar sep(0xFF);
  FilledSheets<Layer> sheets;
  auto& stored = core::valueStore().gUebergabePages;
  // The item count of each writer's records, found by running it once.
  std::vector<std::array<int, core::kPageRows>> counts;
  for (const Writer& writer : writers) {
    stored = {};
    write(writer);
    std::array<int, core::kPageRows> count{};
    for (std::size_t page = 0; page < core::kPageRows; ++page) count[page] = static_cast<int>(stored[page].count(sep));
    counts.push_back(count);
  }
  const core::ValueArrays& p = core::valueStore().pages;
  for (auto _ : state) {
    for (const auto& count : counts) {
      for (int page = 0; page < core::kPageRows; ++page) {
        QString text;
        for (int i = 0; i < count[static_cast<std::size_t>(page)]; ++i) text += p.VN(page, i % 100) + sep;
        stored[static_cast<std::size_t>(page)] = text;
      }
    }
    benchmark::DoNotOptimize(stored[0]);
  }
}

}  // namespace bench_handover
