// The Thurgau field options: the option icons of the linked fields, the check boxes of the first
// pages of both returns and the two pairs of boxes of their pages D. The participation form's
// pages B to D carry none, and are not passed on; any other page and kind the table does not
// hold gets the federal options.
#include "canton/tg/TgCantonLayer.h"

#include "canton/common/SheetOptionTable.h"

namespace canton::tg {
namespace {

using namespace options;

constexpr SheetOptionLine kLines[] = {
    {"GHA VA,GAA VA", A, kIcon, "0 28"},
    {"GHA VA", A, kBox, "34-45 50"},
    {"GHB VN", A, kIcon, "18 22 23-39 41 42"},
    {"GHC VN", A, kIcon, "1 35 41-50 55 57 59 72"},
    {"GHD VA", A, kPairFirst, "34"},
    {"GHD VA", A, kPairSecond, "35"},
    {"GHD VN", A, kIcon, "7-15"},
    {"GAA VA", A, kBox, "34-38 40-44"},
    {"GAB VN", A, kIcon, "16 19"},
    {"GAD VA", A, kPairFirst, "33"},
    {"GAD VA", A, kPairSecond, "34"},
    {"GAD VN", A, kIcon, "15"},
    {"AAA VA,HJA VA,HVA VA,SAA VA,NDA VA,NSA VA,ABA VA,BVA VA", A, kIcon, "0"},
    {"NDA VN,NSA VN", A, kIcon, "75 85"},
    {"ABC VN", A, kIcon, "18 27 45"},
    {"BVA VN", A, kIcon, "1 44 47 48"},
    {"ABB VA,ABB VN,ABC VA,ABD VA,ABD VN", A, kIcon, ""},
};

}  // namespace

void TgCantonLayer::OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) {
  static const SheetOptionTable table(kLines);
  table.OptionCheck(pageCode, kind, index, true);
}

}  // namespace canton::tg
