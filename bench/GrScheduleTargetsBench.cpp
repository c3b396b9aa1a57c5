// The Graubünden schedule layouts: every key of the table and a federal key through the
// layer, against lookups of the finished strings in a plain hash.
#include "canton/gr/GrCantonLayer.h"

#include <QHash>
#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

// The list is split on the first call and kept. Later calls return a reference to it, so the
// passes do not pay for the split again.
const QStringList& scheduleKeys() {
  // Each piece but the last ends with a blank. Without it, the last key of one line and the first
  // of the next would join into one.
  static const QStringList keys = QStringLiteral(
      "KJAKJDVN154 KJAKJDVN105 KJAKJDVN049 KJAKJAVA033 K5AK5AVA004 KJAKJCVA003 KJAKJBVX000 KJAKJBVA003 KJAKJBVA006 "
      "GOSGOBVA003 GOSGOBVA006 GOSGOAVA000 GOSGOAVA002 GOSGOAVA004 GOSGOAVA006 K00KBAVN035 K00KBAVA012 G3SG3AVA018 "
      "GJSGJAVA018 D2LD2AVN060 D3LD3AVN084 WJVWJAVN039 SJVSJAVA000 SJVSJBVA000 AAAAABVA003 AAAAABVA008 AAAAABVA020 "
      "AAAAAAVX000 SSLSSAVX000 ABAABAVX000 HJ0HJAVX000 HJ0HJAVA104 HJ0HJAVN018 HJ0HJBVN045 GHSGHBVX000 GHSGHBVX001 "
      "GHSGHCVA007 GHSGHCVA003 GHSGHCVA005 GHSGHDVA014 GHSGHDVX000 VEAVEDVX000 VEAVEDVA014 VEAVEBVX000 VEAVEBVA006 "
      "VEAVECVA006 VEAVECVA003 VEAVECVA009 VEAVECVA011 K01KBAVA012").split(QLatin1Char(' '));
  return keys;
}

void Pair_GrScheduleTargets_Ours(benchmark::State& state) {
  canton::gr::GrCantonLayer layer;
  for (auto _ : state)
    for (const QString& key : scheduleKeys()) benchmark::DoNotOptimize(layer.AufstellungFeldZiel(key));
}
BENCHMARK(Pair_GrScheduleTargets_Ours);

// The table is filled from the layer before the loop, so both sides yield the same strings. A
// lookup returns a shared copy, which does not duplicate the text.
void Pair_GrScheduleTargets_Baseline(benchmark::State& state) {
  canton::gr::GrCantonLayer layer;
  QHash<QString, QString> table;
  for (const QString& key : scheduleKeys()) table.insert(key, layer.AufstellungFeldZiel(key));
  for (auto _ : state)
    for (const QString& key : scheduleKeys()) benchmark::DoNotOptimize(table.value(key));
}
BENCHMARK(Pair_GrScheduleTargets_Baseline);

}  // namespace
