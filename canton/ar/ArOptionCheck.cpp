// The Appenzell Ausserrhoden field options: the option icons of the linked fields, the check
// boxes of the main return (the company kind on page D as a group of three) and the yes/no
// pairs of the benefits sheets; a page and kind the table does not hold gets the federal
// options.
#include "canton/ar/ArCantonLayer.h"

#include "canton/common/SheetOptionTable.h"

namespace canton::ar {
namespace {

using namespace options;

constexpr SheetOptionLine kLines[] = {
    {"GHA VA", A, kIcon, "2 28 30"},
    {"GHA VA", A, kBox, "36 37 38"},
    {"GHB VN", A, kIcon, "0+2*20 42 46 49 52 53"},
    {"GHC VN", A, kIcon, "1 11-26 43 45"},
    {"GHC VA", A, kIcon, "0"},
    {"GHD VA", A, kBox, "14-19"},
    {"GHD VA", A, kPairFirst, "25 31"},
    {"GHD VA", A, kPairSecond, "26 32"},
    {"GHD VA", A, "#C3,C1", "28"},
    {"GHD VA", A, "#C3,C2", "29"},
    {"GHD VA", A, "#C3,C3", "30"},
    {"GHD VN", A, kIcon, "0-8 17"},
    {"ARA VA", A, kIcon, "2"},
    {"AAA VA", A, kIcon, "0"},
    {"AAA VA", A, kPairFirst, "11+4*2 17+2*6 31+2*6 44"},
    {"AAA VA", A, kPairSecond, "12+4*2 18+2*6 32+2*6 45"},
};

}  // namespace

void ArCantonLayer::OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) {
  static const SheetOptionTable table(kLines);
  table.OptionCheck(pageCode, kind, index, true);
}

}  // namespace canton::ar
