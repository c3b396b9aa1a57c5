#pragma once

#include "tests/canton/Builds.h"
#include "tests/canton/CantonBuildFixture.h"
#include "tests/canton/CatalogueRows.h"
#include "tests/canton/Recorders.h"

#include "core/CantonLayer.h"
#include "core/Drucker.h"
#include "core/FederalForms.h"
#include "core/Globals.h"
#include "core/Projekt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace canton_testing {

// The build of a row keyed by its canton code (`Row::kanton`), with the layer of its row in
// Builds.h, started as its catalogue row says (program year, languages, continuation sheets), and
// the federal forms recorded.
template <class Row>
class RowBuildFixture : public CantonBuildFixture<core::CantonLayer>, public testing::WithParamInterface<Row> {
 protected:
  RowBuildFixture() : CantonBuildFixture(testing::WithParamInterface<Row>::GetParam().kanton) {}

  void SetUp() override {
    CantonBuildFixture::SetUp();
    const std::string kanton = testing::WithParamInterface<Row>::GetParam().kanton;
    const auto build = std::find_if(std::begin(kBuilds), std::end(kBuilds), [&](const BuildRow& b) { return kanton == b.kanton; });
    if (build == std::end(kBuilds)) throw std::runtime_error("no build " + kanton);
    core::setCantonLayer(build->layer());
    const CatalogueRow& start = catalogueRow(kanton);
    core::Projekt& p = core::gProjekt();
    if (start.year) p.setYear(static_cast<std::int16_t>(*start.year));
    p.Sprachwahl = start.sprachwahl;
    if (start.language) p.Language = *start.language;
    if (start.maxBeiblatt) core::runState().gMaxBeiblatt = static_cast<std::int16_t>(*start.maxBeiblatt);
    federal = &install<RecordingFederalForms>(core::setFederalForms);
  }
  void TearDown() override {
    core::resetDrucker();
    CantonBuildFixture::TearDown();
  }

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
