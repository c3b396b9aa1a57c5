#pragma once

#include "core/ValueArrays.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

// The raw baselines of the calculation benches: the fields a routine writes on its fixture,
// found by running it once, and the plain work done for each of them.
namespace bench_fields {

// A value array of the form and the page and index of one field in it.
using Field = std::pair<core::ValueArray core::ValueArrays::*, std::pair<int, int>>;

// The fields that differ between `before` and `after` on the first `pages` page rows.
std::vector<Field> writtenFields(const core::ValueArrays& before, const core::ValueArrays& after,
                                 int pages = core::kPageRows);

// For every field: two field reads, a sum and a write, with QString::toDouble and
// QString::number.
void touch(core::ValueArrays& work, const std::vector<Field>& fields);

// The pair of a main-return routine on a fixture company with its main form `gh` and inputs
// `in`: ours runs the routine on a copy of the form; the baseline makes the same copy and does
// the plain work for every field the routine writes.
template <class Company, class Routine>
void mainReturnOurs(benchmark::State& state, Routine routine) {
  Company company;
  for (auto _ : state) {
    core::ValueArrays gh = company.gh;
    benchmark::DoNotOptimize(routine(gh, company.in));
  }
}

template <class Company, class Routine>
void mainReturnBaseline(benchmark::State& state, Routine routine) {
  Company company;
  core::ValueArrays gh = company.gh;
  routine(gh, company.in);
  const std::vector<Field> fields = writtenFields(company.gh, gh);
  for (auto _ : state) {
    core::ValueArrays work = company.gh;
    touch(work, fields);
    benchmark::DoNotOptimize(work.VN(1, 0));
  }
}

// The pair of a build's sheet routines on a fixture `Sheets` with its filled sheet `filled` and
// its routines `runs`: ours runs each routine on a copy of the sheet; the baseline makes the
// same copies and does the plain work for every field each routine writes.
template <class Sheets>
void sheetsOurs(benchmark::State& state) {
  Sheets sheets;
  for (auto _ : state) {
    for (const auto& routine : sheets.runs) {
      core::ValueArrays sheet = sheets.filled;
      routine(sheet);
      benchmark::DoNotOptimize(sheet.VR(0, 0));
    }
  }
}

template <class Sheets>
void sheetsBaseline(benchmark::State& state) {
  Sheets sheets;
  std::vector<std::vector<Field>> written;
  for (const auto& routine : sheets.runs) {
    core::ValueArrays sheet = sheets.filled;
    routine(sheet);
    written.push_back(writtenFields(sheets.filled, sheet));
  }
  for (auto _ : state) {
    for (const auto& fields : written) {
      core::ValueArrays work = sheets.filled;
      touch(work, fields);
      benchmark::DoNotOptimize(work.VR(0, 0));
    }
  }
}

}  // namespace bench_fields
