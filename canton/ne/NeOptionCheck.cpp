// The Neuchâtel field options: the option icons of the linked fields and the pairs of check
// boxes of the supplementary information. The text fields of the association return's later
// pages and the numeric ones of its first page carry none, and are not passed on; any other page
// and kind the table does not hold gets the federal options.
#include "canton/ne/NeCantonLayer.h"

#include "canton/common/SheetOptionTable.h"

namespace canton::ne {
namespace {

using namespace options;

constexpr SheetOptionLine kLines[] = {
    {"GHA VA", A, kIcon, "0 6 19"},
    {"GHB VR", A, kIcon, "3 4"},
    {"GHB VN", A, kIcon, "6 22 23-28 30-41 44"},
    {"GHC VN", A, kIcon, "1 26 29 31-45 48"},
    {"GHD VN,VJD VN", A, kIcon, "7-15"},
    {"WJA VA", A, kIcon, "40"},
    {"ARA VA,ABA VA,CPA VA", A, kIcon, "0"},
    {"ARB VA", A, kPairFirst, "30 32"},
    {"ARB VA", A, kPairSecond, "31 33"},
    {"ARC VA", A, kPairFirst, "45 47"},
    {"ARC VA", A, kPairSecond, "46 48"},
    {"ARD VA", A, kPairFirst, "35"},
    {"ARD VA", A, kPairSecond, "36"},
    {"VJA VA", A, kIcon, "0 6 20"},
    {"VJB VN", A, kIcon, "24-46"},
    {"VJC VN", A, kIcon, "1+2*7 14 16 19+2*13"},
    {"CPA VN", A, kIcon, "37 39 40"},
    {"VJA VN,VJB VA,VJC VA,VJD VA", A, kIcon, ""},
};

}  // namespace

void NeCantonLayer::OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) {
  static const SheetOptionTable table(kLines);
  table.OptionCheck(pageCode, kind, index, true);
}

}  // namespace canton::ne
