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

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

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

// How a build's ErsteLetzteFelder answers for a page of the federal forms.
enum class FederalFirstLast {
  Status,  // the status of the federal routine
  Handled  // -1, whatever the federal routine says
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

  // The start-up, the catalogue, the pages, their links and options, the readers and the
  // dispatcher (the checks that need no demo folder).
  // The identity's values that differ between builds; the others are the same for all.
  // The form language the build fixes; none: the settings decide.
  std::optional<std::int16_t> formLanguage = std::nullopt;
  const char* barcodeVer = "1";
  bool noAssistent = true;        // guided input switched off
  bool markerFilesFirst = false;  // takes the program folder itself before the configuration step
  // Page codes the catalogue holds under the build's return kinds, federal ones among them:
  // the every-page checks see the whole catalogue.
  std::vector<const char*> somePages = {};
  FederalFirstLast federalFirstLast = FederalFirstLast::Status;
  // Pages whose first or last field, as the build's table names it, is not on the page.
  std::vector<const char*> firstLastOffPage = {};
  // The forms whose readers switch on hidden values beyond their pages, none of which is stored.
  std::vector<const char*> switchesBeyondPages = {};
  // The pages whose fields carry captions from the build's table beside their codes; none: the
  // build's captions are checked on its own pages.
  std::vector<const char*> captionPages = {};
  // Whether the main return computes yet; a build whose calculation comes with a later step
  // says so here, and that step sets it.
  bool mainReturnComputes = true;
  // Pages whose link rows record their state in hidden values beyond the page's count: set in
  // memory, never stored.
  std::vector<const char*> linkStatesBeyondPages = {};
};

