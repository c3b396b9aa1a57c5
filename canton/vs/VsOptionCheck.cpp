// The Valais field options: the option icons of the linked fields and the pair of check boxes
// on page 4 of the main return. The text fields of the intercommunal sheet and of the
// association return (pages B to D) and the numeric fields of its page A carry none, and are
// not passed on; any other page and kind gets the federal options.
#include "canton/vs/VsCantonLayer.h"

#include "canton/common/SheetOptionTable.h"

namespace canton::vs {
namespace {

using namespace options;

constexpr SheetOptionLine kLines[] = {
    {"GHA VA", A, kIcon, "1 19 21"},
    {"GHB VN", A, kIcon, "23 25-28"},
    {"GHC VN", A, kIcon, "1 4 7 11 12"},
    {"GHD VA", A, kPairFirst, "3"},
    {"GHD VA", A, kPairSecond, "4"},
    {"GHD VN", A, kIcon, "11-18 26"},
    {"AAA VA", A, kIcon, "0"},
    {"AAB VA", A, kIcon, "36"},
    {"KKC VN", A, kIcon, "122 123"},
    {"ISA VN,SAA VN", A, kIcon, "9 18 34 35 42 43 44 46 113"},
    {"SAA VA", A, kIcon, "7"},
    {"VJA VA", A, kIcon, "1 18 20"},
    {"VJB VN", A, kIcon, "23 25 26"},
    {"VJC VN", A, kIcon, "12 14"},
    {"VJD VN", A, kIcon, "0+2*8 15"},
    {"ISA VA,VJA VN,VJB VA,VJC VA,VJD VA", A, kIcon, ""},
};

}  // namespace

void VsCantonLayer::OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) {
  static const SheetOptionTable table(kLines);
  table.OptionCheck(pageCode, kind, index, true);
}

}  // namespace canton::vs
