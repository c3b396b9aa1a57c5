// The Glarus field options: the option icons of the linked fields of the main return and of
// the divisional accounts; a page and kind the table does not hold gets the federal options.
#include "canton/gl/GlCantonLayer.h"

#include "canton/common/SheetOptionTable.h"

namespace canton::gl {
namespace {

using namespace options;

constexpr SheetOptionLine kLines[] = {
    {"SRA VA", A, kIcon, "0"},
    {"SRA VN", A, kIcon, "4 7 14 15 16 21"},
    {"GHA VA", A, kIcon, "2 18 28 30"},
    {"GHB VN", A, kIcon, "25-46 48-51"},
    {"GHC VN", A, kIcon, "1 11 43-49 51-57"},
    {"GHD VN", A, kIcon, "7-15"},
};

}  // namespace

void GlCantonLayer::OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) {
  static const SheetOptionTable table(kLines);
  table.OptionCheck(pageCode, kind, index, true);
}

}  // namespace canton::gl
