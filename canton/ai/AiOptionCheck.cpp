// The Appenzell Innerrhoden field options of the main return: the option icons of its linked
// fields and the check box of the representative's address. Every field of a listed page and
// kind without an entry gets none; any other page and kind gets the federal options.
#include "canton/ai/AiCantonLayer.h"

#include "canton/common/SheetOptionTable.h"

namespace canton::ai {
namespace {

using namespace options;

constexpr SheetOptionLine kLines[] = {
    {"GHA VA", A, kIcon, "2 30 43"},
    {"GHA VA", A, kBox, "42"},
    {"GHB VN", A, kIcon, "0+2*20 42 46 49 52 53"},
    {"GHC VN", A, kIcon, "1 11-17 19-26 45"},
    {"GHC VA", A, kIcon, "0"},
    {"GHD VN", A, kIcon, "0-8 17"},
};

}  // namespace

void AiCantonLayer::OptionCheck(const QString& pageCode, const QString& kind, std::int16_t index) {
  static const SheetOptionTable table(kLines);
  table.OptionCheck(pageCode, kind, index, true);
}

}  // namespace canton::ai
