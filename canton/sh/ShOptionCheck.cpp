// The Schaffhausen field options: which fields of a page get an options icon and which are
// check boxes, alone or in groups that exclude each other. The first tax-allocation sheet and
// the first participation sheet offer fields that the later sheets take as master data. A
// page and kind the table does not hold gets the federal options.
#include "canton/sh/ShCantonLayer.h"

#include "canton/common/SheetOptionTable.h"

namespace canton::sh {
namespace {

using namespace options;

constexpr const char* kTripleFirst = "#C3,C1";
constexpr const char* kTripleSecond = "#C3,C2";
constexpr const char* kTripleThird = "#C3,C3";

constexpr SheetOptionLine kLines[] = {
    {"GHA VA", A, kIcon, "0 26 28 36"},
    {"GHA VA", A, kBox, "5 42-44"},
    {"GHA VA", A, kPairFirst, "50"},
    {"GHA VA", A, kPairSecond, "51"},
    {"GHB VN", A, kIcon, "18-20 24-33 35 41-47 50-52 59-61 63 65"},
    {"GHC VN", A, kIcon, "1 54 55"},
    {"GHD VA", A, kTripleFirst, "21"},
    {"GHD VA", A, kTripleSecond, "22"},
    {"GHD VA", A, kTripleThird, "23"},
    {"GHD VA", A, kPairFirst, "24"},
    {"GHD VA", A, kPairSecond, "25"},
    {"GHD VA", A, kBox, "26-38"},
    {"GHD VN", A, kIcon, "7-15"},
    {"VJA VA", A, kIcon, "0 13 17"},
    {"VJA VA", A, kBox, "39-41"},
    {"VJA VA", A, kPairFirst, "42"},
    {"VJA VA", A, kPairSecond, "43"},
    {"VJB VN", A, kIcon, "1 3 5 10 11 16 17 19 21"},
    {"VJC VN", A, kIcon, "1 5 7 9 11 13-19 21 22"},
    {"VJD VA", A, kBox, "22-26"},
    {"VJD VN", A, kIcon, "0 2 4 6 8 10 12 14 15"},
    {"SJA VA", A, kIcon, "60"},
    {"SSA VA", A, kIcon, "11"},
    {"SSA VA", A, kPairFirst, "9"},
    {"SSA VA", A, kPairSecond, "10"},
    {"SSA VN", A, kIcon, "52 56 76 88 97"},
    {"SSA VN", F, kIcon, "96 99 101"},
    {"ABA VA", A, kIcon, "0"},
    {"ABA VA", A, kPairFirst, "10+9*10"},
    {"ABA VA", A, kPairSecond, "11+9*10"},
    {"ABB VN", A, kIcon, "1 4 5 7 13 19 25 31 37 43 49"},
    {"ABB VN", L, kIcon, "55"},
    {"ABB VN", F, kIcon, "60"},
    {"KBA VA", A, kIcon, "0 6"},
    {"KBA VN", A, kIcon, "3 16 19 21"},
    {"MVA VA", A, kIcon, "2"},
    {"MVA VN", A, kIcon, "32-35 38 39 41"},
    {"ARA VA,AAA VA", A, kIcon, "1"},
    {"BLA VA", A, kIcon, "0+2*15 38"},
    {"WJA VA", A, kIcon, "0 48"},
    {"BCA VA", A, kIcon, "0"},
    // Keys that answer nothing for any field and are not passed on.
    {"VJB VA,VJC VA,SJB VA,SJA VN,SJB VN,ABA VN,ABB VA,BLA VN,BLB VA,BLB VN,WJA VN", A, kIcon, ""},
};

}  // namespace

void ShCantonLayer::OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) {
  static const SheetOptionTable table(kLines);
  table.OptionCheck(pageCode, kind, index, openSheet() == 0);
}

}  // namespace canton::sh
