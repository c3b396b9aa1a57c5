// The Obwalden field options: which fields of a page get an options icon and which are check
// boxes in groups that exclude each other. The debts page answers nothing for any field; a
// page and kind the table does not hold gets the federal options.
#include "canton/ow/OwCantonLayer.h"

#include "canton/common/SheetOptionTable.h"

namespace canton::ow {
namespace {

using namespace options;

constexpr SheetOptionLine kLines[] = {
    {"GHA VA", A, kIcon, "2 23"},
    {"GHA VA", A, "#C3,C1", "31 39"},
    {"GHA VA", A, "#C3,C2", "32 40"},
    {"GHA VA", A, "#C3,C3", "33 41"},
    {"GHA VA", A, "#C4,C1", "43"},
    {"GHA VA", A, "#C4,C2", "44"},
    {"GHA VA", A, "#C4,C3", "45"},
    {"GHA VA", A, "#C4,C4", "46"},
    {"GHB VN", A, kIcon, "21 22 25"},
    {"GHC VN", A, kIcon, "1 6 7 12 14-19 21-28 38 47 48"},
    {"GHD VA", A, kPairFirst, "12 14 17"},
    {"GHD VA", A, kPairSecond, "13 15 18"},
    {"GHD VN", A, kIcon, "8 10-17"},
    {"VKA VA", A, kIcon, "0"},
    {"BTA VA", A, kIcon, "48"},
    {"BTA VN", A, kIcon, "99"},
    {"SRA VA", A, kIcon, "1"},
    {"SRA VN", A, kIcon, "7 24 27 30 33 36 39 42 56 57 71"},
    {"FRA VA", A, kIcon, "0 11"},
    {"FRA VA", A, "#C3,C1", "6"},
    {"FRA VA", A, "#C3,C2", "7"},
    {"FRA VA", A, "#C3,C3", "8"},
    {"VJA VA", A, kIcon, "2 19 22"},
    {"VJA VA", A, "#C3,C1", "37 41"},
    {"VJA VA", A, "#C3,C2", "38 42"},
    {"VJA VA", A, "#C3,C3", "39 43"},
    {"VJA VA", A, "#C4,C1", "46"},
    {"VJA VA", A, "#C4,C2", "47"},
    {"VJA VA", A, "#C4,C3", "48"},
    {"VJA VA", A, "#C4,C4", "49"},
    {"VJB VN", A, kIcon, "0 2 4 5 8 10 12 14-18 20 22 24 26 28 30 32 34 36 38 44 46"},
    {"VJC VN", A, kIcon, "14 26 28"},
    {"VJD VA", A, kPairFirst, "6 19"},
    {"VJD VA", A, kPairSecond, "7 20"},
    {"VJD VN", A, kIcon, "0 2 4 6 8 10 12 14"},
    {"BLA VA", A, kIcon, "0 4 25 46"},
    {"BLA VA", A, kPairFirst, "9 30 51"},
    {"BLA VA", A, kPairSecond, "10 31 52"},
    {"BLA VA", A, kBox, "12 14 16 18 20 22 33 35 37 39 41 43 54 56 58 60 62 64 72 73 74"},
    {"WJA VA", A, kIcon, "0 48"},
    {"WJA VN", A, kIcon, "99"},
    {"BCA VA", A, kIcon, "0 2"},
    // Keys that answer nothing for any field and are not passed on.
    {"WJB VA,WJB VN", A, kIcon, ""},
};

}  // namespace

void OwCantonLayer::OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) {
  static const SheetOptionTable table(kLines);
  table.OptionCheck(pageCode, kind, index, true);
}

}  // namespace canton::ow
