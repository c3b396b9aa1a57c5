#include "printing/PrintVariants.h"

#include "core/Projekt.h"

#include <array>
#include <utility>

namespace printing {
namespace {

using enum CurrentPagePrint;
using enum SupplementSelection;

constexpr PrintVariants kShared{};

constexpr PrintVariants kGeneva{.barcodePreCheck = true,
                                .linkedSchedules = true,
                                .realEstateInList = true,
                                .schedulesWithForms = true,
                                .currentPage = Geneva};

constexpr PrintVariants kGrisons{.barcodePreCheck = true, .realEstateInList = true};

// No real-estate window and no barcode-data check: real-estate lists are only stamped, the
// current page prints as it is.
constexpr PrintVariants kSolothurn{.realEstateOnSheets = false, .currentPage = Plain};

// Schedules go out with their pages, those of the main return after its last page; the
// supplementary sheets carry the build's own foot line, counted from the first schedule page.
constexpr PrintVariants kLucerne{.barcodePreCheck = true,
                                 .realEstateOnSheets = false,
                                 .schedulesWithForms = true,
                                 .restartSchedulePages = true,
                                 .supplementPageFooter = false,
                                 .supplementSelection = MainReturnAfterLastPage,
                                 .currentPage = CheckOnly};

constexpr std::array<std::pair<const char*, PrintVariants>, 27> kRows{{
    {"GE", kGeneva},
    {"GR", kGrisons},
    {"SO", kSolothurn},
    {"LU", kLucerne},
    {"SG", {.barcodePreCheck = true, .realEstateOnSheets = false}},
    {"SH", {.barcodePreCheck = true, .realEstateOnSheets = false, .currentPage = CheckOnly}},
    {"ZG", {.barcodePreCheck = true, .realEstateOnSheets = false, .schedulesWithForms = true, .currentPage = CheckOnly}},
    {"VD", {.realEstateOnSheets = false}},
    {"ZH", {.realEstateOnSheets = false, .securitiesOnSheets = true, .currentPage = Plain}},
    {"AG", kShared},
    {"FL", kSolothurn},
    {"BS", kSolothurn},
    {"BL", kSolothurn},
    {"TI", kSolothurn},
    {"BE", kSolothurn},
    {"OW", kSolothurn},
    {"JU", kSolothurn},
    {"UR", kSolothurn},
    {"FR", kSolothurn},
    {"GL", kSolothurn},
    {"TG", kSolothurn},
    {"SZ", kSolothurn},
    {"AR", kSolothurn},
    {"NE", kSolothurn},
    {"VS", kSolothurn},
    {"NW", kSolothurn},
    {"AI", kSolothurn},
}};

}  // namespace

const PrintVariants& printVariants(const QString& canton) {
  for (const auto& [code, row] : kRows)
    if (canton == QLatin1String(code)) return row;
  return kShared;
}

const PrintVariants& printVariants() { return printVariants(core::gProjekt().Kanton()); }

}  // namespace printing