// Whether the code is one of a row's list.
inline bool listed(const std::vector<const char*>& list, const QString& code) {
  return std::any_of(list.begin(), list.end(), [&](const char* entry) { return code == QLatin1String(entry); });
}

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
     .barcode = BarcodeKind::Pdf417Container,
     .barcodeVer = "1.1",
     .markerFilesFirst = true,
     .somePages = {"GHA", "GHD", "VEA", "IBA", "IVD", "TRC", "EAB", "B3A", "HHA", "BCA", "B1A", "RVA", "G2A"},
     // The tax simulation's readers switch its values on anew at every read, more than its
     // pages hold; TR's sixth switch of page C is read by nothing.
     .switchesBeyondPages = {"IB", "IV", "IR", "VV", "TR"}},
    {.kanton = "GR",
     .layer = makeLayer<canton::gr::GrCantonLayer>,
     .identity = canton::gr::grisonsIdentity,
     .sprachwahl = 1,
     .demoReturn = demodata::kAlpinaReturn,
     .associationReturn = demodata::kGrAssociationReturn,
     .partnershipReturn = demodata::kGrPartnershipReturn,
     .previousYearReturn = demodata::kGrPreviousYearReturn,
     .barcode = BarcodeKind::Pdf417Zip,
     .formLanguage = 0,
     .somePages = {"GHA", "WJB", "WMA", "D3A", "ABA", "KJD", "BCA", "BKA", "BVA", "RVA", "G2C", "EPA"},
     // The last fields of ABA (A102) and KJD (A023) lie beyond the pages' text values: End
     // stays where it is there, as on any page whose target field is missing.
     .firstLastOffPage = {"ABA", "KJD"},
     // The supplementary depreciation sheets share form 17's reader, which also switches on
     // its page B; the sheets have none.
     .switchesBeyondPages = {"AR"},
     .captionPages = {"GHA", "GHB", "GHC", "GHD", "VEA", "VEB", "VEC", "VED"}},
    {.kanton = "SO",
     .layer = makeLayer<canton::so::SoCantonLayer>,
     .identity = canton::so::solothurnIdentity,
     .sprachwahl = 1,
     .demoReturn = demodata::kAarefeldReturn,
     .associationReturn = demodata::kSoAssociationReturn,
     .partnershipReturn = demodata::kSoPartnershipReturn,
     .previousYearReturn = demodata::kSoPreviousYearReturn,
     .barcode = BarcodeKind::Pdf417Zip,
     .formLanguage = 0,
     .somePages = {"GHA", "VJD", "E3B", "E5B", "SAB", "KKD", "BKA", "WKA", "WKB", "NGA", "HIA", "B1A", "RVA"},
     // Solothurn answers -1 for the federal pages too, whatever their routine says.
     .federalFirstLast = FederalFirstLast::Handled,
     .captionPages = {"GHA", "GHB", "GHC", "GHD", "VJA", "VJB", "VJC", "VJD"}},
    {.kanton = "LU",
     .layer = makeLayer<canton::lu::LuCantonLayer>,
     .identity = canton::lu::luzernIdentity,
     .sprachwahl = 1,
     .demoReturn = demodata::kReusstalReturn,
     .associationReturn = demodata::kLuAssociationReturn,
     .partnershipReturn = demodata::kLuPartnershipReturn,
     .previousYearReturn = demodata::kLuPreviousYearReturn,
     .barcode = BarcodeKind::Pdf417Zip,
     .formLanguage = 0,
     // Lucerne keeps guided input.
     .noAssistent = false,
     .somePages = {"GHA", "VJD", "KGD", "KLB", "AAA", "ASA", "ABA", "D2B", "D3B", "B6A", "B1A", "BKA", "SJB", "LAA"},
     .captionPages = {"GHA", "GHB", "GHC", "GHD", "VJA", "VJB", "VJC", "VJD"}},
    {.kanton = "FL",
     .layer = makeLayer<canton::fl::FlCantonLayer>,
     .identity = canton::fl::liechtensteinIdentity,
     .sprachwahl = 1,
     .demoReturn = demodata::kRheinbogenReturn,
     .barcode = BarcodeKind::Pdf417Zip,
     .formLanguage = 0,
     .barcodeVer = "1.0",
     .somePages = {"GHA", "DFA", "HAA", "HCA", "HIA", "BCA", "BGD"},
     // The tax allocation's reader switches on A15 too, which nothing reads.
     .switchesBeyondPages = {"HD"},
     .captionPages = {"GHA", "GHB", "GHC", "GHD"}},
    // No barcode: the build prints no PDF417 symbols.
    {.kanton = "BS",
     .layer = makeLayer<canton::bs::BsCantonLayer>,
     .identity = canton::bs::baselIdentity,
     .sprachwahl = 1,
     .demoReturn = demodata::kRheinbordReturn,
     .formLanguage = 0,
     .somePages = {"GHA", "GHD", "WJA", "WJB", "SJA", "SSA", "GLA", "ABA", "VJA", "HVA", "RVA"},
     // Its table answers for the federal pages too.
     .federalFirstLast = FederalFirstLast::Handled,
     // The last fields its table names for WJA (N067), WJB (A060), SJA and SSA (N017) are not on
     // the pages: End goes to the last field of the page's order that is.
     .firstLastOffPage = {"WJA", "WJB", "SJA", "SSA"},
     // The readers of GH (C.D150), AN, FR, VA and VF switch on hidden values beyond their
     // pages: set in memory for the calculations, never stored.
     .switchesBeyondPages = {"GH", "AN", "FR", "VA", "VF"},
     .captionPages = {"GHA", "GHB", "GHC", "GHD"},
     // The main return's calculation comes with the build's calculation core.
     .mainReturnComputes = false,
     .linkStatesBeyondPages = {"ANA", "FRA", "VFA"}},
};

// The row of the build of the canton code.
inline const BuildRow& buildRow(std::string_view kanton) {
  return *std::find_if(std::begin(kBuilds), std::end(kBuilds), [&](const BuildRow& row) { return row.kanton == kanton; });
}

}  // namespace canton_testing
