#include "core/Scrambler.h"
#include "platform/Win1252.h"

#include <benchmark/benchmark.h>

// A stored page value string of 4 KB over the whole code page.
static void ScrambleFourKilobytes(benchmark::State& state) {
  QByteArray bytes;
  for (int i = 0; i < 4096; ++i) bytes.append(static_cast<char>((i * 37 + 11) % 256));
  const QString text = platform::win1252::decode(bytes);
  for (auto _ : state) benchmark::DoNotOptimize(core::fnEnDeCr(text));
  state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(ScrambleFourKilobytes);
