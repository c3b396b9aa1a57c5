#pragma once

#include "core/Globals.h"
#include "core/Projekt.h"
#include "tests/canton/Builds.h"
#include "tests/canton/CantonBuildFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace canton_testing {

// The build of the table row `Row` (its `kanton`), in its program year 2015; a row's
// `maxBeiblatt`, where it has one and it is not 0, sets the continuation sheets as the
// build's start-up does.
template <class Row>
class RowBuild : public BuildFixture, public testing::WithParamInterface<Row> {
 protected:
  const char* kanton() const override { return this->GetParam().kanton; }
  std::unique_ptr<core::CantonLayer> newLayer() const override { return buildRow(this->GetParam().kanton).layer(); }
  void SetUp() override {
    BuildFixture::SetUp();
    core::gProjekt().setYear(2015);
    if constexpr (requires(const Row& row) { row.maxBeiblatt; })
      if (this->GetParam().maxBeiblatt) core::runState().gMaxBeiblatt = this->GetParam().maxBeiblatt;
  }
};

}  // namespace canton_testing
