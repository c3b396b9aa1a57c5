// The Zug field options: which fields of a page get an options icon and which are boxes of
// a check-box group. Page D of the main return holds four groups: the kind of taxation (four
// boxes), the single boxes of the holding and domicile company and two pairs. A page and
// kind the table does not hold gets the federal options.
#include "canton/zg/ZgCantonLayer.h"

#include "canton/common/SheetOptionTable.h"

namespace canton::zg {
namespace {

using namespace options;

constexpr SheetOptionLine kLines[] = {
    {"GHA VA", A, kIcon, "5 26 32"},
    {"GHB VN", A, kIcon, "0-20 23 45 47 48"},
    {"GHC VN", A, kIcon, "27-31 36"},
    {"GHD VA", A, "#C4,C1", "7"},
    {"GHD VA", A, "#C4,C2", "8"},
    {"GHD VA", A, "#C4,C3", "9"},
    {"GHD VA", A, "#C4,C4", "10"},
    {"GHD VA", A, kBox, "11 12 15-21 25 26"},
    {"GHD VA", A, kPairFirst, "27 32"},
    {"GHD VA", A, kPairSecond, "28 33"},
    {"GHD VA", A, "#C3,C1", "29"},
    {"GHD VA", A, "#C3,C2", "30"},
    {"GHD VA", A, "#C3,C3", "31"},
    {"VJA VA", A, kIcon, "5 26 33"},
    {"VJB VN", A, kIcon, "0+2*9 20 22 24 30 32 34 36"},
    {"VJC VA", A, kBox, "5-10"},
    {"WJA VA,WJC VA,BLA VA", A, kIcon, "0"},
    {"BLB VA", A, kIcon, "0+2*12 26"},
    {"BLB VA", A, kBox, "28"},
    {"BLC VA", A, kIcon, "1"},
    {"BLC VN", A, kIcon, "0 3 18 19 22 25"},
    {"BLD VA,ABA VA", A, kIcon, "24"},
    {"BLD VN,ABA VN", A, kIcon, "32 37"},
    {"BCA VA", A, kIcon, "1 10"},
    // Keys that answer nothing for any field and are not passed on.
    {"VJA VN,VJB VA,VJC VN,VJD VA,VJD VN,WJA VN,WJC VN,WJB VA,WJB VN,WJD VA,WJD VN", A, kIcon, ""},
};

}  // namespace

void ZgCantonLayer::OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) {
  static const SheetOptionTable table(kLines);
  table.OptionCheck(pageCode, kind, index, true);
}

}  // namespace canton::zg
