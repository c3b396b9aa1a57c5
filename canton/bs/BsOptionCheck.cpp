// The Basel-Stadt field options: which fields of a page get an options icon and which are
// check boxes, alone or as one of a pair that exclude each other. A page and kind the table
// does not hold gets the federal options.
#include "canton/bs/BsCantonLayer.h"

#include "canton/common/SheetOptionTable.h"

namespace canton::bs {
namespace {

using namespace options;

constexpr SheetOptionLine kLines[] = {
    {"GHA VA,GGA VA,GPA VA", A, kIcon, "0 27"},
    {"GHB VN", A, kIcon, "1 25 27 32 34-46 48-50 53 78 80"},
    {"GHC VN", A, kIcon, "21-30 39 45 127 130 131"},
    {"GHD VA", A, kBox, "22-24 26-35 39"},
    {"GHD VA", A, kPairFirst, "2 5 18 20"},
    {"GHD VA", A, kPairSecond, "3 6 19 21"},
    {"GHD VN", A, kIcon, "3 4"},
    {"VJA VA", A, kIcon, "0 5 27 33"},
    {"VJB VN", A, kIcon, "6 8 23 24 26 28 29 31-36 38 40-51 56 57"},
    {"VJC VN", A, kIcon, "4 8 9 13 15-23 30 31"},
    {"VJD VA", A, kBox, "15-17 19-29"},
    {"VJD VA", A, kPairFirst, "2 5 11 13"},
    {"VJD VA", A, kPairSecond, "3 6 12 14"},
    {"GGB VN", A, kIcon, "6 7 18 19"},
    {"GPB VN", A, kIcon, "6 7 36 37"},
    {"GGD VA,GPD VA", A, kBox, "0 1 5 9-11"},
    {"WJA VA,SJA VA,SSA VA,AWA VA,VFA VA,GLA VA,VAA VA", A, kIcon, "0 5"},
    {"WJB VN", F, kIcon, "42"},
    {"AWA VN,VFA VN", A, kIcon, "16 22-24 44"},
    {"GLA VN", F, kIcon, "3 7 19 20"},
    {"GWA VA,HJA VA,HSA VA,AEA VA,AVA VA", A, kIcon, "0 2"},
    {"AEA VN,AVA VN", A, kIcon, "22"},
    {"HVA VA", A, kIcon, "0 5"},
    {"HVA VA", F, kIcon, "9"},
    {"HVA VN", F, kIcon, "4 5 7-9 12 14 16 23 24 27"},
    {"ABA VA", A, kIcon, "0 6"},
    {"ABB VA", A, kIcon, "22 23"},
    {"ABB VN", A, kIcon, "41 46"},
    {"ABC VN", A, kIcon, "10-14"},
    {"ABC VN", F, kIcon, "20"},
    {"ABD VN", A, kIcon, "6"},
    {"ANA VA", A, kIcon, "0 2"},
    {"ANA VA", A, kPairFirst, "5 7 17"},
    {"ANA VA", A, kPairSecond, "6 8 18"},
    {"ANB VA", A, kPairFirst, "5 7 19 21"},
    {"ANB VA", A, kPairSecond, "6 8 20 22"},
    {"BLA VA", A, kIcon, "0 6-17"},
    {"BLA VN", A, kIcon, "0-11"},
    {"VVA VA", A, kIcon, "0 5 7"},
    {"VVA VN", A, kIcon, "45 51"},
    {"VVA VN", F, kIcon, "48 52"},
    {"LQA VA", A, kIcon, "0"},
    {"LQA VN", A, kIcon, "2"},
    {"WGA VA", A, kIcon, "0"},
    {"WGA VN", A, kIcon, "10"},
    {"FRA VA", A, kIcon, "0"},
    // Keys that answer nothing for any field and are not passed on.
    {"ANA VN,ANB VN,WJA VN,WJA VR,WJB VR", A, kIcon, ""},
};

}  // namespace

void BsCantonLayer::OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) {
  static const SheetOptionTable table(kLines);
  table.OptionCheck(pageCode, kind, index, onFirstSheet());
}

}  // namespace canton::bs
