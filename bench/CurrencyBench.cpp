/*
 * Times core::Currency::parse on one fixed negative text and keeps the result from being optimised
 * away.
 */
#include "core/Currency.h"

#include <benchmark/benchmark.h>

static void CurrencyParse(benchmark::State& state) {
  const QString text = QStringLiteral("-1234567.89125");
  for (auto _ : state) benchmark::DoNotOptimize(core::Currency::parse(text));
}
BENCHMARK(CurrencyParse);
