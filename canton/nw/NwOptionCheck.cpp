// The Nidwalden field options: the option icons of the linked fields and the check boxes, alone
// or as one of a pair. Any other index of a listed page and kind has no directive; any other
// page and kind gets the federal options.
#include "canton/nw/NwCantonLayer.h"

#include "canton/common/SheetOptionTable.h"

namespace canton::nw {
namespace {

using namespace options;

constexpr SheetOptionLine kLines[] = {
    {"GHA VA", A, kIcon, "2"},
    {"GHA VA", A, kPairFirst, "15"},
    {"GHA VA", A, kPairSecond, "16"},
    {"GHB VA", A, kIcon, "0"},
    {"GHB VN", A, kIcon, "16-28 30-32 36 39"},
    {"GHC VN", A, kIcon, "1 25-30 32-36 40"},
    {"GHD VA", A, kBox, "10-15"},
    {"GHD VN", A, kIcon, "7-15"},
    {"SRA VA,LXA VA,VJB VA,KJB VA", A, kIcon, "0"},
    {"VJA VA,KJA VA", A, kIcon, "2"},
    {"SRA VN", A, kIcon, "34 35 38 39 41-43 46 47 50 51"},
    {"LXA VN", A, kIcon, "16 17 19 20 22 23 25 26 31 32"},
    {"VJB VN", A, kIcon, "0+2*20"},
    {"VJC VN", A, kIcon, "7 12"},
    {"VJD VA", A, kBox, "53 54"},
    {"VJD VN", A, kIcon, "36"},
    {"KJB VN", A, kIcon, "0-13"},
    {"KJC VN", A, kIcon, "15 20"},
    {"KJD VA", A, kBox, "42 43 45"},
    {"KJD VN", A, kIcon, "24"},
    {"WJA VA", A, kIcon, "0 66"},
    {"WJA VN", A, kIcon, "69-71"},
    {"WJB VA", A, kIcon, "0 28"},
    {"WJD VA", A, kPairFirst, "46 48"},
    {"WJD VA", A, kPairSecond, "47 49"},
};

}  // namespace

void NwCantonLayer::OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) {
  static const SheetOptionTable table(kLines);
  table.OptionCheck(pageCode, kind, index, true);
}

}  // namespace canton::nw
