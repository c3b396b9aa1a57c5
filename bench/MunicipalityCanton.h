#pragma once

#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

// The fixture of the municipality loaders' benches: a canton of 500 municipalities in five
// districts with their multipliers, a return of 2014 in one of them, and the raw baseline
// that reads the same rows with one plain bound join.
namespace bench_gemeinden {

constexpr int kGemeinden = 500;

// One multiplier each municipality has: its type, the year's id (13 or 14) and its value.
struct Multiplier {
  int type;
  int jahrId;
  const char* value;
};

struct CantonDb {
  // The municipalities are numbered from `firstGmd`; `cantonal` is the canton's own multiplier
  // of 2014, when it has one.
  CantonDb(const QString& kantonId, const QString& kantonBez, int firstGmd, const std::vector<Multiplier>& multipliers,
           const std::optional<QString>& cantonal = std::nullopt);

  QTemporaryDir dir;
  QString path = dir.path() + QStringLiteral("/fiskaroJur.MDB");
};

// A return of the canton for 2014 in municipality `gmd`, the client database open.
struct ReturnScope {
  ReturnScope(const CantonDb& canton, const QString& kanton, int gmd);
  ReturnScope(const ReturnScope&) = delete;
  ReturnScope& operator=(const ReturnScope&) = delete;
  ~ReturnScope();
};

// The rows a loader reads, with one plain bound join of the municipalities and their
// multipliers of `types` for 2014, read into vectors.
void plainMunicipalityRows(benchmark::State& state, const CantonDb& canton, const QString& kanton,
                           const std::vector<int>& types);

}  // namespace bench_gemeinden
