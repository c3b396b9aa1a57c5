#pragma once

#include <cstdint>

namespace demodata {

// The master data of a demo return from the seeds, as the program has it loaded when it opens
// the return: the computation takes the refund account, the business year and the register
// number from it, so that what is stored is what the first opening computes again.
void loadDemoMasterData(std::int32_t returnId);

}  // namespace demodata
