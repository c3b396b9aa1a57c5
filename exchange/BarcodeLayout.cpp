/*
 * Holds the placement table of the barcode sheet and turns a running symbol number into a sheet
 * and a position. currentBuildKind reads the open project once into a BuildKind; the table
 * functions then depend on that value alone. A caller takes the canton's row and its symbols per
 * sheet and passes both to placeSymbol, or uses fallbackPlace when the canton has no row.
 */
#include "exchange/BarcodeLayout.h"

#include "core/Projekt.h"

#include <cfenv>
#include <cmath>

namespace exchange {
namespace {

bool is(const QString& value, std::initializer_list<const char*> codes) {
  for (const char* code : codes)
    if (value == QLatin1String(code)) return true;
  return false;
}

// nearbyint follows the thread's current rounding mode, so the mode is set for the call and put
// back afterwards. 2.5 becomes 2, 42.8 becomes 43.
double roundHalfEven(double mm) {
  const int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double rounded = std::nearbyint(mm);
  std::fesetround(mode);
  return rounded;
}

constexpr BarcodeLayout kStandard2{145, 145, 50.7, 50.7, 60, 137.7, 131.6};

}  // namespace

BuildKind currentBuildKind() {
  const core::Projekt& p = core::gProjekt();
  BuildKind kind;
  kind.canton = p.Kanton();
  kind.naturalPersons = p.NatJur == QLatin1String("N");
  kind.subAnnualZh = kind.canton == QLatin1String("ZH") && p.Year() == 2015 && core::IsUJReturn();
  return kind;
}

std::optional<BarcodeLayout> barcodeLayout(const BuildKind& kind) {
  const QString& c = kind.canton;
  if (c == QLatin1String("BE")) return BarcodeLayout{37.8, 37.8, 50.7, 50.7, 70, 137.7, 131.6};
  if (c == QLatin1String("BS")) return BarcodeLayout{153, 53, 50.7, 50.7, 55, 137.7, 131.6};
  if (is(c, {"GR", "SG", "SH"}) && !kind.naturalPersons) return BarcodeLayout{155, 70, 10, 110, 60, 105, 145};
  // Reached by natural persons only, since the row above has taken the others. SH natural persons
  // fall through to the standard row.
  if (is(c, {"GR", "SG"})) return BarcodeLayout{171, 70, 5, 102, 50, 0, 0};
  if (c == QLatin1String("SH") || c == QLatin1String("LU")) return kStandard2;
  if (c == QLatin1String("ZH"))
    return kind.subAnnualZh ? BarcodeLayout{145, 85, 50.7, 50.7, 60, 137.7, 131.6} : BarcodeLayout{145, 50, 20, 20, 40, 149, 131.6};
  if (c == QLatin1String("FL")) return BarcodeLayout{175, 175, 50.7, 50.7, 60, 137.7, 131.6};
  if (c == QLatin1String("SO")) return BarcodeLayout{145, 145, 43.6, 43.6, 60, 137.7, 131.6};
  if (c == QLatin1String("GE"))
    return kind.naturalPersons ? BarcodeLayout{58.8, 58.8, 20.7, 20.7, 82, 137.7, 131.6} : BarcodeLayout{42.8, 42.8, 20.7, 20.7, 67, 137.7, 131.6};
  if (c == QLatin1String("VD")) return BarcodeLayout{79, 79, 41, 41, 76, 114, 41};
  if (is(c, {"AG", "TG"})) return BarcodeLayout{160, 160, 10, 114, 50, 200, 0};
  if (c == QLatin1String("VS")) return BarcodeLayout{145, 145, 10, 110, 0, 105, 145};
  if (c == QLatin1String("TI")) return BarcodeLayout{165, 20, 112, 112, 50, 105, 145};
  if (c == QLatin1String("ZG")) return BarcodeLayout{150, 60, 15, 112, 50, 0, 0};
  if (c == QLatin1String("NE")) return BarcodeLayout{90, 90, 50.7, 50.7, 57, 140.7, 125.6};
  if (c == QLatin1String("SZ")) return BarcodeLayout{66, 66, 10, 10, 67, 165.7, 158.6};
  return std::nullopt;
}

std::int16_t barcodesPerPage(const BuildKind& kind) {
  const QString& c = kind.canton;
  if (is(c, {"BE", "BS", "FL", "GE", "LU", "SH", "SO", "VS", "VD"})) return 2;
  if (c == QLatin1String("ZH")) return kind.subAnnualZh ? 2 : 3;
  if (is(c, {"NE", "SZ"})) return 3;
  if (is(c, {"AG", "GR", "SG", "TG", "ZG"})) return 4;
  // Also covers TI, which has a layout row but no entry in the lists above.
  return 6;
}

// j is the sheet from 1 and m the place on it from 0. With the natural-person GR row and 4 per
// sheet, k = 4 opens sheet 2, and k = 7 gives m = 3: right column, x = 102, y = 70 + 50 * 1 = 120.
// The column follows the parity of k, the row that of m; they agree because the two-column rows go
// with even counts per sheet, which a new row must keep.
SymbolPlace placeSymbol(const BarcodeLayout& layout, int perSheet, int k) {
  SymbolPlace place;
  const int p = std::max(1, perSheet);
  const int j = k / p + 1;
  const int m = k - (j - 1) * p;
  const double top = roundHalfEven(j == 1 ? layout.y1 : layout.y2);
  place.sheet = static_cast<std::int16_t>(j);
  place.newSheet = k > 0 && k % p == 0;
  if (!layout.twoColumns()) {
    place.x = layout.xEven;
    place.y = top + layout.pitch * m;
  } else if (k % 2 == 0) {
    place.x = layout.xEven;
    place.y = top + layout.pitch * (m / 2);
  } else {
    place.x = layout.xOdd;
    place.y = top + layout.pitch * ((m - 1) / 2);
  }
  return place;
}

// Rows are 40 mm apart: symbols 2 and 3 both stand at y = 160, one in each column.
SymbolPlace fallbackPlace(int i) {
  SymbolPlace place;
  if (i % 2 == 0) {
    place.x = 5;
    place.y = 120 + 20 * i;
  } else {
    place.x = 102;
    place.y = 120 + 20 * (i - 1);
  }
  return place;
}

}  // namespace exchange
