// The Fribourg field options: which fields of a page get an options icon and which are check
// boxes in pairs or in the allocation's group of five. The numeric fields of the securities
// list and of the associations' page 2 answer nothing; a page and kind the table does not
// hold gets the federal options.
#include "canton/fr/FrCantonLayer.h"

#include "canton/common/SheetOptionTable.h"

namespace canton::fr {
namespace {

using namespace options;

constexpr SheetOptionLine kLines[] = {
    {"GHA VA", A, kIcon, "0 18"},
    {"GHA VA", A, kPairFirst, "24 26 28"},
    {"GHA VA", A, kPairSecond, "25 27 29"},
    {"GHB VA,G3A VA", A, kPairFirst, "5+20*4 7+20*4 9+20*4 11+20*4 13+20*4 18+20*4"},
    {"GHB VA,G3A VA", A, kPairSecond, "6+20*4 8+20*4 10+20*4 12+20*4 14+20*4 19+20*4"},
    {"GHC VN", A, kIcon, "1+2*17 38 40 42 62-66 73 75"},
    {"GHD VA", A, kPairFirst, "3+12*5 7+12*5 10+12*5"},
    {"GHD VA", A, kPairSecond, "4+12*5 8+12*5 11+12*5"},
    {"GHD VN", A, kIcon, "15"},
    {"VEA VA", A, kIcon, "0 14"},
    {"VEA VA", A, kPairFirst, "21 23"},
    {"VEA VA", A, kPairSecond, "22 24"},
    {"VEC VN", A, kIcon, "3 8 9 18 34-69"},
    {"VED VN", A, kIcon, "5 13-15"},
    {"ZEA VA", A, kIcon, "0"},
    {"ZEA VA", A, kPairFirst, "5 7 9 11 17 19 21 23 26 29"},
    {"ZEA VA", A, kPairSecond, "6 8 10 12 18 20 22 24 27 30"},
    {"WJA VA", A, kIcon, "0"},
    {"WJA VA", A, kPairFirst, "7+4*14 77+4*16"},
    {"WJA VA", A, kPairSecond, "8+4*14 78+4*16"},
    {"IJA VA", A, kIcon, "0"},
    {"IJA VA", A, "#C5,C1", "17"},
    {"IJA VA", A, "#C5,C2", "18"},
    {"IJA VA", A, "#C5,C3", "19"},
    {"IJA VA", A, "#C5,C4", "20"},
    {"IJA VA", A, "#C5,C5", "21"},
    {"IJA VN", A, kIcon, "6 14 16-23"},
    {"HJA VA", A, kIcon, "47"},
    {"HJA VA", A, kPairFirst, "3 12 21 30 39 45"},
    {"HJA VA", A, kPairSecond, "4 13 22 31 40 46"},
    {"HJA VN", A, kIcon, "15"},
    {"GXA VA,VXA VA", A, kPairFirst, "3+12*8 7+12*8 10+12*8"},
    {"GXA VA,VXA VA", A, kPairSecond, "4+12*8 8+12*8 11+12*8"},
    {"GXA VN,VXA VN", A, kIcon, "15"},
    {"AAA VA,ABA VA", A, kIcon, "0"},
    {"AAA VN,AAB VN", A, kIcon, "5"},
    {"ABB VN", A, kIcon, "2-6 98"},
    // Keys that answer nothing for any field and are not passed on.
    {"WJA VN,VEB VN", A, kIcon, ""},
};

}  // namespace

void FrCantonLayer::OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) {
  static const SheetOptionTable table(kLines);
  table.OptionCheck(pageCode, kind, index, true);
}

}  // namespace canton::fr
