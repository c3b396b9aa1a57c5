/*
 * Selects the check settings by canton code: the twenty codes listed get the row without a check,
 * any other text, even an empty one, the row with it. The comparison is case-sensitive, and the
 * references returned point to constants that are never changed.
 */
#include "exchange/BarcodeCheckVariants.h"

#include "core/Projekt.h"

#include <array>

namespace exchange {
namespace {

constexpr BarcodeCheckVariants kCantonCheck{};
constexpr BarcodeCheckVariants kNoCheck{.cantonCheck = false};

// The builds without a canton check before printing.
constexpr std::array<const char*, 20> kWithoutCheck{"SO", "VD", "FL", "BS", "ZH", "BL", "TI", "BE", "OW", "JU",
                                                    "UR", "FR", "GL", "TG", "SZ", "AR", "NE", "VS", "NW", "AI"};

}  // namespace

const BarcodeCheckVariants& barcodeCheckVariants(const QString& canton) {
  for (const char* code : kWithoutCheck)
    if (canton == QLatin1String(code)) return kNoCheck;
  return kCantonCheck;
}

const BarcodeCheckVariants& barcodeCheckVariants() { return barcodeCheckVariants(core::gProjekt().Kanton()); }

}  // namespace exchange
