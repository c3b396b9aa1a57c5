#pragma once

// The table of canton builds: one row per build, read by the checks every build must pass
// (`EveryBuild/…` suites). A new build adds its row here with its demo data; what a build
// cannot pass yet, or does differently on purpose, is stated in its row, never as a test on
// the canton code.

#include "canton/bs/BsCantonLayer.h"
#include "canton/common/BuildIdentity.h"
#include "canton/fl/FlCantonLayer.h"
#include "canton/ge/GeCantonLayer.h"
#include "canton/gr/GrCantonLayer.h"
#include "canton/lu/LuCantonLayer.h"
#include "canton/so/SoCantonLayer.h"
#include "core/CantonLayer.h"
#include "tools/demodata/DemoBaselReturn.h"
#include "tools/demodata/DemoGrisonsAssociation.h"
#include "tools/demodata/DemoGrisonsPartnership.h"
#include "tools/demodata/DemoGrisonsPreviousYear.h"
#include "tools/demodata/DemoGrisonsReturn.h"
#include "tools/demodata/DemoLiechtensteinReturn.h"
#include "tools/demodata/DemoLucerneForms.h"
#include "tools/demodata/DemoLucernePreviousYear.h"
#include "tools/demodata/DemoLucerneReturn.h"
#include "tools/demodata/DemoSolothurnPreviousYear.h"
#include "tools/demodata/DemoSolothurnReturn.h"
#include "tools/demodata/DemoSolothurnSheets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace canton_testing {

// What the build prints on its barcode page.
enum class BarcodeKind {
  None,
  Pdf417Container,  // PDF417 symbols of an XML container
  Pdf417Zip,        // PDF417 symbols of a compressed XML document
  TaggedText,       // tagged records of the pages as text
  Aztec,
  Code128PageCodes  // a Code 128 band per page
};

struct BuildRow {
  const char* kanton;  // the canton code, also the row's name in test names
  std::function<std::unique_ptr<core::CantonLayer>()> layer;
  std::function<canton::BuildIdentity()> identity;
  std::int16_t sprachwahl;  // the language the build starts in: 1 German, 2 French, 3 Italian
  std::int32_t demoReturn;  // the demo company's return
  std::int32_t associationReturn = 0;  // 0: the build has no such demo return
  std::int32_t partnershipReturn = 0;
  std::int32_t previousYearReturn = 0;
  const char* startPage = "GHS GHA";
  BarcodeKind barcode = BarcodeKind::None;
};

inline void PrintTo(const BuildRow& row, std::ostream* out) { *out << row.kanton; }

// The test-name suffix of a row: its canton code, so that `ctest -R GR` runs the build's checks.
inline std::string buildName(const testing::TestParamInfo<BuildRow>& info) { return info.param.kanton; }

template <class Layer>
std::unique_ptr<core::CantonLayer> makeLayer() {
  return std::make_unique<Layer>();
}

inline const BuildRow kBuilds[] = {
    {.kanton = "GE",
     .layer = makeLayer<canton::ge::GeCantonLayer>,
     .identity = canton::ge::genevaIdentity,
     .sprachwahl = 2,
     .demoReturn = 1,
     .barcode = BarcodeKind::Pdf417Container},
    {.kanton = "GR",
     .layer = makeLayer<canton::gr::GrCantonLayer>,
     .identity = canton::gr::grisonsIdentity,
     .sprachwahl = 1,
     .demoReturn = demodata::kAlpinaReturn,
     .associationReturn = demodata::kGrAssociationReturn,
     .partnershipReturn = demodata::kGrPartnershipReturn,
     .previousYearReturn = demodata::kGrPreviousYearReturn,
     .barcode = BarcodeKind::Pdf417Zip},
    {.kanton = "SO",
     .layer = makeLayer<canton::so::SoCantonLayer>,
     .identity = canton::so::solothurnIdentity,
     .sprachwahl = 1,
     .demoReturn = demodata::kAarefeldReturn,
     .associationReturn = demodata::kSoAssociationReturn,
     .partnershipReturn = demodata::kSoPartnershipReturn,
     .previousYearReturn = demodata::kSoPreviousYearReturn,
     .barcode = BarcodeKind::Pdf417Zip},
    {.kanton = "LU",
     .layer = makeLayer<canton::lu::LuCantonLayer>,
     .identity = canton::lu::luzernIdentity,
     .sprachwahl = 1,
     .demoReturn = demodata::kReusstalReturn,
     .associationReturn = demodata::kLuAssociationReturn,
     .partnershipReturn = demodata::kLuPartnershipReturn,
     .previousYearReturn = demodata::kLuPreviousYearReturn,
     .barcode = BarcodeKind::Pdf417Zip},
    {.kanton = "FL",
     .layer = makeLayer<canton::fl::FlCantonLayer>,
     .identity = canton::fl::liechtensteinIdentity,
     .sprachwahl = 1,
     .demoReturn = demodata::kRheinbogenReturn,
     .barcode = BarcodeKind::Pdf417Zip},
    // No barcode: the build prints no PDF417 symbols.
    {.kanton = "BS",
     .layer = makeLayer<canton::bs::BsCantonLayer>,
     .identity = canton::bs::baselIdentity,
     .sprachwahl = 1,
     .demoReturn = demodata::kRheinbordReturn},
};

}  // namespace canton_testing
