#pragma once

#include "tests/canton/GenevaStartFixture.h"

namespace canton_tests {

// The program started on a data folder holding the demo return's pages, with the Geneva layer
// and the schedules installed and the demo company's return open; a page window the test
// opens is unloaded at the end.
class DemoReturnFixture : public GenevaStartFixture {
 protected:
  DemoReturnFixture() : GenevaStartFixture({.demoReturnPages = true}) {}
};

}  // namespace canton_tests
