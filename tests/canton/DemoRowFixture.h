#pragma once

#include "tests/canton/DemoBuildFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace canton_tests {

// The demo-folder fixture of a suite over rows of its own, each naming its build by `kanton`.
template <class Row>
class DemoRowFixture : public DemoBuildFixture, public testing::WithParamInterface<Row> {
 protected:
  DemoRowFixture() : DemoBuildFixture(testing::WithParamInterface<Row>::GetParam().kanton) {}
};

// The test-name suffix of a row keyed by its canton code.
template <class Row>
std::string kantonName(const testing::TestParamInfo<Row>& info) {
  return info.param.kanton;
}

}  // namespace canton_tests
