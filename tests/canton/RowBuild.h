#pragma once

#include "tests/canton/Builds.h"
#include "tests/canton/CantonBuildFixture.h"
#include "tests/canton/CatalogueRows.h"
#include "tests/canton/Recorders.h"

#include "core/CantonLayer.h"
#include "core/Drucker.h"
#include "core/Globals.h"
#include "core/Projekt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace canton_testing {

// How the build of a row starts: in German in its program year 2015, a row's `maxBeiblatt`
// (where it has one and it is not 0) setting the continuation sheets as the start-up does; or
// as the build's catalogue row says (program year, languages, continuation sheets), with the
// federal forms recorded.
enum class RowStart { German, AsCatalogued };

// The build of the table row `Row`, keyed by its canton code (`Row::kanton`), with the layer of
// its row in Builds.h.
template <class Row, RowStart start = RowStart::German>
class RowBuild : public BuildFixture, public testing::WithParamInterface<Row> {
 protected:
  const char* kanton() const override { return this->GetParam().kanton; }
  std::unique_ptr<core::CantonLayer> newLayer() const override { return buildRow(kanton()).layer(); }

  void SetUp() override {
    BuildFixture::SetUp();
    core::Projekt& p = core::gProjekt();
    p.setYear(2015);
    if constexpr (start == RowStart::AsCatalogued) {
      const CatalogueRow& catalogued = catalogueRow(kanton());
      if (catalogued.year) p.setYear(static_cast<std::int16_t>(*catalogued.year));
      p.Sprachwahl = catalogued.sprachwahl;
      if (catalogued.language) p.Language = *catalogued.language;
      if (catalogued.maxBeiblatt) core::runState().gMaxBeiblatt = static_cast<std::int16_t>(*catalogued.maxBeiblatt);
      federal = &install<RecordingFederalForms>(core::setFederalForms);
    } else if constexpr (requires(const Row& row) { row.maxBeiblatt; }) {
      if (this->GetParam().maxBeiblatt) core::runState().gMaxBeiblatt = this->GetParam().maxBeiblatt;
    }
  }
  void TearDown() override {
    if constexpr (start == RowStart::AsCatalogued) core::resetDrucker();
    BuildFixture::TearDown();
  }

  // The federal forms recorded, when the build starts as catalogued.
  RecordingFederalForms* federal = nullptr;
};

// The test-name suffix of a row: its canton code.
template <class Row>
std::string rowName(const testing::TestParamInfo<Row>& info) {
  return info.param.kanton;
}

// The rows of the table that hold values for a check.
template <class Row>
std::vector<Row> rowsWith(const std::vector<Row>& table, bool (*has)(const Row&)) {
  std::vector<Row> rows;
  std::copy_if(table.begin(), table.end(), std::back_inserter(rows), has);
  return rows;
}

}  // namespace canton_testing
