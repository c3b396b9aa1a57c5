// The Ticino field options: which fields of a page get an options icon and which are check
// boxes, alone, in pairs or in a group of three that exclude each other. The first sheets of
// Allegato 6 and 8 offer icons on the fields that their later sheets protect. A page and kind
// the table does not hold gets the federal options.
#include "canton/ti/TiCantonLayer.h"

#include "canton/common/SheetOptionTable.h"

namespace canton::ti {
namespace {

using namespace options;

constexpr SheetOptionLine kLines[] = {
    {"GHA VA,GMA VA", A, kIcon, "0 28"},
    {"GHA VA,GMA VA", A, kPairFirst, "15 21"},
    {"GHA VA,GMA VA", A, kPairSecond, "16 22"},
    {"GHB VN", A, kIcon, "1 2 14 22 24-45 47 49 50"},
    {"GHC VN", A, kIcon, "1 9-26 34-38 43"},
    {"GHD VA,GMD VA", A, kPairFirst, "6"},
    {"GHD VA,GMD VA", A, kPairSecond, "7"},
    {"GHD VA", A, kBox, "11-20"},
    {"GHD VN", A, kIcon, "7-15 28"},
    {"GMB VN", A, kIcon, "22"},
    {"GMC VN", A, kIcon, "1 9 10 18"},
    {"GMD VA", A, kBox, "16 17"},
    {"GMD VN", A, kIcon, "7"},
    {"VJA VA", A, kIcon, "0 28"},
    {"VJB VN", A, kIcon, "2 20-39 43 44"},
    {"VJC VN", A, kIcon, "1 3 5 7 9 11 13-15 17 19 23 25 27-29 31 33 35-37 39 41"},
    {"VJD VA", A, kPairFirst, "0"},
    {"VJD VA", A, kPairSecond, "1"},
    {"VJD VA", A, kBox, "10-13 17 18"},
    {"VJD VN", A, kIcon, "7-15"},
    {"COA VA", A, kIcon, "0 10"},
    {"COB VN", A, kIcon, "19 20"},
    {"COC VN", A, kIcon, "26"},
    {"COD VA", A, kIcon, "0 1"},
    {"COD VA", A, kBox, "18-20"},
    {"COD VN", A, kIcon, "1"},
    {"WJA VA", A, kIcon, "0 17"},
    {"DSA VA", A, kIcon, "0"},
    {"B2A VA", A, kIcon, "10"},
    {"B2A VN", A, kIcon, "5 9 10"},
    {"B2A VN", F, kIcon, "67 68"},
    {"AMA VA", A, kIcon, "0"},
    {"AMA VA", A, kPairFirst, "2"},
    {"AMA VA", A, kPairSecond, "3"},
    {"AMA VN", A, kIcon, "12"},
    {"BLA VA", A, kIcon, "0+2*24"},
    {"SAA VA", A, kIcon, "0"},
    {"SAA VA", A, kBox, "6-9 18-21 30-37"},
    {"SAA VN", A, kIcon, "24 28 36 48"},
    {"SAA VN", F, kIcon, "64"},
    {"SAB VA", A, "#C3,C1", "6"},
    {"SAB VA", A, "#C3,C2", "7"},
    {"SAB VA", A, "#C3,C3", "8"},
    {"SAB VA", A, kBox, "9"},
    {"SAB VN", A, kIcon, "31 46 77 82 97 102"},
    {"SAB VN", F, kIcon, "70 72"},
    // Keys that answer nothing for any field and are not passed on.
    {"BLA VN,BLB VA,BLB VN", A, kIcon, ""},
};

}  // namespace

void TiCantonLayer::OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) {
  static const SheetOptionTable table(kLines);
  table.OptionCheck(pageCode, kind, index, onFirstSheet());
}

}  // namespace canton::ti
